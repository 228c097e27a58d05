// "mainmenv.BMP" (the main menu) and "splitpan.BMP" (the picture beside the
// instruction pages), in the game palette so the menu's sprites keep their
// colours over them.
#include <algorithm>
#include <cmath>

#include "pictures/pictures.h"
#include "scenes/terrain.h"
#include "ui/ui_kit.h"
#include "ui/ui_pictures.h"

namespace {

constexpr int W = 640, H = 480;

// Deep water, darker than the play background so the menu reads over it.
Canvas deep_water(uint32_t seed)
{
    Canvas c(W, H);
    Nearest_set set(Ramp_entries({HUE_NAVY, HUE_BLUE, HUE_TEAL, HUE_SLATE}));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double t = double(y) / (H - 1);
            double r = 12 + (3 - 12) * t, g = 70 + (12 - 70) * t, b = 120 + (34 - 120) * t;
            const double u = x + y * 0.3;
            double ray = std::max(0.0, std::sin(u * 0.018 + seed)) * 0.4 + std::max(0.0, std::sin(u * 0.043 + 1.7)) * 0.3;
            ray *= std::pow(1 - t, 2.0) * 0.35;
            r += (100 - r) * ray;
            g += (180 - g) * ray;
            b += (220 - b) * ray;
            c.px[size_t(y) * W + x] = set.at(r, g, b, x, y, 14);
        }
    return c;
}

// Kelp along the left and right edges and a rocky floor.
void kelp_edges(Canvas& c, Forge_rng& rng, int x_lo, int x_hi)
{
    for (int i = 0; i < 9; ++i) {
        const double x = rng.uniform(x_lo, x_hi);
        Kelp(c, rng, x, H + 4, rng.uniform(160, 330), i % 2 ? HUE_OLIVE : HUE_GREEN, 1, 5);
    }
}

void porthole(Canvas& c, double cx, double cy, double r)
{
    Fill_ellipse(c, cx, cy, r + 7, r + 7, Sphere_light(cx, cy, r + 7, r + 7, HUE_GOLD, 2, 8));
    Fill_ellipse(c, cx, cy, r, r, Gradient({cx, cy - r}, {cx, cy + r}, HUE_NAVY, 3, 1));
    for (int i = 0; i < 8; ++i) {  // rivets
        const double a = i * M_PI / 4;
        Fill_ellipse(c, cx + std::cos(a) * (r + 3.5), cy + std::sin(a) * (r + 3.5), 1.6, 1.6, Shade(HUE_GOLD, 9));
    }
    Draw_ellipse(c, cx, cy, r, r, 1.5, PAL_OUTLINE);
    Draw_line(c, cx - r * 0.55, cy - r * 0.45, cx - r * 0.2, cy - r * 0.75, 2.0, Shade(HUE_ICE, 6));  // glint
}

}  // namespace

Canvas Menu_background()
{
    Canvas c = deep_water(1);
    Forge_rng rng(Forge_seed("mainmenv.BMP"));
    Canvas weed(W, H);
    kelp_edges(weed, rng, 4, 90);
    kelp_edges(weed, rng, 520, 636);
    Outline(weed, PAL_OUTLINE);
    Blit(c, weed, 0, 0);

    // the name across the top
    Text_style big = Ui_face(58);
    const Canvas name = Text_mask("BRINEFALL", big, 1);
    Canvas letters(name.w + 8, name.h + 8);
    for (int y = 0; y < name.h; ++y)
        for (int x = 0; x < name.w; ++x)
            if (name.get(x, y)) letters.set(x + 4, y + 4, Shade_dithered(HUE_GOLD, 1.0 - double(y) / name.h * 0.7, x, y, 3, 9));
    Bevel(letters, 1, 2);
    Outline(letters, PAL_OUTLINE, true);
    Outline(letters, Shade(HUE_NAVY, 0));
    Blit(c, letters, W / 2 - letters.w / 2, 22);

    // the frame the four buttons stand in: start (120, 120) 170 by 33,
    // options (120, 170) 170 by 36, panels (120, 220) 220 by 36, quit (120, 270) 150 by 36
    Ui_body(c, 104, 106, 356, 322, 4);
    for (int y : {120, 170, 220, 270}) Fill_rect(c, 112, y + 4, 116, y + 30, Shade(HUE_GOLD, 6));  // markers

    // the decorations' places: the mine (324, 130) drawn 32 by 34, the
    // turning craft (400, 180) 79 by 71, the small diver (367, 290) 29 by 40
    porthole(c, 340, 147, 24);
    porthole(c, 440, 216, 52);
    Strip rock(110, 16, 0);  // the ledge the small diver stands on
    Profile p(110, 2, 8, rng, 0.7);
    Ground(rock, [&](int j) { return 3 + 2 * p.at(j) + (std::abs(j - 55) > 45 ? (std::abs(j - 55) - 45) * 1.2 : 0); },
           HUE_BROWN, 2, 7, 5, 12);
    Outline(rock.c, PAL_OUTLINE);
    Blit(c, rock.c, 327, 326);

    // the high-score table: the top entry on its own line at y 375, the
    // others in two columns from y 405 (names at x 100 and 370)
    Ui_body(c, 84, 340, 556, 480, 3);
    Ui_text_centred(c, W / 2, 347, "BEST DIVERS", Ui_face(13), Shade(HUE_GOLD, 8));
    Fill_rect(c, 222, 372, 420, 392, Shade(HUE_NAVY, 1));
    Fill_rect(c, 94, 400, 546, 401, Shade(HUE_STEEL, 4));
    Fill_rect(c, 320, 404, 321, 476, Shade(HUE_STEEL, 4));
    return c;
}

Canvas Split_background()
{
    Canvas c = deep_water(3);
    Forge_rng rng(Forge_seed("splitpan.BMP"));
    Canvas weed(W, H);
    kelp_edges(weed, rng, 4, 300);
    Outline(weed, PAL_OUTLINE);
    Blit(c, weed, 0, 0);
    Ui_text_centred(c, 160, 40, "BRINEFALL", Ui_face(40), Shade(HUE_GOLD, 8));
    Ui_text_centred(c, 160, 92, "PILOT'S HANDBOOK", Ui_face(16), Shade(HUE_ICE, 8));
    porthole(c, 160, 230, 86);
    const Canvas craft = Ui_sprite("sub6.BMP", 0);
    if (craft.w) Blit(c, Scale(craft, craft.w * 2, craft.h * 2), 160 - craft.w, 230 - craft.h);
    Ui_body(c, 30, 360, 290, 452, 3);
    Ui_text_centred(c, 160, 372, "SPACE, click or fire:", Ui_face(14), Shade(HUE_ICE, 8));
    Ui_text_centred(c, 160, 392, "the next page", Ui_face(14, false), Shade(HUE_ICE, 8));
    Ui_text_centred(c, 160, 420, "ESC: back to the menu", Ui_face(14), Shade(HUE_STEEL, 8));
    // the right half lies under the pages
    Fill_rect(c, 320, 0, W, H, Shade(HUE_NAVY, 0));
    return c;
}

std::vector<Forged_picture> Forged_screens()
{
    std::vector<Forged_picture> out = Title_pictures();
    out.push_back({"mainmenv.BMP", Menu_background(), {}});
    out.push_back({"splitpan.BMP", Split_background(), {}});
    return out;
}
