// What the shell calls or reads from the frame driver, the craft and the
// front end: their headers where they exist, else the declarations of the
// stand-ins in pending_shell.cpp. Each block goes when its owner lands.
#pragma once

#include <cstdint>

#if __has_include("frame/frame.h")
#include "frame/craft.h"
#include "frame/frame.h"
#include "frame/lit.h"
#include "frame/world_scroll.h"
#else
#include "combat/pending_combat.h"   // score, scroll_dx
int Game_main();
void New_game_reset();
void Blink_update();
void Light_table_build();
extern int32_t lives;
#endif

#if __has_include("frontend/menu.h")
#include "frontend/controls.h"
#include "frontend/fade.h"
#include "frontend/menu.h"
#else
constexpr int CONTROL_ENTRIES = 21;
extern int32_t controls[CONTROL_ENTRIES];
extern int32_t controls_edit[CONTROL_ENTRIES];
void Controls_default();
int Front_end_frame();
void Do_intro();
void fade_from_black(const char* file_name, int hold_ms);
#endif
