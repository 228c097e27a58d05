/*
 * Paints rock, plants, crystals and towers as palette indices. Ground and Ceiling fill a whole
 * Strip, looking up height, texture and dither by wrapped column, so the margins get the same
 * pixels as the period. The other shapes take a plain Canvas, and the caller repeats them across a
 * strip. Later shapes cover earlier ones, and random ones share the caller's Forge_rng, so the
 * order of calls affects both overlap and form.
 */
#include "scenes/terrain.h"

#include <algorithm>
#include <cmath>

void Ground(Strip& s, const Height_fn& top, Hue hue, int lo, int hi, uint32_t seed, double depth)
{
    Canvas& c = s.c;
    for (int x = 0; x < c.w; ++x) {
        // Heights are asked for by wrapped column, so a callback may index an array of period
        // entries.
        const int j = s.wrap(x);
        const double t = top(j);
        for (int y = std::max(0, int(std::ceil(t))); y < c.h; ++y) {
            const double d = y - t;
            // Stretching y by 1.6 makes the mottling flatter than wide: cells are 8 columns by 5
            // rows.
            const double tex = Smooth_noise(j, y * 1.6, 8, s.period, seed) - 0.5;
            const double fine = Noise2(j, y, s.period, seed + 7) - 0.5;
            // Without noise, light falls from 0.85 at the surface to 0.30 at `depth`, and goes on
            // down to 0 at about 1.5 times that.
            double light = 0.85 - d / depth * 0.55 + tex * 0.45 + fine * 0.12;
            if (d < 1.5) light += 0.25;
            c.px[size_t(y) * c.w + x] = Shade_dithered(hue, std::clamp(light, 0.0, 1.0), j, y, lo, hi);
        }
    }
}

void Ceiling(Strip& s, const Height_fn& bottom, Hue hue, int lo, int hi, uint32_t seed, double depth)
{
    Canvas& c = s.c;
    for (int x = 0; x < c.w; ++x) {
        const int j = s.wrap(x);
        const double b = bottom(j);
        // Rounding up includes the row the edge cuts through: b = 10.5 fills rows 0 .. 10. A
        // height of 0 or less draws nothing.
        for (int y = 0; y < std::min(c.h, int(std::ceil(b))); ++y) {
            const double d = b - y;
            const double tex = Smooth_noise(j, y * 1.6, 8, s.period, seed) - 0.5;
            const double fine = Noise2(j, y, s.period, seed + 7) - 0.5;
            // Light is strongest at the underside, 0.6 before noise, and falls to 0.25 at `depth`
            // rows up, where it stays.
            double light = 0.25 + std::max(0.0, 1 - d / depth) * 0.35 + tex * 0.45 + fine * 0.12;
            if (d < 1.5) light += 0.2;
            c.px[size_t(y) * c.w + x] = Shade_dithered(hue, std::clamp(light, 0.0, 1.0), j, y, lo, hi);
        }
    }
}

// Draws one segment, then calls itself from its end for up to three thinner, shorter ones.
// Recursion stops when depth runs out or the segment is under 4 pixels, closing with a round tip.
// The generator is shared depth first, so a change to one branch alters all that follow.
void Coral_branch(Canvas& c, Forge_rng& rng, double x, double y, double angle, double len, double thick,
                  uint8_t colour, int depth)
{
    const double a = angle * M_PI / 180;
    const double x1 = x + std::sin(a) * len, y1 = y - std::cos(a) * len;
    Draw_line(c, x, y, x1, y1, thick, colour);
    if (depth <= 0 || len < 4) {
        Fill_ellipse(c, x1, y1, thick * 0.7, thick * 0.7, colour);
        return;
    }
    const int n = rng.range(2, 3);
    for (int i = 0; i < n; ++i) {
        const double da = rng.uniform(-38, 38);
        Coral_branch(c, rng, x1, y1, angle + da, len * rng.uniform(0.55, 0.8), std::max(1.0, thick * 0.72),
                     colour, depth - 1);
    }
}

void Kelp(Canvas& c, Forge_rng& rng, double x, double y, double len, Hue hue, int lo, int hi)
{
    const double phase = rng.uniform(0, 6.28), sway = rng.uniform(4, 10), wl = rng.uniform(40, 80);
    // Segments rise about 3 pixels each. A length under 3 gives no steps, so nothing is drawn and
    // t never divides by zero.
    const int steps = int(len / 3);
    double px = x, py = y;
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        // Sway is measured from the root's x and scaled by t, so the foot stays put and the tip
        // swings most.
        const double nx = x + std::sin(phase + i * 3 / wl * 6.28) * sway * t, ny = y - len * t;
        const double th = 3.2 * (1 - t) + 1.4;
        Draw_line(c, px, py, nx, ny, th, Shade(hue, lo + int((hi - lo) * (0.4 + 0.6 * t))));
        if (i % 4 == 0) {  // a leaf on alternate sides
            // Leaves come every fourth step: step 4 goes right, step 8 left.
            const double side = (i / 4) % 2 ? 1 : -1;
            Draw_line(c, nx, ny, nx + side * rng.uniform(5, 9), ny - rng.uniform(2, 6), 2.0, Shade(hue, hi));
        }
        px = nx;
        py = ny;
    }
}

