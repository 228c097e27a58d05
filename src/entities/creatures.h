// The sea creatures: whales, jellyfish, puffers and their babies, anglerfish
// and the lasers they fire.
#pragma once

enum JELLYFISH_STATE : int {
    JELLY_PULSE_RIGHT = 2, JELLY_PULSE_LEFT = 3, JELLY_GLIDE_RIGHT = 4, JELLY_GLIDE_LEFT = 5,
};
enum PUFFER_STATE : int { PUFFER_ROAMING = 6, PUFFER_PUFFED = 7 };
constexpr int PUFFER_ROAMING_HEIGHT = 56;
constexpr int PUFFER_PUFFED_HEIGHT = 76;
constexpr int PUFFER_REACH = 150;

void Whale_update();
void Jellyfish_update();
void Puffer_update();
void Baby_puffer_start(int x, int y, int vx, int vy);
void Baby_puffer_update();
void Anglerfish_update();
void Enemy_laser_fire(int x, int y, int direction, int owner);
void Enemy_laser_update();
