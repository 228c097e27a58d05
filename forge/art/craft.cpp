// The player's craft, its two flames and the game-over sign.
#include <algorithm>
#include <cmath>

#include "art/art_kit.h"
#include "art/craft_model.h"
#include "art/sheets.h"

namespace {

// The cloaked craft is drawn as a shimmer, which draws two random numbers
// for each of the frame's pixels: how many pixels each frame has is part of
// how a game plays, and of every recording. These are the counts the game
// has always played with.
constexpr int CRAFT_PIXELS[6] = {1544, 1500, 1540, 1540, 1500, 1544};

void paint_craft(Canvas& f, int index, Forge_rng&)
{
    // 0 right level, 1 right diving, 2 right climbing, 3 left climbing,
    // 4 left diving, 5 left level. The engine sits on row 20, where the
    // flame's middle is drawn, and the craft pitches about it, so that a
    // dive or a climb keeps the fin, its beacon and the nose inside the 72
    // by 44 pixels the game draws.
    static constexpr double pitch[6] = {0, -9, 9, 9, -9, 0};
    const bool right = index < 3;
    Craft_model_render(f, right ? 0 : 180, pitch[index], 1.0, 20.5, -28, right ? 35.5 : 36.5, 1.02);
    Finish(f);
    // The rest of the count as a bolder outline on the shadow side, inside
    // the 72 by 44 pixels drawn.
    Keep_pixel_count(f, CRAFT_PIXELS[index], 1, 1, 71, 43);
}

// A flame pointing right from its base at the left edge, `length` long.
// hot: the super-thrust's white-blue plasma instead of fire.
void flame(Canvas& f, double length, double flicker, bool hot, Forge_rng& rng)
{
    const double cy = 15;  // the craft's engine row, less the flame's 5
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
            const double x = 8 + i * 10.5 + rng.uniform(-2, 2), y = 15 + rng.uniform(-4, 4);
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
    // Moved up a row and (facing right) in a column, into the 79 by 23
    // pixels the plain draw shows; nothing is lost, since the flame is also
    // drawn as a shimmer, which draws two random numbers for each of its
    // pixels: the count of pixels is part of how a game plays.
    Shift(f, 0, -1);
    if (index >= 4) Mirror_drawn(f);
}

void paint_thrust(Canvas& f, int index, Forge_rng& rng) { paint_flame(f, index, rng, false); }
void paint_super_thrust(Canvas& f, int index, Forge_rng& rng) { paint_flame(f, index, rng, true); }

// "GAME OVER" in gold chrome with a dark rim; the frames draw it growing.
void paint_game_over(Canvas& f, int index, Forge_rng&)
{
    Text_style style{"DejaVu Sans:bold", 96, false};
    Canvas text = Text_mask("GAME OVER", style, 1);
    // Fit the full-size sign into the frame, leaving room for its rim.
    // Tall arcade letters: the width fitted, the height stretched to most of the frame.
    const double grow = 0.4 + 0.6 * std::sin((index + 1) / 12.0 * 1.5707963);
    const int w = std::max(1, int((f.w - 16) * grow)), h = std::max(1, int((f.h - 30) * grow));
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
