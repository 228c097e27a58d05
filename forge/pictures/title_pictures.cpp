// The studio marks "vorlan8.bmp" and "quenby.bmp", the title "title.bmp" and
// the closing picture "end.bmp": 640 by 480, each with its own palette.
#include <algorithm>
#include <cmath>

#include "art/art_kit.h"
#include "art/craft_model.h"
#include "pictures/logo_letters.h"
#include "pictures/own_palette.h"
#include "pictures/pictures.h"
#include "scenes/scene_kit.h"
#include "ui/ui_kit.h"

namespace {

constexpr int W = 640, H = 480;

struct Rgb {
    double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// A vertical gradient with a soft round glow.
void backdrop(Rgb_image& img, Rgb top, Rgb bottom, double gx, double gy, double radius, Rgb glow)
{
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Rgb c = mix(top, bottom, double(y) / (H - 1));
            const double d = std::hypot(x - gx, y - gy) / radius;
            const double k = std::exp(-d * d * 1.5);
            c = {c.r + glow.r * k, c.g + glow.g * k, c.b + glow.b * k};
            img.set(x, y, c.r, c.g, c.b);
        }
}

// Lettering: a mask of the text filled with a vertical gradient, a dark rim
// and a soft glow around it. cx: centre; y: top.
void lettering(Rgb_image& img, const std::string& text, const Text_style& style, int cx, int y, Rgb top, Rgb bottom,
               Rgb glow, double glow_strength)
{
    const Canvas m = Text_mask(text, style, PAL_WHITE);
    const int x0 = cx - m.w / 2;
    // glow: a blurred copy of the mask added to the image
    const int R = 8;
    for (int j = -R; j < m.h + R; ++j)
        for (int i = -R; i < m.w + R; ++i) {
            double s = 0;
            for (int dj = -R; dj <= R; dj += 2)
                for (int di = -R; di <= R; di += 2) s += m.get(i + di, j + dj) ? 1 : 0;
            s /= double((R + 1) * (R + 1));
            const int X = x0 + i, Y = y + j;
            if (s <= 0 || X < 0 || Y < 0 || X >= W || Y >= H) continue;
            float* p = img.at(X, Y);
            p[0] = float(std::min(255.0, p[0] + glow.r * s * glow_strength));
            p[1] = float(std::min(255.0, p[1] + glow.g * s * glow_strength));
            p[2] = float(std::min(255.0, p[2] + glow.b * s * glow_strength));
        }
    for (int j = -2; j < m.h + 2; ++j)  // the dark rim
        for (int i = -2; i < m.w + 2; ++i) {
            bool near = false;
            for (int dj = -2; dj <= 2 && !near; ++dj)
                for (int di = -2; di <= 2 && !near; ++di) near = m.get(i + di, j + dj);
            const int X = x0 + i, Y = y + j;
            if (near && !m.get(i, j) && X >= 0 && Y >= 0 && X < W && Y < H) img.set(X, Y, 8, 6, 16);
        }
    for (int j = 0; j < m.h; ++j)
        for (int i = 0; i < m.w; ++i)
            if (m.get(i, j)) {
                const Rgb c = mix(top, bottom, double(j) / std::max(1, m.h - 1));
                const int X = x0 + i, Y = y + j;
                if (X >= 0 && Y >= 0 && X < W && Y < H) img.set(X, Y, c.r, c.g, c.b);
            }
}

// A soft oval of light added behind a logo.
void glow(Rgb_image& img, double cx, double cy, double rx, double ry, Rgb colour)
{
    for (int y = std::max(0, int(cy - ry * 2)); y < std::min(H, int(cy + ry * 2)); ++y)
        for (int x = std::max(0, int(cx - rx * 2)); x < std::min(W, int(cx + rx * 2)); ++x) {
            const double d = std::hypot((x - cx) / rx, (y - cy) / ry), k = std::exp(-d * d * 1.2);
            float* p = img.at(x, y);
            img.set(x, y, std::min(255.0, p[0] + colour.r * k), std::min(255.0, p[1] + colour.g * k),
                    std::min(255.0, p[2] + colour.b * k));
        }
}

// "Vorlan Eight": two linked rings standing as an eight, brushed silver and teal.
Indexed_picture vorlan()
{
    Rgb_image img(W, H);
    backdrop(img, {4, 6, 14}, {2, 2, 6}, 320, 190, 260, {10, 40, 60});
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            for (int ring = 0; ring < 2; ++ring) {
                const double cx = 320, cy = ring ? 222 : 148, r = ring ? 62 : 52, t = ring ? 19 : 16;
                const double d = std::hypot(x - cx, y - cy);
                if (std::abs(d - r) < t / 2) {
                    const double a = std::atan2(y - cy, x - cx);
                    const double lit = 0.55 + 0.45 * std::cos(a + 2.3);          // light from the upper left
                    const double across = 1 - std::pow((d - r) / (t / 2), 2);   // round tube
                    const double k = std::clamp(lit * (0.4 + 0.6 * across), 0.0, 1.0);
                    const Rgb c = ring ? mix(Rgb{0, 50, 60}, Rgb{120, 255, 235}, k) : mix(Rgb{40, 44, 56}, Rgb{235, 240, 255}, k);
                    img.set(x, y, c.r, c.g, c.b);
                }
            }
        }
    lettering(img, "VORLAN EIGHT", Ui_face(50), 320, 310, {235, 245, 255}, {110, 150, 190}, {30, 120, 150}, 1.0);
    lettering(img, "I N T E R A C T I V E", Ui_face(18, false), 320, 380, {120, 220, 210}, {60, 150, 150}, {0, 0, 0}, 0);
    return Rgb_reduce(img);
}

