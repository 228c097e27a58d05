// Small helpers shared by the sprite families: the parts that recur
// (glass, lamps, eyes, hulls) and the finishing passes.
#pragma once

#include "common/canvas.h"

// The dark silhouette every sprite ends with.
inline void Finish(Canvas& c) { Outline(c, PAL_OUTLINE); }

// The canvas turned about its centre (degrees clockwise on screen).
inline Canvas Turned(const Canvas& c, double degrees) { return Rotate(c, degrees, c.w / 2.0, c.h / 2.0); }

// Every pixel moved by (dx, dy); what leaves the canvas is lost.
inline void Shift(Canvas& c, int dx, int dy)
{
    Canvas moved(c.w, c.h);
    Blit(moved, c, dx, dy);
    c = std::move(moved);
}

// Mirrored left-right about the columns the game draws of a frame (all but
// the last), so that the other facing stays inside them too.
inline void Mirror_drawn(Canvas& c)
{
    Mirror_x(c);
    Shift(c, -1, 0);
}

// A mirrored copy.
inline Canvas Mirrored(Canvas c)
{
    Mirror_x(c);
    return c;
}

// Drawing one facing of a sprite without mirroring its light: coordinates
// are given for the sprite facing left, and `x` and `pts` turn them about the
// middle of the drawn columns 0..columns-1 when it faces right. Shaders take
// their centres through the same map, so the light stays upper left.
struct Facing {
    bool right = false;
    double columns = 0;  // the frame's drawn width
    double x(double v) const { return right ? columns - v : v; }
    double dx(double v) const { return right ? -v : v; }  // an offset along x
    std::vector<Pt> pts(std::vector<Pt> p) const
    {
        for (Pt& q : p) q.x = x(q.x);
        return p;
    }
};

// The light of the whole game comes from above, slightly left. A sprite
// with two facings is painted facing left and mirrored for the other one; so
// that its light does not flip with it, the mirrored facing is painted with
// the light from the upper right (while a Light_from_right lives), then
// mirrored. Lit() and Lit_bevel() and the parts below follow that light.
struct Light_from_right {
    explicit Light_from_right(bool on = true);
    ~Light_from_right();
    Light_from_right(const Light_from_right&) = delete;
    Light_from_right& operator=(const Light_from_right&) = delete;
    bool was;
};
bool Light_is_from_right();
// Sphere_light under the current light.
Shader Lit(double cx, double cy, double rx, double ry, Hue hue, int lo = 1, int hi = SHADES - 1);
// Bevel under the current light (the lit rim on the side the light comes from).
void Lit_bevel(Canvas& c, int light = 2, int shadow = 2);
// The left-facing painting `paint` as the right-facing frame: lit from the
// same side, then mirrored about the drawn columns.
template <typename Paint>
void Paint_facing_right(Canvas& f, Paint paint)
{
    {
        Light_from_right flip;
        paint();
    }
    Mirror_drawn(f);
}

// A round glass window or canopy with a glint toward the light.
void Glass(Canvas& c, double cx, double cy, double rx, double ry, Hue hue = HUE_CYAN);
// A blinking lamp: the game turns this index red and black in turn.
void Blink_lamp(Canvas& c, int x, int y, int size = 2);
// An eye: white, a dark pupil looking (dx, dy), a glint.
void Eye(Canvas& c, double cx, double cy, double r, double dx = 0.3, double dy = 0.0);
// A lit body ellipse with a dithered belly shadow and a rim light.
void Body(Canvas& c, double cx, double cy, double rx, double ry, Hue hue, int lo = 1, int hi = SHADES - 1);
// A text rendered big into its own canvas (coverage as one colour), cropped
// to the drawn pixels.
Canvas Text_mask(const std::string& text, const Text_style& style, uint8_t colour);
// Brings the number of drawn pixels to `target` (inside x0..x1-1,
// y0..y1-1): by a bolder outline on the shadow side (under the silhouette,
// then to its right), or by taking away the outline pixels that stick out
// most. For frames whose pixel count the game depends on.
void Keep_pixel_count(Canvas& c, int target, int x0, int y0, int x1, int y1);
// Bounding box of the drawn pixels; false when nothing is drawn.
bool Drawn_box(const Canvas& c, int* x0, int* y0, int* x1, int* y1);
