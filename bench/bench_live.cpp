// Cost as work grows: frames of the forged game over the busiest scenery
// with a given number of live records on screen, and the smart bomb going
// off over a screen full of enemies.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <span>

#include "combat/collisions.h"
#include "combat/effects.h"
#include "entities/hunters.h"
#include "entities/pools.h"
#include "frame/craft.h"
#include "frame/frame.h"
#include "frame_times.h"
#include "game_data.h"
#include "platform/input.h"
#include "shell/globals.h"
#include "shell/sprites.h"

namespace {

// One kind of record to make live: a pool whose records are set alive where
// they stand, or a spawner of the game (effects, which take their own ring).
struct LIVE_KIND {
    std::span<BOB> pool;
    void (*spawn)(int x, int y);
};

void Spawn_bubble(int x, int y) { Bubble_start(x, y, 10, 20, 0, -2); }
void Spawn_explosion(int x, int y) { Explosion_start(x, y, 44, 34, 0); }
void Spawn_ink(int x, int y) { Ink_start(x, y); }

const LIVE_KIND live_kinds[] = {
    {mines, nullptr},        {sub_pods, nullptr},      {jellyfish, nullptr},  {baby_puffers, nullptr},
    {puffers, nullptr},      {anglerfish, nullptr},    {depth_charges, nullptr}, {mini_subs, nullptr},
    {walkers, nullptr},      {scuba_divers, nullptr},  {divers, nullptr},     {small_divers, nullptr},
    {squids, nullptr},       {attack_subs, nullptr},   {whales, nullptr},     {enemy_bullets, nullptr},
    {explosions, Spawn_explosion}, {bubbles, Spawn_bubble}, {ink_clouds, Spawn_ink},
};

// Every record of the pools a frame moves and draws set free, then n made
// live, one kind after another in turn, spread over the screen.
void Make_live(int n)
{
    for (const LIVE_KIND& k : live_kinds)
        for (BOB& b : k.pool)
            b.state = 0;
    for (BOB& b : laser_shots)
        b.state = 0;
    int taken[std::size(live_kinds)] = {};
    for (int made = 0; made < n;) {
        const int before = made;
        for (size_t k = 0; k < std::size(live_kinds) && made < n; ++k) {
            const LIVE_KIND& kind = live_kinds[k];
            if (taken[k] >= static_cast<int>(kind.pool.size()))
                continue;
            const int x = (made * 97) % 600, y = 70 + (made * 41) % 380;
            if (kind.spawn) {
                kind.spawn(x, y);
            } else {
                BOB& b = kind.pool[static_cast<size_t>(taken[k])];
                b.state = 1;
                b.x = x;
                b.y = y;
            }
            ++taken[k];
            ++made;
        }
        if (made == before)
            break;  // every pool full
    }
}

// Each frame from the same n live records, timed alone; "live" is the count
// at the frame's start.
void BM_FrameOfLiveRecords(benchmark::State& state)
{
    if (!Game_level_or_skip(state))
        return;
    FRAME_TIMES times;
    times.Reserve(state.max_iterations);
    for (auto _ : state) {
        state.PauseTiming();
        Make_live(static_cast<int>(state.range(0)));
        times.live += Live_records();
        Game_back_in_play();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        Game_main();
        times.us.push_back(Micros_since(t0));
    }
    times.Report(state);
}
BENCHMARK(BM_FrameOfLiveRecords)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond)->Iterations(1000);

// The smart bomb over every enemy record live on screen, and the frame that
// draws their debris, over the same scenery.
void BM_SmartBombOverTheScenery(benchmark::State& state)
{
    if (!Game_level_or_skip(state))
        return;
    FRAME_TIMES times;
    times.Reserve(state.max_iterations);
    int enemies = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Make_live(0);
        enemies = 0;
        for (const LIVE_KIND& k : live_kinds)
            if (!k.spawn && k.pool.data() != enemy_bullets)
                for (BOB& b : k.pool) {
                    b.state = 1;
                    b.x = (enemies * 37) % 600;
                    b.y = 60 + (enemies * 23) % 380;
                    ++enemies;
                }
        smart_bombs = 3;
        Game_back_in_play();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        Smart_bomb_blast();
        Game_main();
        times.us.push_back(Micros_since(t0));
    }
    times.Report(state);
    state.counters["enemies"] = enemies;
}
BENCHMARK(BM_SmartBombOverTheScenery)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
