// Effects: bubbles, explosions, bonus tags, the field ring, the teleport pod
// and its beam, and squid ink.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/art_kit.h"
#include "art/sheets.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// A bubble, wobbling through four frames (it is drawn shrunk to a few pixels,
// so the rim is thick and the glint large).
void paint_bubble(Canvas& f, int index, Forge_rng&)
{
    const double wob = std::sin(index * PI / 2) * 1.2;
    const double cx = 9.5, cy = 16.5, rx = 8.5 + wob * 0.5, ry = 15.5 - wob;
    Fill_ellipse(f, cx, cy, rx, ry, Shade(HUE_ICE, 4));
    Fill_ellipse(f, cx + 0.5, cy + 0.5, rx - 2.5, ry - 3, Shade(HUE_BLUE, 3));
    Draw_ellipse(f, cx, cy, rx - 1, ry - 1, 1.5, Shade(HUE_ICE, 7));
    Fill_ellipse(f, cx - rx * 0.4, cy - ry * 0.45, 2.2, 3.6, PAL_WHITE);
    Fill_ellipse(f, cx + rx * 0.45, cy + ry * 0.5, 1.2, 1.8, Shade(HUE_ICE, 8));
}

// Explosion: 0 a spark, growing to 7 the full fireball; the collapse plays
// them backwards. 8-11 are the smoke it leaves.
void paint_explosion(Canvas& f, int index, Forge_rng& rng)
{
    const double cx = 22, cy = 17;
    if (index >= 8) {
        // Grey smoke puffs thinning out.
        const int puffs = 7 - (index - 8);
        for (int k = 0; k < puffs; ++k) {
            const double a = k * 2 * PI / puffs + index, d = 5 + (index - 8) * 2.5;
            const double x = cx + std::cos(a) * d * 1.3, y = cy + std::sin(a) * d;
            const double r = 6 - (index - 8) * 0.8;
            Fill_ellipse(f, x, y, r, r * 0.85, Sphere_light(x, y, r, r * 0.85, HUE_GREY, 2, 6));
        }
        return;
    }
    const double t = (index + 1) / 8.0;
    const double rx = 4 + t * 17, ry = 3 + t * 13.5;
    // A ragged fireball: lobes around the core.
    const int lobes = 9;
    for (int k = 0; k < lobes; ++k) {
        const double a = k * 2 * PI / lobes + rng.uniform(-0.3, 0.3);
        const double d = rng.uniform(0.45, 0.7);
        const double x = cx + std::cos(a) * rx * d, y = cy + std::sin(a) * ry * d;
        const double r = rng.uniform(0.35, 0.5);
        Fill_ellipse(f, x, y, rx * r, ry * r, Sphere_light(x, y, rx * r, ry * r, HUE_RED, 3, 8));
    }
    Fill_ellipse(f, cx, cy, rx * 0.62, ry * 0.62, Sphere_light(cx, cy, rx * 0.62, ry * 0.62, HUE_ORANGE, 5, 9));
    Fill_ellipse(f, cx - 1, cy - 1, rx * 0.35, ry * 0.35, Shade(HUE_GOLD, 9));
    if (index < 3) Fill_ellipse(f, cx - 1, cy - 1, rx * 0.2, ry * 0.2, PAL_WHITE);
    // Flying sparks.
    for (int k = 0; k < 6 + index; ++k) {
        const double a = rng.uniform(0, 2 * PI), d = rng.uniform(0.8, 1.05);
        f.set(int(cx + std::cos(a) * rx * d), int(cy + std::sin(a) * ry * d), Shade(HUE_GOLD, 9));
    }
    if (index >= 5) Noise_shade(f, rng, 0, 0, f.w, f.h, 1, 0.3);
    Outline(f, Shade(HUE_MAROON, 1));
}

// Bonus tag: the value on a small plate; 0 the plain tag (shown first), 1-6
// a shine sweeping across it and the plate flashing.
void paint_bonus(Canvas& f, int index, const char* value, Hue hue)
{
    const Text_style style{"DejaVu Sans:bold", std::string(value).size() > 3 ? 16 : 21, false};
    Canvas text = Text_mask(value, style, 1);
    const int tx = (f.w - text.w) / 2, ty = (f.h - text.h) / 2;
    // Plate.
    Fill_polygon(f, {{3, 5}, {46, 5}, {48, 26}, {1, 26}}, Gradient({0, 5}, {0, 26}, HUE_NAVY, 4, 1));
    Draw_polygon(f, {{3, 5}, {46, 5}, {48, 26}, {1, 26}}, 1,
                 index == 0 ? Shade(hue, 5) : Shade(hue, 5 + (index % 3) * 2));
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
    // Sparkles at the corners while it flashes.
    if (index > 0) {
        const int sx = index % 2 ? 5 : 44, sy = index % 3 ? 4 : 27;
        Draw_line(f, sx - 3, sy, sx + 3, sy, 1, PAL_WHITE);
        Draw_line(f, sx, sy - 3, sx, sy + 3, 1, PAL_WHITE);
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
