// The spoken lines and cries of the game: espeak-ng's speech, shaped for
// each speaker (pitch and speed, a band for the speaker and the room, a
// presence lift, an even level across the syllables).
#pragma once

#include "audio/synth.h"

namespace fx {
synth::Buf Voice_help(int rate, synth::Rng& rng);
synth::Buf Voice_cant_see(int rate, synth::Rng& rng);
synth::Buf Voice_ready(int rate, synth::Rng& rng);
synth::Buf Voice_diver_death(int rate, synth::Rng& rng);
synth::Buf Voice_scream(int rate, synth::Rng& rng);
}  // namespace fx
