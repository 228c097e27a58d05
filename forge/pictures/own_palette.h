// Full-screen pictures with a palette of their own: painted in true colour,
// then reduced to 254 colours (entries 1 to 254; 0 and 255 stay black, as
// the fades leave them) and dithered.
#pragma once

#include <vector>

#include "common/canvas.h"

struct Rgb_image {
    int w = 0, h = 0;
    std::vector<float> px;  // r, g, b per pixel, 0 .. 255

    Rgb_image(int width, int height) : w(width), h(height), px(size_t(width) * height * 3, 0.0f) {}
    float* at(int x, int y) { return &px[(size_t(y) * w + x) * 3]; }
    void set(int x, int y, double r, double g, double b)
    {
        float* p = at(x, y);
        p[0] = float(r);
        p[1] = float(g);
        p[2] = float(b);
    }
};

// An indexed drawing in the game palette laid over the image (0 is see-through).
void Rgb_overlay(Rgb_image& img, const Canvas& drawing, int x, int y);
// The same, every drawn pixel given this colour times its brightness.
void Rgb_tint(Rgb_image& img, const Canvas& drawing, int x, int y, double r, double g, double b);

struct Indexed_picture {
    Canvas pixels;                  // 640 by 480
    std::vector<Forge_rgb> palette; // 256 entries
};
// Reduces the image and places it in the file as the fade shows it: screen
// pixel (x, y) is file pixel (x + 1, y + 1); the first row and column of the
// file are black.
Indexed_picture Rgb_reduce(const Rgb_image& img);
