/*
 * Draws shapes, shading and text-free effects straight into a canvas of palette indices. The fills
 * and thick lines visit a clipped bounding box, test pixel centres and ask a Shader for the
 * colour; the flat-colour versions pass Flat to the same code. The lit shaders turn geometry into
 * a brightness and let Dither choose between two neighbouring ramp levels. Index 0 means empty
 * throughout, and Canvas::get returns it outside the canvas too, so effects that look at
 * neighbours treat the border as empty space.
 */
#include "common/canvas.h"

#include <algorithm>
#include <cmath>

int Canvas::count_drawn() const
{
    int n = 0;
    for (uint8_t p : px) n += p != 0;
    return n;
}

// ---- Plain shapes --------------------------------------------------------

void Fill_rect(Canvas& c, int x0, int y0, int x1, int y1, uint8_t colour)
{
    // After this clipping the loops can index px directly; a rectangle that is empty or wholly
    // outside runs no iterations.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, c.w);
    y1 = std::min(y1, c.h);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) c.px[size_t(y) * c.w + x] = colour;
}

void Draw_rect(Canvas& c, int x0, int y0, int x1, int y1, uint8_t colour)
{
    Fill_rect(c, x0, y0, x1, y0 + 1, colour);
    // The bottom and right edges are exclusive, so the last row is y1 - 1. A frame from (2, 2) to
    // (6, 5) covers columns 2 to 5 and rows 2 to 4.
    Fill_rect(c, x0, y1 - 1, x1, y1, colour);
    Fill_rect(c, x0, y0, x0 + 1, y1, colour);
    Fill_rect(c, x1 - 1, y0, x1, y1, colour);
}

