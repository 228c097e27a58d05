// The named levels, the level start and the wave-cleared test.
#include "world/levels.h"

#include <cstring>

#include "entities/pools.h"
#include "shell/random.h"
#include "shell/sprites.h"
#include "world/layers.h"
#include "world/world_x.h"

LEVEL_RECORD level_table[LEVEL_TABLE_SIZE];
int32_t current_level;
int32_t current_scenery;

namespace {

// Fields in record order: mines, depth charges, anglerfish, walkers, squids,
// attack subs, sub pods, puffers, whales, scenery, jellyfish, name.
constexpr LEVEL_RECORD named_levels[NAMED_LEVELS] = {
    {0, 0, 3, 0, 8, 0, 0, 2, 4, SCENERY_REEF, 0, "The Reef"},
    {0, 0, 5, 0, 8, 0, 0, 3, 3, SCENERY_REEF, 2, "The Reef"},
    {2, 0, 4, 0, 5, 2, 0, 2, 2, SCENERY_REEF, 3, "The Reef"},
    {3, 3, 3, 0, 4, 4, 0, 3, 3, SCENERY_CITY, 3, "City Center"},
    {7, 4, 1, 3, 3, 8, 2, 1, 4, SCENERY_CITY, 2, "City Center"},
    {8, 10, 1, 4, 7, 8, 4, 1, 2, SCENERY_CITY, 4, "City Center"},
    {20, 3, 0, 5, 4, 7, 4, 2, 1, SCENERY_CRYSTAL, 2, "The Crystal Pyramid"},
    {20, 0, 10, 3, 10, 10, 3, 4, 10, SCENERY_CRYSTAL, 4, "The Crystal Pyramid"},
    {20, 20, 0, 0, 0, 8, 0, 0, 0, SCENERY_CRYSTAL, 10, "The Crystal Pyramid"},
    {20, 20, 2, 10, 3, 5, 4, 3, 3, SCENERY_UNDER, 10, "Under the City"},
    {3, 3, 10, 0, 6, 5, 1, 6, 4, SCENERY_UNDER, 3, "Under the City"},
    {6, 3, 10, 6, 7, 10, 1, 8, 2, SCENERY_UNDER, 0, "Under the City"},
    {6, 10, 3, 3, 7, 10, 6, 8, 5, SCENERY_CAVERNS, 7, "The Caverns"},
    {8, 8, 0, 8, 3, 10, 5, 3, 0, SCENERY_CAVERNS, 0, "The Caverns"},
    {6, 8, 0, 8, 4, 10, 10, 4, 10, SCENERY_CAVERNS, 0, "The Caverns"},
};

// The first behaviour state of each kind at a level start.
enum START_STATE : int32_t {
    ANGLERFISH_START = 1,
    ATTACK_SUB_START = 18,
    SQUID_START = 8,
    WHALE_START = 1,
    PUFFER_START = 6,
    SUB_POD_START = 1,
    DEPTH_CHARGE_START = 1,
    MINE_START = 1,
    WALKER_START = 14,
    JELLYFISH_START = 2,
};

// Craft states in which a cleared wave waits (the game over never ends it).
enum CRAFT_WAIT_STATE : int32_t {
    CRAFT_BETWEEN_LIVES = 0,
    CRAFT_EXPLODING = 25,
    CRAFT_GAME_OVER = 26,
    CRAFT_TELEPORT_OUT = 30,
    CRAFT_TELEPORT_IN = 31,
};

constexpr int SEA_FLOOR = 480;

template <int N>
void Clear(BOB (&pool)[N])
{
    for (BOB& b : pool)
        b.state = 0;
}

// Records 0 to count - 1 live in the starting state, the rest free. A count
// beyond the pool is cut to the pool (the table never holds one).
template <int N>
void Populate(BOB (&pool)[N], int32_t count, int32_t start_state)
{
    for (int i = 0; i < N; ++i)
        pool[i].state = i < count ? start_state : 0;
}

// Every record of the pool, live or not: all x first, then all y.
enum Y_RULE { Y_IN_WATER, Y_HIGH_ABOVE, Y_ABOVE };

template <int N>
void Place(BOB (&pool)[N], Y_RULE rule)
{
    for (BOB& b : pool)
        b.x = World_x();
    for (BOB& b : pool) {
        switch (rule) {
        case Y_IN_WATER: b.y = Rand_mod(430) + 30; break;
        case Y_HIGH_ABOVE: b.y = -Rand_mod(1130); break;
        case Y_ABOVE: b.y = -Rand_mod(530); break;
        }
    }
}

}  // namespace

