// Sea creatures: whales, jellyfish, puffers and their young, anglerfish and
// squids.
#include <algorithm>
#include <cmath>

#include "art/art_kit.h"
#include "art/sheets.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// Whale facing left; `stroke` 0..1 is the tail's beat (0 up, 1 down).
void paint_whale(Canvas& f, int index, Forge_rng&)
{
    // Frames 0-5 are one stroke, 6-9 come back up through it.
    static constexpr double beat[10] = {0.0, 0.25, 0.5, 0.75, 1.0, 0.85, 0.65, 0.45, 0.25, 0.1};
    const double s = beat[index];
    const double tail_y = 14 + s * 16;
    // Flukes at the right.
    Fill_polygon(f, {{86, 18}, {104, tail_y - 2}, {112, tail_y - 9}, {110, tail_y + 1}, {112, tail_y + 10},
                     {103, tail_y + 3}, {86, 24}},
                 Gradient({90, 14}, {110, 30}, HUE_BLUE, 6, 3));
    // Body: a long lit ellipse, the belly in pale grooves.
    Body(f, 48, 21, 44, 15, HUE_BLUE, 1, 8);
    Fill_polygon(f, {{80, 14}, {96, 19}, {96, 23}, {80, 30}}, Lit(48, 21, 50, 15, HUE_BLUE, 1, 8));
    for (int k = 0; k < 6; ++k) {
        const double y = 26 + k * 1.6;
        Draw_line(f, 10 + k * 2, y, 58 - k * 4, y + 1, 1, Shade(HUE_ICE, 7 - k / 2));
    }
    // Flipper, eye and blowhole.
    Fill_polygon(f, {{36, 28}, {46, 29}, {34, 38}, {30, 36}}, Shade(HUE_BLUE, 4));
    Eye(f, 18, 19, 2.2, -0.3, 0.1);
    Draw_line(f, 8, 24, 24, 26, 1, Shade(HUE_NAVY, 3));  // mouth
    Fill_rect(f, 40, 7, 44, 8, Shade(HUE_NAVY, 2));
    Lit_bevel(f, 1, 1);
    Finish(f);
    Shift(f, -1, -2);  // inside the 113 by 39 pixels drawn
}

// Jellyfish swimming sideways: the bell leads and the tentacles stream
// behind. 0 pulsing right, 1 gliding right, 2 gliding left, 3 pulsing left.
void jelly_left(Canvas& f, int index, Forge_rng& rng)
{
    const bool pulse = index == 0 || index == 3;
    // Drawn moving right; mirrored for left.
    const double bell_x = pulse ? 40 : 37, bell_rx = pulse ? 9 : 12, bell_ry = pulse ? 11 : 12.5;
    // Tentacles trailing to the left.
    for (int k = 0; k < 5; ++k) {
        const double y0 = 15.5 + (k - 2) * 3.4 * (pulse ? 0.7 : 1.0);
        std::vector<Pt> pts;
        double px = bell_x - bell_rx * 0.4, py = y0;
        for (int i = 1; i <= 8; ++i) {
            const double x = bell_x - bell_rx * 0.4 - i * (pulse ? 4.2 : 3.6);
            const double y = y0 + std::sin(i * 0.9 + k + index) * (pulse ? 1.0 : 2.2);
            Draw_line(f, px, py, x, y, i < 3 ? 2 : 1, Shade(HUE_PINK, 7 - i / 3));
            px = x;
            py = y;
        }
    }
    // Frilly oral arms.
    for (int k = 0; k < 3; ++k)
        Draw_line(f, bell_x - 4, 13 + k * 2.5, bell_x - 14 - k * 2, 14 + k * 2.2 + rng.uniform(-1, 1), 2.5,
                  Shade(HUE_VIOLET, 7));
    // The bell: a half dome facing the way it swims.
    Canvas bell(f.w, f.h);
    Fill_ellipse(bell, bell_x, 15.5, bell_rx, bell_ry, Lit(bell_x, 15.5, bell_rx, bell_ry, HUE_PINK, 3, 9));
    Fill_rect(bell, 0, 0, int(bell_x - bell_rx * 0.45), f.h, 0);
    Draw_ellipse(bell, bell_x + 1, 15.5, bell_rx * 0.55, bell_ry * 0.6, 1, Shade(HUE_PINK, 9));
    Blit(f, bell, 0, 0);
    Lit_bevel(f, 1, 1);
    Finish(f);
}

