// The player's craft as a small solid model (ellipsoids), ray-cast into a
// frame from any heading: the menu's turning craft.
#pragma once

#include "common/canvas.h"

// Renders the craft turned `yaw` degrees about its vertical axis (0 side on,
// nose to the right; 180 nose to the left) and pitched `pitch` degrees (nose
// up when positive), seen from a little above, `scale` pixels per model unit,
// its middle at column c.w / 2 and row `origin_row`. The pitch turns it about
// the point `pivot` model units ahead of its middle (the engine is at -28),
// which stays where it is; origin_column, when not negative, is the column of
// its middle instead of c.w / 2.
void Craft_model_render(Canvas& c, double yaw, double pitch, double scale, double origin_row, double pivot = 0,
                        double origin_column = -1, double stretch = 1);
