// The level table, the level start that turns a record into live enemies,
// and the test that tells the frame driver when the wave is over.
#pragma once

#include <cstdint>

// One level: how many of each enemy kind take part, the scenery shown and
// the level's name. The field order is fixed.
struct LEVEL_RECORD {
    int32_t mines;
    int32_t depth_charges;
    int32_t anglerfish;
    int32_t walkers;
    int32_t squids;
    int32_t attack_subs;
    int32_t sub_pods;
    int32_t puffers;
    int32_t whales;
    int32_t scenery;
    int32_t jellyfish;
    char name[32];
};
static_assert(sizeof(LEVEL_RECORD) == 11 * 4 + 32);

constexpr int LEVEL_TABLE_SIZE = 99;       // record 0 is never used
constexpr int NAMED_LEVELS = 15;           // records 1 to 15
constexpr int FIRST_RANDOM_LEVEL = 16;     // records 16 to 98 are generated
constexpr int LAST_LEVEL = 98;

extern LEVEL_RECORD level_table[LEVEL_TABLE_SIZE];
extern int32_t current_level;    // the level being played; keeps rising past 98
extern int32_t current_scenery;  // the scenery shown now (SCENERY in layers.h)

// Fill records 1 to 98: the named levels, then the generated ones. Called once
// at start-up, before the generator is seeded.
void Level_table_init();
// The generated records 16 to 98 (random_levels.cpp).
void Random_levels_build();

// The record a level number plays: read a level's counts, scenery and name
// through these, never level_table[current_level] directly, since the level
// number keeps rising past the table. Levels past 98 cycle through the
// generated records 16 to 98 (99 plays 16, 182 plays 16 again); numbers
// below 1 play level 1.
int Level_record_index(int32_t level);
const LEVEL_RECORD& Level_record(int32_t level);

// Populate the enemy pools from the record of current_level.
void Process_level_start();
// 1 when every counted enemy is gone and the craft is flying, else 0.
int Wave_cleared();
