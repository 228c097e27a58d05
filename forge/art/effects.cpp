// Effects: bubbles, explosions, bonus tags, the field ring, the teleport pod
// and its beam, and squid ink.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/art_kit.h"
#include "art/sheets.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// A bubble, wobbling through four frames: a bright rim and a glint around a
// see-through middle. It is drawn shrunk to 5-13 by 10-27 pixels, so the rim
// is thick (it must survive every third column being dropped) and the glint
// large; lit from the upper left.
void paint_bubble(Canvas& f, int index, Forge_rng&)
{
    const double wob = std::sin(index * PI / 2) * 1.0;
    const double cx = 9, cy = 16, rx = 7.4 + wob * 0.5, ry = 14.4 - wob;
    // The rim: brightest toward the light, a cool tint on the far side.
    Fill_ellipse(f, cx, cy, rx, ry, [&](int x, int y) {
        const double a = std::atan2(y + 0.5 - cy, x + 0.5 - cx);
        const double lit = 0.5 + 0.5 * std::cos(a + 3 * PI / 4);  // 1 toward the upper left
        return lit > 0.55 ? Shade_dithered(HUE_ICE, lit, x, y, 6, 9) : Shade_dithered(HUE_CYAN, lit * 1.6, x, y, 4, 7);
    });
    Fill_ellipse(f, cx, cy, rx - 2.6, ry - 3.2, PAL_TRANSPARENT);
    // The window glint at the upper left and a small one at the lower right.
    for (double a = -2.75; a < -1.75; a += 0.2) {
        const double b = a + 0.2;
        Draw_line(f, cx + std::cos(a) * (rx - 4.3), cy + std::sin(a) * (ry - 5.6), cx + std::cos(b) * (rx - 4.3),
                  cy + std::sin(b) * (ry - 5.6), 1.6, PAL_WHITE);
    }
    Fill_ellipse(f, cx + rx * 0.4, cy + ry * 0.55, 1.1, 1.6, Shade(HUE_ICE, 8));
}

