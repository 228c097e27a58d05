// Stand-ins until the craft, the world scroll and the gate teleport land.
#include "combat/pending_combat.h"

int32_t scroll_dx;
int32_t score;
int32_t death_counter;
int32_t smart_bombs;
int32_t facing, weapon, bomb_ammo, thrust_ammo;
void Gate_teleport() {}
