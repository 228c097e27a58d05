/*
 * Paints the recurring sprite parts and measures, crops or adjusts what is drawn on a canvas. One
 * flag shared by the whole program holds the side the light comes from. Light_from_right sets it
 * for as long as the object lives, and Lit, Lit_bevel, Glass, Eye and Body read it while they
 * paint, so the painting must happen inside that lifetime. The measuring helpers take a pixel as
 * drawn when its index is not 0.
 */
#include "art/art_kit.h"

#include <algorithm>
#include <cmath>

namespace {
bool light_from_right = false;
}  // namespace

// The former value is kept, not assumed false, so that nested guards each put back what they
// found.
Light_from_right::Light_from_right(bool on) : was(light_from_right) { light_from_right = on; }
Light_from_right::~Light_from_right() { light_from_right = was; }
bool Light_is_from_right() { return light_from_right; }

Shader Lit(double cx, double cy, double rx, double ry, Hue hue, int lo, int hi)
{
    const Shader left = Sphere_light(cx, cy, rx, ry, hue, lo, hi);
    // The flag is read here, when the shader is made, so the shader keeps its light after the
    // guard ends. Mirrored about cx = 10, pixel 3 (centre 3.5) reads pixel floor(20 - 3 - 0.5) =
    // 16 (centre 16.5).
    if (!light_from_right) return left;
    // The same sphere seen in a mirror about its own middle.
    return [left, cx](int x, int y) { return left(int(std::floor(2 * cx - x - 0.5)), y); };
}

void Lit_bevel(Canvas& c, int light, int shadow)
{
    if (!light_from_right) {
        Bevel(c, light, shadow);
        return;
    }
    // Two mirrorings cancel out: the art ends where it was and only the rim changes sides.
    Mirror_x(c);
    Bevel(c, light, shadow);
    Mirror_x(c);
}

void Glass(Canvas& c, double cx, double cy, double rx, double ry, Hue hue)
{
    const double side = light_from_right ? 1 : -1;
    Fill_ellipse(c, cx, cy, rx, ry, Lit(cx, cy, rx, ry, hue, 2, 8));
    // The lower bounds keep a glint on small windows: rx = 2 would give 0.56 and gets 0.8.
    Fill_ellipse(c, cx + side * rx * 0.35, cy - ry * 0.4, std::max(0.8, rx * 0.28), std::max(0.7, ry * 0.25),
                 Shade(HUE_ICE, 9));
}

void Blink_lamp(Canvas& c, int x, int y, int size) { Fill_rect(c, x, y, x + size, y + size, PAL_BLINK); }

void Eye(Canvas& c, double cx, double cy, double r, double dx, double dy)
{
    Fill_ellipse(c, cx, cy, r, r, Shade(HUE_ICE, 9));
    Fill_ellipse(c, cx + dx * r, cy + dy * r, r * 0.55, r * 0.6, PAL_OUTLINE);
    if (r >= 2.5) c.set(int(cx + (light_from_right ? 0.3 : -0.3) * r), int(cy - r * 0.4), PAL_WHITE);
}

void Body(Canvas& c, double cx, double cy, double rx, double ry, Hue hue, int lo, int hi)
{
    Fill_ellipse(c, cx, cy, rx, ry, Lit(cx, cy, rx, ry, hue, lo, hi));
}

namespace {

int drawn_neighbours(const Canvas& c, int x, int y)
{
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) n += (dx || dy) && c.get(x + dx, y + dy);
    return n;
}

}  // namespace

void Keep_pixel_count(Canvas& c, int target, int x0, int y0, int x1, int y1)
{
    const Canvas art = c;  // what was drawn before: the new pixels hang from it
    // Each pass changes one pixel and rescans the box, so later choices see earlier changes. The
    // count covers the whole canvas, though only the box is altered.
    for (int count = c.count_drawn(); count != target;) {
        // Adding: the shadow side first, a second outline row under the
        // silhouette, lowest first; then beside it on the right. Taking
        // away: the outline pixels that stick out most.
        int best_x = -1, best_y = -1, best = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint8_t p = c.get(x, y);
                int score = -1;
                if (count < target && !p) {
                    // Rows stay far below 1000, so places under the art win over those beside it.
                    // Testing `art`, not `c`, stops new pixels from carrying further ones.
                    if (art.get(x, y - 1)) score = 2000 + y;
                    else if (art.get(x - 1, y)) score = 1000 + y;
                } else if (count > target && p == PAL_OUTLINE) {
                    // An outline pixel with 2 drawn neighbours scores 6 and goes before one with
                    // 5, which scores 3.
                    score = 8 - drawn_neighbours(c, x, y);
                }
                if (score > best) {
                    best = score;
                    best_x = x;
                    best_y = y;
                }
            }
        // The count may then still differ from the target.
        if (best_x < 0) return;  // no room left
        c.set(best_x, best_y, count < target ? PAL_OUTLINE : PAL_TRANSPARENT);
        count += count < target ? 1 : -1;
    }
}

bool Drawn_box(const Canvas& c, int* x0, int* y0, int* x1, int* y1)
{
    int ax = c.w, ay = c.h, bx = -1, by = -1;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            if (c.get(x, y)) {
                ax = std::min(ax, x);
                ay = std::min(ay, y);
                bx = std::max(bx, x);
                by = std::max(by, y);
            }
    // Nothing was drawn, and the outputs stay untouched. Otherwise the far edges are exclusive: a
    // lone pixel at (3, 5) gives 3, 5, 4, 6.
    if (bx < 0) return false;
    *x0 = ax;
    *y0 = ay;
    *x1 = bx + 1;
    *y1 = by + 1;
    return true;
}

Canvas Text_mask(const std::string& text, const Text_style& style, uint8_t colour)
{
    int w = 0, h = 0;
    Text_size(text, style, &w, &h);
    Canvas c(w + 4, h + 4);
    Draw_text(c, 2, 2, text, style, colour);
    int x0, y0, x1, y1;
    // A text without drawn pixels comes back blank with its margin still on.
    if (!Drawn_box(c, &x0, &y0, &x1, &y1)) return c;
    return Crop(c, x0, y0, x1 - x0, y1 - y0);
}
