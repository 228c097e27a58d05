// A strict reader of the forge's output for the tests: checks every header
// field the game's reader depends on and gives the pixels top-down.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Read_bmp {
    int width = 0, height = 0;
    uint8_t palette[256][3] = {};  // red, green, blue
    std::vector<uint8_t> pixels;   // top-down rows of width bytes
    std::string error;             // empty when the file is good

    uint8_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

Read_bmp Read_bmp_bytes(const std::vector<uint8_t>& bytes);
Read_bmp Read_bmp_file(const std::string& path);
