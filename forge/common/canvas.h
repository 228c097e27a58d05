// The forge's drawing kit: an indexed canvas and the primitives sprites and
// pictures are drawn with. Everything works in palette indices of the game
// palette (common/palette.h); index 0 is transparent.
//
// Coordinates are pixels, x to the right and y down, (0, 0) the top-left
// pixel. Shapes take double coordinates so that round shapes and rotations
// stay smooth; a pixel is covered when its centre (x + 0.5, y + 0.5) lies
// inside. Everything clips to the canvas: drawing outside is never an error.
// Rectangles have exclusive right and bottom edges.
//
// A typical sprite:
//   Canvas c(73, 45);
//   Fill_ellipse_lit(c, 36, 24, 30, 12, HUE_GOLD);   // a lit body
//   Fill_polygon(c, fin, Shade(HUE_GOLD, 4));        // a flat part
//   Bevel(c);                                        // lit and shadowed rims
//   Outline(c, PAL_OUTLINE);                         // the dark silhouette
//
// Writing files: common/sheet.h (Sheet_write for frames in the loaders' cell
// grid, Canvas_write for any picture), both in the game palette
// (common/palette.h). Random choices come from a Forge_rng (common/rng.h)
// seeded per file, so the output is the same on every run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/palette.h"
#include "common/rng.h"

struct Canvas {
    int w = 0, h = 0;
    std::vector<uint8_t> px;  // h rows of w bytes, top row first

    Canvas() = default;
    Canvas(int width, int height, uint8_t fill = 0)
        : w(width), h(height), px(size_t(width > 0 ? width : 0) * size_t(height > 0 ? height : 0), fill) {}

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    uint8_t get(int x, int y) const { return inside(x, y) ? px[size_t(y) * w + x] : 0; }
    void set(int x, int y, uint8_t c)
    {
        if (inside(x, y)) px[size_t(y) * w + x] = c;
    }
    int count_drawn() const;  // non-zero pixels
};

struct Pt {
    double x, y;
};

// A colour chosen per pixel: shaders let one shape carry gradients and noise.
using Shader = std::function<uint8_t(int x, int y)>;

// ---- Plain shapes --------------------------------------------------------
void Fill_rect(Canvas& c, int x0, int y0, int x1, int y1, uint8_t colour);
void Draw_rect(Canvas& c, int x0, int y0, int x1, int y1, uint8_t colour);  // 1-pixel frame
void Fill_polygon(Canvas& c, const std::vector<Pt>& pts, uint8_t colour);   // even-odd rule
void Fill_polygon(Canvas& c, const std::vector<Pt>& pts, const Shader& shader);
void Draw_polygon(Canvas& c, const std::vector<Pt>& pts, double thickness, uint8_t colour);  // closed
void Fill_ellipse(Canvas& c, double cx, double cy, double rx, double ry, uint8_t colour);
void Fill_ellipse(Canvas& c, double cx, double cy, double rx, double ry, const Shader& shader);
void Draw_ellipse(Canvas& c, double cx, double cy, double rx, double ry, double thickness, uint8_t colour);
// A line with round ends, thickness in pixels (1 draws a thin line).
void Draw_line(Canvas& c, double x0, double y0, double x1, double y1, double thickness, uint8_t colour);
void Draw_line(Canvas& c, double x0, double y0, double x1, double y1, double thickness, const Shader& shader);

// ---- Shading -------------------------------------------------------------
// 4x4 ordered dither threshold in [0, 1) for a pixel.
double Dither(int x, int y);
// A ramp level from a light value in [0, 1] (0 darkest), dithered between
// neighbouring levels, for levels lo..hi of the hue.
uint8_t Shade_dithered(Hue hue, double light, int x, int y, int lo = 1, int hi = SHADES - 1);
// Shaders.
Shader Flat(uint8_t colour);
// A sphere or ellipsoid lit from the upper left (light comes from (-1, -1, 1)).
Shader Sphere_light(double cx, double cy, double rx, double ry, Hue hue, int lo = 1, int hi = SHADES - 1);
// A gradient between two points: level lo at p0, hi at p1, dithered.
Shader Gradient(Pt p0, Pt p1, Hue hue, int lo, int hi);
// A horizontal cylinder lit from above: bright band near the top third.
Shader Cylinder_light(double top, double bottom, Hue hue, int lo = 1, int hi = SHADES - 1);

