// Shared by the frame benchmarks: live records over every pool a frame moves
// and draws, and per-frame times with their percentiles.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <span>
#include <vector>

#include "entities/pools.h"

// Live records over every pool the frame moves and draws: the measure that
// the frame measured is still a busy one, not a level that has emptied out.
inline int Live_records()
{
    std::span<BOB> pools[] = {laser_shots, whales, small_divers, enemy_lasers, anglerfish, depth_charges,
                              attack_subs, mini_subs, walkers, sub_pods, mines, scuba_divers, divers,
                              enemy_bullets, baby_puffers, puffers, squids, bombs, jellyfish, ink_clouds,
                              explosions, bubbles};
    int n = 0;
    for (std::span<BOB> pool : pools)
        for (const BOB& b : pool)
            n += b.state != 0;
    return n;
}

// Per-frame times in microseconds, timed one by one, so that the 99th
// percentile is that of single frames (Google Benchmark's own statistics
// are over the means of whole repetitions).
struct FRAME_TIMES {
    std::vector<double> us;
    long long live = 0;
    void Reserve(benchmark::IterationCount n) { us.reserve(static_cast<size_t>(n)); }
    void Report(benchmark::State& state)
    {
        if (us.empty())
            return;
        std::sort(us.begin(), us.end());
        auto at = [&](double q) { return us[std::min(us.size() - 1, static_cast<size_t>(q * static_cast<double>(us.size())))]; };
        state.counters["p50_us"] = at(0.50);
        state.counters["p99_us"] = at(0.99);
        state.counters["max_us"] = us.back();
        state.counters["live"] = static_cast<double>(live) / static_cast<double>(us.size());
    }
};

inline double Micros_since(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
}
