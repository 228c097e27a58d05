// "Under the City": arcades far off in the dark, pipe runs, the foundations
// of the city above, the vaults close by and a foreground of hanging chains,
// pipes and broken grating drawn in front of the play.
#include <algorithm>
#include <cmath>

#include "scenes/terrain.h"

namespace {

void Fill_box(Canvas& c, int x0, int y0, int x1, int y1, const Shader& shader)
{
    Fill_polygon(c, {{double(x0), double(y0)}, {double(x1), double(y0)}, {double(x1), double(y1)}, {double(x0), double(y1)}},
                 shader);
}

// A wall of arches: solid stone with round-topped openings.
void arcade(Canvas& c, int x0, int x1, int top, int bottom, int span, int pier, Hue hue, int lo)
{
    Fill_rect(c, x0, top, x1, bottom, Shade(hue, lo + 1));
    for (int x = x0 + pier; x + span <= x1; x += span + pier) {
        const double r = span / 2.0, cx = x + r, spring = top + (bottom - top) * 0.35 + r;
        Fill_rect(c, x, int(spring), x + span, bottom, 0);
        Fill_ellipse(c, cx, spring, r, r, 0);
        Draw_ellipse(c, cx, spring, r + 2, r + 2, 2, Shade(hue, lo + 2));  // the arch's lit voussoirs
        Fill_rect(c, x - 2, int(spring), x, bottom, Shade(hue, lo + 2));
    }
}

Canvas far_arches()
{
    constexpr int W = 1200, H = 254, P = W - 2;
    Strip s(P, H, 200);
    // one long arcade that repeats every 12 bays: bays divide the period evenly
    const int bays = 12, bay = P / bays;  // P = 1198 is not a multiple: the last bay takes the rest
    for (int b = 0; b < bays; ++b) {
        const int x0 = b * bay, x1 = b == bays - 1 ? P : x0 + bay;
        Strip_draw(s, [&](Canvas& c, int dx) { arcade(c, x0 + dx, x1 + dx, 40, H, x1 - x0 - 22, 22, HUE_NAVY, 0); });
    }
    // a cornice along the top
    Strip_draw(s, [&](Canvas& c, int dx) { Fill_rect(c, dx, 30, dx + P, 42, Shade(HUE_NAVY, 2)); });
    Strip_tile(s);
    return Strip_window(s, 0, W);
}

Canvas pipe_runs()
{
    constexpr int W = 1498, H = 115, P = W - 2;
    Strip s(P, H, 100);
    Forge_rng rng(Forge_seed("underly4"));
    struct Run {
        int y, r;
        Hue hue;
    };
    const Run runs[] = {{28, 9, HUE_RUST}, {58, 6, HUE_STEEL}, {88, 12, HUE_OLIVE}};
    for (const Run& run : runs) {
        Strip_draw(s, [&](Canvas& c, int dx) {
            Fill_box(c, dx, run.y - run.r, dx + P, run.y + run.r, Cylinder_light(run.y - run.r, run.y + run.r, run.hue, 1, 4));
        });
        const int flanges = P / 110;
        for (int i = 0; i < flanges; ++i) {
            const int j = i * P / flanges + rng.range(0, 30);
            Strip_draw(s, [&](Canvas& c, int dx) {
                Fill_box(c, j + dx, run.y - run.r - 2, j + dx + 5, run.y + run.r + 2,
                          Cylinder_light(run.y - run.r - 2, run.y + run.r + 2, run.hue, 1, 5));
            });
        }
    }
    // vertical drops and valves joining the runs
    for (int i = 0; i < 9; ++i) {
        const int j = rng.below(P);
        Strip_draw(s, [&](Canvas& c, int dx) {
            Fill_rect(c, j + dx, 20, j + dx + 8, H, Shade(HUE_STEEL, 2));
            Fill_rect(c, j + dx, 20, j + dx + 2, H, Shade(HUE_STEEL, 4));
            Fill_ellipse(c, j + dx + 4, 70, 7, 7, Shade(HUE_RED, 2));
            Draw_line(c, j + dx - 3, 70, j + dx + 11, 70, 2, Shade(HUE_RED, 4));
        });
    }
    Strip_tile(s);
    Outline(s.c, Shade(HUE_NAVY, 0));
    Strip_tile(s);
    return Strip_window(s, 0, W);
}

// Stone piers and the vault springing between them, with a floor ledge.
Canvas foundations(const char* name, int w, int h, int piers, int pier_w, int vault, int floor_h, Hue hue, int lo,
                   int hi, bool lamps)
{
    const int P = w - 2;
    Strip s(P, h, 200);
    Forge_rng rng(Forge_seed(name));
    const int step = P / piers;
    for (int i = 0; i < piers; ++i) {
        const int j = i * step + rng.range(0, step / 4);
        const int pw = pier_w + rng.range(-6, 6);
        Strip_draw(s, [&](Canvas& c, int dx) {
            const int x = j + dx;
            Fill_rect(c, x, 0, x + pw, h, Shade(hue, lo + 1));
            Fill_rect(c, x, 0, x + 3, h, Shade(hue, lo + 3));
            Fill_rect(c, x + pw - 4, 0, x + pw, h, Shade(hue, lo));
            for (int y = 12; y < h; y += 24) Draw_line(c, x, y, x + pw, y, 1, Shade(hue, lo));  // courses
        });
        // the vault from this pier to the next
        const int next = (i + 1) * step;
        Strip_draw(s, [&](Canvas& c, int dx) {
            const double cx = (j + pw + next) / 2.0 + dx, r = (next - j - pw) / 2.0;
            Canvas arch(c.w, vault + 2);
            Fill_rect(arch, int(cx - r - 2), 0, int(cx + r + 2), vault, Shade(hue, lo + 1));
            Fill_ellipse(arch, cx, vault + r * 0.15, r, vault * 0.9, 0);
            Blit(c, arch, 0, 0);
            if (lamps) Blink_lamp(c, int(cx), vault / 3, 3);
        });
    }
    Strip_tile(s);
    Profile ledge(P, 5, 30, rng, 0.6);
    Ground(s, [&](int j) { return h - floor_h + 5 * ledge.at(j); }, hue, lo, hi, Forge_seed(name) & 0xffff, 25);
    Strip_tile(s);
    Outline(s.c, Shade(HUE_NAVY, 0));
    Strip_tile(s);
    return Strip_window(s, 0, w);
}

// The foreground: dark chains and pipe ends hanging from the top and broken
// grating along the bottom, silhouettes in front of the play.
Canvas foreground()
{
    constexpr int W = 1598, H = 478, P = W - 2;
    Strip s(P, H, 100);
    Forge_rng rng(Forge_seed("underly0"));
    for (int i = 0; i < 10; ++i) {
        const int j = i * P / 10 + rng.range(0, 60);
        const int len = rng.range(40, 75);
        const bool chain = i % 2 == 0;
        Strip_draw(s, [&](Canvas& c, int dx) {
            const int x = j + dx;
            if (chain) {
                for (int y = 0; y < len; y += 7) Draw_ellipse(c, x, y + 3, 2.5, 4, 1.5, Shade(HUE_SLATE, 1));
                Fill_polygon(c, {{x - 5.0, double(len)}, {x + 5.0, double(len)}, {x + 0.0, len + 9.0}}, Shade(HUE_SLATE, 2));
            } else {
                Fill_rect(c, x - 6, 0, x + 6, len, Shade(HUE_NAVY, 1));
                Fill_rect(c, x - 6, 0, x - 3, len, Shade(HUE_NAVY, 2));
                Fill_rect(c, x - 9, len - 6, x + 9, len, Shade(HUE_SLATE, 1));
            }
        });
    }
    // grating along the bottom, below the small divers' floor
    Profile rim(P, 6, 40, rng, 0.6);
    Ground(s, [&](int j) { return H - 26 + 6 * rim.at(j); }, HUE_NAVY, 0, 2, 91, 20);
    for (int j = 0; j < P; j += 14)
        Strip_draw(s, [&](Canvas& c, int dx) { Fill_rect(c, j + dx, H - 36, j + dx + 3, H - 18, Shade(HUE_SLATE, 1)); });
    Strip_tile(s);
    Outline(s.c, PAL_OUTLINE);
    Strip_tile(s);
    return Strip_window(s, 0, W);
}

}  // namespace

std::vector<Layer_art> Under_layers()
{
    return {
        {"underly5.BMP", -280, 140, 1200, 254, far_arches()},
        {"underly4.BMP", -430, 100, 1498, 115, pipe_runs()},
        {"underly3.BMP", -680, 39, 1998, 410,
         foundations("underly3", 1998, 410, 8, 46, 90, 40, HUE_SLATE, 2, 5, false)},
        {"underly1.BMP", -480, 30, 1598, 478,
         foundations("underly1", 1598, 478, 4, 60, 60, 55, HUE_BROWN, 1, 6, true)},
        {"underly0.BMP", -480, 25, 1598, 478, foreground()},
    };
}
