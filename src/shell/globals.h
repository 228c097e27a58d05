// The shell's globals: program state, the shared bitmap and text buffers,
// the front-end and play backgrounds, the music rotation and start-up data.
#pragma once

#include <cstdint>

#include "platform/bitmap.h"
#include "platform/display.h"

enum GAME_STATE : int32_t {
    GAME_STATE_FRONT_END = 0,
    GAME_STATE_PLAY = 1,
    GAME_STATE_WAVE_OVER = 27,
    GAME_STATE_LEVEL_INTRO = 28,
};

extern int32_t program_running;   // 1 while the outer loop runs
extern int32_t game_state;        // GAME_STATE
extern int32_t app_active;        // 0 while the program is not in front
extern int32_t new_game_pending;
extern int32_t intro_frames;

extern BMP_SHEET work_bitmap;     // every bitmap file goes through this record
constexpr int TEXT_BUFFER_SIZE = 128;
extern char text_buffer[TEXT_BUFFER_SIZE];
extern uint8_t scan_chars[256];

extern PICTURE splitpan_picture, menu_picture, play_picture;
extern PALETTE_ENTRY splitpan_palette[256], menu_palette[256], play_palette[256];

extern int32_t song_index;        // 1..4
extern int32_t songs[5];          // sound ids; index 0 holds no song

extern int32_t seed;
extern PALETTE_ENTRY game_palette[256];
extern double cos_table[361], sin_table[361];
