/*
 * Fits the screen image into an output area, in whole multiples where possible, and brings raw
 * axis values into a small symmetric range, all in integers and without kept state.
 */
#include "platform/host/scaling.h"

#include <algorithm>

#include "platform/display.h"

IMAGE_RECT Image_rect(int out_w, int out_h, int scale)
{
    out_w = std::max(out_w, 1);
    out_h = std::max(out_h, 1);
    int s = std::min(out_w / SCREEN_WIDTH, out_h / SCREEN_HEIGHT);
    if (scale > 0 && s > scale) s = scale;
    int w, h;
    if (s >= 1) {
        w = SCREEN_WIDTH * s;
        h = SCREEN_HEIGHT * s;
    } else if (static_cast<long long>(out_w) * SCREEN_HEIGHT < static_cast<long long>(out_h) * SCREEN_WIDTH) {
        // The width is the tighter side: 320 by 400 gives an image of 320 by 240.
        w = out_w;
        h = static_cast<int>(static_cast<long long>(out_w) * SCREEN_HEIGHT / SCREEN_WIDTH);
    } else {
        h = out_h;
        w = static_cast<int>(static_cast<long long>(out_h) * SCREEN_WIDTH / SCREEN_HEIGHT);
    }
    w = std::max(w, 1);
    h = std::max(h, 1);
    return IMAGE_RECT{(out_w - w) / 2, (out_h - h) / 2, w, h};
}

int Window_scale_fit(int area_w, int area_h)
{
    int n = 1;
    while (SCREEN_WIDTH * (n + 1) <= area_w && SCREEN_HEIGHT * (n + 1) <= area_h && n < 16)
        n++;
    return n;
}

int32_t Axis_to_16(int value)
{
    value = std::clamp(value, -32768, 32767);
    // Adding 32767, half the divisor, rounds to the nearest step: 0 gives 1081343 / 65535 = 16,
    // less 16 is 0.
    int scaled = ((value + 32768) * 32 + 32767) / 65535 - 16;
    return std::clamp(scaled, -16, 16);
}
