// Helpers of the sound, mixer and WAV tests: offline rendering and fixtures.
#pragma once

#include <cstdint>
#include <initializer_list>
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

// The game's sound ids given voices of their own (a fixture tone each) over
// the offline mixer, so that a test can tell which sound an event played: a
// voice started and never rendered stays playing. Sound_stop_all() forgets
// what played before.
inline bool Give_voices(std::initializer_list<int32_t*> ids)
{
    if (!Sound_init_offline(11025)) return false;
    const std::string tone = Wav_fixture_dir() + "/tone11k.wav";
    for (int32_t* id : ids) {
        *id = Sound_load_wav(tone.c_str(), 0);
        if (*id < 0) return false;
    }
    return true;
}

inline bool Sound_playing(int id) { return id >= 0 && (Sound_status(id) & SOUND_STATUS_PLAYING) != 0; }
