// What the craft sets loose or picks up: laser shots, bombs, the power-up
// orb, and the gate that teleports it.
#pragma once

void Laser_shot_fire(int x, int y, int facing);
void Bomb_drop(int x, int y);
void Bomb_update();
void Powerup_start(int x, int y);
void Powerup_update();
void Powerup_grant();
void Gate_update();

constexpr int LASER_SHOT_SPEED = 40;
constexpr int WEAPON_BOMBS_KIND = 35;
constexpr int WEAPON_SUPER_THRUST_KIND = 37;
constexpr int BOMB_REFILL = 33;
constexpr int SUPER_THRUST_REFILL = 3;
