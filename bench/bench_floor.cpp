// The floor of a frame of the game: the least its pixels can cost, beside
// what the game's own blits make of the same pixels. Both take the scenery
// of the busiest level as the frame leaves it (five layers, each drawn three
// times across the screen) over a copy of the play background.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>

#include "frame/frame.h"
#include "game_data.h"
#include "platform/bitmap.h"
#include "platform/bob.h"
#include "platform/display.h"
#include "shell/globals.h"
#include "world/layers.h"

namespace {

BOB* const scenery[] = {&layer_underly5, &layer_underly4, &layer_underly3, &layer_underly1, &layer_underly0};

// The screen area one draw of a layer covers, cut to the screen.
struct KEYED_AREA {
    const uint8_t* src;
    int src_pitch;
    int left, top, right, bottom;
};

int Scenery_areas(KEYED_AREA* out)
{
    int n = 0;
    for (const BOB* layer : scenery) {
        const SURFACE* img = layer->frames[0];
        for (int x : {layer->x, layer->x + layer->width + 1, layer->x - layer->width + 2}) {
            KEYED_AREA a{img->pixels, img->pitch, std::max(x, 0), std::max(layer->y, 0),
                         std::min(x + layer->width - 1, SCREEN_WIDTH),
                         std::min(layer->y + layer->height - 1, SCREEN_HEIGHT)};
            if (a.left >= a.right || a.top >= a.bottom)
                continue;
            a.src += static_cast<size_t>(a.top - layer->y) * a.src_pitch + (a.left - x);
            out[n++] = a;
        }
    }
    return n;
}

// The background copied as one block, then every keyed pixel of the layers
// by one straight loop that the compiler vectorises: each screen pixel of a
// layer's area is read, tested and written, nothing is skipped.
void BM_FrameFloor(benchmark::State& state)
{
    if (!Game_level_or_skip(state))
        return;
    KEYED_AREA areas[3 * std::size(scenery)];
    const int n = Scenery_areas(areas);
    long long pixels = 0;
    for (int i = 0; i < n; ++i)
        pixels += static_cast<long long>(areas[i].right - areas[i].left) * (areas[i].bottom - areas[i].top);
    uint8_t* screen = back_surface->pixels;
    for (auto _ : state) {
        std::memcpy(screen, play_picture.pixels, static_cast<size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT);
        for (int i = 0; i < n; ++i) {
            const KEYED_AREA& a = areas[i];
            const int w = a.right - a.left;
            for (int y = a.top; y < a.bottom; ++y) {
                const uint8_t* __restrict s = a.src + static_cast<size_t>(y - a.top) * a.src_pitch;
                uint8_t* __restrict d = screen + static_cast<size_t>(y) * SCREEN_WIDTH + a.left;
                for (int x = 0; x < w; ++x)
                    d[x] = s[x] ? s[x] : d[x];
            }
        }
        benchmark::ClobberMemory();
    }
    state.counters["keyed_pixels"] = static_cast<double>(pixels);
}
BENCHMARK(BM_FrameFloor)->Unit(benchmark::kMicrosecond);

// The same pixels through the game's own drawing: the background picture
// and each layer by Layer_draw_3.
void BM_SceneryLayers(benchmark::State& state)
{
    if (!Game_level_or_skip(state))
        return;
    for (auto _ : state) {
        Back_lock();
        Picture_draw(&play_picture, back_pixels, back_pitch, 0);
        Back_unlock();
        for (BOB* layer : scenery)
            Layer_draw_3(layer);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SceneryLayers)->Unit(benchmark::kMicrosecond);

}  // namespace
