#include "common/palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

struct Fixed_entry {
    uint8_t index;
    Forge_rgb rgb;
};

// Entries with a role of their own. The radar marks are bright and far apart
// in hue and lightness, since they are single pixels on a dark window.
constexpr Fixed_entry FIXED[] = {
    {PAL_TRANSPARENT, {0, 0, 0}},
    {PAL_OUTLINE, {14, 10, 26}},
    {PAL_VOLUME_BAR, {40, 230, 110}},
    {PAL_BLINK, {255, 0, 0}},
    {PAL_DEBRIS, {255, 196, 70}},
    {PAL_DEBRIS_ALT, {120, 210, 255}},
    {PAL_CLOAK_COVER, {22, 30, 44}},
    {PAL_WHITE, {255, 255, 255}},
    {PAL_RADAR_SMALL_DIVER, {70, 255, 70}},
    {PAL_RADAR_WHALE, {80, 130, 255}},
    {PAL_RADAR_SHOT, {255, 255, 170}},
    {PAL_RADAR_MINE, {255, 40, 40}},
    {PAL_RADAR_SQUID, {190, 90, 255}},
    {PAL_RADAR_ANGLER, {255, 140, 0}},
    {PAL_RADAR_DIVER, {0, 205, 190}},
    {PAL_RADAR_JELLY, {255, 120, 215}},
    {PAL_RADAR_GATE, {130, 255, 255}},
    {PAL_RADAR_CRAFT, {254, 254, 254}},
    {PAL_RADAR_MINI_SUB, {205, 215, 40}},
    {PAL_RADAR_SCUBA, {0, 150, 255}},
    {PAL_RADAR_DEPTH_CHARGE, {165, 165, 165}},
    {PAL_RADAR_ATTACK_SUB, {255, 205, 0}},
    {PAL_RADAR_PUFFER, {240, 200, 130}},
    {PAL_RADAR_BULLET, {255, 130, 130}},
    {PAL_RADAR_SUB_POD, {205, 135, 80}},
    {PAL_RADAR_WALKER, {195, 185, 255}},
};

// Mid colour (level SHADE_BASE) of every ramp, in Hue order.
constexpr Forge_rgb HUE_BASE[HUE_COUNT] = {
    {150, 150, 158},  // grey
    {108, 140, 178},  // steel
    {30, 52, 112},    // navy
    {40, 100, 222},   // blue
    {0, 196, 226},    // cyan
    {0, 148, 138},    // teal
    {44, 178, 60},    // green
    {150, 210, 30},   // lime
    {124, 122, 52},   // olive
    {240, 186, 28},   // gold
    {245, 118, 20},   // orange
    {218, 30, 32},    // red
    {128, 22, 52},    // maroon
    {238, 88, 178},   // pink
    {138, 60, 222},   // violet
    {214, 184, 130},  // sand
    {130, 84, 46},    // brown
    {234, 168, 124},  // skin
    {178, 70, 30},    // rust
    {168, 208, 240},  // ice
    {70, 80, 96},     // slate
};

struct Built {
    std::array<Forge_rgb, 256> rgb{};
    std::array<Shade_info, 256> info{};
    std::array<std::array<uint8_t, SHADES>, HUE_COUNT> ramp{};
    std::array<uint8_t, WATER_SHADES> water{};
    std::array<int8_t, 256> water_level{};
    uint8_t deep = 0;
};

Forge_rgb ramp_colour(const Forge_rgb& base, int level)
{
    const double t = double(level) / double(SHADES - 1);
    const double knee = double(SHADE_BASE) / double(SHADES - 1);
    double r, g, b;
    if (t <= knee) {
        // Toward black, the shadows leaning a little to blue-violet.
        const double k = 0.07 + 0.93 * (t / knee);
        const double cool = 0.3 * (1.0 - t / knee);
        r = base.r * k * (1 - cool) + 50 * k * cool;
        g = base.g * k * (1 - cool) + 60 * k * cool;
        b = base.b * k * (1 - cool) + 120 * k * cool;
    } else {
        // Toward a warm white highlight.
        const double s = (t - knee) / (1.0 - knee) * 0.82;
        r = base.r + (255 - base.r) * s;
        g = base.g + (250 - base.g) * s;
        b = base.b + (232 - base.b) * s;
    }
    auto clamp = [](double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); };
    return {clamp(r), clamp(g), clamp(b)};
}

