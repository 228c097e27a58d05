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

// The front end and the control setup.
constexpr int CONTROL_ENTRIES = 21;
extern int32_t controls[CONTROL_ENTRIES];
extern int32_t controls_edit[CONTROL_ENTRIES];
void Controls_default();
int Front_end_frame();
void Do_intro();
void fade_from_black(const char* file_name, int hold_ms);
