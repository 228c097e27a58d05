/*
 * Draws solid models made of ellipsoids by casting parallel rays and keeping the nearest hit at
 * each pixel. Model_trace turns the view into model space once, tests the parts there and turns
 * the winning normal back to world space for lighting. It hands each hit to a callback;
 * Model_render uses that to write colours, from the caller's painter or from Model_shade.
 */
#include "art/model.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double DEG = 3.14159265358979323846 / 180.0;

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 unit(Vec3 a)
{
    const double l = std::sqrt(dot(a, a));
    // A zero vector comes back unchanged, which avoids dividing by zero.
    return l > 0 ? a * (1 / l) : a;
}

// Turned about the x axis by (cos, sin), and about the z axis.
Vec3 roll_x(Vec3 v, double c, double s) { return {v.x, c * v.y - s * v.z, s * v.y + c * v.z}; }
Vec3 tilt_z(Vec3 v, double c, double s) { return {c * v.x - s * v.y, s * v.x + c * v.y, v.z}; }

// The nearest hit of a ray (o, d) in model space with a part: distance and
// the outward normal in model space.
bool hit(const Model_part& e, Vec3 o, Vec3 d, double* t_out, Vec3* normal)
{
    const double rc = std::cos(-e.roll * DEG), rs = std::sin(-e.roll * DEG);
    const double tc = std::cos(-e.tilt * DEG), ts = std::sin(-e.tilt * DEG);
    // Into the part's own frame (its tilt, then its roll, undone about its centre).
    const Vec3 oc = roll_x(tilt_z(o - e.centre, tc, ts), rc, rs), dl = roll_x(tilt_z(d, tc, ts), rc, rs);
    // Dividing by the radii turns the ellipsoid into a unit sphere, so no radius may be zero. The
    // direction is scaled alike and not normalised again, so t keeps its meaning and can be
    // compared between parts.
    const Vec3 os{oc.x / e.radii.x, oc.y / e.radii.y, oc.z / e.radii.z};
    const Vec3 ds{dl.x / e.radii.x, dl.y / e.radii.y, dl.z / e.radii.z};
    const double a = dot(ds, ds), b = 2 * dot(os, ds), c = dot(os, os) - 1;
    const double disc = b * b - 4 * a * c;
    if (disc < 0) return false;
    // The smaller root is the near side: a ball of radius 8 centred 100 units ahead gives t = 92.
    // A ray starting inside a part counts as a miss.
    const double t = (-b - std::sqrt(disc)) / (2 * a);
    if (t <= 0) return false;
    const Vec3 p = oc + dl * t;
    const Vec3 n = unit({p.x / (e.radii.x * e.radii.x), p.y / (e.radii.y * e.radii.y), p.z / (e.radii.z * e.radii.z)});
    *t_out = t;
    *normal = tilt_z(roll_x(n, rc, -rs), tc, -ts);
    return true;
}

}  // namespace

uint8_t Model_shade(const Model_part& part, double light, int px, int py)
{
    if (part.lamp) return PAL_BLINK;
    // Light 0.18 gives 0.631 and light of 1 or more gives 1, so a glowing part never falls below
    // 0.55; dim is ignored here.
    if (part.glow) return Shade_dithered(part.hue, 0.55 + 0.45 * std::min(1.0, light), px, py, part.lo, part.hi);
    return Shade_dithered(part.hue, light * part.dim, px, py, part.lo, part.hi);
}

void Model_trace(int w, int h, const std::vector<Model_part>& parts, const Model_view& view, const Model_hit& put)
{
    const double yaw = view.yaw * DEG;
    const double cp = std::cos(view.pitch * DEG), sp = std::sin(view.pitch * DEG);
    const double elev = view.elevation * DEG;
    const double column = view.origin_column < 0 ? w / 2.0 : view.origin_column;
    // Camera: looking along v, a little downward; screen up is u.
    const Vec3 v{0, -std::sin(elev), -std::cos(elev)};
    const Vec3 u{0, std::cos(elev), -std::sin(elev)};
    const Vec3 right{1, 0, 0};
    const Vec3 light = unit({-0.55, 0.75, 0.55});
    const double cy_ = std::cos(yaw), sy_ = std::sin(yaw);
    // World to model: turn by -yaw about y, then pitch about the model's
    // side axis through the pivot. A point turns about the pivot, a
    // direction only turns.
    const Vec3 pivot{view.pivot, 0, 0};
    auto turn = [&](Vec3 a) {
        const Vec3 m{cy_ * a.x - sy_ * a.z, a.y, sy_ * a.x + cy_ * a.z};
        return Vec3{cp * m.x + sp * m.y, -sp * m.x + cp * m.y, m.z};
    };
    auto point_to_model = [&](Vec3 a) {
        const Vec3 m{cy_ * a.x - sy_ * a.z, a.y, sy_ * a.x + cy_ * a.z};
        const Vec3 q = m - pivot;
        return Vec3{cp * q.x + sp * q.y, -sp * q.x + cp * q.y, q.z} + pivot;
    };
    auto to_world = [&](Vec3 q) {
        const Vec3 m{cp * q.x - sp * q.y, sp * q.x + cp * q.y, q.z};
        return Vec3{cy_ * m.x + sy_ * m.z, m.y, -sy_ * m.x + cy_ * m.z};
    };
    // Every pixel shares this direction, so there is no perspective and only the ray's origin
    // changes.
    const Vec3 d = turn(v);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const double sx = (px + 0.5 - column) / view.scale;
            const double sy = (view.origin_row - (py + 0.5)) / (view.scale * view.stretch);
            // Rays start 100 units back towards the viewer, so surfaces must lie nearer than that
            // or they are missed.
            const Vec3 o = point_to_model(right * sx + u * sy - v * 100);
            double best = std::numeric_limits<double>::max();
            Vec3 n{};
            const Model_part* part = nullptr;
            for (const Model_part& e : parts) {
                double t;
                Vec3 nn;
                // The strict comparison lets the earlier part in the list win a tie.
                if (hit(e, o, d, &t, &nn) && t < best) {
                    best = t;
                    n = nn;
                    part = &e;
                }
            }
            if (!part) continue;
            // Lighting needs the world normal, since the light stays put while the model turns.
            const Vec3 nw = to_world(n);
            const double diffuse = std::max(0.0, dot(nw, light));
            const double shine = std::pow(std::max(0.0, dot(unit(light - v), nw)), 24);
            // Diffuse 0.5 without shine gives 0.18 + 0.36 = 0.54. The hit point stays in model
            // space, so painted markings turn with the model.
            put(px, py, *part, o + d * best, 0.18 + 0.72 * diffuse + 0.5 * shine, 0.5 * shine);
        }
}

void Model_render(Canvas& c, const std::vector<Model_part>& parts, const Model_view& view, Model_painter painter)
{
    Model_trace(c.w, c.h, parts, view, [&](int px, int py, const Model_part& part, Vec3 hit, double light, double) {
        c.set(px, py, painter ? painter(part, hit, light, px, py) : Model_shade(part, light, px, py));
    });
}
