// People of the sea: the small divers the player rescues, the scuba divers
// with their pulse guns and the heavy hard-hat divers.
#include <cmath>

#include "art/art_kit.h"
#include "art/sheets.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// A small diver walking right in an orange suit and a round glass helmet;
// step 0..4 of the walk.
Canvas small_diver_right(int step)
{
    Canvas c(29, 40);
    const double a = step * 2 * PI / 5;
    const double bob = std::fabs(std::cos(a)) * 1.2;
    const double hip_x = 14, hip_y = 27 - bob;
    auto leg = [&](double ph, int shade) {
        const double fx = hip_x + std::sin(ph) * 6, fy = 37 - std::max(0.0, std::cos(ph)) * 2.5;
        const double kx = (hip_x + fx) / 2 + 1.5, ky = (hip_y + fy) / 2;
        Draw_line(c, hip_x, hip_y, kx, ky, 3.4, Shade(HUE_ORANGE, 5 + shade));
        Draw_line(c, kx, ky, fx, fy, 3, Shade(HUE_ORANGE, 4 + shade));
        Fill_rect(c, int(fx) - 2, int(fy), int(fx) + 4, int(fy) + 2, Shade(HUE_BROWN, 4 + shade));
    };
    auto arm = [&](double ph, int shade) {
        const double sx = 14, sy = 19 - bob;
        const double hx = sx + std::sin(ph) * 5, hy = sy + 7;
        Draw_line(c, sx, sy, hx, hy, 2.6, Shade(HUE_ORANGE, 6 + shade));
        Fill_ellipse(c, hx, hy + 0.5, 1.5, 1.5, Shade(HUE_SKIN, 6 + shade));
    };
    arm(a, -2);
    leg(a + PI, -2);
    // Air tank on the back, the body, a belt.
    Fill_rect(c, 7, int(17 - bob), 11, int(26 - bob), Shade(HUE_GREY, 6));
    Fill_polygon(c, {{10, 17 - bob}, {18, 17 - bob}, {18.5, 28 - bob}, {9.5, 28 - bob}},
                 Gradient({10, 17}, {18, 28}, HUE_ORANGE, 8, 4));
    Fill_rect(c, 10, int(25 - bob), 19, int(26 - bob), Shade(HUE_BROWN, 3));
    leg(a, 0);
    arm(a + PI, 0);
    // Helmet with the face behind the glass.
    const double hy = 11 - bob;
    Fill_ellipse(c, 15, hy, 7, 7, Shade(HUE_CYAN, 4));
    Fill_ellipse(c, 16, hy + 0.5, 4, 4.3, Shade(HUE_SKIN, 6));
    c.set(18, int(hy), PAL_OUTLINE);
    Fill_ellipse(c, 15, hy, 7, 7, [&](int x, int y) {
        const uint8_t p = c.get(x, y);
        return (x + y) % 5 == 0 && Shade_of(p).hue == HUE_CYAN ? Shade(HUE_CYAN, 6) : p;
    });
    Draw_ellipse(c, 15, hy, 6.5, 6.5, 1, Shade(HUE_GOLD, 7));
    c.set(12, int(hy) - 3, PAL_WHITE);
    c.set(13, int(hy) - 4, PAL_WHITE);
    Lit_bevel(c, 1, 1);
    Finish(c);
    return c;
}

void paint_small_diver(Canvas& f, int index, Forge_rng&)
{
    // 0-4 walking right, 5-9 walking left.
    // Drawn 28 by 39: the boots' soles on the last row drawn.
    auto paint = [&] {
        f = small_diver_right(index % 5);
        Shift(f, 0, -1);
    };
    if (index >= 5)
        Paint_facing_right(f, paint);  // the walk to the left, lit from the same side
    else
        paint();
}

