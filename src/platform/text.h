// Screen text: the default bold sans face and the small serif game_font,
// both read from the forged glyph atlas.
#pragma once

#include <cstdint>

struct SURFACE;

// An RGB colour value: red in the low byte, then green, then blue.
constexpr uint32_t RGB(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

int Text_init();          // opens the default face; 0 when no font was found
int Game_font_create();   // the small serif game_font
void Text_shutdown();
int Text_draw(const char* text, int x, int y, uint32_t rgb, SURFACE* surface);
int Text_draw_font(const char* text, int x, int y, uint32_t rgb);
// Width in pixels of text in the default face (0 without a font).
int Text_width(const char* text);

// Nearest entry of the current palette to an RGB colour value.
int Palette_nearest(uint32_t rgb);
