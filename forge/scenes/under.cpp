// "Under the City": arcades far off in the haze, pipe runs, the foundations
// of the city above (masonry piers under vaults cut in the bedrock, on a rock
// ledge), the same close by, and a foreground of hanging chains, pipes and
// broken grating drawn in front of the play.
#include <algorithm>
#include <cmath>

#include "scenes/rock.h"

namespace {

void Fill_box(Canvas& c, int x0, int y0, int x1, int y1, const Shader& shader)
{
    Fill_polygon(c, {{double(x0), double(y0)}, {double(x1), double(y0)}, {double(x1), double(y1)}, {double(x0), double(y1)}},
                 shader);
}

// The water's colour at a row of the far arcade (it stands at screen row
// 140), `darker` levels down: the arcade is a silhouette in the haze.
uint8_t far_tone(int y, int darker) { return Water(int(std::lround(Water_seen_at(140 + y))) - darker); }

// A wall of arches: solid stone with round-topped openings, row by row in
// the water's tones.
void arcade(Canvas& c, int x0, int x1, int top, int bottom, int span, int pier)
{
    for (int y = top; y < bottom; ++y) Fill_rect(c, x0, y, x1, y + 1, far_tone(y, (y - top) % 14 == 13 ? 5 : 4));
    for (int y = top, row = 0; y + 13 < bottom; y += 14, ++row)  // the joints of the courses, staggered
        for (int x = x0 + (row % 2 ? 9 : 0); x < x1; x += 18) Fill_rect(c, x, y, x + 1, y + 13, far_tone(y, 5));
    for (int x = x0 + pier; x + span <= x1; x += span + pier) {
        const double r = span / 2.0, cx = x + r, spring = top + (bottom - top) * 0.35 + r;
        Fill_rect(c, x, int(spring), x + span, bottom, 0);
        Fill_ellipse(c, cx, spring, r, r, 0);
        Draw_ellipse(c, cx, spring, r + 2, r + 2, 2, far_tone(int(spring - r), 2));  // the arch's lit voussoirs
        for (int y = int(spring); y < bottom; ++y) Fill_rect(c, x - 2, y, x, y + 1, far_tone(y, 2));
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
        Strip_draw(s, [&](Canvas& c, int dx) { arcade(c, x0 + dx, x1 + dx, 40, H, x1 - x0 - 22, 22); });
    }
    // a cornice along the top
    Strip_draw(s, [&](Canvas& c, int dx) {
        for (int y = 30; y < 42; ++y) Fill_rect(c, dx, y, dx + P, y + 1, far_tone(y, y < 33 ? 2 : 5));
    });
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

// A masonry pier from row top to row bottom: courses of blocks, each with a
// lit upper and left edge and a shadowed lower and right one.
void pier(Canvas& c, Forge_rng& rng, int x, int w, int top, int bottom, Hue hue, int lo)
{
    const int course = 16;
    for (int y = top, row = 0; y < bottom; y += course, ++row) {
        const int y1 = std::min(bottom, y + course);
        const int offset = row % 2 ? w / 2 : 0;
        for (int bx = x - offset; bx < x + w; bx += w) {
            const int a = std::max(x, bx), b = std::min(x + w, bx + w);
            if (b - a < 2) continue;
            const int face = lo + 1 + (rng.below(3) == 0 ? 1 : 0);
            Fill_rect(c, a, y, b, y1, Shade(hue, face));
            Fill_rect(c, a, y, b, y + 2, Shade(hue, face + 2));       // lit top
            Fill_rect(c, a, y, a + 2, y1, Shade(hue, face + 1));      // lit left
            Fill_rect(c, a, y1 - 1, b, y1, Shade(hue, lo - 1));       // joint
            Fill_rect(c, b - 2, y, b, y1, Shade(hue, lo));            // shadowed right
            for (int k = 0; k < 5; ++k)                               // wear
                c.set(rng.range(a + 2, b - 2), rng.range(y + 2, y1 - 1), Shade(hue, face - 1));
        }
    }
    Fill_rect(c, x + w, top, x + w + 5, bottom, Shade(hue, lo - 1));  // the pier's shadow on the rock behind
}

// Masonry piers under vaults cut in the bedrock, on a ledge of rock.
Canvas foundations(const char* name, int w, int h, int piers, int pier_w, int vault, int floor_h, Hue hue, int lo,
                   const Rock_style& rock)
{
    const int P = w - 2;
    Strip s(P, h, 200);
    Forge_rng rng(Forge_seed(name));
    const int step = P / piers;
    std::vector<int> at(static_cast<size_t>(piers)), width(static_cast<size_t>(piers));
    for (int i = 0; i < piers; ++i) {
        at[size_t(i)] = i * step + rng.range(0, step / 4);
        width[size_t(i)] = pier_w + rng.range(-6, 6);
    }
    // the bedrock overhead: down to the vault's crown between the piers and
    // to the springing over them, its edge broken a little
    std::vector<double> crown(static_cast<size_t>(P), 0.0);
    const std::vector<double> rough = Faceted_profile(P, 24, rng);
    for (int i = 0; i < piers; ++i) {
        const int a = at[size_t(i)], b = at[size_t(i)] + width[size_t(i)];
        const int next = i + 1 < piers ? at[size_t(i + 1)] : at[0] + P;
        const double cx = (b + next) / 2.0, r = (next - b) / 2.0 + 6;
        for (int j = a - 4; j < next; ++j) {
            const double u = std::clamp((j - cx) / r, -1.0, 1.0);
            const double e = j < b + 2 ? vault : vault * (1 - 0.75 * std::sqrt(1 - u * u));
            crown[size_t(((j % P) + P) % P)] = e + 3 * rough[size_t(((j % P) + P) % P)];
        }
    }
    Rock_style top = rock;
    top.ceiling = true;
    Rock_mass(s, [&](int j) { return crown[size_t(j)]; }, top);
    for (int i = 0; i < piers; ++i) {
        Forge_rng r(rng.next());
        Strip_draw(s, [&](Canvas& c, int dx) {
            Forge_rng rr = r;
            pier(c, rr, at[size_t(i)] + dx, width[size_t(i)], int(vault) - 6, h, hue, lo);
        });
    }
    Strip_tile(s);
    const std::vector<double> ledge = Faceted_profile(P, 60, rng);
    Rock_style floor = rock;
    floor.ceiling = false;
    floor.seed = rock.seed + 1;
    Rock_mass(s, [&](int j) { return h - floor_h + 7 * ledge[size_t(j)]; }, floor);
    Strip_tile(s);
    Outline(s.c, PAL_OUTLINE);
    Strip_tile(s);
    return Strip_window(s, 0, w);
}

// The lamps hung under the near vaults' crowns.
void vault_lamps(Canvas& layer, int piers, int vault)
{
    const int P = layer.w - 2;
    for (int i = 0; i < piers; ++i) {
        const int x = (i * P / piers + (i + 1) * P / piers) / 2;
        Draw_line(layer, x + 1, vault * 0.25, x + 1, vault * 0.25 + 10, 1, PAL_OUTLINE);
        Blink_lamp(layer, x, int(vault * 0.25) + 10, 3);
    }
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

// The foundations in the middle distance, slate in the water's haze, and
// the near ones in sandstone with lamps under their vaults.
Canvas mid_foundations()
{
    const Rock_style rock{{96, 100, 112}, {82, 88, 102}, 34, 12, 0.45, 39, false, {HUE_SLATE, HUE_STEEL},
                          uint32_t(Forge_seed("underly3"))};
    return foundations("underly3", 1998, 410, 8, 46, 90, 40, HUE_SLATE, 2, rock);
}

Canvas near_foundations()
{
    const Rock_style rock{{140, 118, 96}, {122, 104, 88}, 40, 14, 0.05, 30, false, {HUE_SAND},
                          uint32_t(Forge_seed("underly1"))};
    Canvas c = foundations("underly1", 1598, 478, 4, 60, 60, 55, HUE_SAND, 1, rock);
    vault_lamps(c, 4, 60);
    return c;
}

}  // namespace

std::vector<Layer_art> Under_layers()
{
    return {
        {"underly5.BMP", -280, 140, 1200, 254, far_arches()},
        {"underly4.BMP", -430, 100, 1498, 115, pipe_runs()},
        {"underly3.BMP", -680, 39, 1998, 410, mid_foundations()},
        {"underly1.BMP", -480, 30, 1598, 478, near_foundations()},
        {"underly0.BMP", -480, 25, 1598, 478, foreground()},
    };
}
