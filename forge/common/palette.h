// The game palette: one 256-colour palette of our design shared by every play
// sheet and the front-end sprites.
//
// Layout. A few indices have fixed roles the game relies on (named below);
// the rest hold the water ramp of the play background and the shade ramps.
// A ramp is a hue in SHADES steps from near black (level 0) to a warm
// highlight (level SHADES-1); its entries are not contiguous (they fill the
// free indices in order), so always go through Shade() and Shade_of(). Level
// 0 is one near-black entry shared by every ramp (PAL_DEEP): at 7% of a
// hue's colour the ramps cannot be told apart. A level all but the same
// colour as an earlier ramp's same level shares its entry too (Shade_of
// names the earlier ramp). Tinted dark levels and
// highlights make the game's nearest-colour light table find good matches:
// a darkened colour stays in its hue, a brightened one glows.
//
// Sprites are lit from the upper left: level 6 is a surface's own colour,
// 7-9 its lit side and highlights, 2-5 its shadow side, 0-1 crevices.
#pragma once

#include <cstdint>

#include "common/bmp_writer.h"

// ---- Fixed roles ---------------------------------------------------------
constexpr uint8_t PAL_TRANSPARENT = 0;   // black, transparent in sprites
constexpr uint8_t PAL_OUTLINE = 1;       // the near-black outline of sprites
constexpr uint8_t PAL_VOLUME_BAR = 10;   // the options dialog's volume bar
constexpr uint8_t PAL_BLINK = 13;        // written red or black every frame: lamps
constexpr uint8_t PAL_DEBRIS = 100;      // particle debris
constexpr uint8_t PAL_DEBRIS_ALT = 55;   // debris colour of the other start-up mode
// The scuba divers' beam: its body takes 112..118, its sparks a body colour
// plus up to 6 more, 112..124. Index 123 is also the mini sub's radar mark.
constexpr uint8_t PAL_BEAM_FIRST = 112;
constexpr int PAL_BEAM_COUNT = 13;
constexpr uint8_t PAL_CLOAK_COVER = 152; // covers the used part of the cloak gauge
constexpr uint8_t PAL_WHITE = 255;

// Drifting specks: band 0 (far, faint) uses 150 ... band 5 (near, bright) 140,
// the even indices only (the odd ones between them are free for the ramps).
constexpr uint8_t PAL_SPECK_NEAR = 140;
constexpr uint8_t PAL_SPECK_FAR = 150;
constexpr uint8_t Pal_speck(int band) { return uint8_t(PAL_SPECK_FAR - 2 * band); }

// Radar marks, each readable on the radar window and telling its kind apart.
constexpr uint8_t PAL_RADAR_SMALL_DIVER = 16;
constexpr uint8_t PAL_RADAR_WHALE = 23;
constexpr uint8_t PAL_RADAR_SHOT = 32;        // laser shots and bombs
constexpr uint8_t PAL_RADAR_MINE = 35;
constexpr uint8_t PAL_RADAR_SQUID = 50;
constexpr uint8_t PAL_RADAR_ANGLER = 59;
constexpr uint8_t PAL_RADAR_DIVER = 62;
constexpr uint8_t PAL_RADAR_JELLY = 73;
constexpr uint8_t PAL_RADAR_GATE = 96;
constexpr uint8_t PAL_RADAR_CRAFT = 105;
constexpr uint8_t PAL_RADAR_MINI_SUB = 123;
constexpr uint8_t PAL_RADAR_SCUBA = 132;
constexpr uint8_t PAL_RADAR_DEPTH_CHARGE = 137;
constexpr uint8_t PAL_RADAR_ATTACK_SUB = 162;
constexpr uint8_t PAL_RADAR_PUFFER = 169;     // puffers and baby puffers
constexpr uint8_t PAL_RADAR_BULLET = 178;
constexpr uint8_t PAL_RADAR_SUB_POD = 236;
constexpr uint8_t PAL_RADAR_WALKER = 251;

// ---- Shade ramps ---------------------------------------------------------
enum Hue : int8_t {
    HUE_GREY,
    HUE_STEEL,   // cool metal
    HUE_NAVY,    // deep water, shadows
    HUE_BLUE,
    HUE_CYAN,    // glows, glass
    HUE_TEAL,
    HUE_GREEN,
    HUE_LIME,
    HUE_OLIVE,
    HUE_GOLD,    // the player's craft
    HUE_ORANGE,
    HUE_RED,
    HUE_MAROON,
    HUE_PINK,
    HUE_VIOLET,
    HUE_SAND,
    HUE_BROWN,
    HUE_SKIN,
    HUE_RUST,
    HUE_ICE,
    HUE_SLATE,
    HUE_COUNT
};
constexpr int SHADES = 10;
constexpr int SHADE_BASE = 6;  // a surface's own colour

// The palette index of a hue at a level (clamped to 0..SHADES-1).
uint8_t Shade(Hue hue, int level);

// Which ramp an index belongs to: hue -1 for fixed-role entries.
struct Shade_info {
    int8_t hue;
    int8_t level;
};
Shade_info Shade_of(uint8_t index);

// index moved by delta levels along its own ramp; fixed entries and 0 stay.
uint8_t Shade_shift(uint8_t index, int delta);

// The near-black level 0 of every ramp.
uint8_t Pal_deep();

// The water of the play background: WATER_SHADES entries from the blue-black
// of the deep (0) to the sunlit blue-green under the surface and the light of
// its shafts (WATER_SHADES-1), each a small even step from the last so that a
// gradient needs no dither. Entries of their own, in no shade ramp.
constexpr int WATER_SHADES = 28;
uint8_t Water(int level);  // clamped to 0..WATER_SHADES-1
// The level of a water entry, or -1.
int Water_level_of(uint8_t index);

// The 256 colours, the same on every call.
const Forge_rgb* Game_palette();

// The game's light table (nearest entry 1..254 to entry d scaled by the
// light value s), computed by the forge's own copy of the rule so that the
// contact sheet can show lit sprites as the game draws them.
uint8_t Light_lookup(uint8_t d, uint8_t s);

// The entry 1..254 nearest to a colour.
uint8_t Nearest_index(int r, int g, int b);