// Explosion: 0 a few dim embers, growing through a hot ball to 7 the full
// fireball; since the collapse plays the frames backwards, an explosion dies
// out in the embers it started from. The lobes keep their places from frame
// to frame (only grow), and every frame keeps 2 pixels clear of its drawn
// area. 8-11 (never shown) are the smoke it leaves.
void paint_explosion(Canvas& f, int index, Forge_rng& rng)
{
    const double cx = 21.5, cy = 16.5;
    if (index >= 8) {
        const int puffs = 7 - (index - 8);
        for (int k = 0; k < puffs; ++k) {
            const double a = k * 2 * PI / puffs + index, d = 4 + (index - 8) * 1.5;
            const double x = cx + std::cos(a) * d * 1.3, y = cy + std::sin(a) * d;
            const double r = 5.5 - (index - 8) * 0.8;
            Fill_ellipse(f, x, y, r, r * 0.85, Sphere_light(x, y, r, r * 0.85, HUE_GREY, 2, 6));
        }
        return;
    }
    // One set of lobes for the whole sheet: the same stream, drawn afresh
    // from the sheet's seed for every frame.
    Forge_rng lobes_rng(Forge_seed("exp2 lobes"));
    struct Lobe {
        double a, d, r;
    };
    Lobe lobes[10];
    for (int k = 0; k < 10; ++k)
        lobes[k] = {(k + lobes_rng.uniform(-0.3, 0.3)) * 2 * PI / 10, lobes_rng.uniform(0.45, 0.62),
                    lobes_rng.uniform(0.34, 0.44)};
    // Size: t 0..1 over frames 0..7; heat: embers at the low frames, the
    // hottest ball in the middle, cooling a little at the full size.
    static constexpr double size[8] = {0.22, 0.32, 0.45, 0.58, 0.7, 0.82, 0.92, 1.0};
    static constexpr double heat[8] = {0.15, 0.3, 0.55, 0.8, 1.0, 1.0, 0.95, 0.85};
    const double t = size[index], h = heat[index];
    const double rx = 18.5 * t, ry = 13.5 * t;  // the full ball stays inside 2..40 by 2..30
    const Hue outer = h < 0.4 ? HUE_MAROON : HUE_RED;
    for (const Lobe& l : lobes) {
        const double x = cx + std::cos(l.a) * rx * l.d, y = cy + std::sin(l.a) * ry * l.d;
        const double lrx = rx * l.r * 1.05, lry = ry * l.r * 1.05;
        Fill_ellipse(f, x, y, lrx, lry, Sphere_light(x, y, lrx, lry, outer, 2, h < 0.4 ? 5 : 8));
    }
    if (h >= 0.3) {
        const double k = 0.45 + 0.2 * h;
        Fill_ellipse(f, cx, cy, rx * k, ry * k, Sphere_light(cx, cy, rx * k, ry * k, HUE_ORANGE, 4, h < 0.6 ? 7 : 9));
    }
    if (h >= 0.55) Fill_ellipse(f, cx - 0.5, cy - 0.5, rx * 0.3 * h, ry * 0.3 * h, Shade(HUE_GOLD, 9));
    if (h >= 0.8) Fill_ellipse(f, cx - 0.5, cy - 0.5, rx * 0.14, ry * 0.14, PAL_WHITE);
    // Embers and sparks thrown out around the ball.
    const int sparks = 5 + index;
    for (int k = 0; k < sparks; ++k) {
        const double a = rng.uniform(0, 2 * PI), d = rng.uniform(0.85, 1.15);
        const int x = int(cx + std::cos(a) * (rx + 1.5) * d), y = int(cy + std::sin(a) * (ry + 1.5) * d);
        if (x >= 3 && y >= 3 && x <= 39 && y <= 29) f.set(x, y, h < 0.4 ? Shade(HUE_ORANGE, 5) : Shade(HUE_GOLD, 9));
    }
    if (index >= 5) Noise_shade(f, rng, 0, 0, f.w, f.h, 1, 0.25);
    Outline(f, Shade(HUE_MAROON, 1));
}

// A sparkle: a four-pointed star (long arms across, short diagonals) with a
// white heart, `size` 0..1.
void sparkle(Canvas& f, double x, double y, double size, Hue hue)
{
    const double arm = 1.5 + size * 3;
    for (int k = 0; k < 4; ++k) {
        const double a = k * PI / 2;
        for (double d = 1; d <= arm; d += 1) {
            const uint8_t c = d < arm * 0.5 ? PAL_WHITE : Shade(hue, d < arm * 0.8 ? 9 : 7);
            f.set(int(std::floor(x + 0.5 + std::cos(a) * d)), int(std::floor(y + 0.5 + std::sin(a) * d)), c);
        }
    }
    if (size > 0.5)
        for (int k = 0; k < 4; ++k) {
            const double a = PI / 4 + k * PI / 2;
            f.set(int(std::floor(x + 0.5 + std::cos(a) * 1.5)), int(std::floor(y + 0.5 + std::sin(a) * 1.5)),
                  Shade(hue, 8));
        }
    f.set(int(std::floor(x + 0.5)), int(std::floor(y + 0.5)), PAL_WHITE);
}

