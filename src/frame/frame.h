// The frame driver: one call of Game_main is one frame of play, of the level
// intro or of the wave tally, in a fixed order of work and of drawing.
#pragma once

#include <cstdint>

#include "platform/display.h"

struct BOB;

extern int32_t gameover_frames;  // frames since the craft entered game over
extern int32_t award_life, award_pickup, award_refill;  // score award multipliers
extern int32_t blink_counter;     // 8..0
extern PALETTE_ENTRY blink_entry; // written to palette index 13
extern int32_t fire_released;     // -1 while the gun control is up

constexpr int BLINK_INDEX = 13;
constexpr int INTRO_LAST_FRAME = 60;

int Game_main();
void Blink_update();
void Layer_draw_3(BOB* layer);

// The pieces of a frame, in the order Game_main runs them.
void Play_frame();
void Intro_frame();
void Tally_frame();
void Play_pool_updates();
void Play_draw();
void Score_awards();
void Intro_fade_in();

// The pause: a modal box drawn in the game over the current picture, closed
// by a click on its OK button or by Enter. Returns when it is closed (or the
// program is asked to quit).
void Pause_box();
// 1 while the key is down on the live keyboard (not the recorded input).
int Live_key_down(int scan_code);