void paint_jelly(Canvas& f, int index, Forge_rng& rng)
{
    if (index >= 2)
        Paint_facing_right(f, [&] { jelly_left(f, index, rng); });  // inside the 51 by 30 pixels drawn
    else
        jelly_left(f, index, rng);
}

// A puffer inside the box (x0, y0)-(x0 + bw, y0 + bh), facing as `face`
// says (its coordinates taken for the fish facing left): `puff` 0 a slim
// fish, 1 a full spiked ball. Lit from the upper left on either facing.
void puffer(Canvas& c, double puff, const Facing& face, double x0, double y0, double bw, double bh)
{
    // The fish's extent at full puff: spines on every side, the tail behind.
    const double s = bh / 53.0;  // 1 at the roaming puffer's size
    const double spine = s * (1.8 + 4.4 * puff);
    const double ry = (bh / 2 - spine - 0.5) * (0.55 + 0.45 * puff);
    const double rx = std::min(ry * (1.15 + 1.0 * (1 - puff)), bw * 0.34);
    const double cy = y0 + bh / 2;
    // Centred between the mouth at the left and the tail's tip at the right.
    const double front = rx + std::max(spine, s * 2) + 1, back = rx * 0.85 + s * 12;
    const double cx = x0 + (bw - front - back) / 2 + front;
    const uint8_t spine_dark = Shade(HUE_BROWN, 3), spine_lit = Shade(HUE_SAND, 8);
    // Tail fin and the small fins, drawn first so the body overlaps them.
    const double tx = cx + rx * 0.85;
    Fill_polygon(c, face.pts({{tx, cy}, {tx + s * 12, cy - s * (6 + 2 * puff)}, {tx + s * 9.5, cy},
                              {tx + s * 12, cy + s * (6 + 2 * puff)}}),
                 Gradient({face.x(tx), cy - s * 6}, {face.x(tx + s * 10), cy + s * 6}, HUE_GOLD, 7, 3));
    if (puff < 0.9) {
        const double fy = ry * 0.95;
        Fill_polygon(c, face.pts({{cx + rx * 0.1, cy - fy}, {cx + rx * 0.65, cy - fy - s * 5}, {cx + rx * 0.7, cy - fy * 0.6}}),
                     Shade(HUE_GOLD, 5));
        Fill_polygon(c, face.pts({{cx + rx * 0.1, cy + fy}, {cx + rx * 0.65, cy + fy + s * 4}, {cx + rx * 0.7, cy + fy * 0.6}}),
                     Shade(HUE_GOLD, 3));
    }
    // Spines all round, dark at the root and pale at the tip.
    const int spines = puff > 0.7 ? 20 : 14;
    for (int k = 0; k < spines; ++k) {
        const double a = (k + 0.5) * 2 * PI / spines;
        const double ca = std::cos(a), sa = std::sin(a);
        if (ca > 0.8 && std::fabs(sa) < 0.45) continue;  // not through the tail
        const double bx = cx + ca * rx * 0.85, by = cy + sa * ry * 0.85;
        const double ex = cx + ca * (rx + spine), ey = cy + sa * (ry + spine);
        const double mx = (bx + ex) / 2, my = (by + ey) / 2;
        Draw_line(c, face.x(bx), by, face.x(mx), my, s > 0.6 ? 1.6 : 1, spine_dark);
        Draw_line(c, face.x(mx), my, face.x(ex), ey, 1, spine_lit);
    }
    // The body: a warm yellow back over a pale belly.
    const double bcx = face.x(cx);
    Fill_ellipse(c, bcx, cy, rx, ry, Lit(bcx, cy, rx, ry, HUE_GOLD, 2, 8));
    Fill_ellipse(c, bcx + face.dx(rx * 0.05), cy + ry * 0.42, rx * 0.82, ry * 0.5,
                 Lit(bcx, cy + ry * 0.2, rx * 0.9, ry * 0.8, HUE_SAND, 4, 9));
    // Dark saddle spots on the back.
    for (int k = 0; k < 5; ++k) {
        const double px = cx - rx * 0.25 + k * rx * 0.24, py = cy - ry * (0.45 - (k % 2) * 0.22);
        Fill_ellipse(c, face.x(px), py, std::max(0.8, s * 1.6), std::max(0.7, s * 1.3), Shade(HUE_BROWN, 3));
    }
    // Eye, fin behind it and the pouting mouth at the front.
    const double er = std::max(1.2, s * (3.0 + puff * 0.6));
    Eye(c, face.x(cx - rx * 0.52), cy - ry * 0.3, er, face.right ? 0.3 : -0.3, 0.05);
    Fill_polygon(c, face.pts({{cx - rx * 0.2, cy + s}, {cx + rx * 0.1, cy - s * 2.5}, {cx + rx * 0.02, cy + s * 3}}),
                 Shade(HUE_GOLD, 4));
    Fill_ellipse(c, face.x(cx - rx - s * 0.3), cy + ry * 0.12, std::max(1.0, s * 2.0), std::max(1.0, s * 2.2),
                 Shade(HUE_RUST, 5));
    Fill_ellipse(c, face.x(cx - rx - s * 0.1), cy + ry * 0.12, std::max(0.6, s * 0.9), std::max(0.6, s * 1.0),
                 Shade(HUE_MAROON, 1));
}

