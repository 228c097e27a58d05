// What the frame driver uses from the other subsystems: their headers, and
// the declarations of the shell and the control table whose own headers
// have not landed yet (those go when they do).
#pragma once

#include <cstdint>

#include "combat/collisions.h"
#include "combat/effects.h"
#include "combat/particles.h"
#include "entities/creatures.h"
#include "entities/hunters.h"
#include "entities/machines.h"
#include "entities/shooters.h"
#include "entities/small_divers.h"
#include "entities/weapons.h"
#include "platform/bob.h"
#include "shell/winmain.h"
#include "world/layers.h"
#include "world/levels.h"
#include "world/scenery_draw.h"

constexpr int PARTICLE_WORLD_RECORDS = 999;  // particle records the world moves

// Shell: music, high scores, demo files.
void Music_update();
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
extern int32_t controls[21];
#endif
