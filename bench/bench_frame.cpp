// One frame of play of a busy level (every pool that level 10 fills live,
// plus shots, bubbles, explosions and ink), simulated and drawn headless:
// the background copy, the craft, every update and the 27 drawing steps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <span>
#include <vector>

#include "entities/pools.h"
#include "frame_times.h"
#include "frame/craft.h"
#include "frame/frame.h"
#include "frame/lit.h"
#include "frame/subsystems.h"
#include "world/world_scroll.h"
#include "platform/bitmap.h"
#include "platform/bob.h"
#include "platform/display.h"
#include "platform/input.h"
#include "shell/globals.h"
#include "shell/random.h"
#include "shell/sprites.h"

namespace {

// Record 0 with frames of a solid disc-like pattern, copied into the pool.
void Make_pool(std::span<BOB> pool, int width, int height, int frames, int live)
{
    BOB& first = pool[0];
    BOB_create(&first, 0, 0, width, height, frames, BOB_ATTR_MULTI, BOB_MEMORY_SYSTEM);
    for (int f = 0; f < frames; ++f) {
        SURFACE* s = first.frames[f];
        if (!s)
            continue;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                s->pixels[y * s->pitch + x] = ((x + y + f) % 7 == 0) ? 0 : static_cast<uint8_t>(20 + (x ^ y) % 100);
    }
    for (size_t i = 1; i < pool.size(); ++i)
        pool[i] = first;
    for (size_t i = 0; i < pool.size(); ++i) {
        BOB& b = pool[i];
        b.state = static_cast<int>(i) < live ? 1 : 0;
        b.x = static_cast<int32_t>((i * 137) % 900) - 130;
        b.y = static_cast<int32_t>(30 + (i * 53) % 400);
        b.timer_a = width;
        b.timer_b = height;
    }
}

void Make_one(BOB* b, int x, int y, int width, int height, int frames)
{
    Make_pool(std::span<BOB>(b, 1), width, height, frames, 1);
    b->x = x;
    b->y = y;
}

void Busy_level()
{
    Display_init(640, 480, 8);
    for (int i = 0; i < 256; ++i)
        game_palette[i] = PALETTE_ENTRY{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                                        static_cast<uint8_t>((i * 7) & 255), 4};
    Light_table_build();
    Picture_create(&play_picture, 0, 0, 640, 480);
    Make_pool(mines, 42, 44, 6, 0);
    Make_pool(depth_charges, 53, 29, 1, 0);
    Make_pool(anglerfish, 70, 40, 2, 0);
    Make_pool(walkers, 63, 56, 16, 0);
    Make_pool(squids, 95, 62, 8, 0);
    Make_pool(attack_subs, 81, 35, 2, 0);
    Make_pool(sub_pods, 33, 30, 8, 0);
    Make_pool(puffers, 76, 76, 6, 0);
    Make_pool(whales, 114, 40, 12, 0);
    Make_pool(jellyfish, 52, 31, 4, 0);
    Make_pool(small_divers, 29, 40, 10, 10);
    Make_pool(mini_subs, 24, 15, 18, 10);
    Make_pool(baby_puffers, 18, 16, 2, 10);
    Make_pool(enemy_bullets, 7, 7, 3, 20);
    Make_pool(enemy_lasers, 48, 18, 3, 4);
    Make_pool(laser_shots, 120, 10, 6, 4);
    Make_pool(bombs, 8, 18, 5, 3);
    Make_pool(explosions, 44, 34, 12, 20);
    Make_pool(bubbles, 19, 33, 4, 100);
    for (int i = 0; i < BUBBLES; ++i) {
        bubble_draw_width[i] = i < 100 ? 10 : 0;
        bubble_draw_height[i] = i < 100 ? 20 : 0;
    }
    Make_pool(ink_clouds, 22, 25, 6, 0);
    for (int i = 0; i < 20; ++i) {  // ink clouds are drawn lit: keep them on screen
        ink_clouds[i].state = 1;
        ink_clouds[i].x = 100 + 20 * i;
        ink_clouds[i].y = 300;
    }
    Make_pool(radar_blips, 16, 16, 3, 10);
    Make_one(&craft, 250, 200, 73, 45, 6);
    Make_one(&thrust_flame, 190, 205, 80, 24, 9);
    Make_one(&super_flame, 190, 205, 80, 24, 9);
    Make_one(&gate, 400, 150, 91, 81, 12);
    Make_one(&gate_light, 410, 152, 72, 77, 4);
    Make_one(&teleport_pod, 250, 430, 88, 40, 3);
    Make_one(&teleport_beam, 238, 25, 113, 450, 3);
    Make_one(&hud_tray, 0, 0, 640, 60, 1);
    Make_one(&hud_weapon, 480, 5, 40, 30, 4);
    Make_one(&powerup_orb, 300, 300, 85, 75, 7);
    teleport_pod.state = 0;
    teleport_beam.state = 0;
    super_flame.state = 0;
    craft.state = CRAFT_FLYING;
    facing = FACING_RIGHT;
    game_state = GAME_STATE_PLAY;
    intro_frames = 61;
    static const int32_t defaults[21] = {200, 208, 44, 45, 57, 36, 50, 35, 22, 23, 0,
                                         0,   7,   6,  0,  1,  2,  3,  4,  5,  0};
    std::memcpy(controls, defaults, sizeof defaults);
    Random_seed(42);
    // Level 10 as the level start fills it: 20 mines, 20 depth charges, 2
    // anglerfish, 10 walkers, 3 squids, 5 attack subs, 4 sub pods, 3 puffers,
    // 3 whales and 10 jellyfish, spread over the whole world.
    Level_table_init();
    current_level = 10;
    current_scenery = Level_record(10).scenery;
    Process_level_start();
}

// The craft thrusts right through level 10 without firing, so the level's
// enemies stay alive and the world streams past; when something hits the
// craft it flies on at once (its explosion and bubbles stay in the frames
// that follow), and a level that ends anyway starts again. Each frame is timed
// on its own over a fixed run of frames, so the median and the 99th
// percentile are those of single frames of play; "live" is the mean count of
// live records per frame, "hits" the times the craft was hit.
void BM_PlayFrame(benchmark::State& state)
{
    Busy_level();
    std::memset(key_state, 0, sizeof key_state);
    key_state[DIK_RIGHT] = 0x80;  // thrusting: the world streams past
    FRAME_TIMES times;
    times.Reserve(state.max_iterations);
    int hits = 0, restarts = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        Back_lock();
        Picture_draw(&play_picture, back_pixels, back_pitch, 0);
        Back_unlock();
        Play_frame();
        benchmark::DoNotOptimize(back_surface->pixels[1000]);
        times.us.push_back(Micros_since(t0));
        state.PauseTiming();
        times.live += Live_records();
        if (craft.state != CRAFT_FLYING) {
            craft.state = CRAFT_FLYING;
            lives = 3;
            ++hits;
        }
        if (game_state != GAME_STATE_PLAY) {
            game_state = GAME_STATE_PLAY;
            Process_level_start();
            ++restarts;
        }
        state.ResumeTiming();
    }
    times.Report(state);
    state.counters["hits"] = hits;
    state.counters["restarts"] = restarts;
}
// 3,000 frames: 100 seconds of play at 30 frames a second.
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(3)->ReportAggregatesOnly(true);

