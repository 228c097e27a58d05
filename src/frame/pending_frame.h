// What the frame driver uses from subsystems whose code has not landed yet:
// the declarations as their owners name them. Each block goes when its own
// header lands.
#pragma once

#include <cstdint>

#include "platform/bob.h"

// Levels and sceneries.
#if __has_include("world/levels.h")
#include "world/levels.h"
#else
struct LEVEL_RECORD {
    int32_t mines, depth_charges, anglerfish, walkers, squids, attack_subs, sub_pods, puffers,
        whales, scenery, jellyfish;
    char name[32];
};
constexpr int LEVEL_TABLE_SIZE = 99;
extern LEVEL_RECORD level_table[LEVEL_TABLE_SIZE];
extern int32_t current_level;
extern int32_t current_scenery;
void Process_level_start();
int Wave_cleared();
const LEVEL_RECORD& Level_record(int32_t level);
#endif
#if __has_include("world/layers.h")
#include "world/layers.h"
#else
extern BOB layer_underly0;
void Layers_scroll();
void Background_draw();
void Layers_shift(int32_t dx, int32_t dy);
void Layers_warp(int32_t dx);
#endif

// Effects: particles, specks, bubbles, explosions, bonus tags.
#include "combat/effects.h"
#include "combat/particles.h"
constexpr int PARTICLE_WORLD_RECORDS = 999;  // records the world moves

// The scuba divers' pulse beams.
struct SCUBA_BEAM {
    int32_t charge, colour, x, y, length, thickness, active;
};
constexpr int SCUBA_BEAMS = 20;
extern SCUBA_BEAM scuba_beams[SCUBA_BEAMS];
void Scuba_beams_update();

// Enemy and weapon behaviours.
void Laser_shots_update();
void Jellyfish_update();
void Mini_sub_update();
void Puffer_update();
void Baby_puffer_update();
void Walker_update();
void Mine_update();
void Small_diver_update();
void Bullet_update();
void Attack_sub_update();
void Squid_update();
void Powerup_update();
void Ink_update();
void Scuba_diver_update();
void Whale_update();
void Enemy_laser_update();
void Anglerfish_update();
void Depth_charge_update();
void Diver_update();
void Sub_pod_update();
void Gate_update();
void Bomb_update();
void Laser_shot_fire(int x, int y, int facing);
void Bomb_drop(int x, int y);
void Powerup_start(int x, int y);
void Blindness_cancel();
extern int32_t blind_phase;  // 0 none, 32 darkening, 33 recovering

// Collisions.
void Player_collisions();
void Teleray_collisions();
void Smart_bomb_blast();

// Shell: music, screen clear, high scores, demo files.
void Music_update();
void Screen_clear(int colour);
void Highscore_entry();
extern int32_t recording, playback;
extern uint8_t demo_frame[336];
void Demo_write_frame();
int Demo_read_frame();
void Demo_record_close();
void Demo_playback_close();

// The control table.
#if __has_include("frontend/controls.h")
#include "frontend/controls.h"
#else
constexpr int CONTROL_ENTRIES = 21;
extern int32_t controls[CONTROL_ENTRIES];
#endif
