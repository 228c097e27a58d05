// What the frame driver uses from the other subsystems, in one place.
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
#include "frontend/controls.h"
#include "platform/bob.h"
#include "shell/demo.h"
#include "shell/music.h"
#include "shell/scores.h"
#include "shell/winmain.h"
#include "world/layers.h"
#include "world/levels.h"
#include "world/scenery_draw.h"

constexpr int PARTICLE_WORLD_RECORDS = 999;  // particle records the world moves
