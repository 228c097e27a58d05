// The player's craft: its flight under the control table, its weapons, the
// cloak, the teleport request, the engine flames and the life cycle.
#pragma once

#include <cstdint>

// Craft_controls steers only in CRAFT_FLYING and CRAFT_CLOAKED; in the other states it returns
// before the first step.
enum CRAFT_STATE : int32_t {
    CRAFT_BETWEEN_LIVES = 0,
    CRAFT_FLYING = 1,
    CRAFT_CLOAKED = 11,
    CRAFT_EXPLODING = 25,
    CRAFT_GAME_OVER = 26,
    CRAFT_TELEPORT_OUT = 30,
    CRAFT_TELEPORT_IN = 31,
};

// Laser_shot_fire compares with the plain numbers 1 and 2, so these values must not change alone.
enum FACING : int32_t { FACING_RIGHT = 1, FACING_LEFT = 2 };
// Powerup_grant stores WEAPON_BOMBS_KIND and WEAPON_SUPER_THRUST_KIND in weapon, so these numbers
// must equal the ones in weapons.h.
enum WEAPON_KIND : int32_t { WEAPON_BOMBS = 35, WEAPON_SUPER_THRUST = 37 };

// Craft frames.
enum CRAFT_FRAME : int32_t {
    CRAFT_RIGHT_LEVEL = 0, CRAFT_RIGHT_DIVE = 1, CRAFT_RIGHT_CLIMB = 2,
    CRAFT_LEFT_CLIMB = 3, CRAFT_LEFT_DIVE = 4, CRAFT_LEFT_LEVEL = 5,
};
// Follows the flame frames 0 to 7, four for each facing.
constexpr int FLAME_NONE = 8;

// The limit on scroll_dx in either direction before speed_boost is added.
constexpr int SPEED_LIMIT = 32;
constexpr int VY_LIMIT = 16;
constexpr int DRONE_MAX = 44100;
constexpr int DRONE_IDLE = 22050;
constexpr int CLOAK_FULL = 240;
constexpr int CLOAK_GAUGE_FULL = 611;

extern int32_t facing, player_vy, speed_boost, thrust_freq, turn_latch;
extern int32_t weapon, bomb_ammo, thrust_ammo, weapon_latch, change_latch;
extern int32_t lives, score, smart_bombs, bomb_flash;
extern int32_t cloak_energy, cloak_gauge, cloak_ticks, death_counter;
extern int32_t arrow_thrust;

void New_game_reset();
void Craft_controls();
void Craft_life_cycle();
void Super_thrust_start();
void Super_thrust_update();
void Thrust_flame_update();
void Weapons_reset();
void Diver_revive();
void Smart_bomb_flash();
void Craft_arrival_start();
