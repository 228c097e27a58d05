#include "invariants.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "combat/particles.h"
#include "entities/pools.h"
#include "frame/craft.h"
#include "world/world_scroll.h"
#include "shell/globals.h"
#include "shell/sprites.h"
#include "world/layers.h"
#include "world/levels.h"

namespace {

// A pool, the frames its loader loads (the others stay empty and must never
// be shown), and whether its update applies the wrap test. The player's shots
// and bombs, the radar and the effects (bubbles, explosions, their field
// sprites, the bonus tags) live a few frames near the screen and are not
// wrapped.
struct POOL {
    const char* name;
    const BOB* records;
    int count;
    int loaded_frames;
    bool wraps;
};

#define POOL_OF(array, loaded, wraps) {#array, array, static_cast<int>(sizeof array / sizeof array[0]), loaded, wraps}
constexpr bool WRAPS = true, STAYS = false;

const POOL pools[] = {
    POOL_OF(laser_shots, 6, STAYS),    POOL_OF(whales, 10, WRAPS),        POOL_OF(radar_blips, 3, STAYS),
    POOL_OF(small_divers, 10, WRAPS),  POOL_OF(enemy_lasers, 3, WRAPS),   POOL_OF(anglerfish, 2, WRAPS),
    POOL_OF(depth_charges, 1, WRAPS),  POOL_OF(attack_subs, 2, WRAPS),    POOL_OF(mini_subs, 16, WRAPS),
    POOL_OF(walkers, 16, WRAPS),       POOL_OF(sub_pods, 8, WRAPS),       POOL_OF(mines, 5, WRAPS),
    POOL_OF(scuba_divers, 8, WRAPS),   POOL_OF(divers, 2, WRAPS),         POOL_OF(bonus_250, 7, STAYS),
    POOL_OF(bonus_500, 7, STAYS),      POOL_OF(bonus_1000, 7, STAYS),     POOL_OF(enemy_bullets, 3, WRAPS),
    POOL_OF(baby_puffers, 2, WRAPS),   POOL_OF(puffers, 6, WRAPS),        POOL_OF(squids, 8, WRAPS),
    POOL_OF(bombs, 5, STAYS),          POOL_OF(jellyfish, 4, WRAPS),      POOL_OF(ink_clouds, 6, WRAPS),
    POOL_OF(explosions, 12, STAYS),    POOL_OF(bubbles, 4, STAYS),        POOL_OF(field_sprites, 5, STAYS),
};

// The single sprites of play, checked whatever their state.
struct SINGLE {
    const char* name;
    const BOB* bob;
    int loaded_frames;
};
const SINGLE singles[] = {
    {"craft", &craft, 6},           {"thrust_flame", &thrust_flame, 9}, {"super_flame", &super_flame, 9},
    {"teleport_pod", &teleport_pod, 3}, {"teleport_beam", &teleport_beam, 3}, {"gate", &gate, 11},
    {"gate_light", &gate_light, 4}, {"powerup_orb", &powerup_orb, 7}, {"gameover_sprite", &gameover_sprite, 12},
    {"hud_weapon", &hud_weapon, 4}, {"pointer", &pointer, 4},
};

struct RING {
    const char* name;
    const int32_t* index;
    int size;
};
const RING rings[] = {
    {"enemy_laser_ring", &enemy_laser_ring, ENEMY_LASERS}, {"enemy_bullet_ring", &enemy_bullet_ring, ENEMY_BULLETS},
    {"baby_puffer_ring", &baby_puffer_ring, BABY_PUFFERS}, {"ink_cloud_ring", &ink_cloud_ring, INK_CLOUDS},
    {"mini_sub_ring", &mini_sub_ring, MINI_SUBS},          {"bomb_ring", &bomb_ring, BOMBS},
    {"explosion_ring", &explosion_ring, EXPLOSIONS},       {"bubble_ring", &bubble_ring, BUBBLES},
    {"field_sprite_ring", &field_sprite_ring, FIELD_SPRITES}, {"particle_ring", &particle_ring, PARTICLES},
};

// Some updates apply the wrap test before their move (the scroll step and
// the record's own speed), and a few records are placed beside another after
// its wrap (a carried diver beside its carrier, the gate's light beside the
// gate), so a record may end a frame up to that much past an end of the
// world; the next update brings it back. A record that missed the wrap
// drifts further every frame and leaves this margin.
int Wrap_margin(const BOB& b)
{
    constexpr int OWN_MOVE = 128;   // a frame's walk or swim beyond vx, or the widest carrier
    return std::abs(scroll_dx) + std::abs(b.vx) + OWN_MOVE;
}

bool Frame_ok(const BOB& b, int loaded, const char* name, int i, char* what, int size)
{
    const int bound = loaded < b.frame_count ? loaded : b.frame_count;
    if (b.frame >= 0 && b.frame < bound)
        return true;
    std::snprintf(what, static_cast<size_t>(size), "%s[%d] frame %d outside 0..%d (state %d, %d frames made)", name,
                  i, b.frame, bound - 1, b.state, b.frame_count);
    return false;
}

int Level_ok(int level, char* what, int size)
{
    const LEVEL_RECORD& r = Level_record(level);
    const struct {
        const char* name;
        int32_t count;
        int pool;
    } counts[] = {
        {"mines", r.mines, MINES},           {"depth_charges", r.depth_charges, DEPTH_CHARGES},
        {"anglerfish", r.anglerfish, ANGLERFISH}, {"walkers", r.walkers, WALKERS},
        {"squids", r.squids, SQUIDS},        {"attack_subs", r.attack_subs, ATTACK_SUBS},
        {"sub_pods", r.sub_pods, SUB_PODS},  {"puffers", r.puffers, PUFFERS},
        {"whales", r.whales, WHALES},        {"jellyfish", r.jellyfish, JELLYFISH},
    };
    for (const auto& c : counts)
        if (c.count < 0 || c.count > c.pool) {
            std::snprintf(what, static_cast<size_t>(size), "level %d: %s count %d outside 0..%d", level, c.name,
                          c.count, c.pool);
            return 0;
        }
    const int s = r.scenery;
    if (s != SCENERY_CITY && s != SCENERY_REEF && s != SCENERY_CAVERNS && s != SCENERY_UNDER && s != SCENERY_CRYSTAL) {
        std::snprintf(what, static_cast<size_t>(size), "level %d: scenery %d is none of the five", level, s);
        return 0;
    }
    if (std::memchr(r.name, 0, sizeof r.name) == nullptr) {
        std::snprintf(what, static_cast<size_t>(size), "level %d: name not terminated", level);
        return 0;
    }
    return 1;
}

}  // namespace

