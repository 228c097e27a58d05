// What each kind of target throws when it is destroyed, read by every pass.
#pragma once

#include <cstdint>

#include "platform/bob.h"

enum SPOT : int32_t {
    SPOT_FULL,            // (x + rand mod width, y + rand mod height)
    SPOT_HALF,            // half the box, in the form the pass chooses
    SPOT_HALF_FROM_WAKE,  // half, measured from (x - 25, y - 15)
};

struct KILL_RECIPE {
    const char* name;
    BOB* pool;
    int32_t records;
    int32_t score;
    int32_t target_inset, attacker_inset;
    bool burst;
    bool releases_mini_subs;
    int32_t volleys;
    int32_t explosion_width, explosion_height;
    int32_t first_frame_range;  // rand mod this
    SPOT explosion_spot;
    int32_t bubbles_per_volley;
    int32_t bubble_width_range, bubble_height_range;
    int32_t bubble_vx_reach, bubble_vy_reach;  // vx = reach - rand mod (2 reach)
    SPOT bubble_spot;
};

// The small divers first, then the fourteen enemy pools in the order every
// pass tests them.
constexpr int KILL_SMALL_DIVER = 0;
constexpr int KILL_FIRST_ENEMY = 1;
constexpr int KILL_RECIPES = 15;
extern const KILL_RECIPE kill_recipes[KILL_RECIPES];

// Targets by the pool they belong to (for the per-pass exceptions).
enum KILL_TARGET : int {
    TARGET_SMALL_DIVER, TARGET_BABY_PUFFER, TARGET_WALKER, TARGET_SCUBA_DIVER, TARGET_DIVER,
    TARGET_MINI_SUB, TARGET_SUB_POD, TARGET_MINE, TARGET_WHALE, TARGET_JELLYFISH, TARGET_PUFFER,
    TARGET_SQUID, TARGET_ATTACK_SUB, TARGET_DEPTH_CHARGE, TARGET_ANGLERFISH,
};
