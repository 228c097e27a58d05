// The scrolling world: objects move by scroll_dx each frame; the camera's
// shifts and the teleport warps move everything at once.
#pragma once

#include <cstdint>

extern int32_t scroll_dx;  // pixels the world moves this frame (negative: craft flies right)

void World_shift(int32_t dx);
void World_warp(int32_t dx);
void Teleport_random();
void Gate_teleport();
// The coasting camera, run by the craft's controls with no horizontal input.
void Coasting_camera();
