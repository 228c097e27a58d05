// A frame of the real game: the forged sprites, sounds and scenery loaded as
// the program loads them, level 10 started through its intro, then the frame
// driver's own pass (background copy, input reads, the frame of play, the
// flip, the wait on the headless host's virtual clock) while the craft
// thrusts right and fires.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <span>
#include <vector>

#include "entities/pools.h"
#include "frame_times.h"
#include "game_data.h"
#include "frame/craft.h"
#include "frame/frame.h"
#include "frame/lit.h"
#include "platform/bitmap.h"
#include "platform/display.h"
#include "shell/globals.h"
#include "shell/shell.h"
#include "shell/sprites.h"
#include "world/levels.h"

namespace {

// Each frame timed on its own (see BM_PlayFrame), every repetition from the
// level's start; the craft keeps its lives and a wave that ends starts again,
// so the whole run is play of level 10 with the game's own deaths and
// returns in it. "live" is the mean count of live records per frame.
void BM_GameFrame(benchmark::State& state)
{
    // Every repetition from the level's start, the craft back in the middle.
    if (!Game_level_or_skip(state))
        return;
    FRAME_TIMES times;
    times.Reserve(state.max_iterations);
    int restarts = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        Game_main();
        times.us.push_back(Micros_since(t0));
        state.PauseTiming();
        times.live += Live_records();
        lives = 3;
        if (game_state != GAME_STATE_PLAY) {
            Game_level_restart();
            ++restarts;
        }
        state.ResumeTiming();
    }
    times.Report(state);
    state.counters["restarts"] = restarts;
}
// 3,000 frames: 100 seconds of play at 30 frames a second.
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(3)->ReportAggregatesOnly(true);

// The light table over the palette the game builds it from at start-up (the
// craft's sheet), which costs more than BM_LightTableBuild's made-up one.
void BM_LightTableOfTheGame(benchmark::State& state)
{
    if (!Game_ready()) {
        state.SkipWithError("the forged data could not be loaded");
        return;
    }
    Bitmap_load(&work_bitmap, "sub6.BMP");
    Palette_set(work_bitmap.palette);
    Bitmap_unload(&work_bitmap);
    Palette_get(game_palette);
    for (auto _ : state) {
        Light_table_build();
        benchmark::DoNotOptimize(light_table[100][80]);
    }
}
BENCHMARK(BM_LightTableOfTheGame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
