// The level table, the level start and the wave-cleared test.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "entities/pools.h"
#include "shell/random.h"
#include "shell/sprites.h"
#include "world/layers.h"
#include "world/levels.h"

namespace {

// The generator as the program starts: its state is that of a seeding with 1.
void Build_table_at_start()
{
    Random_seed(1);
    Level_table_init();
}

struct REFERENCE {
    uint32_t s;
    int next()
    {
        s = s * 1103515245u + 12345u;
        return static_cast<int>((s >> 16) & 32767u);
    }
    int world_x()
    {
        const int r1 = next(), r2 = next();
        return r2 % 2720 - r1 % 2080;
    }
};

template <int N>
int Live(const BOB (&pool)[N])
{
    int n = 0;
    for (const BOB& b : pool)
        n += b.state != 0;
    return n;
}

template <int N>
void Set_all(BOB (&pool)[N], int32_t state)
{
    for (BOB& b : pool)
        b.state = state;
}

void Give_small_divers_height()
{
    for (BOB& d : small_divers)
        d.height = 40;
}

}  // namespace

TEST(LevelTable, LevelOneStartsWithItsPopulationOnly)
{
    Build_table_at_start();
    // Whatever the previous level left alive is gone unless level 1 has it.
    Set_all(mines, 1);
    Set_all(walkers, 14);
    Set_all(depth_charges, 1);
    Set_all(attack_subs, 18);
    Set_all(jellyfish, 2);
    Set_all(sub_pods, 1);
    current_level = 1;
    Process_level_start();
    EXPECT_EQ(level_table[1].scenery, SCENERY_REEF);
    EXPECT_STREQ(level_table[1].name, "The Reef");
    EXPECT_EQ(Live(anglerfish), 3);
    EXPECT_EQ(Live(squids), 8);
    EXPECT_EQ(Live(puffers), 2);
    EXPECT_EQ(Live(whales), 4);
    for (int live : {Live(mines), Live(depth_charges), Live(walkers), Live(attack_subs), Live(sub_pods),
                     Live(jellyfish)})
        EXPECT_EQ(live, 0);
    // The live ones are the first records, in their starting states.
    for (int i = 0; i < ANGLERFISH; ++i)
        EXPECT_EQ(anglerfish[i].state, i < 3 ? 1 : 0);
    for (int i = 0; i < SQUIDS; ++i)
        EXPECT_EQ(squids[i].state, i < 8 ? 8 : 0);
    EXPECT_EQ(puffers[1].state, 6);
    EXPECT_EQ(whales[3].state, 1);
}

TEST(LevelTable, FullPoolsAndStartingStates)
{
    Build_table_at_start();
    struct CASE {
        int level;
        BOB* pool;
        int size;
        int live;
        int32_t state;
    };
    const CASE cases[] = {
        {9, depth_charges, DEPTH_CHARGES, 20, 1}, {9, mines, MINES, 20, 1},
        {9, jellyfish, JELLYFISH, 10, 2},         {10, walkers, WALKERS, 10, 14},
        {8, attack_subs, ATTACK_SUBS, 10, 18},    {15, sub_pods, SUB_PODS, 10, 1},
    };
    for (const CASE& c : cases) {
        current_level = c.level;
        Process_level_start();
        for (int i = 0; i < c.size; ++i)
            EXPECT_EQ(c.pool[i].state, i < c.live ? c.state : 0) << "level " << c.level << " record " << i;
    }
}

// Step by step from one seed: every x of a kind (two draws each), then every
// y, kind by kind from the jellyfish to the anglerfish, then the small divers.
TEST(LevelTable, LevelStartPlacesInDrawOrder)
{
    Build_table_at_start();
    Give_small_divers_height();
    current_level = 5;
    Random_seed(77);
    Process_level_start();

    REFERENCE r{77};
    enum RULE { WATER, HIGH, ABOVE };
    struct KIND {
        const char* name;
        BOB* pool;
        int size;
        RULE rule;
    };
    const KIND kinds[] = {
        {"jellyfish", jellyfish, JELLYFISH, WATER},    {"walkers", walkers, WALKERS, ABOVE},
        {"mines", mines, MINES, WATER},                {"depth charges", depth_charges, DEPTH_CHARGES, HIGH},
        {"sub pods", sub_pods, SUB_PODS, WATER},       {"puffers", puffers, PUFFERS, WATER},
        {"whales", whales, WHALES, WATER},             {"squids", squids, SQUIDS, WATER},
        {"attack subs", attack_subs, ATTACK_SUBS, WATER}, {"anglerfish", anglerfish, ANGLERFISH, WATER},
    };
    for (const KIND& k : kinds) {
        for (int i = 0; i < k.size; ++i)
            EXPECT_EQ(k.pool[i].x, r.world_x()) << k.name << " x " << i;
        for (int i = 0; i < k.size; ++i) {
            const int d = r.next();
            const int y = k.rule == WATER ? d % 430 + 30 : k.rule == HIGH ? -(d % 1130) : -(d % 530);
            EXPECT_EQ(k.pool[i].y, y) << k.name << " y " << i;
        }
    }
    for (int i = 0; i < SMALL_DIVERS; ++i)
        EXPECT_EQ(small_divers[i].x, r.world_x()) << "small diver " << i;
    EXPECT_EQ(random_state, r.s);
}

