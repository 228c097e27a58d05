// The radar strip of the HUD: a miniature of the whole wrapping world.
#pragma once

struct BOB;

constexpr int RADAR_LEFT = 305;  // radar x of world x 0
constexpr int RADAR_TOP = 8;     // radar y of screen y 0
constexpr int RADAR_X_SCALE = 24;
constexpr int RADAR_Y_SCALE = 10;

inline int Radar_x(int x) { return RADAR_LEFT + x / RADAR_X_SCALE; }
inline int Radar_y(int y) { return RADAR_TOP + y / RADAR_Y_SCALE; }

void Radar_draw();
void Radar_dot(int x, int y, int colour);
void Radar_box(const BOB* sprite, int colour);
