/*
 * Draws slanted capitals from a built-in table of stroke paths and paints them as bevelled,
 * extruded letters. layout sets the glyphs side by side and turns their strokes into pixel
 * segments; Logo_width and Logo_paint both go through it, so the measured width is the painted
 * one. Logo_paint then takes the distance from each pixel of a padded box to the nearest segment.
 * Rim, extrusion and face are thresholds on that one field, blended over the existing picture in
 * that order.
 */
#include "pictures/logo_letters.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Glyph space: capitals 10 units high, y down, x from the glyph's left.
struct P2 {
    double x, y;
};
using Stroke = std::vector<P2>;
// The strokes are centre lines, so width leaves out the pen's own thickness, which layout adds. A
// negative width marks a character without a glyph; zero is valid and belongs to I.
struct Glyph {
    double width;
    std::vector<Stroke> strokes;
};

constexpr double STROKE = 2.7;   // the stroke's width in glyph units
constexpr double SLANT = 0.2;    // forward lean, units across per unit up
constexpr double GAP = 1.0;      // between two letters
constexpr double SPACE = 4.5;    // a word space

// An elliptic arc from angle a0 to a1 (degrees, counterclockwise, y up).
Stroke arc(double cx, double cy, double rx, double ry, double a0, double a1)
{
    Stroke s;
    // One segment per 10 degrees, and at least six: the half circle of D gets 18, the full O 36. A
    // falling angle such as 90 to -90 runs clockwise, from the top through the right to the
    // bottom.
    const int n = std::max(6, int(std::fabs(a1 - a0) / 10));
    for (int i = 0; i <= n; ++i) {
        const double a = (a0 + (a1 - a0) * i / n) * M_PI / 180;
        s.push_back({cx + rx * std::cos(a), cy - ry * std::sin(a)});
    }
    return s;
}