TEST(LevelTable, LevelStartClearsWhatDoesNotCarryOver)
{
    Build_table_at_start();
    Give_small_divers_height();
    Set_all(mini_subs, 3);
    Set_all(explosions, 1);
    Set_all(scuba_divers, 1);
    Set_all(divers, 2);
    Set_all(laser_shots, 1);
    Set_all(enemy_lasers, 1);
    Set_all(baby_puffers, 1);
    Set_all(enemy_bullets, 1);
    Set_all(bombs, 1);
    Set_all(ink_clouds, 1);
    Set_all(bubbles, 1);
    mini_subs[4].x = 123;
    mini_subs[4].vx = -7;
    puffers[0].vx = 9;
    // Small divers: standing, carried off, falling, lost.
    small_divers[0].state = 1;
    small_divers[1].state = 17;
    small_divers[2].state = 5;
    small_divers[3].state = 0;
    current_level = 2;
    Process_level_start();

    for (int live : {Live(mini_subs), Live(explosions), Live(scuba_divers), Live(divers), Live(laser_shots),
                     Live(enemy_lasers), Live(baby_puffers), Live(enemy_bullets)})
        EXPECT_EQ(live, 0);
    EXPECT_EQ(mini_subs[4].x, 123);  // only the state is touched
    EXPECT_EQ(mini_subs[4].vx, -7);
    EXPECT_EQ(puffers[0].vx, 9);     // velocities carry over
    EXPECT_EQ(Live(bombs), BOMBS);
    EXPECT_EQ(Live(ink_clouds), INK_CLOUDS);
    EXPECT_EQ(Live(bubbles), BUBBLES);
    const int32_t want[] = {1, 1, 1, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(small_divers[i].state, want[i]) << i;
        EXPECT_EQ(small_divers[i].y, 440) << i;
    }
}

TEST(LevelTable, WaveClearedWaitsForEveryCountedEnemyAndTheCraft)
{
    craft.state = 1;
    EXPECT_EQ(Wave_cleared(), 1);
    // Any live record of a counted pool holds the wave open.
    struct POOL {
        BOB* pool;
        int last;
    };
    const POOL counted[] = {
        {mini_subs, MINI_SUBS - 1}, {attack_subs, ATTACK_SUBS - 1}, {sub_pods, SUB_PODS - 1},
        {squids, SQUIDS - 1},       {whales, WHALES - 1},           {anglerfish, ANGLERFISH - 1},
        {mines, MINES - 1},         {walkers, WALKERS - 1},         {puffers, PUFFERS - 1},
        {jellyfish, JELLYFISH - 1}, {scuba_divers, SCUBA_DIVERS - 1}, {divers, DIVERS - 1},
    };
    for (const POOL& p : counted) {
        p.pool[p.last].state = 3;
        EXPECT_EQ(Wave_cleared(), 0);
        p.pool[p.last].state = 0;
    }
    // These do not.
    depth_charges[0].state = 1;
    baby_puffers[0].state = 1;
    enemy_bullets[0].state = 1;
    enemy_lasers[0].state = 1;
    small_divers[0].state = 1;
    bombs[0].state = 1;
    explosions[0].state = 1;
    EXPECT_EQ(Wave_cleared(), 1);
    // The craft exploding, between lives or teleporting keeps the wave open
    // until it flies again; after the last life (game over) it never closes.
    const struct {
        int32_t craft_state;
        int cleared;
    } crafts[] = {{0, 0}, {25, 0}, {26, 0}, {30, 0}, {31, 0}, {1, 1}, {11, 1}};
    for (auto c : crafts) {
        craft.state = c.craft_state;
        EXPECT_EQ(Wave_cleared(), c.cleared) << "craft state " << c.craft_state;
    }
}

