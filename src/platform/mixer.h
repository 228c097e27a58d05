// Our own software mixer: up to 64 voices of 8-bit unsigned mono samples,
// each at its own playback frequency and volume, summed into mono 16-bit
// output at the device rate.
//
// Threads: the game thread calls every routine here but Mixer_render; the
// audio thread calls Mixer_render through Mixer_callback. When the mixer was
// started for a device, each game-thread change is made under the device lock
// (Host_audio_lock), so the callback never sees a half-changed voice; the
// callback itself never allocates, locks or waits. Started offline (no
// device), the caller renders on its own thread with Mixer_render.
#pragma once

#include <cstdint>

constexpr int MIXER_VOICES = 64;
constexpr int32_t MIXER_BASE_RATE = 11025;        // a new buffer's frequency
constexpr int32_t MIXER_MIN_FREQUENCY = 100;      // Hz; 0 means the base rate
constexpr int32_t MIXER_MAX_FREQUENCY = 200000;
constexpr int32_t MIXER_MIN_ATTENUATION = -10000;  // hundredths of a decibel
constexpr int32_t MIXER_MAX_SAMPLES = 64 * 1024 * 1024;

// Sample memory, shared by a buffer and its duplicates; freed with the last.
struct MIXER_SAMPLES {
    uint8_t* bytes;
    int32_t length;
    int32_t users;
};

// One voice. Fields are written by the game thread (under the lock when a
// device runs) and read by the callback; the callback itself writes only
// position and playing.
struct SOUND_BUFFER {
    MIXER_SAMPLES* samples;  // null while the voice is free
    int32_t playing;         // 1 from Mixer_play until the end or Mixer_stop
    int32_t looping;
    uint64_t position;       // in samples, 32 bits of fraction
    uint64_t step;           // position advance per output frame
    float gain;              // linear, from the attenuation
    int32_t frequency;       // Hz
    int32_t attenuation;     // hundredths of a decibel, -10000 .. 0
};

// Start the mixer at `rate` output frames per second with every voice free.
// with_device: 1 when a device callback will call Mixer_render (changes are
// then made under the device lock), 0 for offline rendering.
int Mixer_start(int rate, int with_device);
// Free every voice and stop; the device must already be closed.
void Mixer_stop_all_voices();
void Mixer_end();
int Mixer_rate();

// A stopped voice over a copy of `length` bytes at MIXER_BASE_RATE and full
// volume, or null (no free voice, no memory, empty, mixer not started).
SOUND_BUFFER* Mixer_create(const uint8_t* bytes, int32_t length);
// A stopped voice sharing `source`'s samples, with its frequency and volume.
SOUND_BUFFER* Mixer_duplicate(SOUND_BUFFER* source);
// Stop the voice and free it (and the samples with their last user).
void Mixer_release(SOUND_BUFFER* buffer);

int Mixer_play(SOUND_BUFFER* buffer, int looping);
int Mixer_stop(SOUND_BUFFER* buffer);
int Mixer_set_position(SOUND_BUFFER* buffer, int32_t sample);
int Mixer_status(SOUND_BUFFER* buffer);
// Attenuation in hundredths of a decibel, MIXER_MIN_ATTENUATION .. 0; other
// values are refused with 0.
int Mixer_set_attenuation(SOUND_BUFFER* buffer, int32_t attenuation);
// Frequency in Hz, MIXER_MIN_FREQUENCY .. MIXER_MAX_FREQUENCY, or 0 for the
// base rate; other values are refused with 0.
int Mixer_set_frequency(SOUND_BUFFER* buffer, int32_t frequency);

// Mix `frames` output samples of every playing voice into `out`, advancing
// the voices. Silence when the mixer has not started.
void Mixer_render(int16_t* out, int frames);
// The device callback (user data unused).
void Mixer_callback(void* user, int16_t* out, int frames);
