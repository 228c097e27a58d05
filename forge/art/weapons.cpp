// The player's weapons and pick-ups: laser shots, bombs, the power-up orb,
// and the gate with its light.
#include <algorithm>
#include <cmath>

#include "art/art_kit.h"
#include "art/sheets.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// Laser shot: a long streak of cyan light with a white-hot head, pulsing
// through three frames. 0-2 flying right, 3-5 flying left.
void paint_laser_shot(Canvas& f, int index, Forge_rng& rng)
{
    const int pulse = index % 3;
    const double head = 116 - pulse * 3, tail = 8 + pulse * 10;
    // The streak thickens toward the head.
    for (int x = int(tail); x <= int(head); ++x) {
        const double t = (x - tail) / (head - tail);
        const double half = 0.6 + t * 2.6;
        for (int y = 0; y < f.h; ++y) {
            const double d = std::fabs(y + 0.5 - 4.5);
            if (d > half) continue;
            const double light = (1 - d / (half + 0.5)) * (0.35 + 0.65 * t);
            f.set(x, y, Shade_dithered(HUE_CYAN, light, x, y, 3, 9));
        }
    }
    // Drawn 119 by 9: the beam's axis on row 4, its head inside rows 1..7.
    Fill_ellipse(f, head - 3, 4.5, 5, 3.4, Shade(HUE_ICE, 9));
    Fill_ellipse(f, head - 3, 4.5, 3, 1.8, PAL_WHITE);
    // Sound rings riding the beam.
    for (int k = 0; k < 3; ++k) {
        const double x = tail + 20 + k * 28 + pulse * 9;
        Draw_ellipse(f, x, 4.5, 1.6, 3.2, 1, Shade(HUE_CYAN, 8));
    }
    for (int k = 0; k < 4; ++k) f.set(rng.range(int(tail), int(head)), rng.range(1, 7), Shade(HUE_ICE, 9));
    if (index >= 3) Mirror_drawn(f);
}

// Bomb falling nose down, its fins turning through five frames.
void paint_bomb(Canvas& f, int index, Forge_rng&)
{
    // Drawn 7 by 17: its middle on column 3.
    const double turn = std::cos(index * 2 * PI / 5);
    // Fins at the top.
    Fill_polygon(f, {{3.5 - 3 * std::fabs(turn), 0}, {3.5 + 3 * std::fabs(turn), 0}, {4.5, 6}, {2.5, 6}},
                 Shade(HUE_GREY, turn > 0 ? 7 : 4));
    Fill_rect(f, 3, 0, 4, 6, Shade(HUE_GREY, 5));
    // Body.
    Fill_ellipse(f, 3.5, 10.5, 2.9, 5.6, Sphere_light(3.5, 10.5, 2.9, 5.6, HUE_SLATE, 2, 9));
    // A band that turns with the fins.
    const int band = 9 + int(std::round(turn * 1.5));
    Fill_rect(f, 1, band, 6, band + 2, Shade(HUE_GOLD, 7));
    f.set(3, 15, PAL_BLINK);
    Finish(f);
}

