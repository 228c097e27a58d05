#include "art/craft_model.h"

#include <cmath>
#include <vector>

#include "art/model.h"

namespace {

enum Craft_tag { HULL = 1 };

// Model units: x forward, y up, z to the craft's right; about 64 long.
const std::vector<Model_part>& craft_parts()
{
    static const std::vector<Model_part> parts = {
        {{0, -0.6, 0}, {28, 10.8, 10.4}, HUE_GOLD, 1, 9, 1.0, false, false, 0, HULL},  // hull
        {{17, -1.1, 0}, {17, 8.2, 7.8}, HUE_GOLD, 1, 9, 1.0, false, false, 0, HULL},   // nose
        {{8, 6.5, 0}, {11, 6, 5.5}, HUE_CYAN, 2, 9},                               // canopy
        // The tail fin, swept back, with the lamp at its tip.
        {{-20.5, 8.6, 0}, {10.5, 4.8, 1.5}, HUE_GOLD, 1, 8, 0.9, false, false, 0, 0, -55},
        {{-19, 5.5, 0}, {7, 2.6, 2.2}, HUE_GOLD, 1, 8, 0.9},                       // its root
        {{-12, -3.5, 12}, {11, 2, 8}, HUE_GOLD, 1, 8, 0.85},                       // wings
        {{-12, -3.5, -12}, {11, 2, 8}, HUE_GOLD, 1, 8, 0.85},
        {{-28, 0, 0}, {4, 6, 6}, HUE_STEEL, 1, 9},                                 // nozzle
        {{13, -9.3, 4.4}, {13, 2.8, 2.8}, HUE_STEEL, 1, 9},                        // gun pods
        {{13, -9.3, -4.4}, {13, 2.8, 2.8}, HUE_STEEL, 1, 9},
        {{-25, 15.8, 0}, {1.8, 1.8, 1.8}, HUE_RED, 1, 9, 1.0, true},              // lamp on the fin
    };
    return parts;
}

// The red stripe along the hull's flank.
uint8_t craft_paint(const Model_part& part, Vec3 p, double light, int px, int py)
{
    if (part.tag == HULL && std::fabs(p.y + 1.5) < 1.3 && std::fabs(p.z) > 3 && p.x < 26)
        return Shade_dithered(HUE_RED, light, px, py, 2, 8);
    return Model_shade(part, light, px, py);
}

}  // namespace

void Craft_model_render(Canvas& c, double yaw_degrees, double pitch_degrees, double scale, double origin_row,
                        double pivot, double origin_column, double stretch)
{
    const Model_view view{.yaw = yaw_degrees,
                          .pitch = pitch_degrees,
                          .pivot = pivot,
                          .scale = scale,
                          .stretch = stretch,
                          .origin_column = origin_column,
                          .origin_row = origin_row};
    Model_render(c, craft_parts(), view, craft_paint);
}
