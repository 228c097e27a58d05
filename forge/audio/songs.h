// The four songs of the music rotation.
#pragma once

#include "audio/synth.h"

namespace fx {
synth::Buf Song_title(int rate, synth::Rng& rng);    // "dsong.WAV"
synth::Buf Song_action(int rate, synth::Rng& rng);   // "asong.WAV"
synth::Buf Song_tension(int rate, synth::Rng& rng);  // "bsong.WAV"
synth::Buf Song_heroic(int rate, synth::Rng& rng);   // "csong.WAV"
}  // namespace fx