int Invariants_check_levels(char* what, int size)
{
    for (int level = 1; level <= LAST_LEVEL; ++level)
        if (!Level_ok(level, what, size))
            return 0;
    return 1;
}

int Invariants_check(char* what, int size)
{
    for (const POOL& p : pools)
        for (int i = 0; i < p.count; ++i) {
            const BOB& b = p.records[i];
            if (b.state == 0)
                continue;
            if (!Frame_ok(b, p.loaded_frames, p.name, i, what, size))
                return 0;
            const int margin = Wrap_margin(b);
            if (p.wraps && (b.x < WORLD_LEFT - margin || b.x > WORLD_RIGHT + margin)) {
                std::snprintf(what, static_cast<size_t>(size),
                              "%s[%d] x %d outside the world %d..%d and this frame's move %d (state %d)", p.name, i,
                              b.x, WORLD_LEFT, WORLD_RIGHT, margin, b.state);
                return 0;
            }
        }
    for (const SINGLE& s : singles)
        if (!Frame_ok(*s.bob, s.loaded_frames, s.name, 0, what, size))
            return 0;
    for (const BOB* b : {&gate, &gate_light})
        if (b->x < WORLD_LEFT - Wrap_margin(*b) || b->x > WORLD_RIGHT + Wrap_margin(*b)) {
            std::snprintf(what, static_cast<size_t>(size), "%s x %d outside the world and this frame's move",
                          b == &gate ? "gate" : "gate_light", b->x);
            return 0;
        }
    for (const RING& r : rings)
        if (*r.index < 0 || *r.index >= r.size) {
            std::snprintf(what, static_cast<size_t>(size), "%s %d outside 0..%d", r.name, *r.index, r.size - 1);
            return 0;
        }
    const int index = Level_record_index(current_level);
    if (index < 1 || index > LAST_LEVEL) {
        std::snprintf(what, static_cast<size_t>(size), "level %d plays record %d, outside 1..%d", current_level, index,
                      LAST_LEVEL);
        return 0;
    }
    if (!Level_ok(current_level, what, size))
        return 0;
    if (std::memchr(text_buffer, 0, TEXT_BUFFER_SIZE) == nullptr) {
        std::snprintf(what, static_cast<size_t>(size), "text_buffer holds no terminating zero in its %d bytes",
                      TEXT_BUFFER_SIZE);
        return 0;
    }
    return 1;
}
