// The enemy's craft as solid models, rendered as the player's craft is:
// the attack sub, the sub pod and the mini sub. Each facing is rendered
// from its own side, so the light stays upper left on both.
#include <cmath>
#include <vector>

#include "art/art_kit.h"
#include "art/model.h"
#include "art/sheets.h"

namespace {

enum Tag { PLAIN, HULL, POD_SHELL };

// Attack sub: a blunt maroon hunter, x forward. Armour bands ring the hull
// (painted on its surface, so they follow its curve), a glowing eye-port at
// the nose, a conning tower with a lamp, cross-shaped tail planes, a
// three-bladed screw and a claw hanging under it to carry small divers off.
std::vector<Model_part> attack_sub_parts(double screw_degrees)
{
    std::vector<Model_part> p = {
        {{-25, 0, 0}, {10, 5.5, 5.5}, HUE_MAROON, 1, 8, 0.95, false, false, 0, HULL},  // tail cone
        {{0, 0, 0}, {26, 8, 8}, HUE_MAROON, 1, 8, 1.0, false, false, 0, HULL},         // hull
        {{20, -0.3, 0}, {10, 6.8, 6.8}, HUE_MAROON, 1, 8, 1.0, false, false, 0, HULL}, // nose
        {{24.5, 1, 5.2}, {2.6, 2.4, 1.6}, HUE_RED, 5, 9, 1.0, false, true},             // eye-ports
        {{24.5, 1, -5.2}, {2.6, 2.4, 1.6}, HUE_RED, 5, 9, 1.0, false, true},
        {{3, 8.5, 0}, {10, 6.2, 3.4}, HUE_MAROON, 1, 9, 0.95},                         // conning tower
        {{3.5, 13.6, 0}, {7.2, 1.4, 2.6}, HUE_STEEL, 2, 9},                            // its cap
        {{-1.5, 15, 0}, {0.8, 2.4, 0.8}, HUE_STEEL, 2, 9},                             // periscope
        {{8.5, 15, 0}, {1.2, 1.2, 1.2}, HUE_RED, 1, 9, 1.0, true},                     // lamp
        {{-8, 6.6, 0}, {14, 1.6, 2.2}, HUE_MAROON, 1, 8, 0.9},                         // deck ridge
        {{-31, 0, 0}, {4.5, 8.5, 0.9}, HUE_MAROON, 1, 8, 0.8},                         // tail planes
        {{-31, 0, 0}, {4.5, 0.9, 8.5}, HUE_MAROON, 1, 8, 0.8},
        {{-36.5, 0, 0}, {1.8, 2.1, 2.1}, HUE_STEEL, 2, 9},                             // screw hub
        {{4, -9, 0}, {1.1, 3, 1.1}, HUE_STEEL, 1, 8},                                  // claw arm
        {{0.5, -11.8, 0}, {3.2, 0.9, 1.1}, HUE_STEEL, 2, 9, 1.0, false, false, 25},    // claw fingers
        {{7.5, -11.8, 0}, {3.2, 0.9, 1.1}, HUE_STEEL, 2, 9, 1.0, false, false, -25},
    };
    // The blades, turned about the shaft.
    for (int k = 0; k < 3; ++k) {
        const double a = screw_degrees + k * 120, r = a * 3.14159265358979323846 / 180;
        p.push_back({{-36.8, std::cos(r) * 3.4, std::sin(r) * 3.4}, {0.7, 3.2, 1.5}, HUE_STEEL, 2, 9, 1.0, false,
                     false, a});
    }
    return p;
}

uint8_t attack_sub_paint(const Model_part& part, Vec3 p, double light, int px, int py)
{
    if (part.tag == HULL) {
        // Armour bands and a row of rivets along the flank.
        for (double bx : {-13.0, 12.0})
            if (std::fabs(p.x - bx) < 1.3) return Shade_dithered(HUE_RUST, light * 0.8, px, py, 1, 8);
        if (std::fabs(p.y + 3.2) < 0.55 && std::fmod(p.x + 60, 5) < 0.9 && p.x > -20 && p.x < 22)
            return Shade_dithered(HUE_RUST, light * 1.2, px, py, 3, 9);
    }
    return Model_shade(part, light, px, py);
}

// Sub pod: the steel egg the mini subs come from. Hatch seams cross its
// shell, a brass belt rings its middle with ports that glow the mini subs'
// lime, and the whole pod turns slowly (one eighth of the ports' spacing a
// frame), the light's highlight staying where it is.
std::vector<Model_part> sub_pod_parts()
{
    std::vector<Model_part> p = {
        {{0, 0, 0}, {11.5, 10.5, 11.5}, HUE_STEEL, 1, 9, 1.0, false, false, 0, POD_SHELL},  // shell
        {{0, 0, 0}, {12.2, 2.2, 12.2}, HUE_GOLD, 1, 8, 0.85},                               // belt
        {{0, 10.2, 0}, {4, 1.6, 4}, HUE_SLATE, 2, 9},                                        // top hatch
        {{0, 12, 0}, {1.3, 1.3, 1.3}, HUE_RED, 1, 9, 1.0, true},                             // lamp
        {{-11.8, 3.5, 0}, {1.6, 3.6, 0.9}, HUE_STEEL, 1, 8, 0.85},                           // side fins
        {{11.8, 3.5, 0}, {1.6, 3.6, 0.9}, HUE_STEEL, 1, 8, 0.85},
    };
    for (int k = 0; k < 8; ++k) {
        const double a = k * 3.14159265358979323846 / 4;
        p.push_back({{std::cos(a) * 12.3, 0, std::sin(a) * 12.3}, {1.4, 1.5, 1.4}, HUE_LIME, 4, 9, 1.0, false, k % 4 == 0});
    }
    return p;
}

uint8_t sub_pod_paint(const Model_part& part, Vec3 p, double light, int px, int py)
{
    if (part.tag == POD_SHELL) {
        // Seams: two rings of latitude and four meridians.
        const double lon = std::atan2(p.z, p.x) * 4 / 3.14159265358979323846;
        const bool meridian = std::fabs(lon - std::round(lon)) < 0.06 && std::fabs(p.y) > 2.5;
        const bool ring = std::fabs(std::fabs(p.y) - 6.5) < 0.45;
        if (meridian || ring) return Shade_dithered(HUE_STEEL, light * 0.55, px, py, 1, 6);
    }
    return Model_shade(part, light, px, py);
}

// Mini sub: a small lime hull with a canopy, a fin and a two-bladed screw.
std::vector<Model_part> mini_sub_parts(double screw_degrees)
{
    std::vector<Model_part> p = {
        {{0, 0, 0}, {8, 3.8, 3.8}, HUE_LIME, 1, 9},
        {{5.5, 0, 0}, {4, 3, 3}, HUE_LIME, 1, 9},
        {{2, 2.6, 0}, {2.8, 1.9, 1.6}, HUE_CYAN, 2, 9},     // canopy
        {{-2.5, 3.6, 0}, {2.2, 2, 0.6}, HUE_OLIVE, 1, 8},   // fin
        {{-8.5, 0, 0}, {1.4, 1.6, 1.6}, HUE_STEEL, 2, 9},   // hub
        {{-1.5, 5.3, 0}, {0.7, 0.7, 0.7}, HUE_RED, 1, 9, 1.0, true},
    };
    for (int k = 0; k < 2; ++k) {
        const double a = screw_degrees + k * 180, r = a * 3.14159265358979323846 / 180;
        p.push_back({{-9.3, std::cos(r) * 2.2, std::sin(r) * 2.2}, {0.5, 2.1, 1.0}, HUE_STEEL, 3, 9, 1.0, false, false, a});
    }
    return p;
}

}  // namespace

