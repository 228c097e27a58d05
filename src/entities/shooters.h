// The enemies that shoot from a distance: scuba divers with their beams,
// divers, walkers, and the enemy bullets (also fired by the attack subs).
#pragma once

#include <cstdint>

#include "platform/bob.h"

struct SCUBA_BEAM {
    int32_t colour;     // base palette index of the beam and its sparks
    int32_t x;          // moving end of the beam
    int32_t y;          // height of the beam
    int32_t length;     // not used
    int32_t thickness;  // 2 while firing
    int32_t charge;     // frames of charging left; below 0 while firing
    int32_t active;     // 1 while the diver is lined up with the craft
};

constexpr int SCUBA_BEAM_COUNT = 20;
constexpr int BEAM_COLOUR = 112;
constexpr int BEAM_COLOURS = 7;
extern SCUBA_BEAM scuba_beams[SCUBA_BEAM_COUNT];

// The aimed velocity at 13 pixels per frame toward a point dx, dy away.
void Aimed_velocity(int dx, int dy, int* vx, int* vy);
void Aimed_shot(const BOB* shooter, int x_offset);
void Bullet_fire(int x, int y, int vx, int vy, int life);
void Bullet_update();

void Scuba_diver_start(int x, int y);
void Scuba_diver_update();
void Scuba_beams_init();
void Scuba_beams_update();
void Diver_start(int x, int y);
void Diver_update();
void Walker_update();
