// The forge's own deterministic generator. The game's generator is never used
// here: art must come out the same on every run whatever the game does.
#pragma once

#include <cstdint>

struct Forge_rng {
    uint64_t state;

    explicit Forge_rng(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

    // splitmix64: fast, well mixed, and the same on every platform.
    uint64_t next()
    {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1 (n > 0).
    int below(int n) { return n > 0 ? int(next() % uint64_t(n)) : 0; }
    // lo .. hi inclusive.
    int range(int lo, int hi) { return lo + below(hi - lo + 1); }
    // [0, 1).
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    // [lo, hi).
    double uniform(double lo, double hi) { return lo + (hi - lo) * unit(); }
};

// A seed derived from a name, so each sheet draws from its own stream and
// adding a sheet never changes the others (FNV-1a).
inline uint64_t Forge_seed(const char* name)
{
    uint64_t h = 1469598103934665603ull;
    for (const char* p = name; *p; ++p) {
        h ^= uint8_t(*p);
        h *= 1099511628211ull;
    }
    return h;
}
