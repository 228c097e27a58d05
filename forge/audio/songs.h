// The four songs of the music rotation.
#pragma once

#include <string>

#include "audio/sequencer.h"
#include "audio/synth.h"

// The score of a song by its file name ("dsong.WAV"): its tracks and notes,
// unrendered; the tracks marked `melody` carry its themes. Empty for a
// name that is not a song.
seq::Song Song_score(const std::string& file);

namespace fx {
synth::Buf Song_title(int rate, synth::Rng& rng);    // "dsong.WAV"
synth::Buf Song_action(int rate, synth::Rng& rng);   // "asong.WAV"
synth::Buf Song_tension(int rate, synth::Rng& rng);  // "bsong.WAV"
synth::Buf Song_heroic(int rate, synth::Rng& rng);   // "csong.WAV"
}  // namespace fx
