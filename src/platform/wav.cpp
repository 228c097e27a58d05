// The WAV reader: a RIFF chunk walk over a file held whole in memory.
#include "platform/wav.h"

#include <cstdio>
#include <cstring>
#include <new>

// Builds a little-endian value byte by byte, so p needs no alignment; the caller must have checked
// that four bytes are there. The bytes 10 27 00 00 (hex) give 0x2710, or 10000.
static uint32_t Wav_u32(const uint8_t* p)
{
    // Each byte is widened before its shift: as a plain int, a p[3] of 0x80 or more would shift
    // into the sign bit.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

static uint16_t Wav_u16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// Stores the reason only when the caller asked for one, and returns 0 so that Wav_parse can refuse
// in a single statement.
static int Wav_refuse(const char** why, const char* reason)
{
    if (why != nullptr) *why = reason;
    return 0;
}

int Wav_parse(const uint8_t* bytes, size_t size, WAV_SOUND* out, const char** why)
{
    if (out == nullptr) return Wav_refuse(why, "no output record");
    *out = WAV_SOUND{};
    if (bytes == nullptr || size < 12) return Wav_refuse(why, "too short for a RIFF header");
    if (std::memcmp(bytes, "RIFF", 4) != 0) return Wav_refuse(why, "not a RIFF file");
    if (std::memcmp(bytes + 8, "WAVE", 4) != 0) return Wav_refuse(why, "not a WAVE file");

    // The RIFF chunk ends where its size says or where the file does,
    // whichever comes first.
    uint64_t riff_end = 8 + static_cast<uint64_t>(Wav_u32(bytes + 4));
    if (riff_end > size) riff_end = size;

    // The two chunks may come in either order, and only the first of each kind counts.
    bool have_fmt = false;
    bool have_data = false;
    uint64_t at = 12;
    // A chunk header needs 8 bytes, and this test also keeps present from going below zero.
    // Positions are 64-bit, so even a chunk size of 0xFFFFFFFF moves at past the end instead of
    // wrapping.
    while (at + 8 <= riff_end) {
        const uint8_t* header = bytes + at;
        const uint64_t chunk_size = Wav_u32(header + 4);
        const uint64_t body = at + 8;
        const uint64_t present = riff_end - body;  // bytes of the chunk in the file
        if (std::memcmp(header, "fmt ", 4) == 0 && !have_fmt) {
            if (chunk_size < 16) return Wav_refuse(why, "format chunk shorter than 16 bytes");
            if (present < 16) return Wav_refuse(why, "format chunk cut short");
            const uint8_t* f = bytes + body;
            out->format_tag = Wav_u16(f);
            out->channels = Wav_u16(f + 2);
            out->samples_per_sec = Wav_u32(f + 4);
            out->block_align = Wav_u16(f + 12);
            out->bits_per_sample = Wav_u16(f + 14);
            have_fmt = true;
        } else if (std::memcmp(header, "data", 4) == 0 && !have_data) {
            // A data chunk that claims 1000 bytes with 600 left gives length 600 and cut_short 1.
            const uint64_t length = chunk_size < present ? chunk_size : present;
            if (length > static_cast<uint64_t>(INT32_MAX)) return Wav_refuse(why, "data too long");
            out->data = bytes + body;
            out->length = static_cast<int32_t>(length);
            out->cut_short = chunk_size > present ? 1 : 0;
            have_data = true;
        }
        if (have_fmt && have_data) break;
        // Chunks are padded to an even size.
        at = body + chunk_size + (chunk_size & 1);
    }

    // A refusal from here on leaves the fields already read in *out, so only the return value
    // tells whether the record may be used.
    if (!have_fmt) return Wav_refuse(why, "no format chunk");
    if (out->format_tag != WAV_FORMAT_PCM) return Wav_refuse(why, "not PCM (compressed)");
    if (out->channels != 1 || out->bits_per_sample != 8)
        return Wav_refuse(why, "not 8-bit mono samples");
    if (!have_data) return Wav_refuse(why, "no data chunk");
    if (out->length == 0) return Wav_refuse(why, "no samples");
    return 1;
}

// The caller owns the block and frees it with delete[]. A null return leaves *size at 0, but an
// empty file also gives size 0 with a non-null block, so test the pointer and not the size.
uint8_t* Wav_read_file(const char* path, size_t* size)
{
    if (size != nullptr) *size = 0;
    if (path == nullptr || size == nullptr) return nullptr;
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return nullptr;
    uint8_t* bytes = nullptr;
    long length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) length = std::ftell(file);
    // A failed seek or tell leaves length at -1, which has to be refused before the cast to an
    // unsigned size.
    if (length >= 0 && static_cast<unsigned long>(length) <= WAV_MAX_FILE_BYTES &&
        std::fseek(file, 0, SEEK_SET) == 0) {
        // Exactly the file's bytes (an empty file gets an empty block).
        bytes = new (std::nothrow) uint8_t[static_cast<size_t>(length)];
        if (bytes != nullptr &&
            std::fread(bytes, 1, static_cast<size_t>(length), file) != static_cast<size_t>(length)) {
            delete[] bytes;
            bytes = nullptr;
        }
    }
    std::fclose(file);
    if (bytes != nullptr) *size = static_cast<size_t>(length);
    return bytes;
}
