// The palette conversion of a presented screen (8-bit pixels into the
// window's 32-bit ones): a screen of the game's own play, the same screen
// while a fade changes the palette at every present, and a screen of noise,
// where every pair of neighbouring pixels is another and the pair table's
// look-ups leave the nearest caches (no screen of the game looks like it).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "game_data.h"
#include "platform/display.h"
#include "frame/frame.h"

namespace {

constexpr int W = 640, H = 480;

// The screen and palette of level 10 after three seconds of play from its
// restart. The benchmarks run before it in the same process leave their
// records in the pools (bench/figures' run leaves a busier screen than this
// one alone does), so "pairs" says how many of the pair table's entries the
// screen uses.
bool Game_screen(std::vector<uint8_t>& pixels, PALETTE_ENTRY* palette, benchmark::State& state)
{
    if (!Game_level_or_skip(state))
        return false;
    for (int f = 0; f < 90; ++f) {
        Game_back_in_play();
        Game_main();
    }
    pixels.resize(size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            pixels[size_t(y) * W + x] = primary_surface->pixels[size_t(y) * primary_surface->pitch + x];
    Palette_get(palette);
    return true;
}

// How many of the pair table's entries a screen uses.
int Pairs_used(const std::vector<uint8_t>& pixels)
{
    std::vector<bool> used(65536);
    int n = 0;
    for (size_t i = 0; i + 1 < pixels.size(); i += 2) {
        const int pair = pixels[i] | pixels[i + 1] << 8;
        n += !used[pair];
        used[pair] = true;
    }
    return n;
}

void BM_PaletteToScreen(benchmark::State& state)
{
    std::vector<uint8_t> pixels;
    PALETTE_ENTRY palette[256];
    if (!Game_screen(pixels, palette, state))
        return;
    std::vector<uint32_t> out(size_t(W) * H);
    for (auto _ : state) {
        Display_to_xrgb(pixels.data(), W, palette, out.data(), W);
        benchmark::ClobberMemory();
    }
    state.counters["pairs"] = Pairs_used(pixels);
}
BENCHMARK(BM_PaletteToScreen);

// The same at twice its size, 1280 by 960: the window's texture under the
// software renderer, which then copies it as it stands.
void BM_PaletteToScreenAtTwice(benchmark::State& state)
{
    std::vector<uint8_t> pixels;
    PALETTE_ENTRY palette[256];
    if (!Game_screen(pixels, palette, state))
        return;
    std::vector<uint32_t> out(size_t(W) * H * 4);
    for (auto _ : state) {
        Display_to_xrgb(pixels.data(), W, palette, out.data(), 2 * W, 2);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaletteToScreenAtTwice);

// A fade's presents: the palette is another at each one (the game's and a
// darker copy in turn), so the pair table is made again every time.
void BM_PaletteToScreenInAFade(benchmark::State& state)
{
    std::vector<uint8_t> pixels;
    PALETTE_ENTRY palette[2][256];
    if (!Game_screen(pixels, palette[0], state))
        return;
    for (int i = 0; i < 256; ++i)
        palette[1][i] = PALETTE_ENTRY{uint8_t(palette[0][i].red / 2), uint8_t(palette[0][i].green / 2),
                                      uint8_t(palette[0][i].blue / 2), palette[0][i].flags};
    std::vector<uint32_t> out(size_t(W) * H);
    int step = 0;
    for (auto _ : state) {
        Display_to_xrgb(pixels.data(), W, palette[step++ & 1], out.data(), W);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaletteToScreenInAFade);

void BM_PaletteToScreenOfNoise(benchmark::State& state)
{
    std::vector<uint8_t> pixels(size_t(W) * H);
    uint32_t seed = 1;
    for (uint8_t& p : pixels) {
        seed = seed * 1103515245u + 12345u;
        p = uint8_t(seed >> 23);
    }
    PALETTE_ENTRY palette[256];
    for (int i = 0; i < 256; ++i)
        palette[i] = PALETTE_ENTRY{uint8_t(i), uint8_t(i * 3), uint8_t(i * 7), 0};
    std::vector<uint32_t> out(size_t(W) * H);
    for (auto _ : state) {
        Display_to_xrgb(pixels.data(), W, palette, out.data(), W);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaletteToScreenOfNoise);

}  // namespace
