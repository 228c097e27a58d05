/*
 * Supplies the repeating canvas, periodic noise and palette matching for scenery layers, and saves
 * pictures as image files. Drawing goes into a Strip's wide working canvas; Strip_tile then copies
 * the period into the margins, and Strip_window cuts out the final picture. Whole wave counts and
 * wrapped noise cells let shapes join across the repeat. Canvases hold palette indices, paired
 * with colours only when Forged_write or Png_write saves them.
 */
#include "scenes/scene_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/bmp_writer.h"
#include "common/png_writer.h"

Strip::Strip(int period_, int height, int margin_)
    : period(period_), margin(margin_), c(period_ + 2 * margin_, height)
{
}

int Strip::wrap(int x) const
{
    // The remainder is negative for columns left of the margin: with margin 64 and period 100, x =
    // 0 gives -64, strip column 36.
    const int j = (x - margin) % period;
    return j < 0 ? j + period : j;
}

// Overwrites both margins from the middle period, so anything drawn only in a margin is lost.
void Strip_tile(Strip& s)
{
    for (int y = 0; y < s.c.h; ++y) {
        uint8_t* row = &s.c.px[size_t(y) * s.c.w];
        for (int x = 0; x < s.margin; ++x) {
            row[x] = row[s.margin + s.wrap(x)];
            // Going left to right matters when the margin is wider than the period: later columns
            // then read copies made earlier in this loop.
            row[s.margin + s.period + x] = row[s.margin + x];
        }
    }
}

Canvas Strip_window(const Strip& s, int from, int width)
{
    // The width may exceed the period: period + 2 columns end with a repeat of the first two.
    Canvas out(width, s.c.h);
    for (int y = 0; y < s.c.h; ++y)
        for (int x = 0; x < width; ++x) {
            int j = (from + x) % s.period;
            if (j < 0) j += s.period;
            out.px[size_t(y) * width + x] = s.c.px[size_t(y) * s.c.w + s.margin + j];
        }
    return out;
}

Profile::Profile(int period_, int k_lo, int k_hi, Forge_rng& rng, double falloff) : period(period_)
{
    double total = 0;
    for (int k = k_lo; k <= k_hi; ++k) {
        freq.push_back(k);
        // Weights fall as (k_lo / k) to the power falloff, so k_lo must be at least 1. Each wave
        // takes two random numbers, amplitude before phase; swapping them changes every profile.
        const double a = std::pow(double(k_lo) / double(k), falloff) * rng.uniform(0.5, 1.0);
        amp.push_back(a);
        phase.push_back(rng.uniform(0, 2 * M_PI));
        total += a;
    }
    // Dividing by the sum of amplitudes bounds the result to -1 .. 1 even if all waves peak
    // together. With no waves, at() returns 0.
    scale = total > 0 ? 1.0 / total : 1.0;
}

double Profile::at(double x) const
{
    double v = 0;
    for (size_t i = 0; i < freq.size(); ++i) v += amp[i] * std::cos(2 * M_PI * freq[i] * x / period + phase[i]);
    return v * scale;
}

