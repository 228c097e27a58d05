// Spoken lines from espeak-ng, a required tool of the build (its path is
// fixed when the build is configured). The forge runs it with fixed
// arguments only, never through a shell and with an empty environment, so
// that a line comes out the same on every run and every machine.
#pragma once

#include "audio/synth.h"

struct ESPEAK_LINE {
    const char* text;
    const char* voice;  // espeak-ng voice and variant, "en-us+f3"
    int pitch;          // 0 .. 99
    int speed;          // words per minute
};

// The line at `rate`, band-limited for it; empty, with the reason on
// stderr, when espeak-ng fails.
synth::Buf Espeak_say(const ESPEAK_LINE& line, int rate);