// The power-up orb: a glossy green sphere with an energy ring turning round
// it and a star at its heart.
void paint_orb(Canvas& f, int index, Forge_rng& rng)
{
    const double cx = 42, cy = 37, r = 27;
    // Halo.
    Draw_ellipse(f, cx, cy, r + 5, r + 5, 2, Shade(HUE_LIME, 5));
    Body(f, cx, cy, r, r, HUE_GREEN, 2, 9);
    // A star at the heart, turning.
    std::vector<Pt> star;
    for (int k = 0; k < 10; ++k) {
        const double a = k * PI / 5 + index * PI / 21 - PI / 2;
        const double rr = k % 2 ? 6 : 14;
        star.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    Fill_polygon(f, star, Shade(HUE_GOLD, 8));
    Draw_polygon(f, star, 1, Shade(HUE_GOLD, 5));
    // The ring: a tilted ellipse whose front half passes over the ball.
    const double tilt = index * PI / 7;
    for (int k = 0; k < 120; ++k) {
        const double a = k * 2 * PI / 120;
        const double ex = std::cos(a) * (r + 9), ey = std::sin(a) * 8;
        const double x = cx + ex * std::cos(0.5) - ey * std::sin(0.5), y = cy + ex * std::sin(0.5) + ey * std::cos(0.5);
        const bool front = std::sin(a) > 0;
        const bool lit = std::fmod(a + tilt + 2 * PI, PI / 3) < 0.25;
        if (front || std::hypot(x - cx, y - cy) > r)
            Fill_ellipse(f, x, y, 1.5, 1.5, lit ? PAL_WHITE : Shade(HUE_CYAN, front ? 8 : 5));
    }
    // Glint and sparkles.
    Fill_ellipse(f, cx - 10, cy - 12, 6, 4, Shade(HUE_LIME, 9));
    Fill_ellipse(f, cx - 11, cy - 13, 2.5, 1.5, PAL_WHITE);
    for (int k = 0; k < 5; ++k) {
        const double a = rng.uniform(0, 2 * PI), d = rng.uniform(r + 2, r + 9);
        const int x = int(cx + std::cos(a) * d), y = int(cy + std::sin(a) * d);
        if (x < 4 || y < 4 || x > 79 || y > 69) continue;  // inside the 84 by 74 pixels drawn
        Draw_line(f, x - 2, y, x + 2, y, 1, Shade(HUE_ICE, 9));
        Draw_line(f, x, y - 2, x, y + 2, 1, Shade(HUE_ICE, 9));
    }
    Finish(f);
}

// The gate: a steel ring on a base, cyan lamps chasing round it and arcs of
// energy across its open middle (where the light behind it shows).
void paint_gate(Canvas& f, int index, Forge_rng& rng)
{
    const double cx = 45.5, cy = 39, rx = 38, ry = 35;
    // Base feet.
    // Drawn 90 by 80: the feet end on the last row drawn.
    Fill_polygon(f, {{22, 68}, {32, 66}, {28, 79}, {14, 79}}, Gradient({14, 66}, {30, 79}, HUE_STEEL, 7, 2));
    Fill_polygon(f, {{69, 68}, {59, 66}, {63, 79}, {77, 79}}, Gradient({60, 66}, {77, 79}, HUE_STEEL, 5, 1));
    // The ring, lit as a torus from the upper left.
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) {
            const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            const double d = std::sqrt(nx * nx + ny * ny);
            if (d < 0.8 || d > 1.0) continue;
            const double across = (d - 0.9) / 0.1;  // -1 inner edge .. 1 outer edge
            const double side = -(nx + ny) / std::max(d, 1e-6) * 0.5;  // +0.7 upper left
            const double light = 0.55 + side * 0.35 * across - 0.25 * std::fabs(across) + 0.1;
            f.set(x, y, Shade_dithered(HUE_STEEL, light, x, y, 1, 9));
        }
    // Lamps chasing round.
    for (int k = 0; k < 12; ++k) {
        const double a = k * 2 * PI / 12 - PI / 2;
        const double x = cx + std::cos(a) * rx * 0.9, y = cy + std::sin(a) * ry * 0.9;
        const bool lit = (k + index) % 4 == 0;
        Fill_ellipse(f, x, y, 2.2, 2.2, lit ? Shade(HUE_CYAN, 9) : Shade(HUE_CYAN, 4));
        if (lit) f.set(int(x), int(y), PAL_WHITE);
    }
    // Energy arcs across the middle, a new pattern every frame.
    for (int arc = 0; arc < 3; ++arc) {
        double a = rng.uniform(0, 2 * PI);
        double x = cx + std::cos(a) * rx * 0.78, y = cy + std::sin(a) * ry * 0.78;
        for (int step = 0; step < 9; ++step) {
            const double tx = cx + (cx - x) * 0.15 + rng.uniform(-7, 7), ty = cy + (cy - y) * 0.15 + rng.uniform(-7, 7);
            const double nx = x + (tx - x) * 0.45, ny = y + (ty - y) * 0.45;
            Draw_line(f, x, y, nx, ny, 1, step % 3 == 0 ? PAL_WHITE : Shade(HUE_CYAN, 8));
            x = nx;
            y = ny;
        }
    }
    Finish(f);
}

// The gate's light, a light map: about 80 keeps the colour under it, more
// brightens. A soft glow filling the ring, pulsing over four frames.
void paint_gate_light(Canvas& f, int index, Forge_rng&)
{
    static constexpr double strength[4] = {1.0, 0.85, 0.7, 0.85};
    const double cx = 36, cy = 38, rx = 35, ry = 37;
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) {
            const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            const double d = std::sqrt(nx * nx + ny * ny);
            if (d > 1.0) continue;
            const double glow = std::pow(1 - d, 0.8) * strength[index];
            const double v = 84 + glow * 150 + (Dither(x, y) - 0.5) * 8;
            f.set(x, y, uint8_t(std::clamp(v, 82.0, 250.0)));
        }
}

}  // namespace

std::vector<Sheet_def> Weapon_sheets()
{
    return {
        {"sonlas.BMP", 120, 10, Cells_join(Cells_row(3, 0), Cells_row(3, 1)), paint_laser_shot},
        {"bomb.BMP", 8, 18, Cells_row(5), paint_bomb},
        {"balls.BMP", 85, 75, Cells_row(7), paint_orb},
        {"gate2.BMP", 91, 81, Cells_join(Cells_row(7, 0), Cells_row(4, 1)), paint_gate},
        {"gatelt.BMP", 72, 77, Cells_row(4), paint_gate_light, Sheet_kind::light},
    };
}