// A scuba diver swimming left, pulse gun held out in front; kick 0..3.
Canvas scuba_left(int kick)
{
    Canvas c(70, 21);
    const double k = std::sin(kick * PI / 3 - PI / 2);  // -1 .. 1
    // Fins kicking at the right end.
    Fill_polygon(c, {{52, 9}, {64, 5.5 + k * 3}, {65.5, 9 + k * 3}, {54, 12}}, Shade(HUE_GOLD, 5));
    Fill_polygon(c, {{52, 12}, {64, 11.5 - k * 3}, {65.5, 15 - k * 3}, {54, 14}}, Shade(HUE_GOLD, 7));
    // Legs and body in a black and azure wetsuit.
    Draw_line(c, 40, 11, 54, 10 + k, 4, Shade(HUE_BLUE, 4));
    Draw_line(c, 40, 12, 54, 13 - k, 4, Shade(HUE_BLUE, 5));
    Fill_ellipse(c, 31, 11, 12, 4.8, Lit(31, 11, 12, 4.8, HUE_BLUE, 2, 8));
    Draw_line(c, 22, 9, 40, 9, 1, Shade(HUE_CYAN, 8));
    // Tank on the back.
    Fill_rect(c, 26, 3, 40, 7, Shade(HUE_GOLD, 6));
    Fill_ramp(c, 26, 3, 40, 7, HUE_GOLD, 8, 4, true);
    // Head with mask.
    Fill_ellipse(c, 16, 10, 4.5, 4.2, Lit(16, 10, 4.5, 4.2, HUE_BLUE, 2, 7));
    Fill_rect(c, 12, 8, 17, 11, Shade(HUE_CYAN, 7));
    c.set(13, 8, PAL_WHITE);
    // Arms forward to the gun.
    Draw_line(c, 24, 13, 12, 15, 2.5, Shade(HUE_BLUE, 5));
    Fill_rect(c, 4, 14, 14, 17, Shade(HUE_STEEL, 6));
    Fill_rect(c, 2, 15, 5, 17, Shade(HUE_PINK, 8));
    Fill_rect(c, 9, 17, 11, 18, Shade(HUE_STEEL, 4));
    Lit_bevel(c, 1, 1);
    Finish(c);
    return c;
}

void paint_scuba(Canvas& f, int index, Forge_rng&)
{
    // 0-3 facing left, 4-7 facing right.
    // Inside the 69 by 20 pixels drawn.
    if (index >= 4)
        Paint_facing_right(f, [&] { f = scuba_left(index % 4); });
    else
        f = scuba_left(index % 4);
}

// A hard-hat diver facing left: brass helmet, teal canvas suit, lead boots,
// a harpoon gun.
Canvas diver_left()
{
    Canvas c(38, 44);
    // Legs and boots.
    Fill_rect(c, 13, 30, 18, 40, Shade(HUE_TEAL, 4));
    Fill_rect(c, 20, 30, 25, 40, Shade(HUE_TEAL, 5));
    Fill_rect(c, 11, 38, 19, 41, Shade(HUE_SLATE, 4));
    Fill_rect(c, 19, 38, 27, 41, Shade(HUE_SLATE, 5));
    // Body.
    Fill_polygon(c, {{11, 17}, {27, 17}, {28, 32}, {10, 32}}, Cylinder_light(17, 32, HUE_TEAL, 2, 8));
    Fill_rect(c, 10, 28, 28, 30, Shade(HUE_BROWN, 4));
    // Air hose to the back.
    Draw_line(c, 26, 13, 33, 18, 2, Shade(HUE_GREY, 5));
    Draw_line(c, 33, 18, 33, 30, 2, Shade(HUE_GREY, 4));
    // Helmet: a brass ball with a round port.
    Body(c, 19, 10.5, 8.5, 8.5, HUE_GOLD, 2, 9);
    Fill_rect(c, 11, 16, 27, 19, Shade(HUE_GOLD, 4));
    Fill_ellipse(c, 15, 10, 4, 4, Shade(HUE_GOLD, 3));
    Glass(c, 15, 10, 3, 3, HUE_TEAL);
    for (int y : {7, 13}) c.set(23, y, Shade(HUE_GOLD, 9));
    // Arm and harpoon gun held forward.
    Draw_line(c, 17, 20, 8, 24, 3, Shade(HUE_TEAL, 6));
    Fill_rect(c, 5, 22, 12, 25, Shade(HUE_STEEL, 6));
    Fill_polygon(c, {{2.5, 23.5}, {5.5, 21.5}, {5.5, 25.5}}, Shade(HUE_GREY, 8));
    Lit_bevel(c, 1, 1);
    Finish(c);
    return c;
}

void paint_diver(Canvas& f, int index, Forge_rng&)
{
    // Inside the 37 by 43 pixels drawn.
    if (index == 1)
        Paint_facing_right(f, [&] { f = diver_left(); });
    else
        f = diver_left();
}

}  // namespace

void Paint_small_diver_walking(Canvas& f, int index, Forge_rng& rng) { paint_small_diver(f, index % 5, rng); }

std::vector<Sheet_def> People_sheets()
{
    return {
        {"lildude3.BMP", 29, 40, Cells_join(Cells_row(5, 0), Cells_row(5, 1)), paint_small_diver},
        {"scuba3.BMP", 70, 21, Cells_join(Cells_row(4, 0), Cells_row(4, 1)), paint_scuba},
        {"diver3.BMP", 38, 44, Cells_row(2), paint_diver},
    };
}
