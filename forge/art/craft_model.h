// The player's craft as a small solid model (ellipsoids), ray-cast into a
// frame from any heading: the menu's turning craft.
#pragma once

#include "common/canvas.h"

// Renders the craft turned `yaw` degrees about its vertical axis (0 side on,
// nose to the right; 180 nose to the left) and pitched `pitch` degrees (nose
// up when positive), seen from a little above, `scale` pixels per model unit,
// its middle at column c.w / 2 and row `origin_row`.
void Craft_model_render(Canvas& c, double yaw, double pitch, double scale, double origin_row);
