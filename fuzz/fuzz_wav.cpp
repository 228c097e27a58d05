// The WAV reader on arbitrary bytes; what it accepts goes through the
// mixer as the game would play it: a voice over the samples at the file's
// rate, played once and rendered to its end (or a second of output).
#include <cstddef>
#include <cstdint>

#include "platform/mixer.h"
#include "platform/wav.h"

namespace {
int16_t out[1024];
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Mixer_start(22050, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WAV_SOUND wav;
    const char* why = nullptr;
    if (!Wav_parse(data, size, &wav, &why)) {
        if (why == nullptr)
            __builtin_trap();  // a refusal always says why
        return 0;
    }
    // What the reader accepted lies inside the input.
    if (wav.length <= 0 || wav.data < data || wav.data + wav.length > data + size)
        __builtin_trap();

    SOUND_BUFFER* voice = Mixer_create(wav.data, wav.length);
    if (voice == nullptr)
        return 0;
    Mixer_set_frequency(voice, static_cast<int32_t>(wav.samples_per_sec));
    Mixer_play(voice, 0);
    for (int i = 0; i < 22 && Mixer_status(voice); ++i)
        Mixer_render(out, 1024);
    Mixer_release(voice);
    return 0;
}
