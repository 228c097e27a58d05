/*
 * Builds an 8-bit palettised BMP in memory and saves it. Bmp_write checks its arguments, has
 * Bmp_encode lay out headers, palette and rows in file order, then writes the bytes in one go. All
 * numbers go through put16 and put32, low byte first.
 */
#include "common/bmp_writer.h"

#include <cstdio>

static void put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

static void put32(std::vector<uint8_t>& out, uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Makes no checks of its own: a direct caller must pass positive sizes, width * height bytes of
// pixels and 256 palette entries.
std::vector<uint8_t> Bmp_encode(int width, int height, const uint8_t* pixels,
                                const Forge_rgb palette[256])
{
    // Rounds up to a multiple of 4: a width of 73 gives 76, and 76 stays 76.
    const uint32_t row_bytes = (uint32_t(width) + 3u) & ~3u;
    const uint32_t image_size = row_bytes * uint32_t(height);
    // File header, info header and 256 palette entries of 4 bytes: the pixels start at byte 1078.
    const uint32_t offset = 14 + 40 + 1024;
    std::vector<uint8_t> out;
    out.reserve(offset + image_size);
    // File header.
    put16(out, 19778);  // "BM"
    put32(out, offset + image_size);
    put16(out, 0);
    put16(out, 0);
    put32(out, offset);
    // Info header.
    put32(out, 40);
    put32(out, uint32_t(width));
    put32(out, uint32_t(height));  // positive: bottom-up rows
    put16(out, 1);
    put16(out, 8);
    put32(out, 0);  // no compression
    put32(out, image_size);
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    put32(out, 256);
    put32(out, 256);
    // Palette as blue, green, red, reserved.
    for (int i = 0; i < 256; ++i) {
        out.push_back(palette[i].b);
        out.push_back(palette[i].g);
        out.push_back(palette[i].r);
        out.push_back(0);
    }
    // Rows, bottom row first.
    for (int y = height - 1; y >= 0; --y) {
        // The source rows are packed without padding, so they step by width and not by row_bytes.
        const uint8_t* row = pixels + size_t(y) * size_t(width);
        out.insert(out.end(), row, row + width);
        for (uint32_t pad = uint32_t(width); pad < row_bytes; ++pad)
            out.push_back(0);
    }
    return out;
}

int Bmp_write(const std::string& path, int width, int height, const uint8_t* pixels,
              const Forge_rgb palette[256])
{
    if (width <= 0 || height <= 0 || !pixels) {
        std::fprintf(stderr, "forge: %s: empty picture %d x %d\n", path.c_str(), width, height);
        return 0;
    }
    std::vector<uint8_t> bytes = Bmp_encode(width, height, pixels, palette);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::perror(("forge: " + path).c_str());
        return 0;
    }
    size_t n = std::fwrite(bytes.data(), 1, bytes.size(), f);
    int closed = std::fclose(f);
    // The close is checked too, because it flushes what is still buffered.
    if (n != bytes.size() || closed != 0) {
        std::fprintf(stderr, "forge: %s: write failed\n", path.c_str());
        return 0;
    }
    return 1;
}
