// Sprites of the front end: the turning craft, the decorations, the pointer,
// the main buttons, the checkbox and the slider knob.
#include <cmath>

#include "art/art_kit.h"
#include "art/craft_model.h"
#include "art/sheets.h"

namespace {

void paint_rotship(Canvas& f, int index, Forge_rng&)
{
    // A full turn in 21 steps, starting side on with the nose to the right.
    Craft_model_render(f, index * 360.0 / 21, 0, 1.08, 37, 0, 38.5);
    Finish(f);
}

// The pointer: an arrow whose tip is the top-left pixel (the pointer's hit
// box is its top-left corner), a glow round its edge pulsing over four
// frames (kept to the arrow, so nothing of it is cut by the frame's edges).
void paint_pointer(Canvas& f, int index, Forge_rng&)
{
    const std::vector<Pt> arrow = {{1, 1}, {40, 27}, {24, 29}, {36, 52}, {28, 56}, {16, 34}, {4, 45}};
    Fill_polygon(f, arrow, Gradient({1, 1}, {30, 50}, HUE_GOLD, 9, 4));
    // A bright edge sweeping down the arrow.
    const double band = 8 + index * 12;
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x)
            if (f.get(x, y) && std::fabs(x + y - band * 1.4) < 3) f.set(x, y, Shade(HUE_ICE, 9));
    Bevel(f, 1, 2);
    Outline(f, PAL_OUTLINE);
    // The glow: a halo round the arrow, brightest at the tip.
    Canvas halo = f;
    Outline(halo, Shade(HUE_CYAN, 5 + index));
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x)
            if (!f.get(x, y) && halo.get(x, y)) {
                const bool near_tip = x + y < 14 + index * 4;
                f.set(x, y, near_tip ? Shade(HUE_CYAN, 6 + index) : Shade(HUE_TEAL, 2 + index));
            }
}

// A main-menu button: a steel plate with its words in gold. Frames 3, 2, 1,
// 0 play once as the pointer arrives (a shine sweeping across, brightening);
// 4 is the button at rest.
void paint_button(Canvas& f, int index, const char* words)
{
    const bool rest = index == 4;
    const int glow = rest ? 0 : 4 - index;  // 1 at frame 3 .. 4 at frame 0
    // Plate with cut corners, inside the area the game draws (the frame less
    // its last column and row).
    const double w = f.w - 2, h = f.h - 2;
    const std::vector<Pt> plate = {{6, 1}, {w - 7, 1}, {w - 1, 7}, {w - 1, h - 7}, {w - 7, h - 1}, {6, h - 1}, {1, h - 7}, {1, 7}};
    Fill_polygon(f, plate, Gradient({0, 1}, {0, h - 1}, rest ? HUE_STEEL : HUE_BLUE, 7 + (glow > 2), 2));
    Bevel(f, 2, 2);
    Draw_polygon(f, plate, 1, rest ? Shade(HUE_STEEL, 8) : Shade(HUE_CYAN, 5 + glow));
    // Words.
    Text_style style{"DejaVu Sans:bold", int(h * 0.55), false};
    Canvas text = Text_mask(words, style, 1);
    const int tx = (int(w) - text.w) / 2, ty = (int(h) - text.h) / 2;
    for (int y = 0; y < text.h; ++y)
        for (int x = 0; x < text.w; ++x)
            if (text.get(x, y)) f.set(tx + x + 1, ty + y + 1, PAL_OUTLINE);
    const double sweep = rest ? -1000 : tx + (3.5 - index) / 4.0 * text.w - text.h * 0.3;
    for (int y = 0; y < text.h; ++y)
        for (int x = 0; x < text.w; ++x) {
            if (!text.get(x, y)) continue;
            const int X = tx + x, Y = ty + y;
            uint8_t c = Shade_dithered(HUE_GOLD, 1.0 - double(y) / text.h * 0.5 + glow * 0.05, X, Y, 5, 9);
            if (std::fabs(X - sweep - Y * 0.6) < 7) c = Shade(HUE_ICE, 9);
            f.set(X, Y, c);
        }
    Outline(f, PAL_OUTLINE);
}

void paint_start(Canvas& f, int i, Forge_rng&) { paint_button(f, i, "START GAME"); }
void paint_options(Canvas& f, int i, Forge_rng&) { paint_button(f, i, "OPTIONS"); }
void paint_intro(Canvas& f, int i, Forge_rng&) { paint_button(f, i, "INSTRUCTIONS"); }
void paint_quit(Canvas& f, int i, Forge_rng&) { paint_button(f, i, "QUIT"); }

// The checkbox: 0 off (a dark sunken square), 1 on (lit, with a tick). The
// pressed defaults button is drawn with it too.
void paint_checkbox(Canvas& f, int index, Forge_rng&)
{
    const std::vector<Pt> plate = {{3, 1}, {48, 1}, {51, 4}, {51, 29}, {48, 32}, {3, 32}, {1, 29}, {1, 4}};
    Fill_polygon(f, plate, Gradient({0, 0}, {0, 32}, HUE_STEEL, 7, 3));
    Bevel(f, 2, 2);
    Fill_rect(f, 14, 6, 39, 28, PAL_OUTLINE);
    if (index == 1) {
        Fill_ramp(f, 15, 7, 38, 27, HUE_GREEN, 8, 4, true);
        Draw_line(f, 19, 16, 25, 23, 3.5, PAL_WHITE);
        Draw_line(f, 25, 23, 35, 9, 3.5, PAL_WHITE);
    } else {
        Fill_ramp(f, 15, 7, 38, 27, HUE_NAVY, 1, 3, true);
    }
    Outline(f, PAL_OUTLINE);
}

// The slider knob: a grooved steel tab.
void paint_knob(Canvas& f, int, Forge_rng&)
{
    const std::vector<Pt> knob = {{1, 1}, {12, 1}, {12, 18}, {6.5, 23}, {1, 18}};
    Fill_polygon(f, knob, Gradient({1, 0}, {12, 0}, HUE_STEEL, 9, 3));
    Bevel(f, 1, 2);
    for (int y = 5; y < 16; y += 3) Draw_line(f, 4, y, 9, y, 1, Shade(HUE_STEEL, 3));
    Fill_rect(f, 5, 19, 8, 20, Shade(HUE_CYAN, 8));
    Outline(f, PAL_OUTLINE);
}

}  // namespace

std::vector<Sheet_def> Frontend_sprite_sheets()
{
    return {
        {"rotship.BMP", 79, 71,
         Cells_join(Cells_join(Cells_row(6, 0), Cells_row(6, 1)), Cells_join(Cells_row(6, 2), Cells_row(3, 3))),
         paint_rotship},
        {"dudemm.BMP", 29, 40, Cells_row(5), Paint_small_diver_walking},
        {"minemm.BMP", 42, 44, Cells_row(5), Paint_mine},
        {"pointer.BMP", 64, 70, Cells_row(4), paint_pointer},
        {"sgame.BMP", 170, 33, Cells_row(5), paint_start},
        {"options.BMP", 170, 36, Cells_row(5), paint_options},
        {"introt.BMP", 220, 36, Cells_row(5), paint_intro},
        {"quit.BMP", 150, 36, Cells_row(5), paint_quit},
        {"button.BMP", 53, 34, Cells_row(2), paint_checkbox},
        {"slider.BMP", 14, 25, Cells_row(1), paint_knob},
    };
}
