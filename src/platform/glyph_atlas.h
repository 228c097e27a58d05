// The glyph atlas: the game's two text faces rasterised once by the forge
// into "glyphs.dat", so that screen text needs no font engine at run time and
// draws the same pixels on every host.
//
// File layout (little-endian):
//   "BFGLYPHS", version u8 (1), face count u8 (GLYPH_FACES)
//   per face: line height u8 (the tallest glyph box), glyph count u8 (GLYPH_COUNT),
//     per glyph 7 bytes: box width, pen shift, advance, ink x, ink y,
//       ink width, ink height (the glyph drawn alone fills a box of box width
//       by line height with its pen at `pen shift`; its ink is the rectangle
//       given, one byte per pixel, 0 or 1),
//     GLYPH_COUNT x GLYPH_COUNT signed bytes: the step from one glyph's pen
//       to the next one's, less the first glyph's advance (kerning),
//     pixel count u16, then the ink of every glyph in glyph order.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr const char* GLYPH_ATLAS_FILE = "glyphs.dat";
constexpr int GLYPH_FACES = 2;        // 0: the default face, 1: game_font
constexpr int GLYPH_FIRST = 32;       // printable ASCII, 32 to 126 ...
constexpr int GLYPH_LAST = 126;
constexpr int GLYPH_COUNT = GLYPH_LAST - GLYPH_FIRST + 2;  // ... and the replacement mark
constexpr int GLYPH_REPLACEMENT = GLYPH_COUNT - 1;
constexpr int GLYPH_PIXELS_MAX = 16384;   // ink bytes of one face
constexpr int GLYPH_RECORD_SIZE = 7;

struct GLYPH {
    uint8_t box_width, shift, advance;
    uint8_t ink_x, ink_y, ink_w, ink_h;
    uint16_t offset;   // of the ink in the face's pixels
};

struct GLYPH_FACE {
    int loaded;
    int height;
    GLYPH glyphs[GLYPH_COUNT];
    int8_t kerning[GLYPH_COUNT][GLYPH_COUNT];
    uint8_t pixels[GLYPH_PIXELS_MAX];
};

extern GLYPH_FACE glyph_faces[GLYPH_FACES];

// Parse an atlas held in memory into glyph_faces. Returns 1, or 0 with the
// reason in *why and every face left unloaded.
int Glyph_atlas_parse(const uint8_t* bytes, size_t size, const char** why);
// Read the atlas file; a missing or broken file is said on stderr once.
int Glyph_atlas_load(const char* path);
void Glyph_atlas_clear();

// The glyph at *text, moving *text past it (a UTF-8 sequence outside
// printable ASCII is one replacement mark); -1 at the string's end.
int Glyph_next(const char** text);
