// Enemy machines: mines, depth charges, walkers and the enemy shots
// (anglerfish lasers, bullets); the sheets of the subs and pods, whose
// models are in sub_models.cpp.
#include <cmath>

#include "art/art_kit.h"
#include "art/sheets.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// Sea mine: a dark steel ball with red-tipped horns turning slowly and a
// blinking lamp.
void paint_mine(Canvas& f, int index, Forge_rng&)
{
    // Drawn 41 by 43 (then stretched): horns and lamp inside with their outline.
    const double cx = 20, cy = 21.5, r = 12;
    // Horns (behind and in front are drawn the same: the ball covers the back).
    for (int k = 0; k < 8; ++k) {
        const double a = k * PI / 4 + index * (PI / 4) / 5;
        const double x1 = cx + std::cos(a) * (r + 4), y1 = cy + std::sin(a) * (r + 4);
        Draw_line(f, cx + std::cos(a) * r, cy + std::sin(a) * r, x1, y1, 3, Shade(HUE_STEEL, 5));
        Fill_ellipse(f, x1, y1, 1.9, 1.9, Lit(x1, y1, 1.9, 1.9, HUE_RED, 3, 9));
    }
    Body(f, cx, cy, r, r, HUE_SLATE, 1, 9);
    // Welded band and the lamp.
    Draw_ellipse(f, cx, cy, r - 0.5, 3.2, 1, Shade(HUE_SLATE, 3));
    Fill_rect(f, int(cx) - 2, int(cy - r) - 3, int(cx) + 2, int(cy - r) + 1, Shade(HUE_STEEL, 4));
    Blink_lamp(f, int(cx) - 1, int(cy - r) - 4, 3);
    Lit_bevel(f, 1, 1);
    Finish(f);
}

// Depth charge: a steel drum with hazard stripes and fins.
void paint_depth_charge(Canvas& f, int, Forge_rng&)
{
    Fill_polygon(f, {{4, 5}, {10, 9}, {10, 20}, {4, 24}}, Shade(HUE_STEEL, 4));
    Fill_polygon(f, {{48, 5}, {42, 9}, {42, 20}, {48, 24}}, Shade(HUE_STEEL, 4));
    Fill_rect(f, 8, 5, 45, 25, Shade(HUE_GREY, 5));
    Fill_polygon(f, {{8, 5}, {45, 5}, {45, 25}, {8, 25}}, Cylinder_light(5, 25, HUE_GREY, 1, 9));
    // Hazard stripes on the middle band.
    for (int y = 5; y < 25; ++y)
        for (int x = 19; x < 34; ++x)
            if (((x + y) / 4) % 2 == 0) f.set(x, y, Shade_dithered(HUE_GOLD, 1.0 - (y - 5) / 22.0, x, y, 4, 9));
    for (int x : {12, 19, 33, 40}) Draw_line(f, x, 5, x, 24, 1, Shade(HUE_GREY, 3));
    Fill_rect(f, 24, 2, 29, 5, Shade(HUE_STEEL, 6));
    Lit_bevel(f, 1, 1);
    Finish(f);
}

// Walker: a two-legged steel strider with a violet visor. Facing left;
// phase 0..7 of the stride.
Canvas walker_left(int phase)
{
    Canvas c(63, 56);
    const double a = phase * PI / 4;
    const double bob = std::fabs(std::sin(a)) * 2;
    const double hip_x = 32, hip_y = 27 + bob;
    auto leg = [&](double ph, int level_shift) {
        const double swing = std::sin(ph) * 11, lift = std::max(0.0, std::cos(ph)) * 5;
        const double foot_x = hip_x + swing, foot_y = 53 - lift;
        const double knee_x = (hip_x + foot_x) / 2 + 7, knee_y = (hip_y + foot_y) / 2 - 2;
        Draw_line(c, hip_x, hip_y, knee_x, knee_y, 5, Shade(HUE_STEEL, 5 + level_shift));
        Draw_line(c, knee_x, knee_y, foot_x, foot_y, 4, Shade(HUE_STEEL, 4 + level_shift));
        Fill_ellipse(c, knee_x, knee_y, 3, 3, Shade(HUE_GREY, 6 + level_shift));
        Fill_polygon(c, {{foot_x - 7, foot_y + 2}, {foot_x - 3, foot_y - 2}, {foot_x + 5, foot_y - 2}, {foot_x + 6, foot_y + 2}},
                     Shade(HUE_SLATE, 5 + level_shift));
    };
    leg(a + PI, -2);  // far leg, in shadow
    // Body: an armoured cab with a gun at the front (left).
    const double by = hip_y - 14;
    Fill_polygon(c, {{14, by + 4}, {22, by - 6}, {46, by - 6}, {52, by + 2}, {48, by + 14}, {18, by + 14}},
                 Cylinder_light(by - 6, by + 14, HUE_STEEL, 1, 9));
    Fill_polygon(c, {{16, by - 1}, {24, by - 4}, {34, by - 4}, {32, by + 3}, {16, by + 3}},
                 Gradient({16, by - 4}, {30, by + 3}, HUE_VIOLET, 9, 5));
    c.set(20, int(by - 1), PAL_WHITE);
    Fill_rect(c, 2, int(by + 6), 16, int(by + 10), Shade(HUE_GREY, 6));
    Fill_rect(c, 1, int(by + 7), 3, int(by + 9), Shade(HUE_RED, 7));
    Blink_lamp(c, 42, int(by - 8), 2);
    Draw_line(c, 43, by - 6, 43, by - 8, 1, Shade(HUE_GREY, 5));
    leg(a, 0);  // near leg
    Lit_bevel(c, 1, 1);
    Finish(c);
    return c;
}

