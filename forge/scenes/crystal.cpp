// "The Crystal Pyramid": a great pyramid far off, fields of crystal in the
// middle distance and a floor of bright crystals close by. Emerald and pale
// quartz, hues no creature or machine of the play wears, so the violet
// squids, pink jellyfish and blue scuba divers stand out against them; the
// far pyramid sits in the water's own tones.
#include <algorithm>
#include <cmath>

#include "scenes/terrain.h"

namespace {

Canvas pyramid_layer()
{
    constexpr int W = 798, H = 243, P = W - 2;
    Strip s(P, H);
    Forge_rng rng(Forge_seed("crysly3"));
    const double cx = P / 2.0, half = 250, apex = 16;
    // the pyramid: a lit left face and a shadowed right face, in courses of stone
    // the faces take the water's colour a few levels darker at each row, the
    // lit one less so: the pyramid stands in the haze of distance
    auto tone = [&](int y, int darker) { return Water(int(std::lround(Water_seen_at(50 + y))) - darker); };
    Strip_draw(s, [&](Canvas& c, int dx) {
        const double x = cx + dx;
        for (int y = int(apex); y < H; ++y) {
            const double hw = (y - apex) / (H - apex) * half;
            const bool course = int(y - apex) % 11 == 0 && y > apex + 6;
            Fill_rect(c, int(std::lround(x - hw)), y, int(std::lround(x)), y + 1, tone(y, course ? 3 : 2));
            Fill_rect(c, int(std::lround(x)), y, int(std::lround(x + hw)), y + 1, tone(y, course ? 6 : 5));
        }
        Draw_line(c, x, apex, x - half, H, 1.0, tone(int(apex) + 60, 1));  // the lit edge
        Fill_polygon(c, {{x, apex - 1}, {x + 7, apex + 11}, {x - 7, apex + 11}}, Shade(HUE_GREEN, 6));  // capstone
    });
    // far crystal spires on either side
    for (int i = 0; i < 22; ++i) {
        double j = rng.uniform(0, P);
        if (std::abs(j - cx) < half * 0.8) j = std::fmod(j + half * 1.6, P);
        const double len = rng.uniform(40, 140), hw = rng.uniform(5, 12), lean = rng.uniform(-18, 18);
        Strip_draw(s, [&](Canvas& c, int dx) { Crystal(c, j + dx, H + 4, len, hw, lean, HUE_SLATE, 1, 3); });
    }
    // the spires, too, in the water's tones: their darkest face the deepest
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < s.c.w; ++x) {
            uint8_t& p = s.c.px[size_t(y) * s.c.w + x];
            const Shade_info k = Shade_of(p);
            if (k.hue == HUE_SLATE) p = tone(y, 7 - 2 * (k.level - 1));
        }
    Strip_tile(s);
    return Strip_window(s, 0, W);
}

Canvas crystal_field(const char* name, int w, int h, int ground, Hue a, Hue b, int lo, int hi, int count,
                     double min_len, double max_len, Hue rock, int rock_lo, int rock_hi)
{
    const int P = w - 2;
    Strip s(P, h, 100);
    Forge_rng rng(Forge_seed(name));
    Profile floor(P, 4, 26, rng, 0.7);
    auto top = [&](int j) { return ground + 22 * floor.at(j); };
    for (int i = 0; i < count; ++i) {
        const int j = rng.below(P);
        const int n = rng.range(2, 5);
        Forge_rng r(rng.next());
        const Hue hue = rng.below(3) ? a : b;
        const double y0 = top(j) + 6;
        Strip_draw(s, [&](Canvas& c, int dx) {
            Forge_rng rr = r;
            for (int k = 0; k < n; ++k) {
                const double len = rr.uniform(min_len, max_len) * (k ? 0.6 : 1.0);
                Crystal(c, j + dx + rr.uniform(-12, 12), y0, len, len * rr.uniform(0.09, 0.16),
                        rr.uniform(-30, 30), hue, lo, hi);
            }
        });
    }
    Strip_tile(s);
    Ground(s, top, rock, rock_lo, rock_hi, Forge_seed(name) & 0xffff, 35);
    Strip_tile(s);
    Outline(s.c, Shade(HUE_NAVY, 0));
    Strip_tile(s);
    return Strip_window(s, 0, w);
}

}  // namespace

std::vector<Layer_art> Crystal_layers()
{
    return {
        {"crysly3.BMP", -180, 50, 798, 243, pyramid_layer()},
        {"crysly2.BMP", -580, 132, 1210, 246,
         crystal_field("crysly2", 1210, 246, 215, HUE_GREEN, HUE_TEAL, 1, 4, 30, 60, 170, HUE_SLATE, 1, 3)},
        {"crysly1.BMP", -879, 334, 1498, 196,
         crystal_field("crysly1", 1498, 196, 80, HUE_GREEN, HUE_ICE, 2, 7, 40, 40, 120, HUE_SLATE, 1, 5)},
    };
}