void Fill_polygon(Canvas& c, const std::vector<Pt>& pts, const Shader& shader)
{
    if (pts.size() < 3) return;
    double ymin = pts[0].y, ymax = pts[0].y;
    for (const Pt& p : pts) {
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    const int y0 = std::max(0, int(std::floor(ymin)));
    const int y1 = std::min(c.h - 1, int(std::ceil(ymax)));
    std::vector<double> xs;
    for (int y = y0; y <= y1; ++y) {
        // Each row is tested along the line through its pixel centres.
        const double sy = y + 0.5;
        xs.clear();
        for (size_t i = 0; i < pts.size(); ++i) {
            const Pt& a = pts[i];
            const Pt& b = pts[(i + 1) % pts.size()];
            // Each edge includes its upper end and excludes its lower one, so a vertex where the
            // outline passes through the row counts once. Horizontal edges never match, which
            // keeps the division below from being by zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        // Sorted crossings pair up as entry and exit, which gives the even-odd rule: an area
        // enclosed twice stays unfilled.
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Takes centres from the left crossing up to, but not including, the right one.
            // Crossings at 2.3 and 5.5 fill pixels 2 to 4, and a neighbour starting at 5.5 begins
            // with pixel 5, so shared edges neither overlap nor leave a gap.
            const int xa = std::max(0, int(std::ceil(xs[i] - 0.5)));
            const int xb = std::min(c.w - 1, int(std::ceil(xs[i + 1] - 0.5)) - 1);
            for (int x = xa; x <= xb; ++x) c.px[size_t(y) * c.w + x] = shader(x, y);
        }
    }
}

void Fill_polygon(Canvas& c, const std::vector<Pt>& pts, uint8_t colour) { Fill_polygon(c, pts, Flat(colour)); }

void Draw_polygon(Canvas& c, const std::vector<Pt>& pts, double thickness, uint8_t colour)
{
    for (size_t i = 0; i < pts.size(); ++i) {
        const Pt& a = pts[i];
        // The modulo joins the last point back to the first.
        const Pt& b = pts[(i + 1) % pts.size()];
        Draw_line(c, a.x, a.y, b.x, b.y, thickness, colour);
    }
}

void Fill_ellipse(Canvas& c, double cx, double cy, double rx, double ry, const Shader& shader)
{
    // Also keeps the divisions by the radii below from meeting zero.
    if (rx <= 0 || ry <= 0) return;
    const int y0 = std::max(0, int(std::floor(cy - ry)));
    const int y1 = std::min(c.h - 1, int(std::ceil(cy + ry)));
    const int x0 = std::max(0, int(std::floor(cx - rx)));
    const int x1 = std::min(c.w - 1, int(std::ceil(cx + rx)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Scales the offset by the radii, so the ellipse becomes a unit circle.
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) c.px[size_t(y) * c.w + x] = shader(x, y);
        }
}

void Fill_ellipse(Canvas& c, double cx, double cy, double rx, double ry, uint8_t colour)
{
    Fill_ellipse(c, cx, cy, rx, ry, Flat(colour));
}

void Draw_ellipse(Canvas& c, double cx, double cy, double rx, double ry, double thickness, uint8_t colour)
{
    const double t = std::max(thickness, 1.0);
    // The ring straddles the given radius: radius 10 with thickness 2 covers 9 to 11.
    const double orx = rx + t / 2, ory = ry + t / 2, irx = rx - t / 2, iry = ry - t / 2;
    const int y0 = std::max(0, int(std::floor(cy - ory)));
    const int y1 = std::min(c.h - 1, int(std::ceil(cy + ory)));
    const int x0 = std::max(0, int(std::floor(cx - orx)));
    const int x1 = std::min(c.w - 1, int(std::ceil(cx + orx)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double px = x + 0.5 - cx, py = y + 0.5 - cy;
            const double o = (px * px) / (orx * orx) + (py * py) / (ory * ory);
            // When the ring is as thick as the shape there is no hole left; 2.0 then counts as
            // outside the inner ellipse and the middle is filled.
            const double i = (irx > 0 && iry > 0) ? (px * px) / (irx * irx) + (py * py) / (iry * iry) : 2.0;
            if (o <= 1.0 && i > 1.0) c.px[size_t(y) * c.w + x] = colour;
        }
}

void Draw_line(Canvas& c, double x0, double y0, double x1, double y1, double thickness, const Shader& shader)
{
    const double r = std::max(thickness, 1.0) / 2.0;
    const int bx0 = std::max(0, int(std::floor(std::min(x0, x1) - r - 1)));
    const int bx1 = std::min(c.w - 1, int(std::ceil(std::max(x0, x1) + r + 1)));
    const int by0 = std::max(0, int(std::floor(std::min(y0, y1) - r - 1)));
    const int by1 = std::min(c.h - 1, int(std::ceil(std::max(y0, y1) + r + 1)));
    const double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    // A thin line covers the pixels within half a pixel (plus a little) of it.
    const double reach = thickness <= 1.0 ? 0.71 : r;
    for (int y = by0; y <= by1; ++y)
        for (int x = bx0; x <= bx1; ++x) {
            const double px = x + 0.5 - x0, py = y + 0.5 - y0;
            // The position of the nearest point along the line, 0 at the start and 1 at the end.
            // Clamping it measures pixels beyond an end from that end, which rounds thick lines; a
            // line of no length becomes a dot.
            double t = len2 > 0 ? (px * dx + py * dy) / len2 : 0.0;
            t = std::clamp(t, 0.0, 1.0);
            const double ex = px - t * dx, ey = py - t * dy;
            if (thickness <= 1.0) {
                // Chebyshev distance keeps thin lines one pixel wide.
                if (std::max(std::fabs(ex), std::fabs(ey)) <= 0.5) c.px[size_t(y) * c.w + x] = shader(x, y);
            } else if (ex * ex + ey * ey <= reach * reach) {
                c.px[size_t(y) * c.w + x] = shader(x, y);
            }
        }
}

void Draw_line(Canvas& c, double x0, double y0, double x1, double y1, double thickness, uint8_t colour)
{
    Draw_line(c, x0, y0, x1, y1, thickness, Flat(colour));
}

// ---- Shading -------------------------------------------------------------

double Dither(int x, int y)
{
    static constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Thresholds run from 0.03125 to 0.96875, so a fraction of 0 never rounds up. The mask repeats
    // the pattern every 4 pixels, for negative coordinates too.
    return (bayer[y & 3][x & 3] + 0.5) / 16.0;
}

uint8_t Shade_dithered(Hue hue, double light, int x, int y, int lo, int hi)
{
    light = std::clamp(light, 0.0, 1.0);
    // With lo 1, hi 5 and light 0.6 this is 3.4: 6 of every 16 pixels have a threshold below 0.4
    // and get level 4, the rest level 3. lo must not exceed hi, or the final clamp has no valid
    // range.
    const double v = lo + light * (hi - lo);
    int level = int(std::floor(v));
    if (v - level > Dither(x, y)) ++level;
    return Shade(hue, std::clamp(level, lo, hi));
}

Shader Flat(uint8_t colour)
{
    return [colour](int, int) { return colour; };
}

Shader Sphere_light(double cx, double cy, double rx, double ry, Hue hue, int lo, int hi)
{
    // Captures by value, since the returned shader is used after these parameters are gone.
    return [=](int x, int y) {
        const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
        // Completes the unit surface normal from its x and y parts. Outside the ellipse the root
        // would be of a negative number, so the depth is held at 0.
        const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
        // Light from the upper left and in front.
        const double lx = -0.55, ly = -0.6, lz = 0.58;
        double d = nx * lx + ny * ly + nz * lz;
        d = std::clamp(d, 0.0, 1.0);
        // The 0.15 keeps the side turned away from the light above the darkest level. At the
        // centre d is 0.58, which gives a light of about 0.59.
        const double light = 0.15 + 0.85 * std::pow(d, 1.2);
        return Shade_dithered(hue, light, x, y, lo, hi);
    };
}

Shader Gradient(Pt p0, Pt p1, Hue hue, int lo, int hi)
{
    return [=](int x, int y) {
        const double dx = p1.x - p0.x, dy = p1.y - p0.y, len2 = dx * dx + dy * dy;
        // Projects the pixel centre onto the line from p0 to p1; beyond either end the end level
        // holds. If the points coincide, everything gets lo.
        double t = len2 > 0 ? ((x + 0.5 - p0.x) * dx + (y + 0.5 - p0.y) * dy) / len2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        // lo may be above hi here, which makes the ramp darken towards p1.
        const double v = lo + t * (hi - lo);
        int level = int(std::floor(v));
        if (v - level > Dither(x, y)) ++level;
        return Shade(hue, level);
    };
}

Shader Cylinder_light(double top, double bottom, Hue hue, int lo, int hi)
{
    return [=](int x, int y) {
        const double t = std::clamp((y + 0.5 - top) / std::max(1.0, bottom - top), 0.0, 1.0);
        // Brightest a third of the way down, falling off to the belly.
        const double light = t < 0.3 ? 0.7 + t : 1.0 - (t - 0.3) / 0.7 * 0.9;
        return Shade_dithered(hue, light, x, y, lo, hi);
    };
}

void Fill_ellipse_lit(Canvas& c, double cx, double cy, double rx, double ry, Hue hue, int lo, int hi)
{
    Fill_ellipse(c, cx, cy, rx, ry, Sphere_light(cx, cy, rx, ry, hue, lo, hi));
}

void Fill_ramp(Canvas& c, int x0, int y0, int x1, int y1, Hue hue, int level_from, int level_to, bool vertical)
{
    for (int y = std::max(0, y0); y < std::min(c.h, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(c.w, x1); ++x) {
            // One less than the size, so the last row or column reaches level_to exactly.
            // Positions count from the unclipped corner, so a rectangle partly off the canvas
            // keeps its ramp in place.
            const double span = vertical ? std::max(1, y1 - y0 - 1) : std::max(1, x1 - x0 - 1);
            const double t = vertical ? (y - y0) / span : (x - x0) / span;
            const double v = level_from + t * (level_to - level_from);
            int level = int(std::floor(v));
            if (v - level > Dither(x, y)) ++level;
            c.px[size_t(y) * c.w + x] = Shade(hue, level);
        }
}

void Bevel(Canvas& c, int light, int shadow)
{
    const Canvas src = c;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const uint8_t p = src.get(x, y);
            if (!p) continue;
            const bool lit = !src.get(x - 1, y) || !src.get(x, y - 1);
            const bool dark = !src.get(x + 1, y) || !src.get(x, y + 1);
            // A pixel open on both sides, as in a part one pixel wide, keeps its shade. Fixed
            // palette entries also stay, because Shade_shift returns them unchanged.
            if (lit && !dark)
                c.set(x, y, Shade_shift(p, light));
            else if (dark && !lit)
                c.set(x, y, Shade_shift(p, -shadow));
        }
}

void Noise_shade(Canvas& c, Forge_rng& rng, int x0, int y0, int x1, int y1, int amount, double probability)
{
    for (int y = std::max(0, y0); y < std::min(c.h, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(c.w, x1); ++x) {
            const uint8_t p = c.get(x, y);
            // Both numbers are drawn before the pixel is tested, so how far the generator advances
            // does not depend on what is drawn here. Moving them inside the condition would change
            // all later random choices.
            const double roll = rng.unit();
            const int delta = rng.range(-amount, amount);
            if (p && roll < probability) c.set(x, y, Shade_shift(p, delta));
        }
}

void Speckle(Canvas& c, Forge_rng& rng, int x0, int y0, int x1, int y1, uint8_t colour, double probability,
             bool only_drawn)
{
    for (int y = std::max(0, y0); y < std::min(c.h, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(c.w, x1); ++x) {
            // Drawn for every pixel, empty ones included, for the same steady sequence as in
            // Noise_shade.
            const double roll = rng.unit();
            if (roll < probability && (!only_drawn || c.get(x, y))) c.set(x, y, colour);
        }
}

void Recolour(Canvas& c, uint8_t from, uint8_t to)
{
    // Index 0 is not special here: replacing from 0 fills all the empty pixels.
    for (uint8_t& p : c.px)
        if (p == from) p = to;
}

void Rehue(Canvas& c, Hue from, Hue to)
{
    for (uint8_t& p : c.px) {
        // Ramps can share a palette entry, and Shade_of names the hue that claimed it first. Such
        // a pixel moves with that hue, whichever hue it was drawn in. Fixed entries and the shared
        // near black have no hue and stay.
        const Shade_info s = Shade_of(p);
        if (p && s.hue == from) p = Shade(to, s.level);
    }
}

// ---- Outlines and whole-canvas operations --------------------------------

void Outline(Canvas& c, uint8_t colour, bool diagonal)
{
    // Neighbours are read from a copy; otherwise fresh outline pixels would count as drawn and the
    // outline would spread across the canvas.
    const Canvas src = c;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (src.get(x, y)) continue;
            bool near = src.get(x - 1, y) || src.get(x + 1, y) || src.get(x, y - 1) || src.get(x, y + 1);
            if (diagonal && !near)
                near = src.get(x - 1, y - 1) || src.get(x + 1, y - 1) || src.get(x - 1, y + 1) || src.get(x + 1, y + 1);
            if (near) c.set(x, y, colour);
        }
}

void Mirror_x(Canvas& c)
{
    for (int y = 0; y < c.h; ++y) std::reverse(c.px.begin() + size_t(y) * c.w, c.px.begin() + size_t(y + 1) * c.w);
}

void Mirror_y(Canvas& c)
{
    // Swaps the upper half with the lower; with an odd height the middle row stays where it is.
    for (int y = 0; y < c.h / 2; ++y)
        std::swap_ranges(c.px.begin() + size_t(y) * c.w, c.px.begin() + size_t(y + 1) * c.w,
                         c.px.begin() + size_t(c.h - 1 - y) * c.w);
}

Canvas Rotate(const Canvas& src, double degrees, double cx, double cy)
{
    Canvas out(src.w, src.h);
    const double a = degrees * 3.14159265358979323846 / 180.0;
    const double ca = std::cos(a), sa = std::sin(a);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            // Inverse map each destination pixel centre into the source.
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            // Working backwards gives each destination pixel exactly one source, so the result has
            // no holes. At 90 degrees the pixel below the centre reads the one to its right, a
            // clockwise turn.
            const double sx = ca * dx + sa * dy + cx, sy = -sa * dx + ca * dy + cy;
            // Floor, not a plain cast: -0.5 must become -1, outside the source, and not column 0.
            out.px[size_t(y) * out.w + x] = src.get(int(std::floor(sx)), int(std::floor(sy)));
        }
    return out;
}

Canvas Scale(const Canvas& src, int w, int h)
{
    Canvas out(w, h);
    if (src.w <= 0 || src.h <= 0) return out;
    // Integer division keeps the source position in range: going from 4 to 8 pixels wide, column 5
    // reads column 2.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.px[size_t(y) * w + x] = src.get(x * src.w / w, y * src.h / h);
    return out;
}

void Blit(Canvas& dst, const Canvas& src, int x, int y, bool transparent)
{
    for (int sy = 0; sy < src.h; ++sy)
        for (int sx = 0; sx < src.w; ++sx) {
            const uint8_t p = src.px[size_t(sy) * src.w + sx];
            // set clips, so x and y may be negative or run past the edge. With transparent false,
            // zeros are copied too and erase what was there.
            if (p || !transparent) dst.set(x + sx, y + sy, p);
        }
}

Canvas Crop(const Canvas& src, int x, int y, int w, int h)
{
    Canvas out(w, h);
    // Where the requested part reaches beyond the source, get supplies 0 and the result is empty
    // there.
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) out.px[size_t(yy) * w + xx] = src.get(x + xx, y + yy);
    return out;
}