void Paint_attack_sub(Canvas& f, int index, Forge_rng&)
{
    // 0 facing left, 1 facing right; inside the 80 by 34 pixels drawn.
    // Turned a little, its flank toward the light on either facing, so the
    // screw's disc shows.
    const Model_view view{.yaw = index == 0 ? 164.0 : -16.0,
                          .scale = 1.0,
                          .origin_column = index == 0 ? 36.5 : 42.5,
                          .origin_row = 19};
    Model_render(f, attack_sub_parts(index == 0 ? 15 : 75), view, attack_sub_paint);
    Finish(f);
}

void Paint_sub_pod(Canvas& f, int index, Forge_rng&)
{
    // Eight frames of a slow turn; inside the 32 by 29 pixels drawn.
    const Model_view view{
        .yaw = index * 45.0 / 8, .elevation = 22, .scale = 1.02, .origin_column = 15.5, .origin_row = 15.5};
    Model_render(f, sub_pod_parts(), view, sub_pod_paint);
    Finish(f);
}

void Paint_mini_sub(Canvas& f, int index, Forge_rng&)
{
    // 0-7 facing right, 8-15 facing left, the screw a quarter turn further
    // each frame (the blades repeat every half turn); inside 23 by 14.
    const Model_view view{.yaw = index < 8 ? 0.0 : 180.0, .scale = 1.0, .origin_column = 11.5, .origin_row = 7.5};
    Model_render(f, mini_sub_parts((index % 8) * 22.5), view);
    Finish(f);
}
