// The fixed pools of sprite records: every enemy, shot, weapon, rescue and
// effect object of the game is one record of one of these arrays.
#pragma once

#include "platform/bob.h"

// The wrapping world: the screen shows x 0..639 of a strip from -2080 to 2720.
constexpr int WORLD_LEFT = -2080;
constexpr int WORLD_RIGHT = 2720;
constexpr int WORLD_SPAN = 4800;

// Pool sizes.
enum POOL_SIZE : int {
    LASER_SHOTS = 12, WHALES = 10, RADAR_BLIPS = 20, SMALL_DIVERS = 20, ENEMY_LASERS = 10,
    ANGLERFISH = 10, DEPTH_CHARGES = 20, ATTACK_SUBS = 10, MINI_SUBS = 30, WALKERS = 10,
    SUB_PODS = 10, MINES = 20, SCUBA_DIVERS = 20, DIVERS = 20, BONUS_TAGS = 5,
    ENEMY_BULLETS = 60, BABY_PUFFERS = 30, PUFFERS = 10, SQUIDS = 10, BOMBS = 15,
    JELLYFISH = 10, INK_CLOUDS = 128, EXPLOSIONS = 100, BUBBLES = 300, FIELD_SPRITES = 60,
};

extern BOB laser_shots[LASER_SHOTS];
extern BOB whales[WHALES];
extern BOB radar_blips[RADAR_BLIPS];
extern BOB small_divers[SMALL_DIVERS];
extern BOB enemy_lasers[ENEMY_LASERS];
extern BOB anglerfish[ANGLERFISH];
extern BOB depth_charges[DEPTH_CHARGES];
extern BOB attack_subs[ATTACK_SUBS];
extern BOB mini_subs[MINI_SUBS];
extern BOB walkers[WALKERS];
extern BOB sub_pods[SUB_PODS];
extern BOB mines[MINES];
extern BOB scuba_divers[SCUBA_DIVERS];
extern BOB divers[DIVERS];
extern BOB bonus_250[BONUS_TAGS];
extern BOB bonus_500[BONUS_TAGS];
extern BOB bonus_1000[BONUS_TAGS];
extern BOB enemy_bullets[ENEMY_BULLETS];
extern BOB baby_puffers[BABY_PUFFERS];
extern BOB puffers[PUFFERS];
extern BOB squids[SQUIDS];
extern BOB bombs[BOMBS];
extern BOB jellyfish[JELLYFISH];
extern BOB ink_clouds[INK_CLOUDS];
extern BOB explosions[EXPLOSIONS];
extern BOB bubbles[BUBBLES];
extern BOB field_sprites[FIELD_SPRITES];

// Ring indices of the pools spawned by a ring; they start at 0 and are never
// reset during a run.
extern int32_t enemy_laser_ring, enemy_bullet_ring, baby_puffer_ring, ink_cloud_ring,
    mini_sub_ring, bomb_ring, explosion_ring, bubble_ring, field_sprite_ring;

// The wrap test applied by every update after the scroll step.
inline void World_wrap(BOB* b)
{
    if (b->x > WORLD_RIGHT)
        b->x = WORLD_LEFT;
    else if (b->x < WORLD_LEFT)
        b->x = WORLD_RIGHT;
}
