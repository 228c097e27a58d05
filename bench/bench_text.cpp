// Screen text: one short string drawn into the back buffer, in each face.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/display.h"
#include "platform/text.h"

namespace {

struct TEXT_FIXTURE {
    // The surface below points into this vector, so the vector must keep its size and the fixture
    // must stay where it was built.
    std::vector<uint8_t> pixels = std::vector<uint8_t>(static_cast<size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT);
    SURFACE surface{};
    bool ready;
    TEXT_FIXTURE()
    {
        surface.pixels = pixels.data();
        surface.width = SCREEN_WIDTH;
        surface.height = SCREEN_HEIGHT;
        surface.pitch = SCREEN_WIDTH;
        // The game font is tried only if Text_init succeeds.
        ready = Text_init() && Game_font_create();
    }
};

void BM_Text_draw(benchmark::State& state)
{
    // Static, so the fonts are set up once however often the library calls this function while
    // settling its iteration count.
    static TEXT_FIXTURE f;
    if (!f.ready) {
        state.SkipWithError("no fonts");
        return;
    }
    for (auto _ : state) {
        Text_draw("SCORE 01234567", 20, 20, RGB(0, 255, 0), &f.surface);
        benchmark::DoNotOptimize(f.pixels.data());
    }
}
BENCHMARK(BM_Text_draw);

void BM_Text_draw_font(benchmark::State& state)
{
    static TEXT_FIXTURE f;
    if (!f.ready) {
        state.SkipWithError("no fonts");
        return;
    }
    // Text_draw_font takes no surface, so the global back buffer is pointed at the fixture for the
    // loop and put back afterwards.
    SURFACE* saved = back_surface;
    back_surface = &f.surface;
    for (auto _ : state) {
        Text_draw_font("Wave 12 completed", 20, 20, RGB(255, 255, 0));
        benchmark::DoNotOptimize(f.pixels.data());
    }
    back_surface = saved;
}
BENCHMARK(BM_Text_draw_font);

}  // namespace
