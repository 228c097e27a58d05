// The WAV reader: RIFF/WAVE files holding 8-bit unsigned mono PCM samples.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint16_t WAV_FORMAT_PCM = 1;
// The largest file the reader takes into memory.
constexpr size_t WAV_MAX_FILE_BYTES = 64u * 1024u * 1024u;

struct WAV_SOUND {
    uint16_t format_tag;
    uint16_t channels;
    uint32_t samples_per_sec;
    uint16_t block_align;
    uint16_t bits_per_sample;
    const uint8_t* data;  // points into the parsed bytes
    int32_t length;       // bytes of sample data present in the file
    int32_t cut_short;    // 1 when the data chunk says it holds more than that
};

// Walks the chunks of a whole file held in `bytes`: "fmt " (16 bytes or
// more) and "data" are read, every other chunk is skipped (odd sizes padded),
// and a chunk size is trusted only as far as the bytes reach (a data chunk
// that reaches past them gives the samples present, with cut_short set). Returns 1 for a
// PCM file of 8-bit mono samples with at least one sample, else 0 with a
// reason in *why (when why is not null). Never reads outside the bytes.
int Wav_parse(const uint8_t* bytes, size_t size, WAV_SOUND* out, const char** why);

// Reads a whole file into a new[] block of *size bytes; null when it cannot
// be opened or read, or is larger than WAV_MAX_FILE_BYTES.
uint8_t* Wav_read_file(const char* path, size_t* size);