Stroke join(Stroke a, const Stroke& b)
{
    // No point is added between the two: layout draws a straight segment from the last point of a
    // to the first of b, which is how a bowl gets back to its stem.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Glyph glyph(char ch)
{
    switch (ch) {
    case 'A': return {7, {{{0, 10}, {3.5, 0}, {7, 10}}, {{1.6, 6.6}, {5.4, 6.6}}}};
    case 'B':
        return {6.6, {{{0, 0}, {0, 10}},
                      join({{0, 0}, {3.6, 0}}, join(arc(3.6, 2.4, 2.4, 2.4, 90, -90), {{0, 4.8}})),
                      join({{0, 4.8}, {3.8, 4.8}}, join(arc(3.8, 7.4, 2.8, 2.6, 90, -90), {{0, 10}}))}};
    case 'D': return {6.6, {{{0, 0}, {0, 10}}, join({{0, 0}, {2.2, 0}}, join(arc(2.2, 5, 4.4, 5, 90, -90), {{0, 10}}))}};
    case 'E': return {5.6, {{{5.6, 0}, {0, 0}, {0, 10}, {5.6, 10}}, {{0, 4.9}, {4.4, 4.9}}}};
    case 'F': return {5.6, {{{5.6, 0}, {0, 0}, {0, 10}}, {{0, 4.9}, {4.4, 4.9}}}};
    case 'G': return {7, {join(arc(3.6, 5, 3.6, 5, 45, 315), {{7.1, 6.3}, {7.1, 5.4}, {4.2, 5.4}})}};
    case 'H': return {6.2, {{{0, 0}, {0, 10}}, {{6.2, 0}, {6.2, 10}}, {{0, 5}, {6.2, 5}}}};
    case 'I': return {0, {{{0, 0}, {0, 10}}}};
    case 'K': return {6.2, {{{0, 0}, {0, 10}}, {{6.2, 0}, {0.4, 6}}, {{2.2, 4.4}, {6.6, 10}}}};
    case 'L': return {5.4, {{{0, 0}, {0, 10}, {5.4, 10}}}};
    case 'N': return {6.2, {{{0, 10}, {0, 0}, {6.2, 10}, {6.2, 0}}}};
    case 'O': return {7.4, {arc(3.7, 5, 3.7, 5, 0, 360)}};
    case 'R':
        return {6.6, {{{0, 0}, {0, 10}}, join({{0, 0}, {3.6, 0}}, join(arc(3.6, 2.6, 2.6, 2.6, 90, -90), {{0, 5.2}})),
                      {{2.8, 5.2}, {6.6, 10}}}};
    // The upper arc ends at (3.1, 5.1) and the lower one starts at (3.1, 4.9), so the pair reads
    // as one line that changes its turn in the middle.
    case 'S': return {6.2, {join(arc(3.1, 2.55, 3.0, 2.55, 25, 270), arc(3.1, 7.45, 3.1, 2.55, 90, -155))}};
    case 'T': return {6.8, {{{0, 0}, {6.8, 0}}, {{3.4, 0}, {3.4, 10}}}};
    case 'V': return {7, {{{0, 0}, {3.5, 10}, {7, 0}}}};
    default: return {-1, {}};
    }
}

struct Segment {
    P2 a, b;
};

// The text's strokes laid out in pixels, top-left of the first capital at
// (0, 0), with the slant applied.
std::vector<Segment> layout(const std::string& text, double cap, double* width)
{
    const double u = cap / 10;
    std::vector<Segment> out;
    double pen = STROKE / 2;
    for (char ch : text) {
        if (ch == ' ') {
            pen += SPACE;
            continue;
        }
        const Glyph g = glyph(ch);
        // The pen does not move here, so the neighbours close up as if the character were absent.
        if (g.width < 0) continue;
        for (const Stroke& s : g.strokes)
            for (size_t i = 1; i < s.size(); ++i) {
                // The lean is measured from the foot: a point at y 10 stays put, one at y 0 moves
                // 2 units right.
                auto place = [&](P2 p) { return P2{(pen + p.x + (10 - p.y) * SLANT) * u, p.y * u}; };
                out.push_back({place(s[i - 1]), place(s[i])});
            }
        pen += g.width + STROKE + GAP;
    }
    *width = (pen - GAP - STROKE / 2 + 10 * SLANT) * u;
    return out;
}

// Distance from p to the nearest stroke and the unit direction away from it.
double distance(const std::vector<Segment>& segs, double x, double y, double* dx, double* dy)
{
    // Without segments the result is 1e9 with a zero direction, beyond the thresholds in
    // Logo_paint, so nothing is painted.
    double best = 1e18, bx = 0, by = 0;
    for (const Segment& s : segs) {
        const double vx = s.b.x - s.a.x, vy = s.b.y - s.a.y, len2 = vx * vx + vy * vy;
        double t = len2 > 0 ? ((x - s.a.x) * vx + (y - s.a.y) * vy) / len2 : 0;
        // Holding t within the segment makes the distance circular around its end points, which
        // gives strokes round ends and joints.
        t = std::clamp(t, 0.0, 1.0);
        const double qx = x - (s.a.x + vx * t), qy = y - (s.a.y + vy * t), d = qx * qx + qy * qy;
        if (d < best) {
            best = d;
            bx = qx;
            by = qy;
        }
    }
    const double d = std::sqrt(best);
    *dx = d > 1e-9 ? bx / d : 0;
    *dy = d > 1e-9 ? by / d : 0;
    return d;
}

}  // namespace

bool Logo_can_set(const std::string& text)
{
    // The space is tested by itself because glyph answers -1 for it too.
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch == ' ' || glyph(ch).width >= 0; });
}

// The width grows in proportion to cap_height, so a caller can measure at height 1 and divide the
// available room by the result to get the largest height that fits.
double Logo_width(const std::string& text, double cap_height)
{
    double w;
    layout(text, cap_height, &w);
    return w;
}

