#include "icon/icon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "art/craft_model.h"
#include "common/canvas.h"
#include "common/png_writer.h"

namespace {

// The share of a pixel inside the disc, from 4 by 4 samples: a soft edge
// against whatever the desktop puts behind the icon.
double disc_cover(int x, int y, double c, double r)
{
    int in = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
            const double dx = x + (sx + 0.5) / 4 - c, dy = y + (sy + 0.5) / 4 - c;
            in += dx * dx + dy * dy <= r * r;
        }
    return in / 16.0;
}

int write_rgba_png(const std::string& path, int size, const std::vector<uint8_t>& rgba)
{
    return Png_write(path, size, size, rgba.data(), 4);
}

}  // namespace

std::vector<uint8_t> Icon_render(int size)
{
    const double s = size;
    const double centre = s / 2, radius = s / 2 - std::max(1.0, s / 64);

    // The sea: lighter near the surface, a sandy floor, a few bubbles rising.
    Canvas sea(size, size);
    Fill_ellipse(sea, centre, centre, radius, radius, Gradient({0, s * 0.1}, {0, s * 0.85}, HUE_BLUE, 6, 1));
    Fill_ellipse(sea, s * 0.35, s * 1.12, s * 0.62, s * 0.3, Gradient({0, s * 0.82}, {0, s}, HUE_SAND, 6, 3));
    Fill_ellipse(sea, s * 0.9, s * 1.1, s * 0.45, s * 0.26, Gradient({0, s * 0.86}, {0, s}, HUE_SAND, 4, 2));
    const double bubbles[][3] = {{0.2, 0.42, 0.035}, {0.26, 0.3, 0.025}, {0.17, 0.22, 0.018}, {0.78, 0.24, 0.03},
                                 {0.84, 0.36, 0.02}};
    for (const auto& b : bubbles) {
        const double r = std::max(1.2, b[2] * s);
        Draw_ellipse(sea, b[0] * s, b[1] * s, r, r, std::max(1.0, s / 96), Shade(HUE_ICE, 7));
        sea.set(int(b[0] * s - r * 0.4), int(b[1] * s - r * 0.4), PAL_WHITE);
    }
    Draw_ellipse(sea, centre, centre, radius - s / 64, radius - s / 64, std::max(1.0, s / 32), Shade(HUE_CYAN, 7));

    // The craft climbing toward the viewer, a little larger than the disc is
    // wide so that it reads at the smallest sizes.
    Canvas craft(size, size);
    const double scale = s / 70;
    Craft_model_render(craft, 22, 26, scale, s / 2 + 4 * scale);
    Recolour(craft, PAL_BLINK, Shade(HUE_RED, 8));  // the fin lamp, lit
    Outline(craft, PAL_OUTLINE, size >= 96);
    Blit(sea, craft, 0, 0);

    const Forge_rgb* pal = Game_palette();
    std::vector<uint8_t> rgba(size_t(size) * size * 4, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double cover = craft.get(x, y) ? 1.0 : disc_cover(x, y, centre, radius);
            const uint8_t index = sea.get(x, y) ? sea.get(x, y) : Shade(HUE_CYAN, 7);
            uint8_t* p = &rgba[(size_t(y) * size + x) * 4];
            p[0] = pal[index].r;
            p[1] = pal[index].g;
            p[2] = pal[index].b;
            p[3] = uint8_t(std::lround(cover * 255));
        }
    return rgba;
}

int Forge_icons(const std::string& out_dir)
{
    std::error_code ec;
    std::filesystem::create_directories(out_dir, ec);
    if (ec) {
        std::fprintf(stderr, "forge: cannot create %s: %s\n", out_dir.c_str(), ec.message().c_str());
        return 0;
    }
    int ok = 1;
    for (int size : ICON_SIZES)
        ok &= write_rgba_png(out_dir + "/brinefall-" + std::to_string(size) + ".png", size, Icon_render(size));
    return ok;
}