void paint_puffer(Canvas& f, int index, Forge_rng&)
{
    // 0-2 facing left, 3-5 facing right; 0 and 3 fully puffed, 2 and 5 roaming.
    // A puffer is drawn 75 by 55 pixels whatever its state (its record is 56
    // rows high while it roams, and the first frames of a swell or a shrink
    // are drawn at that height), so every frame fits there.
    static constexpr double puff[3] = {1.0, 0.5, 0.0};
    const Facing face{index >= 3, 75};
    puffer(f, puff[index % 3], face, 2, 2, 71, 51);
    Lit_bevel(f, 1, 1);
    Finish(f);
}

void paint_baby_puffer(Canvas& f, int index, Forge_rng&)
{
    // 0 facing left, 1 facing right; drawn 17 by 15.
    const Facing face{index == 1, 17};
    puffer(f, 0.35, face, 1, 1, 15, 13);
    Finish(f);
}

// Anglerfish facing left: a dark orange fish with a big jaw and a glowing lure.
void angler_left(Canvas& f)
{
    Fill_polygon(f, {{52, 18}, {68, 6}, {66, 20}, {68, 34}}, Gradient({60, 6}, {66, 34}, HUE_ORANGE, 6, 2));
    Fill_polygon(f, {{30, 8}, {44, 2}, {50, 12}}, Shade(HUE_ORANGE, 4));  // dorsal fin
    Body(f, 34, 21, 24, 14, HUE_ORANGE, 1, 8);
    // The jaw: a dark gape with teeth.
    Fill_polygon(f, {{9, 20}, {26, 24}, {9, 32}}, Shade(HUE_MAROON, 1));
    for (int k = 0; k < 4; ++k) {
        Fill_polygon(f, {{11.0 + k * 4, 21.5 + k * 0.9}, {13.0 + k * 4, 22.0 + k * 0.9}, {12.0 + k * 4, 25.0 + k * 0.9}},
                     Shade(HUE_ICE, 9));
        Fill_polygon(f, {{11.0 + k * 4, 31.0 - k * 1.3}, {13.0 + k * 4, 30.5 - k * 1.3}, {12.0 + k * 4, 27.5 - k * 1.3}},
                     Shade(HUE_ICE, 8));
    }
    Eye(f, 22, 14, 3, -0.2, 0.1);
    // Side fin and the lure on its stalk.
    Fill_polygon(f, {{36, 26}, {46, 30}, {38, 35}}, Shade(HUE_ORANGE, 4));
    std::vector<Pt> stalk = {{30, 8}, {22, 1}, {12, 2}, {6, 7}};
    for (size_t i = 0; i + 1 < stalk.size(); ++i)
        Draw_line(f, stalk[i].x, stalk[i].y, stalk[i + 1].x, stalk[i + 1].y, 1, Shade(HUE_BROWN, 5));
    Lit_bevel(f, 1, 1);
    Finish(f);
    Fill_ellipse(f, 5, 9, 3.2, 3.2, Shade(HUE_LIME, 8));
    Fill_ellipse(f, 5, 9, 1.6, 1.6, PAL_WHITE);
    Shift(f, -1, 1);  // inside the 69 by 39 pixels drawn
}