void Logo_paint(Rgb_image& img, const std::string& text, int cx, int top, double cap, const Logo_look& look)
{
    double width;
    const std::vector<Segment> segs = layout(text, cap, &width);
    // At cap 100, half is 13.5 and rim 3.5; with a depth of 10 the pad below is 30. The box must
    // hold rim and extrusion, or they would be cut off straight.
    const double half = STROKE / 2 * cap / 10, rim = std::max(2.0, cap * 0.035);
    const int pad = int(half + rim + look.depth + 3);
    const int x0 = int(cx - width / 2) - pad, y0 = top - pad;
    const int w = int(width) + 2 * pad, h = int(cap) + 2 * pad;
    // the distance field over the logo's box
    std::vector<double> dist(size_t(w) * h), nx(size_t(w) * h), ny(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            dist[i] = distance(segs, x + x0 - (cx - width / 2) + 0.5, y + y0 - top + 0.5, &nx[i], &ny[i]);
        }
    // The extrusion looks up and to the left and can leave the box; out there it counts as far
    // from a stroke.
    auto at = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? 1e9 : dist[size_t(y) * w + x]; };
    const double lx = -0.5, ly = -0.7, lz = 0.6;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int X = x0 + x, Y = y0 + y;
            if (X < 0 || Y < 0 || X >= img.w || Y >= img.h) continue;
            const size_t i = size_t(y) * w + x;
            const double d = dist[i];
            float* px = img.at(X, Y);
            double r = px[0], g = px[1], b = px[2];
            // the extrusion: the face pushed back down and to the right
            double side = 1e9;
            int side_k = 0;
            // A pixel belongs to the extrusion if stepping back up and left meets the face: k = 10
            // looks 10 up and 5 left. side_k keeps the step that came closest to a stroke.
            for (int k = 1; k <= int(look.depth); ++k) {
                const double e = at(x - int(k * 0.55), y - k);
                if (e < side) {
                    side = e;
                    side_k = k;
                }
            }
            const double outer = std::min(d, side);
            if (outer < half + rim) {  // the dark rim around face and extrusion
                const double c = std::clamp(half + rim + 0.5 - outer, 0.0, 1.0);
                r += (10 - r) * c;
                g += (8 - g) * c;
                b += (22 - b) * c;
            }
            if (side < half) {
                const double c = std::clamp(half + 0.5 - side, 0.0, 1.0) * (d < half ? 0.0 : 1.0);
                // Darkens the side with its distance from the face, down to 0.45 of its colour at
                // full depth. A depth below 1 never gets here, as side is still 1e9.
                const double k = 1.0 - 0.55 * side_k / look.depth;
                r += (look.side[0] * k - r) * c;
                g += (look.side[1] * k - g) * c;
                b += (look.side[2] * k - b) * c;
            }
            if (d < half + 0.5) {
                // a bevelled stroke: flat along its middle, sloping to its edges
                const double s = std::clamp((d / half - 0.35) / 0.65, 0.0, 1.0) * 1.4;
                double n0 = nx[i] * s, n1 = ny[i] * s, n2 = 1;
                const double len = std::sqrt(n0 * n0 + n1 * n1 + n2 * n2);
                n0 /= len;
                n1 /= len;
                n2 /= len;
                const double diffuse = std::max(0.0, n0 * lx + n1 * ly + n2 * lz);
                // Halfway between the light and a viewer looking straight on; the high power below
                // keeps the glint to a narrow range of slopes.
                const double hx = lx, hy = ly, hz = lz + 1, hl = std::sqrt(hx * hx + hy * hy + hz * hz);
                const double glint = std::pow(std::max(0.0, (n0 * hx + n1 * hy + n2 * hz) / hl), 30);
                // Clamped because the pen reaches half a stroke above the top line and below the
                // foot.
                const double t = std::clamp(double(Y - top) / cap, 0.0, 1.0);
                const double band = 0.5 + 0.5 * std::sin(t * 9.0 + 0.6);  // a metallic sheen across the face
                double f[3];
                for (int c = 0; c < 3; ++c) {
                    const double base = look.face_top[c] + (look.face_bottom[c] - look.face_top[c]) * t;
                    f[c] = base * (0.35 + 0.85 * diffuse) * (0.92 + 0.16 * band) + 255 * glint * 0.9;
                }
                const double c = std::clamp(half + 0.5 - d, 0.0, 1.0);
                r += (std::min(255.0, f[0]) - r) * c;
                g += (std::min(255.0, f[1]) - g) * c;
                b += (std::min(255.0, f[2]) - b) * c;
            }
            img.set(X, Y, r, g, b);
        }
}
