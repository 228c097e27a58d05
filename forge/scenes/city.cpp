// "City Center": a drowned city skyline in four depths, from faint far towers
// to the broken blocks and rubble of the street the play flies over.
#include <algorithm>
#include <cmath>

#include "scenes/terrain.h"

namespace {

struct Skyline {
    Hue hue;
    int lo;            // body levels lo .. lo + 2
    uint8_t window;    // lit window colour
    double lit_share;  // how many windows glow
    int min_w, max_w, min_h, max_h;
    double broken;     // share of towers with broken tops
    int count;
};

// Towers standing on the strip's bottom row (`base` rows above it), placed
// along the whole repeat; ground rubble covers their feet when `rubble`.
Canvas skyline(const char* name, int w, int h, const Skyline& k, int base_rise, bool rubble)
{
    const int P = w - 2;
    Strip s(P, h, 140);
    Forge_rng rng(Forge_seed(name));
    const int base = h - base_rise;
    for (int i = 0; i < k.count; ++i) {
        const int j = int((i + rng.uniform(0, 0.7)) * P / k.count);
        const int tw = rng.range(k.min_w, k.max_w), th = rng.range(k.min_h, k.max_h);
        const bool broken = rng.unit() < k.broken;
        Forge_rng r(rng.next());
        Strip_draw(s, [&](Canvas& c, int dx) {
            Forge_rng rr = r;
            Tower(c, rr, j + dx, h, tw, th + base_rise, k.hue, k.lo, k.window, k.lit_share, broken);
            if (rr.below(4) == 0) Blink_lamp(c, j + dx + tw / 2, h - th - base_rise - 3, 2);
        });
    }
    Strip_tile(s);
    if (rubble) {
        Profile heap(P, 6, 40, rng, 0.6);
        Ground(s, [&](int j) { return base + 8 * heap.at(j); }, HUE_BROWN, 2, 6, Forge_seed(name) & 0xffff, 90);
        // weed on the rubble
        for (int i = 0; i < P / 40; ++i) {
            const int j = rng.below(P);
            Forge_rng r(rng.next());
            const double len = rng.uniform(20, 50);
            Strip_draw(s, [&](Canvas& c, int dx) {
                Forge_rng rr = r;
                Kelp(c, rr, j + dx, base + 4, len, HUE_OLIVE, 2, 5);
            });
        }
        Strip_tile(s);
    }
    Outline(s.c, Shade(HUE_NAVY, 0));
    Strip_tile(s);
    return Strip_window(s, 0, w);
}

}  // namespace

std::vector<Layer_art> City_layers()
{
    // far: faint blue-black towers with a few dim windows
    const Skyline far{HUE_NAVY, 1, Shade(HUE_TEAL, 3), 0.15, 24, 60, 70, 170, 0.1, 26};
    const Skyline mid{HUE_SLATE, 1, Shade(HUE_CYAN, 4), 0.2, 30, 80, 60, 200, 0.3, 22};
    const Skyline low{HUE_STEEL, 2, Shade(HUE_GOLD, 5), 0.25, 40, 110, 20, 70, 0.5, 24};
    const Skyline near{HUE_BROWN, 2, Shade(HUE_GOLD, 7), 0.3, 50, 150, 40, 150, 0.8, 26};
    return {
        {"cityly4.BMP", -80, 143, 950, 190, skyline("cityly4", 950, 190, far, 0, false)},
        {"cityly3b.BMP", -280, 126, 1254, 216, skyline("cityly3b", 1254, 216, mid, 0, false)},
        {"cityly2.BMP", -280, 274, 1766, 97, skyline("cityly2", 1766, 97, low, 40, false)},
        {"cityly1.BMP", -280, 310, 3166, 194, skyline("cityly1", 3166, 194, near, 140, true)},
    };
}
