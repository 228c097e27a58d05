/*
 * Defines the shell's shared state and its starting values: the program begins running, in front
 * and with a new game pending, and the song ids stay -1 until Game_init fills entries 1 to 4.
 */
#include "shell/globals.h"

int32_t program_running = 1;
int32_t game_state = GAME_STATE_FRONT_END;
int32_t app_active = 1;
int32_t new_game_pending = 1;
int32_t intro_frames = 0;

BMP_SHEET work_bitmap;
char text_buffer[TEXT_BUFFER_SIZE];
uint8_t scan_chars[256];

PICTURE splitpan_picture, menu_picture, play_picture;
PALETTE_ENTRY splitpan_palette[256], menu_palette[256], play_palette[256];

int32_t song_index = 4;
int32_t songs[5] = {-1, -1, -1, -1, -1};

int32_t seed;
PALETTE_ENTRY game_palette[256];
double cos_table[361], sin_table[361];
