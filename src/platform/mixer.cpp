// The software mixer: fixed voices, linear interpolation, soft clipping.
#include "platform/mixer.h"

#include <cmath>
#include <cstring>
#include <new>

#include "platform/host/host.h"

static SOUND_BUFFER mixer_voices[MIXER_VOICES];
static int mixer_rate = 0;         // 0 while the mixer is not started
static int mixer_with_device = 0;  // changes go under the device lock

// Output frames mixed per pass; the accumulator is static so that the
// callback never allocates.
constexpr int MIXER_CHUNK = 256;
static float mixer_accumulator[MIXER_CHUNK];

// Above the knee the sum bends smoothly towards full scale instead of being
// cut off (or wrapping round to the other sign).
constexpr float MIXER_KNEE = 24576.0f;
constexpr float MIXER_FULL_SCALE = 32767.0f;

namespace {
// Holds the device lock for one change when a device callback may run.
struct Mixer_guard {
    Mixer_guard()
    {
        if (mixer_with_device) Host_audio_lock();
    }
    ~Mixer_guard()
    {
        if (mixer_with_device) Host_audio_unlock();
    }
    Mixer_guard(const Mixer_guard&) = delete;
    Mixer_guard& operator=(const Mixer_guard&) = delete;
};
}  // namespace

static bool Mixer_voice_valid(const SOUND_BUFFER* buffer)
{
    return buffer != nullptr && buffer >= mixer_voices && buffer < mixer_voices + MIXER_VOICES &&
           buffer->samples != nullptr;
}

static uint64_t Mixer_step(int32_t frequency)
{
    if (mixer_rate <= 0) return 0;
    return (static_cast<uint64_t>(frequency) << 32) / static_cast<uint64_t>(mixer_rate);
}

int Mixer_start(int rate, int with_device)
{
    if (rate <= 0) return 0;
    Mixer_stop_all_voices();
    // The device may already be calling back: set the rate under its lock.
    mixer_with_device = with_device ? 1 : 0;
    Mixer_guard guard;
    mixer_rate = rate;
    return 1;
}

void Mixer_stop_all_voices()
{
    for (SOUND_BUFFER& voice : mixer_voices)
        if (voice.samples != nullptr) Mixer_release(&voice);
}

void Mixer_end()
{
    Mixer_stop_all_voices();
    {
        Mixer_guard guard;
        mixer_rate = 0;
    }
    mixer_with_device = 0;
}

int Mixer_rate() { return mixer_rate; }

static SOUND_BUFFER* Mixer_free_voice()
{
    for (SOUND_BUFFER& voice : mixer_voices)
        if (voice.samples == nullptr) return &voice;
    return nullptr;
}

// Takes a free voice over `samples` (whose user count the caller raised).
static void Mixer_take_voice(SOUND_BUFFER* voice, MIXER_SAMPLES* samples, int32_t frequency,
                             int32_t attenuation, float gain)
{
    Mixer_guard guard;
    voice->playing = 0;
    voice->looping = 0;
    voice->position = 0;
    voice->frequency = frequency;
    voice->step = Mixer_step(frequency);
    voice->attenuation = attenuation;
    voice->gain = gain;
    voice->samples = samples;
}

SOUND_BUFFER* Mixer_create(const uint8_t* bytes, int32_t length)
{
    if (mixer_rate <= 0 || bytes == nullptr || length <= 0 || length > MIXER_MAX_SAMPLES)
        return nullptr;
    SOUND_BUFFER* voice = Mixer_free_voice();
    if (voice == nullptr) return nullptr;
    auto* samples = new (std::nothrow) MIXER_SAMPLES{};
    if (samples == nullptr) return nullptr;
    samples->bytes = new (std::nothrow) uint8_t[static_cast<size_t>(length)];
    if (samples->bytes == nullptr) {
        delete samples;
        return nullptr;
    }
    std::memcpy(samples->bytes, bytes, static_cast<size_t>(length));
    samples->length = length;
    samples->users = 1;
    Mixer_take_voice(voice, samples, MIXER_BASE_RATE, 0, 1.0f);
    return voice;
}

SOUND_BUFFER* Mixer_duplicate(SOUND_BUFFER* source)
{
    if (!Mixer_voice_valid(source)) return nullptr;
    SOUND_BUFFER* voice = Mixer_free_voice();
    if (voice == nullptr) return nullptr;
    source->samples->users++;
    Mixer_take_voice(voice, source->samples, source->frequency, source->attenuation,
                     source->gain);
    return voice;
}

void Mixer_release(SOUND_BUFFER* buffer)
{
    if (!Mixer_voice_valid(buffer)) return;
    MIXER_SAMPLES* samples = buffer->samples;
    {
        Mixer_guard guard;
        buffer->playing = 0;
        buffer->samples = nullptr;
    }
    // No voice refers to the samples any more once the count reaches 0, and
    // the callback cannot be inside this voice after the guard above.
    if (--samples->users == 0) {
        delete[] samples->bytes;
        delete samples;
    }
}

