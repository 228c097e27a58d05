// Routines and globals of other subsystems that the shell calls or reads and
// that have no header of their own yet. Each line goes when its owner lands.
#pragma once

#include <cstdint>

// The frame driver and the craft.
int Game_main();
void New_game_reset();
void Blink_update();
void Light_table_build();
extern int32_t lives;

// The level table.
void Level_table_init();
extern int32_t current_level;

// The front end and the control setup.
constexpr int CONTROL_ENTRIES = 21;
extern int32_t controls[CONTROL_ENTRIES];
extern int32_t controls_edit[CONTROL_ENTRIES];
void Controls_default();
int Front_end_frame();
void Do_intro();
void fade_from_black(const char* file_name, int hold_ms);

// The pool loaders and the sceneries.
void Laser_shot_load();
void Diver_load();
void Reef_layers_load();
void Caverns_layers_load();
void Under_layers_load();
void City_layers_load();
void Crystal_layers_load();
void Mini_sub_load();
void Sub_pod_load();
void Jellyfish_load();
void Puffer_load();
void Bonus_tags_load();
void Baby_puffer_load();
void Bullet_load();
void Mine_load();
void Radar_blip_load();
void Small_diver_load();
void Scuba_diver_load();
void Scuba_beams_init();
void Walker_load();
void Attack_sub_load();
void Depth_charge_load();
void Anglerfish_load();
void Enemy_laser_load();
void Whale_load();
void Squid_load();
void Bomb_load();