void Fill_ellipse_lit(Canvas& c, double cx, double cy, double rx, double ry, Hue hue, int lo = 1,
                      int hi = SHADES - 1);
// A rectangle filled with a dithered ramp, vertical (top to bottom) or not.
void Fill_ramp(Canvas& c, int x0, int y0, int x1, int y1, Hue hue, int level_from, int level_to, bool vertical);

// Lit and shadowed rims: every drawn pixel whose upper-left neighbour is
// empty gets `light` levels brighter, one whose lower-right neighbour is
// empty `shadow` levels darker (along its own ramp).
void Bevel(Canvas& c, int light = 2, int shadow = 2);
// Moves each drawn pixel of the rectangle by a random -amount..amount levels.
void Noise_shade(Canvas& c, Forge_rng& rng, int x0, int y0, int x1, int y1, int amount, double probability);
// Sprinkles colour over the drawn pixels (holes = false) or anywhere.
void Speckle(Canvas& c, Forge_rng& rng, int x0, int y0, int x1, int y1, uint8_t colour, double probability,
             bool only_drawn = true);
// Replaces every pixel of one colour by another.
void Recolour(Canvas& c, uint8_t from, uint8_t to);
// Moves every drawn pixel of one hue onto another hue at the same level.
void Rehue(Canvas& c, Hue from, Hue to);

// ---- Outlines and whole-canvas operations --------------------------------
// Each empty pixel next to a drawn one (4 neighbours; 8 if diagonal) gets colour.
void Outline(Canvas& c, uint8_t colour, bool diagonal = false);
void Mirror_x(Canvas& c);  // left-right
void Mirror_y(Canvas& c);  // top-bottom
// The canvas turned by degrees (clockwise on screen) about (cx, cy), sampled
// nearest-neighbour into a canvas of the same size; uncovered pixels are 0.
Canvas Rotate(const Canvas& src, double degrees, double cx, double cy);
// Scaled to a new size, nearest-neighbour.
Canvas Scale(const Canvas& src, int w, int h);
// src drawn into dst with its top-left at (x, y); 0 pixels of src are skipped
// when transparent is true.
void Blit(Canvas& dst, const Canvas& src, int x, int y, bool transparent = true);
// A part of a canvas.
Canvas Crop(const Canvas& src, int x, int y, int w, int h);

// ---- Text ----------------------------------------------------------------
// Text in one of the project's fonts (DejaVu, found through fontconfig),
// rasterised by SDL2_ttf. `face` is a fontconfig pattern such as "DejaVu Sans:bold".
struct Text_style {
    std::string face = "DejaVu Sans:bold";
    int size = 16;          // pixel height asked of the font
    bool smooth = false;    // anti-aliased edges along the ramp (else hard pixels)
};
// Draws text with its top-left at (x, y), each glyph pixel coloured by the
// shader (or, when smooth, the ramp level scaled by coverage). Returns the
// width drawn, or 0 (message on stderr) when no font could be opened.
int Draw_text(Canvas& c, int x, int y, const std::string& text, const Text_style& style, const Shader& shader);
int Draw_text(Canvas& c, int x, int y, const std::string& text, const Text_style& style, uint8_t colour);
// The hard-edged pixels of text (1 inked, 0 not) as the font engine draws
// it alone, in a box of its width by the face's line height.
bool Text_pixels(const std::string& text, const Text_style& style, Canvas* out);
// A glyph's left bearing and advance, and a pair's kerning, in whole pixels.
bool Text_glyph_metrics(const Text_style& style, uint16_t code, int* min_x, int* advance);
int Text_kerning(const Text_style& style, uint16_t first, uint16_t second);
// Width and height the text would take.
void Text_size(const std::string& text, const Text_style& style, int* w, int* h);
