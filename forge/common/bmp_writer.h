// Writes 8-bit Windows BMP files the game's reader takes: a full 256-entry
// palette, bottom-up rows, biSizeImage filled in and the pixel data as the
// last image-size bytes of the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Forge_rgb {
    uint8_t r, g, b;
};

// pixels: height rows of width bytes, top row first. Rows are padded to a
// multiple of 4 bytes in the file (the game's reader wants sheets whose width
// already is a multiple of 4; Canvas_sheet makes them so). Returns 1 when the
// file was written, 0 with a message on stderr otherwise.
int Bmp_write(const std::string& path, int width, int height, const uint8_t* pixels,
              const Forge_rgb palette[256]);

// The bytes Bmp_write would write (for tests and the contact sheet).
std::vector<uint8_t> Bmp_encode(int width, int height, const uint8_t* pixels,
                                const Forge_rgb palette[256]);
