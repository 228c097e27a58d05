#include "art/craft_model.h"

#include <cmath>
#include <vector>

#include "art/model.h"

namespace {

// Model units: x forward, y up, z to the craft's right; about 64 long. Each
// part's tag is its Craft_paint.
const std::vector<Model_part>& craft_parts()
{
    static const std::vector<Model_part> parts = {
        {{0, -0.6, 0}, {28, 10.8, 10.4}, HUE_GOLD, 1, 9, 1.0, false, false, 0, CRAFT_GOLD},  // hull
        {{17, -1.1, 0}, {17, 8.2, 7.8}, HUE_GOLD, 1, 9, 1.0, false, false, 0, CRAFT_GOLD},   // nose
        {{8, 6.5, 0}, {11, 6, 5.5}, HUE_CYAN, 2, 9, 1.0, false, false, 0, CRAFT_GLASS},      // canopy
        // The tail fin, swept back, with the lamp at its tip.
        {{-20.5, 8.6, 0}, {10.5, 4.8, 1.5}, HUE_GOLD, 1, 8, 0.9, false, false, 0, CRAFT_GOLD_DARK, -55},
        {{-19, 5.5, 0}, {7, 2.6, 2.2}, HUE_GOLD, 1, 8, 0.9, false, false, 0, CRAFT_GOLD_DARK},    // its root
        {{-12, -3.5, 12}, {11, 2, 8}, HUE_GOLD, 1, 8, 0.85, false, false, 0, CRAFT_GOLD_DARK},    // wings
        {{-12, -3.5, -12}, {11, 2, 8}, HUE_GOLD, 1, 8, 0.85, false, false, 0, CRAFT_GOLD_DARK},
        {{-28, 0, 0}, {4, 6, 6}, HUE_STEEL, 1, 9, 1.0, false, false, 0, CRAFT_STEEL},             // nozzle
        {{13, -9.3, 4.4}, {13, 2.8, 2.8}, HUE_STEEL, 1, 9, 1.0, false, false, 0, CRAFT_STEEL},    // gun pods
        {{13, -9.3, -4.4}, {13, 2.8, 2.8}, HUE_STEEL, 1, 9, 1.0, false, false, 0, CRAFT_STEEL},
        {{-25, 15.8, 0}, {1.8, 1.8, 1.8}, HUE_RED, 1, 9, 1.0, true, false, 0, CRAFT_LAMP},        // lamp on the fin
    };
    return parts;
}

// What a hit shows: the part's own paint, or the red stripe along the
// hull's flank.
Craft_paint craft_paint_at(const Model_part& part, Vec3 p)
{
    if (part.tag == CRAFT_GOLD && std::fabs(p.y + 1.5) < 1.3 && std::fabs(p.z) > 3 && p.x < 26) return CRAFT_STRIPE;
    return Craft_paint(part.tag);
}

uint8_t craft_paint(const Model_part& part, Vec3 p, double light, int px, int py)
{
    if (craft_paint_at(part, p) == CRAFT_STRIPE) return Shade_dithered(HUE_RED, light, px, py, 2, 8);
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

void Craft_model_trace(int w, int h, double yaw, double pitch, double scale, double origin_row,
                       const std::function<void(int x, int y, const Craft_sample&)>& put)
{
    const Model_view view{.yaw = yaw, .pitch = pitch, .scale = scale, .origin_row = origin_row};
    Model_trace(w, h, craft_parts(), view, [&](int x, int y, const Model_part& part, Vec3 hit, double light, double shine) {
        put(x, y, Craft_sample{craft_paint_at(part, hit), light, shine});
    });
}
