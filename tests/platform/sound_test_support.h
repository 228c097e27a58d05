// Helpers of the sound, mixer and WAV tests: offline rendering and fixtures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/mixer.h"
#include "platform/sound.h"

inline std::string Wav_fixture_dir() { return std::string(BRINEFALL_FIXTURES) + "/wav"; }

inline std::vector<int16_t> Render_frames(int frames)
{
    std::vector<int16_t> out(static_cast<size_t>(frames));
    Mixer_render(out.data(), frames);
    return out;
}

// Output frames rendered, one at a time, until the sound stops playing.
inline int Frames_until_stopped(int id, int limit)
{
    int frames = 0;
    int16_t sample;
    while (Sound_status(id) > 0 && frames < limit) {
        Mixer_render(&sample, 1);
        frames++;
    }
    return frames;
}

// The gain of `out` relative to `reference` (least squares).
inline double Gain_against(const std::vector<int16_t>& out, const std::vector<int16_t>& reference,
                           size_t from, size_t to)
{
    double cross = 0, power = 0;
    for (size_t i = from; i < to; i++) {
        cross += static_cast<double>(out[i]) * reference[i];
        power += static_cast<double>(reference[i]) * reference[i];
    }
    return power > 0 ? cross / power : 0;
}
