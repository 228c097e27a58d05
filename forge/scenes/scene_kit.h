// Tools for the wide scenery layers and the full-screen pictures.
//
// A scenery layer is drawn by the game three times side by side (at x,
// x + width + 1 and x - width + 2); only the copy to the left ever meets the
// layer's own left edge on screen while the layer is kept covering the
// screen, so a layer joins itself when its picture is a window of a strip
// that repeats every width - 2 columns. A Strip is such a repeating picture:
// everything drawn into it is drawn once per repeat, the neighbour passes
// (outline, bevel) see across the join, and Strip_window cuts the layer out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/canvas.h"

struct Strip {
    int period = 0;  // columns before the picture repeats
    int margin = 0;  // extra columns on each side of the working canvas
    Canvas c;        // period + 2 * margin wide; column margin is strip column 0

    Strip(int period_, int height, int margin_ = 64);
    int h() const { return c.h; }
    // Strip column of a working-canvas column (0 .. period-1).
    int wrap(int x) const;
};

// Calls draw(canvas, dx) once for every copy of the repeat that can touch the
// working canvas: shapes placed at strip column x go to canvas column x + dx.
template <class Draw>
void Strip_draw(Strip& s, Draw draw)
{
    for (int k = -1; k <= 1; ++k) draw(s.c, s.margin + k * s.period);
}

// Makes the working canvas repeat exactly: the margins become copies of the
// strip's own columns. Run after every drawing pass, before neighbour passes.
void Strip_tile(Strip& s);
// The layer picture: `width` columns starting at strip column `from`.
Canvas Strip_window(const Strip& s, int from, int width);

// A smooth height profile repeating every `period` columns: a sum of waves of
// whole frequencies from k_lo to k_hi (amplitude falling with frequency),
// scaled to -1 .. 1.
struct Profile {
    std::vector<double> amp, phase;
    std::vector<int> freq;
    int period = 1;
    double scale = 1;
    Profile(int period_, int k_lo, int k_hi, Forge_rng& rng, double falloff = 1.0);
    double at(double x) const;
};

// Hash noise in [0, 1) of an integer point that repeats every `period`
// columns (period 0: no repeat).
double Noise2(int x, int y, int period, uint32_t seed);
// Smooth value noise in [0, 1) over cells of `cell` pixels, repeating every
// `period` columns (a multiple of cell keeps it seamless).
double Smooth_noise(double x, double y, int cell, int period, uint32_t seed);

// Ordered dither that repeats with the strip: Dither of the strip column.
uint8_t Strip_shade(const Strip& s, Hue hue, double light, int x, int y, int lo, int hi);

// A one-cell sheet: the picture in cell (0, 0), where the layer and panel
// loaders cut it from.
Canvas Cell_sheet(const Canvas& layer);

// A forged file: name and picture, in the game palette unless `palette`.
struct Forged_picture {
    std::string name;
    Canvas sheet;                       // the file's pixels, as written
    std::vector<Forge_rgb> palette;     // empty: the game palette
};
int Forged_write(const Forged_picture& p, const std::string& dir);

// A PNG of an indexed canvas through a palette (the game palette when null).
int Png_write(const std::string& path, const Canvas& c, const Forge_rgb* palette = nullptr);

// Scenery layers in their game geometry.
struct Layer_art {
    const char* name;
    int x, y;            // start place on screen
    int w, h;
    Canvas picture;      // w by h
};
std::vector<Layer_art> Reef_layers();
std::vector<Layer_art> City_layers();
std::vector<Layer_art> Crystal_layers();
std::vector<Layer_art> Under_layers();
std::vector<Layer_art> Caverns_layers();

// The play background, "bg3.BMP"; the water ramp's level of its open water
// at a screen row, without the shafts of light and with them as they
// average along the row (the haze that distant things take on).
Canvas Play_background();
double Water_level_at(int screen_y);
double Water_seen_at(int screen_y);

// The ramp entries of some hues (never a fixed-role entry).
std::vector<uint8_t> Ramp_entries(std::initializer_list<Hue> hues);
// The entry of a set nearest to a colour, after an ordered dither of
// +-spread / 2 at pixel (x, y) so gradients stay smooth. Answers are kept per
// cell of a 64-level colour cube, so a whole picture costs little.
struct Nearest_set {
    std::vector<uint8_t> set;
    std::vector<int16_t> cache;
    explicit Nearest_set(std::vector<uint8_t> entries);
    uint8_t at(double r, double g, double b, int x, int y, double spread = 24);
};

// Everything this part of the forge writes, file by file.
std::vector<Forged_picture> Forged_sceneries();  // every layer of the five sceneries, "bg3.BMP"
std::vector<Forged_picture> Forged_screens();    // menu, split picture, title and closing pictures
std::vector<Forged_picture> Forged_panels();     // the dialogs, the name panel and the instruction pages

// A scenery's layers in the order the game draws them, back to front, and
// whether each is repeated three times (the reef pairs are drawn once).
struct Draw_step {
    const char* name;
    bool three;
};
std::vector<Draw_step> Scenery_draw_order(int scenery);
std::vector<Layer_art> Scenery_layers(int scenery);
// One frame of a scenery over the play background with the layers at their
// places (x as given per layer, in draw order) - for the review renders.
Canvas Scenery_frame(int scenery, const std::vector<Layer_art>& layers, const Canvas& background);