void paint_angler(Canvas& f, int index, Forge_rng&)
{
    if (index == 1)
        Paint_facing_right(f, [&] { angler_left(f); });
    else
        angler_left(f);
}

// Squid, head to the left and arms streaming right. swim 0..2 opens and
// closes the arms; dash draws it stretched flat with the arms pressed together.
Canvas squid_left(int swim, bool dash)
{
    Canvas c(95, 62);
    const double cy = 30;
    const double spread = dash ? 0.15 : 0.35 + swim * 0.3;
    const double reach = dash ? 46 : 38 - swim * 3;
    // Eight arms and two long tentacles behind the head.
    for (int k = 0; k < 10; ++k) {
        const double side = (k - 4.5) / 4.5;
        const bool tentacle = k == 2 || k == 7;
        const double len = std::min(tentacle ? reach + 12 : reach, 48.0);  // inside the 94 columns drawn
        double px = 42, py = cy + side * 6;
        for (int i = 1; i <= 10; ++i) {
            const double t = i / 10.0;
            const double x = 42 + t * len;
            const double y = cy + side * (6 + t * 22 * spread) + std::sin(t * 5 + k + swim * 1.3) * 2.2 * t;
            Draw_line(c, px, py, x, y, std::max(1.0, 4.0 - t * 3.2), Shade(HUE_VIOLET, tentacle ? 5 : 6 - int(t * 2)));
            px = x;
            py = y;
        }
        if (tentacle) Fill_ellipse(c, px, py, 2.5, 1.8, Shade(HUE_VIOLET, 7));
    }
    // Mantle with its fins, pointing left.
    const double mx = dash ? 28 : 26, mrx = dash ? 22 : 19, mry = dash ? 9 : 11;
    Fill_polygon(c, {{mx - mrx - 4, cy}, {mx - mrx + 6, cy - mry - 7}, {mx - mrx + 12, cy - mry + 1}}, Shade(HUE_VIOLET, 5));
    Fill_polygon(c, {{mx - mrx - 4, cy}, {mx - mrx + 6, cy + mry + 7}, {mx - mrx + 12, cy + mry - 1}}, Shade(HUE_VIOLET, 3));
    Body(c, mx, cy, mrx, mry, HUE_VIOLET, 1, 9);
    Fill_ellipse(c, 42, cy, 7, 8, Lit(42, cy, 7, 8, HUE_VIOLET, 2, 8));
    // Spots on the mantle.
    for (int k = 0; k < 5; ++k) c.set(int(mx - mrx * 0.6 + k * mrx * 0.3), int(cy - mry * 0.4 + (k % 2) * 3), Shade(HUE_PINK, 8));
    Eye(c, 41, cy - 3, 3.2, 0.2, 0.1);
    Lit_bevel(c, 1, 1);
    Finish(c);
    return c;
}

void paint_squid(Canvas& f, int index, Forge_rng&)
{
    // 0-2 swimming (head left), 3 the dash pose, 4-6 swimming the other
    // way, 7 the dash pose the other way.
    const bool dash = index == 3 || index == 7;
    const int swim = index % 4 == 3 ? 0 : index % 4;
    if (index >= 4)
        Paint_facing_right(f, [&] { f = squid_left(swim, dash); });
    else
        f = squid_left(swim, dash);
}

}  // namespace

std::vector<Sheet_def> Sea_creature_sheets()
{
    return {
        {"whale3.BMP", 114, 40, Cells_join(Cells_column(5, 0), Cells_column(5, 1)), paint_whale},
        {"jelly3.BMP", 52, 31, Cells_join(Cells_row(2, 0), Cells_row(2, 1)), paint_jelly},
        {"puffer.BMP", 76, 76, Cells_join(Cells_row(3, 0), Cells_row(3, 1)), paint_puffer},
        {"babypuf2.BMP", 18, 16, Cells_row(2), paint_baby_puffer},
        {"angler3.BMP", 70, 40, Cells_column(2), paint_angler},
        {"squidan3.BMP", 95, 62,
         Cells_join(Cells_join(Cells_row(3, 0), {{0, 1}}), Cells_join(Cells_row(3, 2), {{0, 3}})), paint_squid},
    };
}