// The water from the deep to the light of the shafts: a curve through these
// colours, sampled at even steps along its length.
Forge_rgb water_colour(int level)
{
    constexpr double KNOTS[][3] = {{3, 9, 26},     {6, 22, 52},    {10, 44, 92},   {16, 72, 128},
                                   {20, 100, 158}, {28, 124, 178}, {56, 154, 198}, {104, 190, 222}};
    constexpr int N = int(std::size(KNOTS));
    double len[N] = {0};
    for (int i = 1; i < N; ++i)
        len[i] = len[i - 1] + std::hypot(std::hypot(KNOTS[i][0] - KNOTS[i - 1][0], KNOTS[i][1] - KNOTS[i - 1][1]),
                                         KNOTS[i][2] - KNOTS[i - 1][2]);
    const double at = len[N - 1] * level / (WATER_SHADES - 1);
    int i = 1;
    while (i < N - 1 && len[i] < at) ++i;
    const double t = (at - len[i - 1]) / (len[i] - len[i - 1]);
    auto ch = [&](int c) { return uint8_t(std::lround(KNOTS[i - 1][c] + (KNOTS[i][c] - KNOTS[i - 1][c]) * t)); };
    return {ch(0), ch(1), ch(2)};
}

constexpr double SHARE_DISTANCE = 9.0;

Built build()
{
    Built p;
    std::array<bool, 256> taken{};
    for (auto& i : p.info) i = {-1, 0};
    p.water_level.fill(-1);
    for (const Fixed_entry& e : FIXED) {
        p.rgb[e.index] = e.rgb;
        taken[e.index] = true;
    }
    // The speck ramp: 140 bright and near ... 150 faint and far.
    for (int band = 0; band < 6; ++band) {
        const double k = band / 5.0;
        p.rgb[Pal_speck(band)] = {uint8_t(36 + 184 * k), uint8_t(64 + 180 * k), uint8_t(84 + 166 * k)};
        taken[Pal_speck(band)] = true;
    }
    // The beam: a crackling magenta to white, bright on any water; the sparks
    // beyond the body's seven run hotter and whiter. 123 keeps the mini sub's
    // radar colour, a yellow-green fleck among them.
    constexpr Forge_rgb beam[PAL_BEAM_COUNT] = {
        {255, 40, 160},  {255, 80, 190},  {255, 120, 210}, {255, 160, 228}, {255, 200, 240},
        {250, 120, 255}, {255, 235, 255}, {255, 150, 250}, {255, 250, 255}, {230, 170, 255},
        {255, 220, 250}, {205, 215, 40},  {255, 255, 235}};
    for (int i = 0; i < PAL_BEAM_COUNT; ++i) {
        const uint8_t k = uint8_t(PAL_BEAM_FIRST + i);
        if (taken[k]) continue;  // the radar mark that shares the range
        p.rgb[k] = beam[i];
        taken[k] = true;
    }
    int next = 0;
    auto take = [&]() {
        while (next < 256 && taken[next]) ++next;
        if (next >= 256) {
            std::fprintf(stderr, "forge: the game palette has more colours than 256 entries\n");
            std::abort();
        }
        taken[next] = true;
        return uint8_t(next);
    };
    // The near black every ramp ends in.
    p.deep = take();
    p.rgb[p.deep] = {5, 5, 9};
    // Ramps fill the free indices in order, hue by hue, then the water. A
    // level that would repeat an earlier ramp's colour at the same level (all
    // but the same to the eye) shares that ramp's entry.
    for (int h = 0; h < HUE_COUNT; ++h) {
        p.ramp[h][0] = p.deep;
        for (int l = 1; l < SHADES; ++l) {
            const Forge_rgb c = ramp_colour(HUE_BASE[h], l);
            int shared = -1;
            for (int e = 0; e < h && shared < 0; ++e) {
                const Forge_rgb& o = p.rgb[p.ramp[e][l]];
                if (std::hypot(std::hypot(c.r - o.r, c.g - o.g), c.b - o.b) < SHARE_DISTANCE) shared = p.ramp[e][l];
            }
            if (shared >= 0) {
                p.ramp[h][l] = uint8_t(shared);
                continue;
            }
            const uint8_t i = take();
            p.rgb[i] = c;
            p.info[i] = {int8_t(h), int8_t(l)};
            p.ramp[h][l] = i;
        }
    }
    for (int l = 0; l < WATER_SHADES; ++l) {
        const uint8_t i = take();
        p.rgb[i] = water_colour(l);
        p.water[l] = i;
        p.water_level[i] = int8_t(l);
    }
    // Whatever is left: very dark tints, where the light table needs the most
    // choice when ink darkens the screen.
    for (int i = 0; i < 256; ++i) {
        if (!taken[i]) {
            const int k = i % 3;
            p.rgb[i] = {uint8_t(k == 0 ? 24 : 8), uint8_t(k == 1 ? 24 : 10), uint8_t(k == 2 ? 30 : 14)};
        }
    }
    return p;
}

