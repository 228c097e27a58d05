// The forge's WAV writer and reader: RIFF WAVE, PCM, mono.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/synth.h"

// Floats in -1 .. 1 to unsigned 8-bit samples (128 is silence), with
// triangular dither whose error is fed back through a
// second-order filter, moving the quantising noise away from the middle
// of the band where it would be heard most. The dither fades out where the
// sound is silent, so that silence stays exactly 128. `rate` sets how far
// the noise is pushed (the lower the rate, the gentler).
std::vector<uint8_t> Wav_dither8(const synth::Buf& b, int rate, synth::Rng& rng);
// Writes 8-bit unsigned mono PCM. The format chunk is the 18-byte form (with
// an empty extension size) so that a reader that takes 18 bytes finds them.
int Wav_write8(const std::string& path, int rate, const std::vector<uint8_t>& samples);
// Writes 16-bit signed mono PCM (the previews).
int Wav_write16(const std::string& path, int rate, const synth::Buf& b);