// "Quenby Works": a copper compass rose in a ring, warm on deep brown.
Indexed_picture quenby()
{
    Rgb_image img(W, H);
    backdrop(img, {22, 12, 6}, {6, 3, 2}, 320, 180, 240, {70, 36, 10});
    const double cx = 320, cy = 175;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double dx = x - cx, dy = y - cy, d = std::hypot(dx, dy), a = std::atan2(dy, dx);
            // the star: eight points, long on the four winds
            const double points = std::abs(std::cos(a * 4)), sharp = std::pow(points, 6);
            const double reach = 28 + (std::fmod(std::abs(a * 4 / M_PI) + 0.5, 2.0) < 1 ? 86 : 56) * sharp;
            const bool ring = std::abs(d - 104) < 6;
            if (d < reach || ring) {
                const double side = std::sin(a * 8) > 0 ? 1.0 : 0.55;  // facets: lit and shaded halves
                const double k = ring ? 0.6 + 0.4 * std::cos(a + 2.3) : side * (1 - d / 140);
                const Rgb c = mix(Rgb{70, 30, 10}, Rgb{255, 190, 120}, std::clamp(k, 0.0, 1.0));
                img.set(x, y, c.r, c.g, c.b);
            }
        }
    lettering(img, "QUENBY WORKS", Ui_face(48), 320, 300, {255, 226, 170}, {200, 110, 50}, {120, 50, 10}, 1.0);
    lettering(img, "makers of deep games", Ui_face(18, false), 320, 370, {220, 170, 120}, {170, 110, 70}, {0, 0, 0}, 0);
    return Rgb_reduce(img);
}

// The sea behind the title and the closing picture: sunlit at the top.
void sea(Rgb_image& img, double dusk)
{
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double t = double(y) / (H - 1);
            Rgb c = mix(Rgb{30, 130, 180}, Rgb{2, 12, 36}, std::pow(t, 0.8));
            const double u = x - y * 0.4;
            double ray = std::max(0.0, std::sin(u * 0.02 + 0.3)) * 0.5 + std::max(0.0, std::sin(u * 0.051 + 2)) * 0.3;
            ray *= std::pow(1 - t, 2.0) * 0.45;
            c = mix(c, Rgb{170, 230, 245}, ray);
            c = mix(c, Rgb{60, 20, 50}, dusk * (1 - t) * 0.5);
            img.set(x, y, c.r, c.g, c.b);
        }
}

