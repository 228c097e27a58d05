/*
 * Moves pictures between the indexed game palette and true colour. Rgb_overlay and Rgb_tint expand
 * an indexed drawing through the game palette into an Rgb_image. Rgb_reduce goes the other way: it
 * samples the painted image, lets median_cut choose up to 254 colours, then maps each pixel it
 * keeps to a near entry with a dither offset. Overlays and tints therefore have to be done before
 * the reduction, since the palette is chosen from the finished image.
 */
#include "pictures/own_palette.h"

#include <algorithm>
#include <array>
#include <cmath>

void Rgb_overlay(Rgb_image& img, const Canvas& drawing, int x, int y)
{
    const Forge_rgb* pal = Game_palette();
    for (int j = 0; j < drawing.h; ++j)
        for (int i = 0; i < drawing.w; ++i) {
            const uint8_t p = drawing.px[size_t(j) * drawing.w + i];
            if (p && x + i >= 0 && y + j >= 0 && x + i < img.w && y + j < img.h)
                img.set(x + i, y + j, pal[p].r, pal[p].g, pal[p].b);
        }
}

void Rgb_tint(Rgb_image& img, const Canvas& drawing, int x, int y, double r, double g, double b)
{
    const Forge_rgb* pal = Game_palette();
    for (int j = 0; j < drawing.h; ++j)
        for (int i = 0; i < drawing.w; ++i) {
            const uint8_t p = drawing.px[size_t(j) * drawing.w + i];
            if (p && x + i >= 0 && y + j >= 0 && x + i < img.w && y + j < img.h) {
                // Brightness weights that add up to 1, so a white pixel gets the full tint and a
                // black one turns black rather than see-through.
                const double k = (pal[p].r * 0.3 + pal[p].g * 0.59 + pal[p].b * 0.11) / 255.0;
                img.set(x + i, y + j, r * k, g * k, b * k);
            }
        }
}

namespace {

using Colour = std::array<uint8_t, 3>;

// A box of colours with its widest channel (green counting most).
struct Box {
    std::vector<Colour> colours;
    int range = 0, channel = 0;

    explicit Box(std::vector<Colour> c) : colours(std::move(c))
    {
        // A box with fewer than two colours keeps range 0, which median_cut takes as not to be
        // split.
        if (colours.size() < 2) return;
        for (int ch = 0; ch < 3; ++ch) {
            uint8_t lo = 255, hi = 0;
            for (const Colour& k : colours) {
                lo = std::min(lo, k[size_t(ch)]);
                hi = std::max(hi, k[size_t(ch)]);
            }
            // Green weighs 3 against 2: a green spread of 70 scores 210 and beats a red spread of
            // 100, which scores 200.
            const int r = (hi - lo) * (ch == 1 ? 3 : 2);
            if (r > range) {
                range = r;
                channel = ch;
            }
        }
    }
};

// Median cut: split the box with the widest channel range at its median.
std::vector<Forge_rgb> median_cut(std::vector<Colour> all, int count)
{
    std::vector<Box> boxes;
    boxes.emplace_back(std::move(all));
    while (int(boxes.size()) < count) {
        int best = -1, best_range = 0;
        for (int b = 0; b < int(boxes.size()); ++b)
            if (boxes[size_t(b)].range > best_range) {
                best_range = boxes[size_t(b)].range;
                best = b;
            }
        // The remaining boxes hold a single colour each, so an image with few colours ends with
        // fewer than count entries.
        if (best < 0) break;
        std::vector<Colour> c = std::move(boxes[size_t(best)].colours);
        const size_t ch = size_t(boxes[size_t(best)].channel);
        // Ties are settled by the whole colour, so the split depends only on the colours in the
        // box and not on their earlier order.
        std::sort(c.begin(), c.end(), [ch](const Colour& a, const Colour& b) { return a[ch] != b[ch] ? a[ch] < b[ch] : a < b; });
        // The cut is by number of samples, so common colours earn more entries. Five samples split
        // into two and three; a box chosen here has at least two, so neither half is empty.
        std::vector<Colour> upper(c.begin() + long(c.size() / 2), c.end());
        c.resize(c.size() / 2);
        boxes[size_t(best)] = Box(std::move(c));
        boxes.emplace_back(std::move(upper));
    }
    std::vector<Forge_rgb> out;
    for (const Box& box : boxes) {
        double r = 0, g = 0, b = 0;
        for (const Colour& c : box.colours) {
            r += c[0];
            g += c[1];
            b += c[2];
        }
        // Keeps the division valid for an empty sample, which yields one black entry.
        const double n = double(std::max<size_t>(1, box.colours.size()));
        out.push_back({uint8_t(std::lround(r / n)), uint8_t(std::lround(g / n)), uint8_t(std::lround(b / n))});
    }
    return out;
}

}  // namespace

