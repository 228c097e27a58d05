// "bg3.BMP": the open sea behind play, bright where the light comes down from
// the surface and darker with depth, with soft shafts of light. Painted in
// the palette's own water ramp: a level per pixel, its fractions carried to
// the neighbours (error diffusion), so the gradient shows no dither grid.
#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/scene_kit.h"

namespace {
constexpr int W = 640, H = 480;
constexpr double SHAFTS = 5.5;  // levels added at the peak of a shaft of light
}

double Water_level_at(int screen_y)
{
    const double top = WATER_SHADES - 10.5, bottom = 1.2;  // levels at the surface and the floor
    const double t = std::clamp(double(screen_y) / (H - 1), 0.0, 1.0);  // 0 at the surface, 1 at the floor
    return bottom + (top - bottom) * std::pow(1 - t, 1.35);
}

double Water_seen_at(int screen_y)
{
    // the shafts' sum of three half waves averages 1.35 / pi of its peak
    const double t = std::clamp(double(screen_y) / (H - 1), 0.0, 1.0);
    return Water_level_at(screen_y) + 1.35 / M_PI * std::pow(1 - t, 2.2) * SHAFTS;
}

Canvas Play_background()
{
    std::vector<double> level(size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double t = double(y) / (H - 1);
            double v = Water_level_at(y);
            // shafts of light slanting down to the right, fading with depth
            const double u = x - y * 0.35;
            double ray = 0;
            ray += std::max(0.0, std::sin(u * 0.021 + 0.4)) * 0.55;
            ray += std::max(0.0, std::sin(u * 0.047 + 2.1)) * 0.35;
            ray += std::max(0.0, std::sin(u * 0.013 + 4.0)) * 0.45;
            ray *= std::pow(1 - t, 2.2);
            // ripples of light just under the surface
            const double caustic = Smooth_noise(x, y * 2.2, 16, W, 5) * std::max(0.0, 1 - t * 5.0);
            v += ray * SHAFTS + caustic * 2.0;
            level[size_t(y) * W + x] = v;
        }
    Canvas c(W, H);
    // Floyd-Steinberg over the levels, rows in alternate directions.
    for (int y = 0; y < H; ++y) {
        const bool ltr = y % 2 == 0;
        for (int k = 0; k < W; ++k) {
            const int x = ltr ? k : W - 1 - k, dx = ltr ? 1 : -1;
            const double want = level[size_t(y) * W + x];
            // a little jitter in the threshold breaks FS's checkerboards into grain
            const double jitter = (Noise2(x, y, W, 11) - 0.5) * 0.5;
            const int got = std::clamp(int(std::lround(want + jitter)), 0, WATER_SHADES - 1);
            c.px[size_t(y) * W + x] = Water(got);
            const double e = want - got;
            auto spread = [&](int xx, int yy, double share) {
                if (xx >= 0 && xx < W && yy < H) level[size_t(yy) * W + xx] += e * share;
            };
            spread(x + dx, y, 7.0 / 16);
            spread(x - dx, y + 1, 3.0 / 16);
            spread(x, y + 1, 5.0 / 16);
            spread(x + dx, y + 1, 1.0 / 16);
        }
    }
    return c;
}