// A silhouette of the drowned city and reef along the bottom.
void seabed(Rgb_image& img, Forge_rng& rng, Rgb colour)
{
    // two rows of drowned towers: the far row paler in the haze, the near one
    // dark, each tower lit a little on its left face and holding a few windows
    // that still glow
    for (int row = 0; row < 2; ++row) {
        const double haze = row == 0 ? 0.55 : 0.0;
        const int count = row == 0 ? 22 : 16;
        for (int i = 0; i < count; ++i) {
            const int x = rng.range(-20, W), w = rng.range(16, 46), h = rng.range(60, 170) - row * 30;
            const int top = H - h;
            Forge_rng lights(rng.next());
            for (int y = std::max(0, top); y < H; ++y)
                for (int k = std::max(0, x); k < std::min(W, x + w); ++k) {
                    const float* bg = img.at(k, y);
                    const double lit = k - x < 3 ? 1.5 : 1.0;
                    const double depth = 0.6 + 0.4 * double(H - y) / 160;
                    Rgb c{colour.r * depth * lit, colour.g * depth * lit, colour.b * depth * lit};
                    c = mix(c, Rgb{bg[0] * 0.7, bg[1] * 0.7, bg[2] * 0.7}, haze);
                    img.set(k, y, c.r, c.g, c.b);
                }
            for (int wy = top + 8; wy + 4 < H - 30; wy += 11)
                for (int wx = x + 5; wx + 3 < x + w - 3; wx += 8)
                    if (lights.unit() < 0.12)
                        for (int y = wy; y < wy + 4; ++y)
                            for (int k = wx; k < wx + 3; ++k)
                                if (k >= 0 && k < W && y >= 0) {
                                    const Rgb glow = mix(Rgb{90, 160, 150}, Rgb{img.at(k, y)[0], img.at(k, y)[1], img.at(k, y)[2]}, haze + 0.2);
                                    img.set(k, y, glow.r, glow.g, glow.b);
                                }
        }
    }
    for (int x = 0; x < W; ++x)  // the silt they stand in
        for (int y = int(H - 34 - 10 * std::sin(x * 0.02)); y < H; ++y) {
            const double k = 0.5 + 0.3 * double(H - y) / 40;
            img.set(x, y, colour.r * k, colour.g * k, colour.b * k);
        }
}

// The craft from its model at the picture's own resolution, in true colour:
// its middle at (cx, cy), `scale` pixels per model unit.
void craft(Rgb_image& img, double cx, double cy, double scale, double yaw, double pitch)
{
    const int w = int(scale * 90), h = int(scale * 60);
    const int left = int(cx) - w / 2, top = int(cy) - h / 2;
    struct Paint {
        Rgb dark, mid, light;
    };
    const Paint gold{{60, 30, 6}, {236, 170, 24}, {255, 236, 150}}, gold_dark{{44, 22, 6}, {196, 128, 20}, {245, 200, 110}},
        glass{{2, 30, 50}, {20, 170, 215}, {200, 250, 255}}, steel{{20, 26, 40}, {110, 140, 176}, {230, 240, 250}},
        stripe{{50, 4, 8}, {214, 30, 34}, {255, 150, 130}}, lamp{{120, 10, 0}, {255, 60, 30}, {255, 220, 180}};
    Craft_model_trace(w, h, yaw, pitch, scale, h / 2.0, [&](int x, int y, const Craft_sample& s) {
        const Paint* p = &gold;
        switch (s.paint) {
        case CRAFT_GOLD_DARK: p = &gold_dark; break;
        case CRAFT_GLASS: p = &glass; break;
        case CRAFT_STEEL: p = &steel; break;
        case CRAFT_STRIPE: p = &stripe; break;
        case CRAFT_LAMP: p = &lamp; break;
        default: break;
        }
        const double l = std::clamp(s.light - s.shine, 0.0, 1.0);
        Rgb c = l < 0.6 ? mix(p->dark, p->mid, l / 0.6) : mix(p->mid, p->light, (l - 0.6) / 0.4 * 0.6);
        c = mix(c, Rgb{255, 255, 245}, std::min(1.0, s.shine * 1.6));
        // the sea's blue light from below fills the shadows
        c = {c.r + 6 * (1 - l), c.g + 22 * (1 - l), c.b + 40 * (1 - l)};
        const int X = left + x, Y = top + y;
        if (X >= 0 && Y >= 0 && X < W && Y < H) img.set(X, Y, std::min(255.0, c.r), std::min(255.0, c.g), std::min(255.0, c.b));
    });
}

