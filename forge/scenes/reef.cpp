// "The Reef": a far reef of dark mounds, two halves of a near bank of coral
// and kelp, and the sea floor the small divers walk on.
#include <algorithm>
#include <cmath>

#include "scenes/terrain.h"

namespace {

// The far reef: blue-black mounds with coral fans on their crests. The reef
// opens into a valley where its picture repeats, so the gap the game leaves
// between two copies falls on open water.
Canvas far_reef()
{
    constexpr int W = 960, H = 160, P = W - 2, OPEN = 30;
    Strip s(P, H);
    Forge_rng rng(Forge_seed("refly3a"));
    Profile hill(P, 2, 9, rng, 0.8);
    auto top = [&](int j) {
        const int edge = std::min(j, P - j);  // distance to the join
        double t = 62 + 34 * hill.at(j);
        if (edge < OPEN + 90) t += (OPEN + 90 - edge) * (OPEN + 90 - edge) / 55.0;  // down into the valley
        return edge < OPEN ? H + 10.0 : t;
    };
    Ground(s, top, HUE_NAVY, 1, 4, 11, 60);
    for (int i = 0; i < 26; ++i) {
        const int j = rng.range(OPEN + 110, P - OPEN - 110);
        Forge_rng r(rng.next());
        const double y = top(j) + 2, len = rng.uniform(10, 24);
        const uint8_t col = Shade(i % 3 ? HUE_NAVY : HUE_SLATE, 3);
        Strip_draw(s, [&](Canvas& c, int dx) {
            Forge_rng rr = r;
            Coral_branch(c, rr, j + dx, y, rr.uniform(-20, 20), len, 2.2, col, 3);
        });
    }
    Strip_tile(s);
    return Strip_window(s, 0, W);
}

// The near coral bank, one strip cut into the two halves the game keeps
// joined with a one-pixel overlap.
Strip coral_bank()
{
    constexpr int W = 800, H = 186, P = 2 * (W - 1);
    Strip s(P, H);
    Forge_rng rng(Forge_seed("refly1"));
    Profile bank(P, 4, 30, rng, 0.6);
    auto top = [&](int j) { return 60 + 28 * bank.at(j); };
    // kelp first so the bank covers its roots
    for (int i = 0; i < 70; ++i) {
        const int j = rng.below(P);
        Forge_rng r(rng.next());
        const double len = rng.uniform(60, 140), y = top(j) + 8;
        const Hue hue = i % 3 ? HUE_OLIVE : HUE_GREEN;
        Strip_draw(s, [&](Canvas& c, int dx) {
            Forge_rng rr = r;
            Kelp(c, rr, j + dx, y, len, hue, 2, 6);
        });
    }
    Ground(s, top, HUE_BROWN, 2, 6, 21, 150);
    // boulders bedded in the bank
    for (int i = 0; i < 90; ++i) {
        const int j = rng.below(P);
        const double y = top(j) + rng.uniform(14, 110), rx = rng.uniform(6, 18), ry = rx * rng.uniform(0.5, 0.8);
        const Hue hue = i % 3 ? HUE_GREY : HUE_SAND;
        Strip_draw(s, [&](Canvas& c, int dx) {
            Fill_ellipse(c, j + dx, y, rx, ry, Sphere_light(j + dx, y, rx, ry, hue, 1, 5));
        });
    }
    // rocks and coral heads on the bank
    for (int i = 0; i < 120; ++i) {
        const int j = rng.below(P);
        const double y = top(j) + rng.uniform(0, 6);
        const int kind = rng.below(4);
        Forge_rng r(rng.next());
        // no pinks or violets: the jellyfish and squids wear them
        static constexpr Hue coral_hues[] = {HUE_MAROON, HUE_ORANGE, HUE_LIME, HUE_RED, HUE_RUST};
        const Hue hue = coral_hues[rng.below(5)];
        const double size = rng.uniform(7, 16);
        Strip_draw(s, [&](Canvas& c, int dx) {
            Forge_rng rr = r;
            const double x = j + dx;
            if (kind == 0) {  // brain coral
                Fill_ellipse(c, x, y, size * 1.3, size * 0.8, Sphere_light(x, y, size * 1.3, size * 0.8, hue, 2, 7));
                for (int k = -2; k <= 2; ++k)
                    Draw_line(c, x - size, y + k * size * 0.25, x + size, y + k * size * 0.25 - 2, 1.0, Shade(hue, 3));
            } else if (kind == 1) {  // branching coral
                for (int b = 0; b < 3; ++b)
                    Coral_branch(c, rr, x + b * 3 - 3, y, rr.uniform(-30, 30), size * 1.2, 3.0, Shade(hue, 5), 3);
            } else if (kind == 2) {  // sea fan
                Coral_branch(c, rr, x, y, 0, size * 1.6, 2.0, Shade(hue, 4), 4);
            } else {  // tube sponges
                for (int b = 0; b < 3; ++b) {
                    const double h = size * rr.uniform(1.0, 2.0);
                    Draw_line(c, x + b * 5, y, x + b * 5, y - h, 4.0, Shade(hue, 4 + b % 2));
                    Fill_ellipse(c, x + b * 5, y - h, 2.2, 1.2, Shade(hue, 1));
                }
            }
        });
    }
    Strip_tile(s);
    Bevel(s.c, 1, 1);
    Strip_tile(s);
    Outline(s.c, Shade(HUE_NAVY, 1));
    Strip_tile(s);
    return s;
}

// The sea floor: pale sand with ripples, pebbles and shells.
Strip sea_floor()
{
    constexpr int W = 2400, H = 32, P = 2 * (W - 1);
    Strip s(P, H);
    Forge_rng rng(Forge_seed("refly2"));
    Profile dune(P, 8, 60, rng, 0.7);
    auto top = [&](int j) { return 6 + 4 * dune.at(j); };
    Ground(s, top, HUE_SAND, 3, 8, 31, 30);
    for (int i = 0; i < 420; ++i) {
        const int j = rng.below(P);
        const double y = top(j) + rng.uniform(2, 26);
        const int kind = rng.below(10);
        const double r0 = rng.uniform(1.2, 3.2);
        Strip_draw(s, [&](Canvas& c, int dx) {
            const double x = j + dx;
            if (kind < 6)
                Fill_ellipse(c, x, y, r0 * 1.4, r0, Sphere_light(x, y, r0 * 1.4, r0, kind % 2 ? HUE_GREY : HUE_BROWN, 2, 7));
            else if (kind < 9)
                Draw_line(c, x - r0 * 2, y, x + r0 * 2, y - 1, 1.0, Shade(HUE_SAND, 4));  // ripple
            else
                Fill_ellipse(c, x, y, r0 + 1, r0, Shade(HUE_SKIN, 7));  // shell
        });
    }
    Strip_tile(s);
    return s;
}

}  // namespace

std::vector<Layer_art> Reef_layers()
{
    const Strip bank = coral_bank(), floor = sea_floor();
    return {
        {"refly3a.BMP", -160, 224, 960, 160, far_reef()},
        {"refly1a.BMP", -480, 294, 800, 186, Strip_window(bank, 0, 800)},
        {"refly1b.BMP", 320, 294, 800, 186, Strip_window(bank, 799, 800)},
        {"refly2a.BMP", -2078, 450, 2400, 32, Strip_window(floor, 0, 2400)},
        {"refly2b.BMP", 320, 450, 2400, 32, Strip_window(floor, 2399, 2400)},
    };
}
