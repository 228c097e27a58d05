#include "art/craft_model.h"

#include <cmath>
#include <limits>

namespace {

struct Vec {
    double x, y, z;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(Vec a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec unit(Vec a)
{
    const double l = std::sqrt(dot(a, a));
    return l > 0 ? a * (1 / l) : a;
}

struct Ellipsoid {
    Vec centre, radii;
    Craft_paint paint;
};
constexpr Craft_paint GOLD = CRAFT_GOLD, GOLD_DARK = CRAFT_GOLD_DARK, GLASS = CRAFT_GLASS, STEEL = CRAFT_STEEL,
                      LAMP = CRAFT_LAMP;

// Model units: x forward, y up, z to the craft's right; about 64 long.
constexpr Ellipsoid PARTS[] = {
    {{0, 0, 0}, {28, 9.5, 9.5}, GOLD},          // hull
    {{17, -0.5, 0}, {17, 7, 7}, GOLD},          // nose
    {{8, 6.5, 0}, {11, 6, 5.5}, GLASS},         // canopy
    {{-21, 9, 0}, {8, 9, 1.6}, GOLD_DARK},      // tail fin
    {{-13, -3, 11}, {9, 1.6, 6}, GOLD_DARK},    // wings
    {{-13, -3, -11}, {9, 1.6, 6}, GOLD_DARK},
    {{-28, 0, 0}, {4, 6, 6}, STEEL},            // nozzle
    {{13, -9, 4}, {12, 2.4, 2.4}, STEEL},       // gun pods
    {{13, -9, -4}, {12, 2.4, 2.4}, STEEL},
    {{-25, 17.5, 0}, {1.8, 1.8, 1.8}, LAMP},    // lamp on the fin
};

bool hit(const Ellipsoid& e, Vec o, Vec d, double* t_out, Vec* normal)
{
    const Vec oc = o - e.centre;
    const Vec os{oc.x / e.radii.x, oc.y / e.radii.y, oc.z / e.radii.z};
    const Vec ds{d.x / e.radii.x, d.y / e.radii.y, d.z / e.radii.z};
    const double a = dot(ds, ds), b = 2 * dot(os, ds), c = dot(os, os) - 1;
    const double disc = b * b - 4 * a * c;
    if (disc < 0) return false;
    const double t = (-b - std::sqrt(disc)) / (2 * a);
    if (t <= 0) return false;
    const Vec p = oc + d * t;
    *t_out = t;
    *normal = unit({p.x / (e.radii.x * e.radii.x), p.y / (e.radii.y * e.radii.y), p.z / (e.radii.z * e.radii.z)});
    return true;
}

}  // namespace

void Craft_model_trace(int w, int h, double yaw_degrees, double pitch_degrees, double scale, double origin_row,
                       const std::function<void(int x, int y, const Craft_sample&)>& put)
{
    const double yaw = yaw_degrees * 3.14159265358979323846 / 180.0;
    const double cp = std::cos(pitch_degrees * 3.14159265358979323846 / 180.0);
    const double sp = std::sin(pitch_degrees * 3.14159265358979323846 / 180.0);
    const double elev = 18 * 3.14159265358979323846 / 180.0;
    // Camera: looking along v, a little downward; screen up is u.
    const Vec v{0, -std::sin(elev), -std::cos(elev)};
    const Vec u{0, std::cos(elev), -std::sin(elev)};
    const Vec right{1, 0, 0};
    const Vec light = unit({-0.55, 0.75, 0.55});
    const double cy_ = std::cos(yaw), sy_ = std::sin(yaw);
    // World to model: turn by -yaw about y. (Model z toward the viewer at yaw 0
    // is the craft's right side; at yaw 90 the nose comes toward the viewer.)
    // Pitch turns the model about its own side axis, then yaw about the vertical.
    auto to_model = [&](Vec w_) {
        const Vec m{cy_ * w_.x - sy_ * w_.z, w_.y, sy_ * w_.x + cy_ * w_.z};
        return Vec{cp * m.x + sp * m.y, -sp * m.x + cp * m.y, m.z};
    };
    auto to_world = [&](Vec q) {
        const Vec m{cp * q.x - sp * q.y, sp * q.x + cp * q.y, q.z};
        return Vec{cy_ * m.x + sy_ * m.z, m.y, -sy_ * m.x + cy_ * m.z};
    };
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const double sx = (px + 0.5 - w / 2.0) / scale, sy = (origin_row - (py + 0.5)) / scale;
            const Vec origin = right * sx + u * sy - v * 100;
            const Vec o = to_model(origin), d = to_model(v);
            double best = std::numeric_limits<double>::max();
            Vec n{};
            Craft_paint paint = GOLD;
            Vec hit_point{};
            for (const Ellipsoid& e : PARTS) {
                double t;
                Vec nn;
                if (hit(e, o, d, &t, &nn) && t < best) {
                    best = t;
                    n = nn;
                    paint = e.paint;
                    hit_point = o + d * t;
                }
            }
            if (best == std::numeric_limits<double>::max()) continue;
            const Vec nw = to_world(n);
            double diffuse = std::max(0.0, dot(nw, light));
            const double shine = std::pow(std::max(0.0, dot(unit(light - v), nw)), 24);
            // The red stripe along the flank.
            if (paint == GOLD && std::fabs(hit_point.y + 1.5) < 1.3 && std::fabs(hit_point.z) > 3 && hit_point.x < 26)
                paint = CRAFT_STRIPE;
            put(px, py, Craft_sample{paint, 0.18 + 0.72 * diffuse + 0.5 * shine, 0.5 * shine});
        }
}

void Craft_model_render(Canvas& c, double yaw_degrees, double pitch_degrees, double scale, double origin_row)
{
    Craft_model_trace(c.w, c.h, yaw_degrees, pitch_degrees, scale, origin_row,
                      [&](int px, int py, const Craft_sample& s) {
                          const double l = s.light;
                          uint8_t colour;
                          switch (s.paint) {
                          case CRAFT_GLASS: colour = Shade_dithered(HUE_CYAN, l, px, py, 2, 9); break;
                          case CRAFT_STEEL: colour = Shade_dithered(HUE_STEEL, l, px, py, 1, 9); break;
                          case CRAFT_LAMP: colour = PAL_BLINK; break;
                          case CRAFT_GOLD_DARK: colour = Shade_dithered(HUE_GOLD, l * 0.85, px, py, 1, 8); break;
                          case CRAFT_STRIPE: colour = Shade_dithered(HUE_RED, l, px, py, 2, 8); break;
                          default: colour = Shade_dithered(HUE_GOLD, l, px, py, 1, 9);
                          }
                          c.set(px, py, colour);
                      });
}