void paint_walker(Canvas& f, int index, Forge_rng&)
{
    // 0-7 walking left, 8-15 walking right.
    // Drawn 62 by 55: the gun's muzzle one column in, the feet on the last
    // row drawn.
    auto paint = [&] {
        f = walker_left(index % 8);
        Shift(f, 1, -1);
    };
    if (index >= 8)
        Paint_facing_right(f, paint);
    else
        paint();
}

// Anglerfish laser: 0 just fired to the right (muzzle flash at the left), 2
// the same to the left, 1 the bolt in flight (either way).
void paint_enemy_laser(Canvas& f, int index, Forge_rng& rng)
{
    const double cy = 8.5;  // drawn 47 by 17
    auto bolt = [&](double x0, double x1) {
        Draw_line(f, x0, cy, x1, cy, 7, Shade(HUE_ORANGE, 5));
        Draw_line(f, x0 + 2, cy, x1 - 2, cy, 4, Shade(HUE_GOLD, 8));
        Draw_line(f, x0 + 4, cy, x1 - 4, cy, 1.5, PAL_WHITE);
    };
    if (index == 1) {
        bolt(4, 43);
        for (int i = 0; i < 6; ++i) f.set(rng.range(6, 42), int(cy) + rng.range(-4, 4), Shade(HUE_GOLD, 9));
        return;
    }
    bolt(14, 42.5);
    // Muzzle flash behind the bolt.
    for (int k = 0; k < 6; ++k) {
        const double a = k * PI / 3 + 0.3;
        Draw_line(f, 9, cy, 9 + std::cos(a) * 6.5, cy + std::sin(a) * 6.5, 2, Shade(HUE_ORANGE, 7));
    }
    Fill_ellipse(f, 9, cy, 4, 4, Shade(HUE_GOLD, 9));
    if (index == 2) Mirror_drawn(f);
}

// Enemy bullet: a hot pink plasma pellet pulsing in three frames.
void paint_bullet(Canvas& f, int index, Forge_rng&)
{
    // Drawn 6 by 6 about (3, 3).
    const double r = 1.7 + index * 0.4;
    Fill_ellipse(f, 3, 3, r + 0.8, r + 0.8, Shade(HUE_RED, 4));
    Fill_ellipse(f, 3, 3, r, r, Shade(HUE_PINK, 7));
    Fill_ellipse(f, 2.7, 2.7, r * 0.45, r * 0.45, PAL_WHITE);
}

}  // namespace

std::vector<Sheet_def> Machine_sheets()
{
    return {
        {"atksub3.BMP", 81, 35, Cells_row(2), Paint_attack_sub},
        {"minisub2.BMP", 24, 15, Cells_join(Cells_row(8, 0), Cells_row(8, 1)), Paint_mini_sub},
        {"subpod.BMP", 33, 30, Cells_row(8), Paint_sub_pod},
        {"mine3.BMP", 42, 44, Cells_row(5), paint_mine},
        {"dcharge4.BMP", 53, 29, Cells_row(1), paint_depth_charge},
        {"walker2.BMP", 63, 56, Cells_join(Cells_row(8, 0), Cells_row(8, 1)), paint_walker},
        {"alaser.BMP", 48, 18, Cells_row(3), paint_enemy_laser},
        {"bullet.BMP", 7, 7, Cells_row(3), paint_bullet},
    };
}

// The menu's mine is the same mine (drawn stretched there too).
void Paint_mine(Canvas& f, int index, Forge_rng& rng) { paint_mine(f, index, rng); }
