// Bubbles, explosions, the field-sprite ring and the bonus tags.
#pragma once

#include <cstdint>

#include "entities/pools.h"

extern int32_t bubble_draw_width[BUBBLES];
extern int32_t bubble_draw_height[BUBBLES];
extern int32_t explosion_sound_counter;  // 0..3
extern int32_t explosion_sound_started;  // an explosion sounded this frame

void Bubble_load();
void Bubble_start(int x, int y, int width_range, int height_range, int vx, int vy);
void Bubble_update();

void Explosion_load();
void Explosion_start(int x, int y, int draw_width, int draw_height, int first_frame);
void Explosion_update();

void Dstfld_load();
void Dstfld_start(int x, int y);
void Dstfld_update();

void Bonus_start(int value, int small_diver);
void Bonus_update();
