// The forge's WAV writer and reader: RIFF WAVE, PCM, mono.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/synth.h"

// Floats in -1 .. 1 to unsigned 8-bit samples (128 is silence).
std::vector<uint8_t> Wav_quantize8(const synth::Buf& b);
// Writes 8-bit unsigned mono PCM. The format chunk is the 18-byte form (with
// an empty extension size) so that a reader that takes 18 bytes finds them.
int Wav_write8(const std::string& path, int rate, const std::vector<uint8_t>& samples);
// Writes 16-bit signed mono PCM (the previews).
int Wav_write16(const std::string& path, int rate, const synth::Buf& b);
