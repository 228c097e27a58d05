// The HUD: the tray across the top of the screen with its radar window, the
// weapon indicator and the radar blip of a diver in danger.
#include <algorithm>
#include <cmath>

#include "art/art_kit.h"
#include "art/sheets.h"

namespace {

// Places the game writes into the tray (text is green, so the recesses are dark).
constexpr int RADAR_X0 = 219, RADAR_X1 = 419, RADAR_Y0 = 8, RADAR_Y1 = 57;  // exclusive right, bottom
constexpr int GAUGE_X0 = 562, GAUGE_X1 = 612, GAUGE_Y0 = 25, GAUGE_Y1 = 32;

// A sunken box: dark inside, shadow on its upper-left rim, light on the lower right.
void recess(Canvas& c, int x0, int y0, int x1, int y1, uint8_t inside)
{
    Fill_rect(c, x0 - 2, y0 - 2, x1 + 2, y1 + 2, Shade(HUE_SLATE, 2));
    Fill_rect(c, x0 - 1, y1, x1 + 2, y1 + 2, Shade(HUE_STEEL, 8));
    Fill_rect(c, x1, y0 - 1, x1 + 2, y1 + 2, Shade(HUE_STEEL, 8));
    Fill_rect(c, x0, y0, x1, y1, inside);
}

// The tray is drawn 639 by 59 pixels (a sprite's last column and row never
// show), so it is painted inside that area.
constexpr int TRAY_W = 639, TRAY_H = 59;

const Text_style LABEL{"DejaVu Sans:bold", 8, false};

void label(Canvas& c, int x, int y, const char* text) { Draw_text(c, x, y, text, LABEL, Shade(HUE_ICE, 8)); }

// The largest label size, at most the tray's own, whose text fits `width`.
int fitting_size(const char* text, int width)
{
    Text_style style = LABEL;
    int w = 0, h = 0;
    for (Text_size(text, style, &w, &h); w > width && style.size > 6; Text_size(text, style, &w, &h)) --style.size;
    return style.size;
}

// A label of `size` centred under a box from x0 to x1 (exclusive).
void label_under(Canvas& c, int x0, int x1, int y, const char* text, int size)
{
    Text_style style = LABEL;
    style.size = size;
    int w = 0, h = 0;
    Text_size(text, style, &w, &h);
    Draw_text(c, x0 + (x1 - x0 - w) / 2, y, text, style, Shade(HUE_ICE, 8));
}

void paint_tray(Canvas& c, int, Forge_rng& rng)
{
    // Brushed steel plate, lit from above, with a dark lip at the bottom.
    Fill_ramp(c, 0, 0, TRAY_W, 52, HUE_STEEL, 6, 3, true);
    Noise_shade(c, rng, 0, 0, TRAY_W, 52, 1, 0.12);
    Fill_rect(c, 0, 0, TRAY_W, 1, Shade(HUE_STEEL, 9));
    Fill_ramp(c, 0, 52, TRAY_W, TRAY_H, HUE_SLATE, 4, 1, true);
    // Rivets.
    for (int x = 8; x < TRAY_W; x += 48) {
        if (x > RADAR_X0 - 6 && x < RADAR_X1 + 6) continue;
        c.set(x, 4, Shade(HUE_STEEL, 9));
        c.set(x + 1, 5, Shade(HUE_SLATE, 2));
        c.set(x, 47, Shade(HUE_STEEL, 9));
        c.set(x + 1, 48, Shade(HUE_SLATE, 2));
    }
    // Score (eight digits at 30, 23) and lives (at 94, 13).
    label(c, 30, 10, "SCORE");
    recess(c, 27, 21, 84, 36, Shade(HUE_NAVY, 0));
    label(c, 92, 38, "SHIPS");
    recess(c, 91, 12, 112, 34, Shade(HUE_NAVY, 0));
    // A small craft by the lives count.
    Fill_ellipse(c, 134, 23, 12, 4.5, Sphere_light(134, 23, 12, 4.5, HUE_GOLD, 3, 9));
    Fill_polygon(c, {{121, 22}, {119, 15}, {124, 15}, {128, 20}}, Shade(HUE_GOLD, 6));
    Fill_ellipse(c, 137, 19.5, 4.5, 2.5, Shade(HUE_CYAN, 7));
    // The radar window: deep water with a faint grid, framed.
    Fill_rect(c, RADAR_X0 - 4, RADAR_Y0 - 4, RADAR_X1 + 4, TRAY_H, Shade(HUE_STEEL, 3));
    Draw_rect(c, RADAR_X0 - 4, RADAR_Y0 - 4, RADAR_X1 + 4, TRAY_H, Shade(HUE_STEEL, 8));
    Fill_rect(c, RADAR_X0 - 1, RADAR_Y0 - 1, RADAR_X1 + 1, RADAR_Y1 + 1, PAL_OUTLINE);
    Fill_rect(c, RADAR_X0, RADAR_Y0, RADAR_X1, RADAR_Y1, Shade(HUE_NAVY, 1));
    for (int x = RADAR_X0 + 10; x < RADAR_X1; x += 20)
        for (int y = RADAR_Y0; y < RADAR_Y1; y += 2) c.set(x, y, Shade(HUE_NAVY, 2));
    for (int y = RADAR_Y0 + 8; y < RADAR_Y1; y += 12)
        for (int x = RADAR_X0; x < RADAR_X1; x += 2) c.set(x, y, Shade(HUE_NAVY, 2));
    // The sea floor line at the bottom of the radar.
    Fill_rect(c, RADAR_X0, RADAR_Y1 - 1, RADAR_X1, RADAR_Y1, Shade(HUE_BROWN, 3));
    // The screen's own stretch of the world (x 0 to 639 maps to 305..331).
    Draw_rect(c, 305, RADAR_Y0, 332, RADAR_Y1, Shade(HUE_TEAL, 3));
    // Lamps either side of the radar.
    Blink_lamp(c, RADAR_X0 - 12, 10, 3);
    Blink_lamp(c, RADAR_X1 + 9, 10, 3);
    // Name plates on the wings.
    const Text_style plate{"DejaVu Sans:bold", 12, false};
    auto embossed = [&](int x, int y, const char* text) {
        Draw_text(c, x + 1, y + 1, text, plate, Shade(HUE_SLATE, 1));
        Draw_text(c, x, y, text, plate, Shade(HUE_STEEL, 8));
    };
    embossed(160, 22, "SONAR");
    embossed(430, 22, "ARMS");
    // The weapon indicator's slot (the icon hangs from the top at 477).
    recess(c, 475, 0, 493, 24, Shade(HUE_NAVY, 1));
    // Ammunition (at 502, 13) and smart bombs (at 535, 13).
    recess(c, 499, 12, 529, 34, Shade(HUE_NAVY, 0));
    recess(c, 533, 12, 556, 34, Shade(HUE_NAVY, 0));
    // Their labels centred under them in one size, kept apart (each no
    // wider than its box and a little of the gap beside it).
    const int size = std::min(fitting_size("AMMO", 32), fitting_size("SMART", 29));
    label_under(c, 499, 529, 38, "AMMO", size);
    label_under(c, 533, 556, 38, "SMART", size);
    // The cloak gauge: a bright bar, covered from the left as it is used.
    label(c, 566, 13, "CLOAK");
    Fill_rect(c, GAUGE_X0 - 2, GAUGE_Y0 - 2, GAUGE_X1 + 2, GAUGE_Y1 + 2, PAL_OUTLINE);
    Fill_rect(c, GAUGE_X0 - 1, GAUGE_Y0 - 1, GAUGE_X1 + 1, GAUGE_Y1 + 1, Shade(HUE_SLATE, 2));
    Fill_ramp(c, GAUGE_X0, GAUGE_Y0, GAUGE_X1, GAUGE_Y1, HUE_CYAN, 9, 5, true);
    for (int x = GAUGE_X0 + 5; x < GAUGE_X1; x += 5) Fill_rect(c, x, GAUGE_Y0, x + 1, GAUGE_Y1, Shade(HUE_CYAN, 4));
}

// The weapon indicator (drawn from y -5, so its top five rows are hidden):
// 0 the gun, 1 bombs, 2 the cloak, 3 super thrust.
void paint_weapon(Canvas& f, int index, Forge_rng&)
{
    // Drawn 14 by 27 (the last column and row never show).
    Fill_rect(f, 0, 5, 14, 27, Shade(HUE_NAVY, 2));
    Draw_rect(f, 0, 5, 14, 27, Shade(HUE_STEEL, 6));
    switch (index) {
    case 0:
        Draw_line(f, 3, 16, 11, 16, 3, Shade(HUE_CYAN, 8));
        f.set(10, 16, PAL_WHITE);
        break;
    case 1:
        Fill_ellipse(f, 7, 18, 3.5, 5.5, Sphere_light(7, 18, 3.5, 5.5, HUE_SLATE, 3, 9));
        Fill_polygon(f, {{3.5, 8}, {10.5, 8}, {8.5, 13}, {5.5, 13}}, Shade(HUE_GREY, 7));
        Fill_rect(f, 4, 16, 11, 18, Shade(HUE_GOLD, 8));
        break;
    case 2:
        Draw_ellipse(f, 7, 16.5, 4.5, 7, 1.5, Shade(HUE_ICE, 8));
        Draw_ellipse(f, 7, 16.5, 2.2, 4, 1, Shade(HUE_ICE, 5));
        break;
    default:
        Fill_polygon(f, {{2.5, 9}, {11.5, 9}, {7, 25}}, Shade(HUE_VIOLET, 6));
        Fill_polygon(f, {{4.5, 9}, {9.5, 9}, {7, 20}}, Shade(HUE_ICE, 9));
        break;
    }
}

// The blip round a diver in danger on the radar: an alarm ring pulsing out,
// its middle left open for the diver's own mark.
void paint_blip(Canvas& f, int index, Forge_rng&)
{
    // Drawn 15 by 15 about its middle pixel (7, 7).
    const double r = 3 + index * 1.6;
    Draw_ellipse(f, 7.5, 7.5, r, r, 1.2, index == 1 ? Shade(HUE_RED, 8) : Shade(HUE_GOLD, 9));
    for (int k = 0; k < 4; ++k) {
        const int dx = k % 2 ? 0 : (k ? 1 : -1), dy = k % 2 ? (k == 1 ? -1 : 1) : 0;
        f.set(7 + dx * 7, 7 + dy * 7, Shade(HUE_RED, 7));
    }
}

}  // namespace

std::vector<Sheet_def> Hud_sheets()
{
    return {
        {"rbar.BMP", 640, 60, Cells_row(1), paint_tray},
        {"hudwep.BMP", 15, 28, Cells_row(4), paint_weapon},
        {"hudblip2.BMP", 16, 16, Cells_row(3), paint_blip},
    };
}
