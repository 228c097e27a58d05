// A frame of the real game: the forged sprites, sounds and scenery loaded as
// the program loads them, level 10 started through its intro, then the frame
// driver's own pass (background copy, input reads, the frame of play, the
// flip, the wait on the headless host's virtual clock) while the craft
// thrusts right and fires.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "entities/pools.h"
#include "frame_times.h"
#include "frame/craft.h"
#include "frame/frame.h"
#include "frame/lit.h"
#include "platform/bitmap.h"
#include "platform/display.h"
#include "platform/host/host.h"
#include "platform/host/input_script.h"
#include "shell/globals.h"
#include "shell/options.h"
#include "shell/shell.h"
#include "shell/sprites.h"
#include "world/levels.h"

namespace {

constexpr int LEVEL = 10;

// Starts the program's headless host on the forged data once per process,
// and the game at LEVEL; false when the data are missing.
bool Game_ready()
{
    static int ready = -1;
    if (ready >= 0)
        return ready == 1;
    ready = 0;
    char folder[] = "/tmp/brinefall_bench_XXXXXX";
    if (!mkdtemp(folder))
        return false;
    // Thrust right all the way; the gun fires on each press, every 6 flips.
    const std::string script = std::string(folder) + "/fly.input";
    if (FILE* f = std::fopen(script.c_str(), "w")) {
        std::fprintf(f, "1 key RIGHT down\n");
        for (int flip = 2; flip < 200000; flip += 6)
            std::fprintf(f, "%d key SPACE down\n%d key SPACE up\n", flip, flip + 3);
        std::fclose(f);
    } else {
        return false;
    }
    char err[512];
    if (!Input_script_load(script.c_str(), err, sizeof err))
        return false;
    options.no_intro = true;
    options.headless = true;
    options.mute = true;
    Data_dir_set(BRINEFALL_DATA);
    if (!Save_dir_set(folder))
        return false;
    HOST_CONFIG config;
    config.headless = true;
    config.mute = true;
    if (!Host_init(config))
        return false;
    Game_init();
    Bitmap_load(&work_bitmap, "bg3.BMP");
    Palette_set(work_bitmap.palette);
    Palette_get(play_palette);
    Picture_create(&play_picture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    Picture_load(&play_picture, &work_bitmap, 0, 0, 1);
    Bitmap_unload(&work_bitmap);
    New_game_reset();
    current_level = LEVEL;
    current_scenery = Level_record(LEVEL).scenery;
    game_state = GAME_STATE_LEVEL_INTRO;
    for (int i = 0; i < 1000 && game_state != GAME_STATE_PLAY; ++i)
        Game_main();
    ready = game_state == GAME_STATE_PLAY ? 1 : 0;
    return ready == 1;
}

// Each frame timed on its own (see BM_PlayFrame), every repetition from the
// level's start; the craft keeps its lives and a wave that ends starts again,
// so the whole run is play of level 10 with the game's own deaths and
// returns in it. "live" is the mean count of live records per frame.
void BM_GameFrame(benchmark::State& state)
{
    if (!Game_ready()) {
        state.SkipWithError("the forged data could not be loaded");
        return;
    }
    // Every repetition from the level's start, the craft back in the middle.
    current_level = LEVEL;
    current_scenery = Level_record(LEVEL).scenery;
    Process_level_start();
    game_state = GAME_STATE_PLAY;
    craft.state = CRAFT_FLYING;
    craft.x = 290;
    craft.y = 200;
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
            current_level = LEVEL;
            current_scenery = Level_record(LEVEL).scenery;
            Process_level_start();
            game_state = GAME_STATE_PLAY;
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
