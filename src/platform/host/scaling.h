// The SDL host's arithmetic: where the 640 by 480 image stands in the
// window, and a joystick axis in the game's range.
#pragma once

#include <cstdint>

struct IMAGE_RECT {
    int x, y, w, h;
};

// The largest integer scale of the image that fits out_w by out_h (capped at
// scale when scale > 0), centred; when not even 1 fits, the largest fit with
// the aspect kept.
IMAGE_RECT Image_rect(int out_w, int out_h, int scale);

// The window's default scale: the largest whole multiple of 640 by 480 that
// fits an area (the desktop's usable part), at least 1, at most 16.
int Window_scale_fit(int area_w, int area_h);

// An axis of -32768 .. 32767 onto -16 .. 16: centre 0, the ends -16 and 16,
// no dead zone.
int32_t Axis_to_16(int value);