int Mixer_play(SOUND_BUFFER* buffer, int looping)
{
    if (!Mixer_voice_valid(buffer)) return 0;
    Mixer_guard guard;
    buffer->looping = looping ? 1 : 0;
    buffer->playing = 1;
    return 1;
}

int Mixer_stop(SOUND_BUFFER* buffer)
{
    if (!Mixer_voice_valid(buffer)) return 0;
    Mixer_guard guard;
    buffer->playing = 0;
    return 1;
}

int Mixer_set_position(SOUND_BUFFER* buffer, int32_t sample)
{
    if (!Mixer_voice_valid(buffer) || sample < 0 || sample >= buffer->samples->length) return 0;
    Mixer_guard guard;
    buffer->position = static_cast<uint64_t>(sample) << 32;
    return 1;
}

int Mixer_status(SOUND_BUFFER* buffer)
{
    if (!Mixer_voice_valid(buffer)) return 0;
    Mixer_guard guard;
    if (!buffer->playing) return 0;
    return 1 + (buffer->looping ? 4 : 0);
}

int Mixer_set_attenuation(SOUND_BUFFER* buffer, int32_t attenuation)
{
    if (!Mixer_voice_valid(buffer) || attenuation > 0 || attenuation < MIXER_MIN_ATTENUATION)
        return 0;
    // Hundredths of a decibel: gain = 10 ^ (dB / 20) = 10 ^ (attenuation / 2000).
    const float gain = static_cast<float>(std::pow(10.0, attenuation / 2000.0));
    Mixer_guard guard;
    buffer->attenuation = attenuation;
    buffer->gain = gain;
    return 1;
}

int Mixer_set_frequency(SOUND_BUFFER* buffer, int32_t frequency)
{
    if (!Mixer_voice_valid(buffer)) return 0;
    if (frequency == 0) frequency = MIXER_BASE_RATE;
    if (frequency < MIXER_MIN_FREQUENCY || frequency > MIXER_MAX_FREQUENCY) return 0;
    const uint64_t step = Mixer_step(frequency);
    Mixer_guard guard;
    buffer->frequency = frequency;
    buffer->step = step;
    return 1;
}

// Adds `frames` interpolated samples of one playing voice to the accumulator.
static void Mixer_add_voice(SOUND_BUFFER* voice, float* acc, int frames)
{
    const uint8_t* bytes = voice->samples->bytes;
    const uint64_t length = static_cast<uint64_t>(voice->samples->length);
    const uint64_t end = length << 32;
    // 8-bit unsigned samples centred on 128, scaled to the 16-bit range.
    const float scale = voice->gain * 256.0f;
    constexpr float FRACTION = 1.0f / 4294967296.0f;
    uint64_t position = voice->position;
    const uint64_t step = voice->step;
    for (int i = 0; i < frames; i++) {
        if (position >= end) {
            if (!voice->looping) {
                voice->playing = 0;
                position = 0;
                break;
            }
            position %= end;
        }
        const uint64_t index = position >> 32;
        const float a = static_cast<float>(bytes[index]) - 128.0f;
        float b;
        if (index + 1 < length)
            b = static_cast<float>(bytes[index + 1]) - 128.0f;
        else
            b = voice->looping ? static_cast<float>(bytes[0]) - 128.0f : a;
        const float t = static_cast<float>(position & 0xffffffffu) * FRACTION;
        acc[i] += (a + (b - a) * t) * scale;
        position += step;
    }
    voice->position = position;
}

static int16_t Mixer_soft_clip(float x)
{
    const float magnitude = std::fabs(x);
    float y = magnitude;
    if (magnitude > MIXER_KNEE) {
        // Slope 1 at the knee, approaching full scale without reaching it.
        const float room = MIXER_FULL_SCALE - MIXER_KNEE;
        const float u = (magnitude - MIXER_KNEE) / room;
        y = MIXER_KNEE + room * u / (1.0f + u);
    }
    const long rounded = std::lround(y);
    const long clipped = rounded > 32767 ? 32767 : rounded;
    return static_cast<int16_t>(x < 0 ? -clipped : clipped);
}

void Mixer_render(int16_t* out, int frames)
{
    if (out == nullptr || frames <= 0) return;
    if (mixer_rate <= 0) {
        std::memset(out, 0, static_cast<size_t>(frames) * sizeof(int16_t));
        return;
    }
    while (frames > 0) {
        const int count = frames < MIXER_CHUNK ? frames : MIXER_CHUNK;
        std::memset(mixer_accumulator, 0, sizeof(mixer_accumulator));
        for (SOUND_BUFFER& voice : mixer_voices)
            if (voice.samples != nullptr && voice.playing)
                Mixer_add_voice(&voice, mixer_accumulator, count);
        for (int i = 0; i < count; i++) out[i] = Mixer_soft_clip(mixer_accumulator[i]);
        out += count;
        frames -= count;
    }
}

void Mixer_callback(void* user, int16_t* out, int frames) { Mixer_render(out, frames); }
