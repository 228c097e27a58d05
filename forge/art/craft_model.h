// The player's craft as a small solid model (ellipsoids, art/model.h),
// ray-cast into a frame from any heading: the craft in play, the menu's
// turning craft, the icon and the pictures.
#pragma once

#include <functional>

#include "common/canvas.h"

// Renders the craft turned `yaw` degrees about its vertical axis (0 side on,
// nose to the right; 180 nose to the left) and pitched `pitch` degrees (nose
// up when positive), seen from a little above, `scale` pixels per model unit,
// its middle at column c.w / 2 and row `origin_row`. The pitch turns it about
// the point `pivot` model units ahead of its middle (the engine is at -28),
// which stays where it is; origin_column, when not negative, is the column of
// its middle instead of c.w / 2; stretch scales it vertically.
void Craft_model_render(Canvas& c, double yaw, double pitch, double scale, double origin_row, double pivot = 0,
                        double origin_column = -1, double stretch = 1);

// The same view, pixel by pixel in true colour terms for pictures painted
// at their own resolution: what the ray through (x, y) of a w by h frame
// met, and how much light falls there (0 .. about 1.4 with the shine).
enum Craft_paint { CRAFT_GOLD, CRAFT_GOLD_DARK, CRAFT_GLASS, CRAFT_STEEL, CRAFT_LAMP, CRAFT_STRIPE };
struct Craft_sample {
    Craft_paint paint;
    double light;
    double shine;  // the specular part of light
};
void Craft_model_trace(int w, int h, double yaw, double pitch, double scale, double origin_row,
                       const std::function<void(int x, int y, const Craft_sample&)>& put);