namespace {

// Scrambles the bits with reversible steps, so different inputs never give the same output.
uint32_t mix(uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

int wrap_int(int x, int period)
{
    if (period <= 0) return x;
    const int j = x % period;
    return j < 0 ? j + period : j;
}

}  // namespace

double Noise2(int x, int y, int period, uint32_t seed)
{
    const uint32_t h = mix(uint32_t(wrap_int(x, period)) * 0x9E3779B1u ^ mix(uint32_t(y) + seed * 0x85EBCA77u));
    // The top 24 bits over 2^24 give at most 16777215 / 16777216, so 1 is never reached.
    return double(h >> 8) * (1.0 / 16777216.0);
}

double Smooth_noise(double x, double y, int cell, int period, uint32_t seed)
{
    const double fx = x / cell, fy = y / cell;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const double tx = fx - ix, ty = fy - iy;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    // Wrapping counts whole cells: period 1600 with cell 8 gives 200, so column 1600 lands on cell
    // 200, which wraps to 0.
    const int cells = period > 0 ? period / cell : 0;
    auto n = [&](int cx, int cy) { return Noise2(cx, cy, cells, seed); };
    const double a = n(ix, iy) + (n(ix + 1, iy) - n(ix, iy)) * sx;
    const double b = n(ix, iy + 1) + (n(ix + 1, iy + 1) - n(ix, iy + 1)) * sx;
    return a + (b - a) * sy;
}

uint8_t Strip_shade(const Strip& s, Hue hue, double light, int x, int y, int lo, int hi)
{
    return Shade_dithered(hue, light, s.wrap(x), y, lo, hi);
}

Canvas Cell_sheet(const Canvas& layer)
{
    // Leaves a one-pixel border and rounds the width up to a multiple of 4: a layer 1200 wide
    // needs 1202 and gets 1204.
    Canvas sheet((layer.w + 2 + 3) & ~3, layer.h + 2);
    Blit(sheet, layer, 1, 1, false);
    return sheet;
}

int Forged_write(const Forged_picture& p, const std::string& dir)
{
    // A palette of any size other than 256 falls back to the game palette.
    const Forge_rgb* pal = p.palette.size() == 256 ? p.palette.data() : Game_palette();
    return Bmp_write(dir + "/" + p.name, p.sheet.w, p.sheet.h, p.sheet.px.data(), pal);
}

namespace {

int write_rgb_png(const std::string& path, int w, int h, const std::vector<uint8_t>& rgb)
{
    return Png_write(path, w, h, rgb.data(), 3);
}

}  // namespace

int Png_write(const std::string& path, const Canvas& c, const Forge_rgb* palette)
{
    const Forge_rgb* pal = palette ? palette : Game_palette();
    std::vector<uint8_t> rgb(size_t(c.w) * c.h * 3);
    for (size_t i = 0; i < c.px.size(); ++i) {
        const Forge_rgb& e = pal[c.px[i]];
        rgb[i * 3] = e.r;
        rgb[i * 3 + 1] = e.g;
        rgb[i * 3 + 2] = e.b;
    }
    return write_rgb_png(path, c.w, c.h, rgb);
}

std::vector<uint8_t> Ramp_entries(std::initializer_list<Hue> hues)
{
    std::vector<uint8_t> out;
    for (Hue h : hues)
        for (int l = 0; l < SHADES; ++l) out.push_back(Shade(h, l));
    return out;
}

// -1 marks a colour cell not yet searched; int16_t leaves room for it beside entries 0 .. 255.
// Changing the set after a lookup would leave old answers in the cache.
Nearest_set::Nearest_set(std::vector<uint8_t> entries) : set(std::move(entries)), cache(64 * 64 * 64, -1) {}

uint8_t Nearest_set::at(double r, double g, double b, int x, int y, double spread)
{
    const double d = (Dither(x, y) - 0.5) * spread;
    auto level = [](double v) { return std::clamp(int(v) >> 2, 0, 63); };
    const int cr = level(r + d), cg = level(g + d), cb = level(b + d);
    int16_t& hit = cache[size_t(cr << 12 | cg << 6 | cb)];
    if (hit >= 0) return uint8_t(hit);
    const Forge_rgb* pal = Game_palette();
    uint8_t best = set.empty() ? 1 : set[0];
    double best_d = 1e18;
    for (uint8_t i : set) {
        // Distance is measured from the cell's centre (level 32 stands for 130), so a cached
        // answer doesn't depend on which pixel asked first.
        const double dr = pal[i].r - (cr * 4 + 2), dg = pal[i].g - (cg * 4 + 2), db = pal[i].b - (cb * 4 + 2);
        const double e = dr * dr * 0.3 + dg * dg * 0.59 + db * db * 0.11;
        if (e < best_d) {
            best_d = e;
            best = i;
        }
    }
    hit = best;
    return best;
}
