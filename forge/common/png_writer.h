// PNG files of the forge's review pictures and icons.
#pragma once

#include <cstdint>
#include <string>

// Rows of w pixels of `channels` bytes (3: RGB, 4: RGBA), top row first.
// Returns 1, or 0 with a message on stderr.
int Png_write(const std::string& path, int w, int h, const uint8_t* pixels, int channels);
