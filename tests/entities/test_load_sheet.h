// Small 8-bit sprite sheets written into a fresh folder for a test: every
// cell (column, row) of the grid is filled with its own colour, the one-pixel
// borders are 0.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

inline uint8_t Cell_colour(int column, int row) { return static_cast<uint8_t>(1 + column + 16 * row); }

// Write "name" into dir as a sheet of columns x rows cells of w x h pixels.
inline void Write_grid_sheet(const std::filesystem::path& dir, const char* name, int w, int h, int columns, int rows)
{
    const int width = columns * (w + 1) + 1, height = rows * (h + 1) + 1;
    const int row_bytes = (width + 3) / 4 * 4;
    std::vector<uint8_t> pixels(static_cast<size_t>(row_bytes) * height, 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int sy = r * (h + 1) + 1 + y, sx = c * (w + 1) + 1 + x;
                    // File rows run bottom-up.
                    pixels[static_cast<size_t>(height - 1 - sy) * row_bytes + sx] = Cell_colour(c, r);
                }
    auto put32 = [](std::vector<uint8_t>& v, uint32_t n) {
        for (int i = 0; i < 4; ++i)
            v.push_back(static_cast<uint8_t>(n >> (8 * i)));
    };
    auto put16 = [](std::vector<uint8_t>& v, uint16_t n) {
        v.push_back(static_cast<uint8_t>(n));
        v.push_back(static_cast<uint8_t>(n >> 8));
    };
    const uint32_t offset = 14 + 40 + 1024;
    std::vector<uint8_t> file;
    file.push_back('B');
    file.push_back('M');
    put32(file, offset + static_cast<uint32_t>(pixels.size()));
    put32(file, 0);
    put32(file, offset);
    put32(file, 40);
    put32(file, static_cast<uint32_t>(width));
    put32(file, static_cast<uint32_t>(height));
    put16(file, 1);
    put16(file, 8);
    put32(file, 0);
    put32(file, static_cast<uint32_t>(pixels.size()));
    put32(file, 2835);
    put32(file, 2835);
    put32(file, 256);
    put32(file, 0);
    for (int i = 0; i < 256; ++i)
        put32(file, static_cast<uint32_t>(i * 0x010101));
    file.insert(file.end(), pixels.begin(), pixels.end());
    std::FILE* f = std::fopen((dir / name).string().c_str(), "wb");
    if (f) {
        std::fwrite(file.data(), 1, file.size(), f);
        std::fclose(f);
    }
}

// A fresh, empty folder under the system's temporary folder.
inline std::filesystem::path Fresh_dir(const char* tag)
{
    auto dir = std::filesystem::temp_directory_path() /
               (std::string("brinefall-") + tag + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
