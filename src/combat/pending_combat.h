// Globals and routines of other subsystems that the effects, the collision
// passes and the weapons read, declared as their owners name them.
#pragma once

#include <cstdint>

extern int32_t scroll_dx;
extern int32_t score;
extern int32_t death_counter;
extern int32_t smart_bombs;
extern int32_t facing, weapon, bomb_ammo, thrust_ammo;
void Gate_teleport();