// Bonus tag: the value on a small plate; 0 the plain tag (shown first), 1-6
// a shine sweeping across it, the rim flashing and sparkles twinkling at the
// plate's corners. The letters are fitted inside the plate.
void paint_bonus(Canvas& f, int index, const char* value, Hue hue)
{
    // The plate fills 2..46 by 6..25 (drawn area 49 by 31); sparkles reach
    // a few pixels past its corners.
    const std::vector<Pt> plate = {{4, 6}, {45, 6}, {47, 25}, {2, 25}};
    const Text_style style{"DejaVu Sans:bold", 19, false};
    Canvas text = Text_mask(value, style, 1);
    const int inner_w = 35, inner_h = 14;
    if (text.w > inner_w || text.h > inner_h)
        text = Scale(text, std::min(text.w, inner_w), std::min(text.h, inner_h));
    const int tx = 25 - (text.w + 1) / 2, ty = 16 - (text.h + 1) / 2;
    Fill_polygon(f, plate, Gradient({0, 6}, {0, 25}, HUE_NAVY, 4, 1));
    Draw_polygon(f, plate, 1, index == 0 ? Shade(hue, 5) : Shade(hue, 5 + (index % 3) * 2));
    // Letters: the hue from bright top to the base colour, a sweep of white.
    const double sweep = index == 0 ? -100 : -10 + index * 11.0;
    for (int y = 0; y < text.h; ++y)
        for (int x = 0; x < text.w; ++x) {
            if (!text.get(x, y)) continue;
            uint8_t c = Shade_dithered(hue, 1.0 - double(y) / text.h * 0.6, x, y, 5, 9);
            if (std::fabs((tx + x) - (sweep + (ty + y) * 0.5)) < 4) c = PAL_WHITE;
            f.set(tx + x, ty + y, c);
        }
    // The letters' own dark rim.
    for (int y = 0; y < text.h + 2; ++y)
        for (int x = 0; x < text.w + 2; ++x) {
            const bool in = text.get(x - 1, y - 1);
            const bool near = text.get(x - 2, y - 1) || text.get(x, y - 1) || text.get(x - 1, y - 2) || text.get(x - 1, y);
            if (!in && near) f.set(tx - 1 + x, ty - 1 + y, PAL_OUTLINE);
        }
    // Sparkles twinkling in turn at the corners while it flashes.
    if (index > 0) {
        static constexpr Pt corners[4] = {{7, 7}, {42, 24}, {42, 7}, {7, 24}};
        const Pt a = corners[index % 4], b = corners[(index + 2) % 4];
        sparkle(f, a.x, a.y, index % 2 ? 1.0 : 0.6, hue);
        sparkle(f, b.x, b.y, 0.3, hue);
    }
}

void paint_bonus_250(Canvas& f, int index, Forge_rng&) { paint_bonus(f, index, "250", HUE_GREEN); }
void paint_bonus_500(Canvas& f, int index, Forge_rng&) { paint_bonus(f, index, "500", HUE_CYAN); }
void paint_bonus_1000(Canvas& f, int index, Forge_rng&) { paint_bonus(f, index, "1000", HUE_GOLD); }

// The field ring of an explosion: a shock ring widening and fading.
void paint_field(Canvas& f, int index, Forge_rng& rng)
{
    const double r = 14 + index * 13.5;
    const int level = 8 - index;
    Draw_ellipse(f, 69, 69, r, r, 4 - index * 0.5, Shade(HUE_ICE, level));
    Draw_ellipse(f, 69, 69, r - 4, r - 4, 1, Shade(HUE_CYAN, level - 2));
    for (int k = 0; k < 24; ++k) {
        const double a = rng.uniform(0, 2 * PI);
        f.set(int(69 + std::cos(a) * (r + 3)), int(69 + std::sin(a) * (r + 3)), Shade(HUE_ICE, 9));
    }
}

