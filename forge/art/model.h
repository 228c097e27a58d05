// Small solid models built of ellipsoids, ray-cast into a frame from any
// heading and lit by the game's one light (above, slightly left, in front):
// the craft and the machines are drawn this way, so both facings of a model
// are lit from the same side.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "common/canvas.h"

struct Vec3 {
    double x, y, z;
};

// Model units: x forward, y up, z to the model's right.
struct Model_part {
    Vec3 centre, radii;
    Hue hue;
    int lo = 1, hi = SHADES - 1;
    double dim = 1.0;     // scales the light (darker paint)
    bool lamp = false;    // the blinking lamp index, unlit
    bool glow = false;    // self-lit: its brightest levels whatever the light
    double roll = 0;      // degrees about the x axis through its centre (blades)
    int tag = 0;          // free for the painter (stripes, seams)
    double tilt = 0;      // degrees about the z axis through its centre, nose up (swept fins); after the roll
};

// What a part's hit pixel shows: its colour from the light value (0..1+)
// and the hit point in model units. Null: the plain ramp of the part's hue.
using Model_painter = uint8_t (*)(const Model_part& part, Vec3 hit, double light, int px, int py);

struct Model_view {
    double yaw = 0;          // degrees about the vertical axis: 0 side on, nose to the right; 180 nose left
    double pitch = 0;        // degrees, nose up when positive, about `pivot`
    double pivot = 0;        // model x of the point the pitch turns about
    double elevation = 18;   // degrees the viewer looks down
    double scale = 1;        // pixels per model unit
    double stretch = 1;      // the vertical scale relative to `scale`
    double origin_column = -1, origin_row = 0;  // where the model's middle lands (column -1: the middle)
};

// What the ray through pixel (x, y) met: the part, the hit point in model
// units, the light there (0 .. about 1.4) and the specular part of it.
using Model_hit = std::function<void(int x, int y, const Model_part& part, Vec3 hit, double light, double shine)>;

// Casts a ray through every pixel of a w by h frame and reports each hit.
void Model_trace(int w, int h, const std::vector<Model_part>& parts, const Model_view& view, const Model_hit& put);

// Renders the parts into c (only the pixels a part covers are written).
void Model_render(Canvas& c, const std::vector<Model_part>& parts, const Model_view& view,
                  Model_painter painter = nullptr);

// The plain shading of a part: its ramp from the light value, dithered.
uint8_t Model_shade(const Model_part& part, double light, int px, int py);
