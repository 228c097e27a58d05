// A small formant voice: a glottal pulse source with breath noise, shaped
// by four resonators that glide between the targets of a phoneme string.
#pragma once

#include <string>

#include "audio/synth.h"

namespace voice {

// One spoken sound: a phoneme symbol (see voice.cpp), its length in seconds
// and the pitch in Hz at its start (the pitch glides to the next one's).
struct Segment {
    const char* phoneme;
    double seconds;
    double pitch;
};

struct Voice_style {
    double breath = 0.06;   // aspiration mixed into voiced sounds
    double vibrato = 0.0;   // depth as a fraction of the pitch
    double vibrato_hz = 5.5;
    double jitter = 0.01;   // random pitch wobble
    double formant_shift = 1.0;  // 1 adult, > 1 smaller (higher formants)
    double growl = 0.0;     // rough subharmonic
};

synth::Buf Speak(const std::vector<Segment>& segments, int rate, synth::Rng& rng, const Voice_style& style);

}  // namespace voice

namespace fx {
synth::Buf Voice_help(int rate, synth::Rng& rng);
synth::Buf Voice_cant_see(int rate, synth::Rng& rng);
synth::Buf Voice_ready(int rate, synth::Rng& rng);
synth::Buf Voice_diver_death(int rate, synth::Rng& rng);
synth::Buf Voice_scream(int rate, synth::Rng& rng);
}  // namespace fx
