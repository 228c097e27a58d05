// A small WAV reader for the forge's tests: walks the RIFF chunks itself, so
// it checks the forge's writer independently of the game's loader.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Loads a whole WAV file into memory, walks its chunks and returns the format fields and the raw
// data bytes in one struct. Test_read_wav stops at the first fault with error set and sets ok only
// at its end, so fields filled before a failure can hold values: check ok before using them.
struct Test_wav {
    bool ok = false;
    std::string error;
    uint32_t riff_size = 0;
    uint64_t file_size = 0;
    uint32_t fmt_size = 0;
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<uint8_t> data;
};

// Builds the number from the highest byte down, so the lowest address ends lowest: bytes 0x10 0x27
// give 0x2710, 10000. The caller must keep at + bytes inside b.
inline uint32_t Test_le(const std::vector<uint8_t>& b, size_t at, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + size_t(i)];
    return v;
}

inline Test_wav Test_read_wav(const std::string& path)
{
    Test_wav w;
    std::vector<uint8_t> b;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        uint8_t chunk[65536];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) b.insert(b.end(), chunk, chunk + got);
        std::fclose(f);
    } else {
        w.error = "cannot open";
        return w;
    }
    w.file_size = b.size();
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        w.error = "not RIFF WAVE";
        return w;
    }
    w.riff_size = Test_le(b, 4, 4);
    bool have_fmt = false, have_data = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id(b.begin() + long(at), b.begin() + long(at) + 4);
        uint32_t size = Test_le(b, at + 4, 4);
        size_t body = at + 8;
        if (body + size > b.size()) {
            w.error = "chunk " + id + " runs past the end";
            return w;
        }
        // The last field read ends at body byte 16; a shorter fmt chunk is skipped and ends as a
        // missing one.
        if (id == "fmt " && size >= 16) {
            w.fmt_size = size;
            w.format = int(Test_le(b, body, 2));
            w.channels = int(Test_le(b, body + 2, 2));
            w.rate = int(Test_le(b, body + 4, 4));
            w.bits = int(Test_le(b, body + 14, 2));
            have_fmt = true;
        } else if (id == "data") {
            w.data.assign(b.begin() + long(body), b.begin() + long(body + size));
            have_data = true;
        }
        // Chunks start on even offsets, so an odd body has a pad byte: size 5 at offset 12 puts
        // the next chunk at 26.
        at = body + size + (size & 1);
    }
    if (!have_fmt || !have_data) {
        w.error = "missing fmt or data chunk";
        return w;
    }
    w.ok = true;
    return w;
}
