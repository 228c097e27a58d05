/*
 * Turns the bytes of an 8-bit BMP into a size, a palette and top-down pixels, or an error text.
 * Reading from a path only gathers the bytes and hands them on, so both entry points apply the
 * same checks. Size, palette and pixels are filled in only once all checks pass, so callers must
 * look at the error first.
 */
#include "forge/bmp_reader.h"

#include <cstdio>
#include <fstream>
#include <iterator>

// Starts at the highest byte: 'B' (66), 'M' (77) gives 77 * 256 + 66 = 19778. The caller ensures
// at + n stays within b.
static uint32_t le(const std::vector<uint8_t>& b, size_t at, int n)
{
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

Read_bmp Read_bmp_bytes(const std::vector<uint8_t>& b)
{
    Read_bmp r;
    // Must return at once: the header reads below index b unchecked.
    if (b.size() < 14 + 40 + 1024) {
        r.error = "shorter than its headers";
        return r;
    }
    // These checks don't return, so a later failure replaces an earlier message.
    if (le(b, 0, 2) != 19778) r.error = "not BM";
    if (le(b, 2, 4) != b.size()) r.error = "file size field wrong";
    const int32_t w = int32_t(le(b, 18, 4)), h = int32_t(le(b, 22, 4));
    const uint32_t bits = le(b, 28, 2), compression = le(b, 30, 4), image = le(b, 34, 4);
    if (le(b, 14, 4) != 40) r.error = "info header size not 40";
    if (bits != 8) r.error = "not 8 bits per pixel";
    if (compression != 0) r.error = "compressed";
    if (w <= 0 || h <= 0) r.error = "not a positive bottom-up size";
    if (w % 4 != 0) r.error = "width not a multiple of 4";
    if (image != uint32_t(w) * uint32_t(h)) r.error = "image size field wrong";
    if (b.size() < 14 + 40 + 1024 + size_t(image)) r.error = "pixel data missing";
    if (!r.error.empty()) return r;
    // The offset must agree with the game's rule: pixels are the last bytes.
    if (le(b, 10, 4) != b.size() - image) {
        r.error = "pixel offset is not file size - image size";
        return r;
    }
    r.width = w;
    r.height = h;
    for (int i = 0; i < 256; ++i) {
        // Entries are stored blue, green, red, spare; entry 1 has its red at byte 60.
        r.palette[i][0] = b[54 + 4 * i + 2];
        r.palette[i][1] = b[54 + 4 * i + 1];
        r.palette[i][2] = b[54 + 4 * i + 0];
    }
    const size_t start = b.size() - image;
    r.pixels.resize(size_t(w) * size_t(h));
    // Flips the rows: with h = 3, stored row 0 becomes row 2.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) r.pixels[size_t(h - 1 - y) * w + x] = b[start + size_t(y) * w + x];
    return r;
}

Read_bmp Read_bmp_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Read_bmp r;
        r.error = "cannot open " + path;
        return r;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Read_bmp_bytes(bytes);
}
