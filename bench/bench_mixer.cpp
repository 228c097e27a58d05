// The mixer's cost: one second of 16 looping voices at 44100 Hz, rendered in
// the device's blocks of 1024 frames.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/mixer.h"

static void BM_mix_one_second_16_voices(benchmark::State& state)
{
    constexpr int RATE = 44100;
    constexpr int BLOCK = 1024;
    Mixer_start(RATE, 0);
    std::vector<uint8_t> bytes(22050);
    for (size_t i = 0; i < bytes.size(); i++)
        bytes[i] = static_cast<uint8_t>(128 + 60 * std::sin(static_cast<double>(i) * 0.07));
    SOUND_BUFFER* voices[16];
    // Frequencies from 11025 to 44100 Hz and volumes from full to -22.5 dB.
    for (int v = 0; v < 16; v++) {
        voices[v] = Mixer_create(bytes.data(), static_cast<int32_t>(bytes.size()));
        Mixer_set_frequency(voices[v], 11025 + v * 2205);
        Mixer_set_attenuation(voices[v], -150 * v);
        Mixer_play(voices[v], 1);
    }
    int16_t out[BLOCK];
    for (auto _ : state) {
        for (int done = 0; done < RATE; done += BLOCK) {
            const int frames = RATE - done < BLOCK ? RATE - done : BLOCK;
            Mixer_render(out, frames);
        }
        benchmark::DoNotOptimize(out);
    }
    state.SetLabel("one second of output per iteration");
    for (SOUND_BUFFER* v : voices) Mixer_release(v);
    Mixer_end();
}
BENCHMARK(BM_mix_one_second_16_voices)->Unit(benchmark::kMillisecond);