void Level_table_init()
{
    level_table[0] = LEVEL_RECORD{};
    for (int i = 0; i < NAMED_LEVELS; ++i)
        level_table[i + 1] = named_levels[i];
    Random_levels_build();
}

int Level_record_index(int32_t level)
{
    if (level < 1)
        return 1;
    if (level <= LAST_LEVEL)
        return level;
    constexpr int generated = LAST_LEVEL - FIRST_RANDOM_LEVEL + 1;  // 83
    return FIRST_RANDOM_LEVEL + (level - FIRST_RANDOM_LEVEL) % generated;
}

const LEVEL_RECORD& Level_record(int32_t level)
{
    return level_table[Level_record_index(level)];
}

void Process_level_start()
{
    // What does not carry over into a new level.
    Clear(mini_subs);
    Clear(explosions);
    Clear(scuba_divers);
    Clear(divers);
    Clear(laser_shots);
    Clear(enemy_lasers);
    Clear(baby_puffers);
    Clear(enemy_bullets);

    const LEVEL_RECORD& r = Level_record(current_level);
    Populate(anglerfish, r.anglerfish, ANGLERFISH_START);
    Populate(attack_subs, r.attack_subs, ATTACK_SUB_START);
    Populate(squids, r.squids, SQUID_START);
    Populate(whales, r.whales, WHALE_START);
    Populate(puffers, r.puffers, PUFFER_START);
    Populate(sub_pods, r.sub_pods, SUB_POD_START);
    Populate(depth_charges, r.depth_charges, DEPTH_CHARGE_START);
    Populate(mines, r.mines, MINE_START);
    Populate(walkers, r.walkers, WALKER_START);
    Populate(jellyfish, r.jellyfish, JELLYFISH_START);

    Place(jellyfish, Y_IN_WATER);
    Place(walkers, Y_ABOVE);
    Place(mines, Y_IN_WATER);
    Place(depth_charges, Y_HIGH_ABOVE);
    Place(sub_pods, Y_IN_WATER);
    Place(puffers, Y_IN_WATER);
    Place(whales, Y_IN_WATER);
    Place(squids, Y_IN_WATER);
    Place(attack_subs, Y_IN_WATER);
    Place(anglerfish, Y_IN_WATER);

    // Small divers carry over: the living ones stand on the floor again.
    for (BOB& d : small_divers) {
        d.y = SEA_FLOOR - d.height;
        d.x = World_x();
        if (d.state != 0)
            d.state = 1;
    }
}

namespace {

template <int N>
bool Any_live(const BOB (&pool)[N])
{
    for (const BOB& b : pool)
        if (b.state != 0)
            return true;
    return false;
}

}  // namespace

int Wave_cleared()
{
    if (Any_live(mini_subs) || Any_live(attack_subs) || Any_live(sub_pods) || Any_live(squids) ||
        Any_live(whales) || Any_live(anglerfish) || Any_live(mines) || Any_live(walkers) ||
        Any_live(puffers) || Any_live(jellyfish) || Any_live(scuba_divers) || Any_live(divers))
        return 0;
    switch (craft.state) {
    case CRAFT_BETWEEN_LIVES:
    case CRAFT_EXPLODING:
    case CRAFT_GAME_OVER:
    case CRAFT_TELEPORT_OUT:
    case CRAFT_TELEPORT_IN:
        return 0;
    default:
        return 1;
    }
}