// The golden logo and its look.
const Logo_look GOLD_LOGO{{255, 246, 190}, {235, 120, 20}, {120, 40, 14}, 10};

Indexed_picture title()
{
    Rgb_image img(W, H);
    sea(img, 0);
    Forge_rng rng(Forge_seed("title.bmp"));
    seabed(img, rng, {4, 16, 34});
    // bubbles rising, and a trail of them streaming from the craft's nozzle
    auto bubble = [&](double x, double y, double r) {
        for (int j = int(y - r); j <= int(y + r); ++j)
            for (int k = int(x - r); k <= int(x + r); ++k)
                if (k >= 0 && j >= 0 && k < W && j < H) {
                    const double d = std::hypot(k - x, j - y) / r;
                    if (d < 1 && d > 0.6) img.set(k, j, 150, 210, 235);
                    if (d < 0.35 && k < x && j < y) img.set(k, j, 230, 250, 255);
                }
    };
    for (int i = 0; i < 70; ++i) {
        const double x = rng.uniform(0, W), y = rng.uniform(180, H), r = rng.uniform(1.5, 5);
        if (std::hypot((x - 330) / 130, (y - 318) / 50) > 1) bubble(x, y, r);  // none over the craft
    }
    for (int i = 0; i < 26; ++i) {
        const double t = i / 25.0;
        bubble(222 - t * 200 + rng.uniform(-6, 6), 318 - t * 40 + rng.uniform(-8, 8) - 10 * std::sin(t * 7),
               rng.uniform(1.5, 4.5) * (1 - 0.5 * t) + 1);
    }
    craft(img, 330, 318, 3.6, -28, 6);
    glow(img, 320, 105, 300, 60, {30, 110, 150});
    const double cap = std::min(100.0, 560 / Logo_width(TITLE_LOGO_TEXT, 1.0));  // as large as fits
    Logo_paint(img, TITLE_LOGO_TEXT, 320, 70, cap, GOLD_LOGO);
    lettering(img, "a deep-sea rescue", Ui_face(22, false), 320, int(70 + cap + 34), {200, 240, 255}, {130, 200, 230}, {0, 0, 0}, 0);
    return Rgb_reduce(img);
}

Indexed_picture ending()
{
    Rgb_image img(W, H);
    sea(img, 0.8);
    Forge_rng rng(Forge_seed("end.bmp"));
    seabed(img, rng, {10, 8, 26});
    craft(img, 470, 140, 2.3, 200, 10);  // heading home, up and to the left
    glow(img, 320, 230, 300, 50, {90, 40, 80});
    Logo_paint(img, CLOSING_LOGO_TEXT, 320, 208, std::min(44.0, 580 / Logo_width(CLOSING_LOGO_TEXT, 1.0)), Logo_look{{255, 240, 214}, {240, 140, 90}, {110, 34, 60}, 6});
    lettering(img, "Brinefall", Ui_face(22, false), 320, 270, {200, 230, 255}, {140, 180, 220}, {0, 0, 0}, 0);
    lettering(img, "the divers you saved are safe ashore", Ui_face(16, false), 320, 305, {190, 210, 230},
              {150, 170, 200}, {0, 0, 0}, 0);
    return Rgb_reduce(img);
}

Forged_picture as_file(const char* name, Indexed_picture p) { return {name, std::move(p.pixels), std::move(p.palette)}; }

}  // namespace

std::vector<Forged_picture> Title_pictures()
{
    std::vector<Forged_picture> out;
    out.push_back(as_file("vorlan8.bmp", vorlan()));
    out.push_back(as_file("quenby.bmp", quenby()));
    out.push_back(as_file("title.bmp", title()));
    out.push_back(as_file("end.bmp", ending()));
    return out;
}