// Teleport pod: a landing pad whose emitter petals unfold (0 closed .. 2 open).
void paint_pod(Canvas& f, int index, Forge_rng&)
{
    const double open = index / 2.0;
    // Petals, swinging out and up.
    for (int side : {-1, 1}) {
        const double a = (0.15 + open * 0.9) * side;
        const double bx = 44 + side * 14, by = 24;
        const double tx = bx + std::sin(a) * 22, ty = by - std::cos(a) * 18;
        Fill_polygon(f, {{bx - 4, by}, {bx + 4, by}, {tx + 2, ty}, {tx - 2, ty}},
                     Gradient({bx, by}, {tx, ty}, HUE_STEEL, side < 0 ? 4 : 3, side < 0 ? 8 : 6));
        Fill_ellipse(f, tx, ty, 2.5, 2.5, open > 0.4 ? Shade(HUE_CYAN, 9) : Shade(HUE_CYAN, 4));
    }
    // The pad.
    Fill_polygon(f, {{6, 30}, {14, 22}, {74, 22}, {82, 30}, {80, 39}, {8, 39}}, Cylinder_light(22, 39, HUE_SLATE, 1, 8));
    Fill_rect(f, 10, 27, 78, 30, Shade(HUE_GOLD, 6));
    for (int x = 12; x < 78; x += 8) Fill_rect(f, x, 27, x + 4, 30, Shade(HUE_NAVY, 2));
    // The emitter lens.
    Fill_ellipse(f, 44, 23, 12, 4 + open * 2, Sphere_light(44, 23, 12, 4 + open * 2, HUE_CYAN, 3, 9));
    Blink_lamp(f, 9, 32, 2);
    Blink_lamp(f, 77, 32, 2);
    Bevel(f, 1, 1);
    Finish(f);
    Shift(f, 0, -1);  // the pad's foot on the last of the 39 rows drawn
}

// Teleport beam, a light map: a bright core fading to the rim, with bands of
// energy climbing one third of a period per frame.
void paint_beam(Canvas& f, int index, Forge_rng& rng)
{
    const double cx = 56.5;
    for (int y = 0; y < f.h; ++y) {
        // The beam narrows a little toward the top.
        const double half = 40 + 14 * y / double(f.h);
        const double band = 0.5 + 0.5 * std::sin((y + index * 10.0) * 2 * PI / 30);
        for (int x = 0; x < f.w; ++x) {
            const double d = std::fabs(x + 0.5 - cx) / half;
            if (d > 1) continue;
            const double core = std::pow(1 - d, 1.4);
            double v = 86 + core * 150 + band * 22 * (1 - d) + (Dither(x, y) - 0.5) * 10;
            if (rng.below(400) == 0) v = 250;  // sparkles
            f.set(x, y, uint8_t(std::clamp(v, 84.0, 252.0)));
        }
    }
}

// Ink cloud, a light map of small values: it darkens what is under it. Its
// six frames swirl (played back and forth).
void paint_ink(Canvas& f, int index, Forge_rng& rng)
{
    const double cx = 11, cy = 12.5;
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * PI / 5 + index * 0.35;
        const double d = 3 + index * 0.5;
        const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d * 1.1;
        const double r = 5.5 - k * 0.3 + index * 0.15;
        Fill_ellipse(f, x, y, r, r * 1.1, [&](int px, int py) {
            const double dd = std::hypot((px + 0.5 - x) / r, (py + 0.5 - y) / r);
            const double v = 8 + dd * 26 + rng.uniform(0, 6);
            const uint8_t old = f.get(px, py);
            const uint8_t now = uint8_t(std::clamp(v, 4.0, 50.0));
            return old ? std::min(old, now) : now;
        });
    }
}

}  // namespace

std::vector<Sheet_def> Effect_sheets()
{
    return {
        {"bubble.BMP", 19, 33, Cells_row(4), paint_bubble},
        {"exp2.BMP", 44, 34, Cells_join(Cells_row(6, 0), Cells_row(6, 1)), paint_explosion},
        {"250bonus.BMP", 50, 32, Cells_row(7), paint_bonus_250},
        {"500bonus.BMP", 50, 32, Cells_row(7), paint_bonus_500},
        {"1kbonus.BMP", 50, 32, Cells_row(7), paint_bonus_1000},
        {"dstfld.BMP", 138, 138, Cells_row(5), paint_field},
        {"tpod2.BMP", 88, 40, Cells_row(3), paint_pod},
        {"teleray2.BMP", 113, 450, Cells_row(3), paint_beam, Sheet_kind::light},
        {"ink2.BMP", 22, 25, Cells_join(Cells_row(3, 0), Cells_row(3, 1)), paint_ink, Sheet_kind::light},
    };
}
