// The collision and scoring passes: every kill of an enemy, every hit on the
// craft and every small diver lost to the player's own weapons.
#pragma once

#include "platform/bob.h"

void Player_collisions();
void Bomb_collisions();
void Laser_shots_update();
void Smart_bomb_blast();
void Teleray_collisions();

int BOB_on_screen(const BOB* b);
// A fatal hit: a flying craft starts exploding; in any other state nothing.
void Craft_hit();
int Teleray_overlap(const BOB* b);

// The states of a small diver that the player's weapons leave alone.
constexpr int32_t SMALL_DIVER_CARRIED = 17;
constexpr int32_t CARRIED_BY_CRAFT = -1;
