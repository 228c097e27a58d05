// What the shell calls or reads from the frame driver, the craft and the
// front end: their headers where they exist, else the declarations of the
// stand-ins in pending_shell.cpp. The block goes when the frame driver lands.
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

#include "frontend/controls.h"
#include "frontend/fade.h"
#include "frontend/menu.h"
