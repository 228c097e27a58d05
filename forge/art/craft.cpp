// The player's craft, its two flames and the game-over sign.
#include <algorithm>
#include <cmath>

#include "art/art_kit.h"
#include "art/sheets.h"

namespace {

// The craft facing right, level, without its outline: a gold fighter-sub
// with a glass canopy, a red stripe, a tail fin and a gun pod; its engine
// nozzle sits at the back on the row the flame is drawn at (17).
Canvas craft_body()
{
    Canvas c(73, 45);
    // Tail fin and belly fin behind the hull.
    Fill_polygon(c, {{8, 17}, {4, 7}, {12, 6}, {25, 14}}, Gradient({3, 3}, {20, 16}, HUE_GOLD, 8, 3));
    Fill_polygon(c, {{10, 24}, {4, 34}, {13, 33}, {26, 25}}, Gradient({6, 24}, {18, 34}, HUE_GOLD, 5, 2));
    // Engine nozzle at the back.
    Fill_rect(c, 3, 12, 11, 24, Shade(HUE_STEEL, 4));
    Fill_ramp(c, 3, 12, 11, 24, HUE_STEEL, 8, 2, true);
    Fill_rect(c, 3, 14, 5, 22, Shade(HUE_ORANGE, 8));
    // Hull: a long lit ellipse with a pointed nose.
    Body(c, 37, 19, 29, 10.5, HUE_GOLD, 2, 9);
    Fill_polygon(c, {{58, 12}, {71, 19}, {58, 27}}, Sphere_light(37, 19, 35, 11, HUE_GOLD, 2, 9));
    // Red stripe along the flank.
    Draw_line(c, 14, 21, 62, 21, 2.2, Shade(HUE_RED, 6));
    Draw_line(c, 14, 22, 62, 22, 1, Shade(HUE_RED, 4));
    // Panel lines.
    Draw_line(c, 26, 11, 26, 28, 1, Shade(HUE_GOLD, 4));
    Draw_line(c, 52, 11, 52, 27, 1, Shade(HUE_GOLD, 4));
    // Canopy.
    Glass(c, 44, 11, 11, 6);
    Draw_line(c, 33, 13, 55, 13, 1, Shade(HUE_CYAN, 3));
    // Gun pod under the nose.
    Fill_rect(c, 44, 28, 66, 32, Shade(HUE_STEEL, 5));
    Fill_ramp(c, 44, 28, 66, 32, HUE_STEEL, 8, 3, true);
    Fill_rect(c, 66, 29, 70, 31, Shade(HUE_GREY, 3));
    // Lamp on the fin.
    Blink_lamp(c, 6, 7, 3);
    Bevel(c, 1, 1);
    return c;
}

void paint_craft(Canvas& f, int index, Forge_rng&)
{
    // 0 right level, 1 right diving, 2 right climbing, 3 left climbing,
    // 4 left diving, 5 left level.
    static constexpr double tilt[6] = {0, 10, -10, -10, 10, 0};
    Canvas c = craft_body();
    if (tilt[index] != 0) c = Rotate(c, tilt[index], 37, 21);
    if (index >= 3) Mirror_x(c);
    Finish(c);
    f = c;
}

// A flame pointing right from its base at the left edge, `length` long.
// hot: the super-thrust's white-blue plasma instead of fire.
void flame(Canvas& f, double length, double flicker, bool hot, Forge_rng& rng)
{
    const double cy = 12;
    const Hue outer = hot ? HUE_VIOLET : HUE_RED;
    const Hue mid = hot ? HUE_BLUE : HUE_ORANGE;
    const Hue core = hot ? HUE_ICE : HUE_GOLD;
    // Narrow at the nozzle, fullest a third of the way out, then a point.
    auto profile = [](double t) {
        return (0.5 + 0.5 * std::sin(3.14159265 * std::min(t / 0.3, 1.0) / 2)) * std::pow(1 - t, 0.7);
    };
    auto cone = [&](double len, double half, Hue hue, int lo, int hi) {
        std::vector<Pt> pts;
        for (int i = 0; i <= 12; ++i) {
            const double t = i / 12.0;
            const double wob = std::sin(t * 9 + flicker) * half * 0.18 * t;
            pts.push_back({t * len, cy - half * profile(t) + wob});
        }
        for (int i = 12; i >= 0; --i) {
            const double t = i / 12.0;
            const double wob = std::sin(t * 7 + flicker * 1.7) * half * 0.18 * t;
            pts.push_back({t * len, cy + half * profile(t) + wob});
        }
        Fill_polygon(f, pts, Gradient({0, cy}, {len, cy}, hue, hi, lo));
    };
    cone(length, 10.5, outer, 3, 8);
    cone(length * 0.78, 7.5, mid, 5, 9);
    cone(length * 0.5, 4.2, core, 7, 9);
    // Sparks breaking off the tip.
    for (int i = 0; i < int(length / 10); ++i) {
        const double x = length * rng.uniform(0.45, 1.05), y = cy + rng.uniform(-6, 6);
        f.set(int(x), int(y), Shade(core, 9));
    }
}

void paint_flame(Canvas& f, int index, Forge_rng& rng, bool hot)
{
    if (index == 8) {
        // No flame: a few idle bubbles along the wake.
        for (int i = 0; i < 7; ++i) {
            const double x = 8 + i * 10.5 + rng.uniform(-2, 2), y = 12 + rng.uniform(-5, 5);
            const double r = rng.uniform(1.6, 2.8);
            Draw_ellipse(f, x, y, r, r, 1, Shade(HUE_ICE, 7));
            f.set(int(x - r * 0.4), int(y - r * 0.4), PAL_WHITE);
        }
        return;
    }
    // 0-3 facing left: base at the left, largest to smallest; 4-7 facing
    // right: base at the right, smallest to largest.
    const int size = index < 4 ? 3 - index : index - 4;  // 0 smallest .. 3 largest
    const double length = hot ? 64 + size * 4.5 : 22 + size * 18;
    flame(f, length, index * 1.9, hot, rng);
    if (index >= 4) Mirror_x(f);
}

void paint_thrust(Canvas& f, int index, Forge_rng& rng) { paint_flame(f, index, rng, false); }
void paint_super_thrust(Canvas& f, int index, Forge_rng& rng) { paint_flame(f, index, rng, true); }

// "GAME OVER" in gold chrome with a dark rim; the frames draw it growing.
void paint_game_over(Canvas& f, int index, Forge_rng&)
{
    Text_style style{"DejaVu Sans:bold", 96, false};
    Canvas text = Text_mask("GAME OVER", style, 1);
    // Fit the full-size sign into the frame, leaving room for its rim.
    const double fit = std::min((f.w - 16.0) / text.w, (f.h - 16.0) / text.h);
    const double grow = 0.4 + 0.6 * std::sin((index + 1) / 12.0 * 1.5707963);
    const int w = std::max(1, int(text.w * fit * grow)), h = std::max(1, int(text.h * fit * grow));
    Canvas s = Scale(text, w, h);
    Canvas sign(w, h);
    // Chrome: bright top half, a dark horizon, warm lower half.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!s.get(x, y)) continue;
            const double t = double(y) / h;
            const uint8_t c = t < 0.5 ? Shade_dithered(HUE_GOLD, 1.0 - t * 1.2, x, y, 5, 9)
                                      : Shade_dithered(HUE_RED, 0.3 + (t - 0.5) * 1.4, x, y, 3, 8);
            sign.set(x, y, c);
        }
    Bevel(sign, 2, 2);
    Canvas framed(w + 8, h + 8);
    // Drop shadow down and to the right, then the sign and its rim.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (s.get(x, y)) framed.set(x + 7, y + 7, Shade(HUE_NAVY, 1));
    Blit(framed, sign, 3, 3);
    Outline(framed, PAL_OUTLINE, true);
    Blit(f, framed, (f.w - framed.w) / 2, (f.h - framed.h) / 2);
}

}  // namespace

std::vector<Sheet_def> Craft_sheets()
{
    const std::vector<Cell> flame_cells = Cells_join(Cells_join(Cells_row(4, 0), Cells_row(4, 1)), {{0, 2}});
    return {
        {"sub6.BMP", 73, 45, Cells_join(Cells_row(3, 0), Cells_row(3, 1)), paint_craft, Sheet_kind::plain},
        {"gameover.BMP", 470, 159, Cells_column(12), paint_game_over, Sheet_kind::plain},
        {"thrust2.BMP", 80, 24, flame_cells, paint_thrust, Sheet_kind::mask},
        {"thrust3.BMP", 80, 24, flame_cells, paint_super_thrust, Sheet_kind::plain},
    };
}