void Crystal(Canvas& c, double x, double y, double len, double half_w, double lean, Hue hue, int lo, int hi)
{
    const double a = lean * M_PI / 180;
    const double ux = std::sin(a), uy = -std::cos(a);  // along the crystal
    const double vx = -uy, vy = ux;                    // across, to the right
    auto p = [&](double along, double across) { return Pt{x + ux * along + vx * across, y + uy * along + vy * across}; };
    // The sides run straight to the shoulder, then narrow to the tip: len 40 and half_w 5 put it
    // at 32. len must exceed 1.6 * half_w, or the shoulder falls below the base.
    const double tip = len, shoulder = len - half_w * 1.6;
    // left (lit), middle and right (shadow) faces
    Fill_polygon(c, {p(0, -half_w), p(shoulder, -half_w), p(tip, 0), p(0, 0)}, Shade(hue, hi));
    // Painted after the left face, whose inner part it covers. The level rounds up: lo 1 and hi 4
    // give 3.
    Fill_polygon(c, {p(0, -half_w * 0.35), p(shoulder, -half_w * 0.35), p(tip, 0), p(0, half_w * 0.35)},
                 Shade(hue, (lo + hi + 1) / 2));
    Fill_polygon(c, {p(0, half_w * 0.35), p(shoulder, half_w * 0.35), p(tip, 0), p(0, half_w), p(shoulder, half_w)},
                 Shade(hue, lo));
    Fill_polygon(c, {p(0, half_w * 0.35), p(shoulder, half_w), p(tip, 0), p(shoulder, half_w * 0.35)},
                 Shade(hue, lo));
    // A highlight along the lit face, one level above hi but capped at the ramp's last.
    Draw_line(c, p(shoulder * 0.15, -half_w * 0.6).x, p(shoulder * 0.15, -half_w * 0.6).y,
              p(shoulder * 0.9, -half_w * 0.6).x, p(shoulder * 0.9, -half_w * 0.6).y, 1.0,
              Shade(hue, std::min(SHADES - 1, hi + 1)));
}

void Tower(Canvas& c, Forge_rng& rng, int x, int base, int w, int h, Hue hue, int lo, uint8_t window,
           double lit_share, bool broken)
{
    const int top = base - h;
    // body: lit left edge, plain front, shadowed right edge
    Fill_rect(c, x, top, x + w, base, Shade(hue, lo + 1));
    // The edge bands go over the body and keep at least one pixel on narrow towers; w = 24 gives 3
    // on the left and 4 on the right.
    Fill_rect(c, x, top, x + std::max(1, w / 8), base, Shade(hue, lo + 2));
    Fill_rect(c, x + w - std::max(1, w / 6), top, x + w, base, Shade(hue, lo));
    if (broken) {  // a jagged broken top
        for (int i = 0; i < w; i += 3) {
            const int cut = rng.range(0, std::max(1, h / 6));
            // Writes index 0 in strips up to 3 wide, which also clears anything drawn behind the
            // roof.
            Fill_rect(c, x + i, top, x + std::min(w, i + 3), top + cut, 0);
        }
    } else {
        Fill_rect(c, x - 1, top - 2, x + w + 1, top, Shade(hue, lo + 2));
        // The random draw happens only when w > 14, so changing a width across that limit shifts
        // the windows and later towers too.
        if (w > 14 && rng.below(3) == 0) {  // an antenna or a spire
            Draw_line(c, x + w / 2.0, top - 2, x + w / 2.0, top - rng.range(8, 22), 1.5, Shade(hue, lo + 1));
        }
    }
    const int cw = w > 30 ? 4 : 3, ch = 5, gx = cw + 3, gy = ch + 4;
    for (int yy = top + 6; yy + ch < base - 4; yy += gy)
        for (int xx = x + 3; xx + cw < x + w - 2; xx += gx) {
            // One draw per window, lit or not, so changing lit_share leaves the random sequence in
            // step.
            const bool lit = rng.unit() < lit_share;
            Fill_rect(c, xx, yy, xx + cw, yy + ch, lit ? window : Shade(hue, lo));
        }
}
