// "The Caverns": rock ceilings and floors in pairs at three depths, with a
// strip of near floor in front.
#include <algorithm>
#include <cmath>

#include "scenes/terrain.h"

namespace {

// A ceiling (hanging from the top row) or a floor (standing on the bottom
// row) with stalactites or stalagmites.
Canvas cave_rock(const char* name, int w, int h, bool ceiling, double solid, double spikes, Hue hue, int lo,
                 int hi, Hue moss)
{
    const int P = w - 2;
    Strip s(P, h);
    Forge_rng rng(Forge_seed(name));
    Profile wave(P, 3, 24, rng, 0.7);
    std::vector<double> spike(size_t(P), 0.0);
    // spikes: narrow cones added to the profile
    const int n = P / 45;
    for (int i = 0; i < n; ++i) {
        const int j = rng.below(P);
        const double len = rng.uniform(0.4, 1.0) * spikes, half = rng.uniform(4, 11);
        for (int d = -int(half); d <= int(half); ++d) {
            const int jj = ((j + d) % P + P) % P;
            spike[size_t(jj)] = std::max(spike[size_t(jj)], len * (1 - std::abs(d) / half));
        }
    }
    const double mid = solid * h;
    auto edge = [&](int j) { return mid + 0.22 * h * wave.at(j) * (solid < 0.5 ? 0.7 : 1.0); };
    if (ceiling)
        Ceiling(s, [&](int j) { return std::min(double(h), edge(j) + spike[size_t(j)]); }, hue, lo, hi,
                Forge_seed(name) & 0xffff, 30);
    else
        Ground(s, [&](int j) { return std::max(0.0, h - edge(j) - spike[size_t(j)]); }, hue, lo, hi,
               Forge_seed(name) & 0xffff, 30);
    // moss and glints along the rock
    Canvas& c = s.c;
    for (int x = 0; x < c.w; ++x) {
        const int j = s.wrap(x);
        for (int y = 0; y < c.h; ++y) {
            uint8_t& p = c.px[size_t(y) * c.w + x];
            if (!p) continue;
            const bool open_above = y == 0 || !c.px[size_t(y - 1) * c.w + x];
            if (!ceiling && open_above && Noise2(j, 0, P, 77) < 0.6) p = Shade(moss, std::min(hi + 1, SHADES - 1));
        }
    }
    Strip_tile(s);
    Outline(s.c, Shade(HUE_NAVY, 0));
    Strip_tile(s);
    return Strip_window(s, 0, w);
}

}  // namespace

std::vector<Layer_art> Caverns_layers()
{
    return {
        {"cave3t.BMP", -80, 59, 800, 53, cave_rock("cave3t", 800, 53, true, 0.35, 26, HUE_NAVY, 1, 3, HUE_NAVY)},
        {"cave3b.BMP", -80, 331, 800, 53, cave_rock("cave3b", 800, 53, false, 0.4, 24, HUE_NAVY, 1, 3, HUE_NAVY)},
        {"cave2t.BMP", -280, 26, 1200, 97, cave_rock("cave2t", 1200, 97, true, 0.45, 45, HUE_SLATE, 1, 4, HUE_TEAL)},
        {"cave2b.BMP", -280, 317, 1200, 108, cave_rock("cave2b", 1200, 108, false, 0.4, 50, HUE_SLATE, 1, 4, HUE_TEAL)},
        {"cave1t.BMP", -280, 0, 1200, 154, cave_rock("cave1t", 1200, 154, true, 0.45, 60, HUE_BROWN, 1, 5, HUE_OLIVE)},
        {"cave1b.BMP", -280, 300, 1200, 164, cave_rock("cave1b", 1200, 164, false, 0.4, 60, HUE_BROWN, 1, 6, HUE_GREEN)},
        {"cave0b.BMP", -280, 463, 1200, 20, cave_rock("cave0b", 1200, 20, false, 1.3, 0, HUE_RUST, 2, 6, HUE_OLIVE)},
    };
}