Indexed_picture Rgb_reduce(const Rgb_image& img)
{
    // sample every pixel's colour (on a grid for speed)
    std::vector<std::array<uint8_t, 3>> sample;
    auto clamp8 = [](double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); };
    // Takes every second row and every second pixel in it, shifting the start by one on alternate
    // sampled rows: a quarter of the image in a staggered grid.
    for (int y = 0; y < img.h; y += 2)
        for (int x = (y / 2) % 2; x < img.w; x += 2) {
            const float* p = &img.px[(size_t(y) * img.w + x) * 3];
            sample.push_back({clamp8(p[0]), clamp8(p[1]), clamp8(p[2])});
        }
    std::vector<Forge_rgb> colours = median_cut(std::move(sample), 254);
    Indexed_picture out;
    out.palette.assign(256, Forge_rgb{0, 0, 0});
    for (size_t i = 0; i < colours.size() && i < 254; ++i) out.palette[i + 1] = colours[i];
    const int n = int(std::min<size_t>(colours.size(), 254));
    // nearest entry per 5-bit colour cube cell, filled on demand
    std::vector<int16_t> cache(32 * 32 * 32, -1);
    auto nearest = [&](int r, int g, int b) {
        const int key = (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3);
        // Entries start at 1, so -1 can stand for a cell not yet looked up.
        if (cache[size_t(key)] >= 0) return uint8_t(cache[size_t(key)]);
        // Measured from the middle of the cell, not from the colour asked for, so the cached
        // answer does not depend on which pixel came first. A red of 77 falls in the cell 72 to 79
        // and is compared as 76.
        const int cr = (r & ~7) + 4, cg = (g & ~7) + 4, cb = (b & ~7) + 4;
        int best = 1;
        long best_d = 1L << 40;
        for (int i = 1; i <= n; ++i) {
            const long dr = out.palette[size_t(i)].r - cr, dg = out.palette[size_t(i)].g - cg,
                       db = out.palette[size_t(i)].b - cb;
            const long d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
            if (d < best_d) {
                best_d = d;
                best = i;
            }
        }
        cache[size_t(key)] = int16_t(best);
        return uint8_t(best);
    };
    out.pixels = Canvas(640, 480);
    // The picture moves one pixel right and down, so row 479 and column 639 of the image have no
    // place and are dropped.
    for (int y = 0; y < img.h && y < 479; ++y)
        for (int x = 0; x < img.w && x < 639; ++x) {
            const float* p = &img.px[(size_t(y) * img.w + x) * 3];
            // One offset for the three channels shifts brightness rather than hue; clamp8 then
            // catches values pushed past 0 or 255, which would wrap in a byte.
            const double d = (Dither(x, y) - 0.5) * 10;
            out.pixels.px[size_t(y + 1) * 640 + x + 1] =
                nearest(clamp8(p[0] + d), clamp8(p[1] + d), clamp8(p[2] + d));
        }
    return out;
}
