// Spoken lines from espeak-ng when it is installed (an optional build
// dependency). The forge runs it with fixed arguments only, never through a
// shell; without it, or with BRINEFALL_FORGE_NO_ESPEAK set, the formant
// voice stands in. Either way the result is the same on every run.
#pragma once

#include "audio/synth.h"

struct ESPEAK_LINE {
    const char* text;
    const char* voice;  // espeak-ng voice and variant, "en-us+f3"
    int pitch;          // 0 .. 99
    int speed;          // words per minute
};

// 1 when espeak-ng can be run (and is not switched off).
int Espeak_available();
// The line at `rate`, or an empty buffer when espeak-ng is not there.
synth::Buf Espeak_say(const ESPEAK_LINE& line, int rate);