const Built& built()
{
    static const Built p = build();
    return p;
}

}  // namespace

uint8_t Shade(Hue hue, int level)
{
    if (hue < 0 || hue >= HUE_COUNT) hue = HUE_GREY;
    return built().ramp[hue][std::clamp(level, 0, SHADES - 1)];
}

Shade_info Shade_of(uint8_t index) { return built().info[index]; }

uint8_t Pal_deep() { return built().deep; }

uint8_t Water(int level) { return built().water[size_t(std::clamp(level, 0, WATER_SHADES - 1))]; }

int Water_level_of(uint8_t index) { return built().water_level[index]; }

uint8_t Shade_shift(uint8_t index, int delta)
{
    const Shade_info s = Shade_of(index);
    if (index == 0 || s.hue < 0) return index;  // fixed entries and the shared near black
    return Shade(Hue(s.hue), s.level + delta);
}

const Forge_rgb* Game_palette() { return built().rgb.data(); }

uint8_t Nearest_index(int r, int g, int b)
{
    const Forge_rgb* pal = Game_palette();
    float best = 10000.0f;
    uint8_t answer = 1;
    for (int e = 1; e <= 254; ++e) {
        const double dr = r - pal[e].r, dg = g - pal[e].g, db = b - pal[e].b;
        const double d = std::sqrt(dr * dr + dg * dg + db * db);
        if (d < best) {
            best = float(d);
            answer = uint8_t(e);
        }
    }
    return answer;
}

uint8_t Light_lookup(uint8_t d, uint8_t s)
{
    static std::array<std::array<int16_t, 256>, 256> cache = [] {
        std::array<std::array<int16_t, 256>, 256> c;
        for (auto& row : c) row.fill(-1);
        return c;
    }();
    int16_t& slot = cache[d][s];
    if (slot < 0) {
        const Forge_rgb c = Game_palette()[d];
        const double f = double(s) * double(0.0125f) + 0.01;
        auto target = [f](uint8_t v) { return float(v != 0 ? v * f : f); };
        const float tr = target(c.r), tg = target(c.g), tb = target(c.b);
        const Forge_rgb* pal = Game_palette();
        float best = 10000.0f;
        int answer = 1;
        for (int e = 1; e <= 254; ++e) {
            const double dr = tr - pal[e].r, dg = tg - pal[e].g, db = tb - pal[e].b;
            const double dist = std::sqrt(dr * dr + dg * dg + db * db);
            if (dist < best) {
                best = float(dist);
                answer = e;
            }
        }
        slot = int16_t(answer);
    }
    return uint8_t(slot);
}
