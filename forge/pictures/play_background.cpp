// "bg3.BMP": the open sea behind play, bright where the light comes down from
// the surface and darker with depth, with soft shafts of light.
#include <algorithm>
#include <cmath>

#include "scenes/scene_kit.h"

Canvas Play_background()
{
    constexpr int W = 640, H = 480;
    Canvas c(W, H);
    Nearest_set set(Ramp_entries({HUE_NAVY, HUE_BLUE, HUE_TEAL, HUE_STEEL, HUE_SLATE}));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double t = double(y) / (H - 1);  // 0 at the surface, 1 at the floor
            // the water's own colour, from sunlit blue-green to blue-black
            double r = 20 + (6 - 20) * t, g = 112 + (22 - 112) * t, b = 168 + (52 - 168) * t;
            // shafts of light slanting down to the right, fading with depth
            const double u = x - y * 0.35;
            double ray = 0;
            ray += std::max(0.0, std::sin(u * 0.021 + 0.4)) * 0.55;
            ray += std::max(0.0, std::sin(u * 0.047 + 2.1)) * 0.35;
            ray += std::max(0.0, std::sin(u * 0.013 + 4.0)) * 0.45;
            ray *= std::pow(1 - t, 2.2) * 0.5;
            // ripples of light just under the surface
            const double caustic = Smooth_noise(x, y * 2.2, 16, W, 5) * std::max(0.0, 1 - t * 5.0) * 0.12;
            const double k = ray + caustic;
            r += (120 - r) * k;
            g += (200 - g) * k;
            b += (230 - b) * k;
            c.px[size_t(y) * W + x] = set.at(r, g, b, x, y, 16);
        }
    return c;
}