// A level with no enemies at all (the generator may make one) is over in its
// first frame of play, once the craft has come out of the teleport pod; what
// the previous level left of the counted pools does not hold it open.
TEST(LevelTable, AnEmptyLevelIsClearedOnceTheCraftFlies)
{
    Build_table_at_start();
    Give_small_divers_height();
    LEVEL_RECORD empty{};
    empty.scenery = SCENERY_CAVERNS;
    level_table[40] = empty;
    for (BOB* pool : {mini_subs, scuba_divers, divers, whales, mines})
        pool[1].state = 1;
    current_level = 40;
    Process_level_start();
    craft.state = 31;  // materializing in the pod
    EXPECT_EQ(Wave_cleared(), 0);
    craft.state = 1;
    EXPECT_EQ(Wave_cleared(), 1);
}

TEST(LevelTable, GeneratedLevelsAreTheSameEveryRun)
{
    Build_table_at_start();
    struct GOLDEN {
        int level;
        LEVEL_RECORD r;
    };
    // mines, depth charges, anglerfish, walkers, squids, attack subs, sub pods,
    // puffers, whales, scenery, jellyfish, name
    const GOLDEN golden[] = {
        {16, {18, 15, 0, 9, 3, 8, 1, 2, 7, 5, 6, "random level 16"}},
        {17, {7, 5, 3, 8, 0, 4, 3, 6, 9, 8, 6, "random level 17"}},
        {57, {10, 2, 6, 6, 8, 9, 9, 1, 9, 6, 1, "random level 57"}},
        {98, {8, 8, 4, 3, 3, 3, 5, 0, 9, 6, 5, "random level 98"}},
    };
    for (const GOLDEN& g : golden) {
        const LEVEL_RECORD& r = level_table[g.level];
        SCOPED_TRACE(g.level);
        EXPECT_EQ(r.mines, g.r.mines);
        EXPECT_EQ(r.depth_charges, g.r.depth_charges);
        EXPECT_EQ(r.anglerfish, g.r.anglerfish);
        EXPECT_EQ(r.walkers, g.r.walkers);
        EXPECT_EQ(r.squids, g.r.squids);
        EXPECT_EQ(r.attack_subs, g.r.attack_subs);
        EXPECT_EQ(r.sub_pods, g.r.sub_pods);
        EXPECT_EQ(r.puffers, g.r.puffers);
        EXPECT_EQ(r.whales, g.r.whales);
        EXPECT_EQ(r.scenery, g.r.scenery);
        EXPECT_EQ(r.jellyfish, g.r.jellyfish);
        EXPECT_STREQ(r.name, g.r.name);
    }
    // Every generated record stays inside its pools, with a known scenery.
    for (int n = FIRST_RANDOM_LEVEL; n <= LAST_LEVEL; ++n) {
        const LEVEL_RECORD& r = level_table[n];
        EXPECT_LT(r.mines, MINES);
        EXPECT_LT(r.depth_charges, DEPTH_CHARGES);
        for (int c : {r.anglerfish, r.walkers, r.squids, r.attack_subs, r.sub_pods, r.puffers, r.whales,
                      r.jellyfish}) {
            EXPECT_GE(c, 0);
            EXPECT_LT(c, 10);
        }
        EXPECT_TRUE(r.scenery == 1 || r.scenery == 3 || r.scenery == 5 || r.scenery == 6 || r.scenery == 8);
    }
    // A second build from the same start gives the same bytes; a seeding
    // afterwards (a game start) does not touch the table.
    LEVEL_RECORD copy[LEVEL_TABLE_SIZE];
    std::memcpy(copy, level_table, sizeof copy);
    Random_seed(12345);
    Rand_warmup();
    EXPECT_EQ(std::memcmp(copy, level_table, sizeof copy), 0);
    Build_table_at_start();
    EXPECT_EQ(std::memcmp(copy, level_table, sizeof copy), 0);
}

TEST(LevelTable, LevelsPastTheTableCycleThroughTheGeneratedOnes)
{
    const struct {
        int32_t level;
        int record;
    } cases[] = {{1, 1}, {15, 15}, {16, 16}, {98, 98}, {99, 16}, {100, 17}, {181, 98}, {182, 16},
                 {0, 1},  {-5, 1}, {INT32_MAX, 16 + (INT32_MAX - 16) % 83}};
    for (auto c : cases)
        EXPECT_EQ(Level_record_index(c.level), c.record) << c.level;

    Build_table_at_start();
    Give_small_divers_height();
    current_level = 99;
    Process_level_start();  // plays record 16
    EXPECT_EQ(Live(mines), level_table[16].mines);
    EXPECT_EQ(Live(whales), level_table[16].whales);
    EXPECT_EQ(current_level, 99);  // the banner keeps the level's own number
    EXPECT_EQ(Level_record(99).scenery, level_table[16].scenery);
}