// The busiest frame: every record of the fourteen enemy pools live on screen
// when the screen-clearing bomb goes off, then the frame of play that moves
// and draws all their debris (bursts, explosions, bubbles).
void BM_SmartBombOverAFullScreen(benchmark::State& state)
{
    Busy_level();
    std::memset(key_state, 0, sizeof key_state);
    std::span<BOB> enemies[] = {baby_puffers, walkers, scuba_divers, divers, mini_subs, sub_pods, mines,
                                whales, jellyfish, puffers, squids, attack_subs, depth_charges, anglerfish};
    Make_pool(scuba_divers, 70, 21, 10, 0);
    Make_pool(divers, 38, 44, 2, 0);
    int killed = 0;
    FRAME_TIMES times;
    times.Reserve(state.max_iterations);
    for (auto _ : state) {
        state.PauseTiming();
        int n = 0;
        for (std::span<BOB> pool : enemies)
            for (BOB& b : pool) {
                b.state = 1;
                b.x = (n * 37) % 600;
                b.y = 60 + (n * 23) % 380;
                ++n;
            }
        smart_bombs = 3;
        craft.state = CRAFT_FLYING;
        game_state = GAME_STATE_PLAY;
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        Back_lock();
        Picture_draw(&play_picture, back_pixels, back_pitch, 0);
        Back_unlock();
        Smart_bomb_blast();
        Play_frame();
        benchmark::DoNotOptimize(back_surface->pixels[1000]);
        times.us.push_back(Micros_since(t0));
        state.PauseTiming();
        times.live += Live_records();
        state.ResumeTiming();
        killed = n;
    }
    times.Report(state);
    state.counters["enemies"] = killed;
}
BENCHMARK(BM_SmartBombOverAFullScreen)->Unit(benchmark::kMicrosecond)->Iterations(1000)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_LightTableBuild(benchmark::State& state)
{
    for (int i = 0; i < 256; ++i)
        game_palette[i] = PALETTE_ENTRY{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                                        static_cast<uint8_t>((i * 7) & 255), 4};
    for (auto _ : state) {
        Light_table_build();
        benchmark::DoNotOptimize(light_table[100][80]);
    }
}
BENCHMARK(BM_LightTableBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
