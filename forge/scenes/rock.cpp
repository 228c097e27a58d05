#include "scenes/rock.h"

#include <algorithm>
#include <cmath>

namespace {

struct Face {
    double x, y;
    double nx, ny, nz;  // the face's normal, screen axes (y down, z toward the viewer)
    double tone;        // a little lighter or darker than its neighbours
};

struct V3 {
    double x, y, z;
};
V3 norm(V3 v)
{
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return l > 0 ? V3{v.x / l, v.y / l, v.z / l} : v;
}

// Smooth value noise that repeats every `period` columns whatever the cell.
double wrap_noise(double j, double y, int period, double cell, uint32_t seed)
{
    const int cells = std::max(1, int(std::lround(period / cell)));
    const double fx = j * cells / period, fy = y / cell;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const double tx = fx - ix, ty = fy - iy;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    auto n = [&](int cx, int cy) { return Noise2(cx, cy, cells, seed); };
    const double a = n(ix, iy) + (n(ix + 1, iy) - n(ix, iy)) * sx;
    const double b = n(ix, iy + 1) + (n(ix + 1, iy + 1) - n(ix, iy + 1)) * sx;
    return a + (b - a) * sy;
}

// The faces, bucketed by column so each pixel looks only at its neighbours.
struct Faces {
    std::vector<Face> all;
    std::vector<std::vector<int>> bucket;
    int period;

    Faces(int period_, int h, double size, Forge_rng& rng, bool ceiling) : period(period_)
    {
        const int n = std::max(4, int(period * h / (size * size)));
        for (int i = 0; i < n; ++i) {
            Face f;
            f.x = rng.uniform(0, period);
            f.y = rng.uniform(-size / 2, h + size / 2);
            // faces lean every way but mostly toward the viewer; a floor's
            // faces tilt up to the light more often, a ceiling's down
            const double up = ceiling ? rng.uniform(-0.3, 0.9) : rng.uniform(-0.9, 0.4);
            const V3 v = norm({rng.uniform(-0.8, 0.8), up, rng.uniform(0.7, 1.3)});
            f.nx = v.x;
            f.ny = v.y;
            f.nz = v.z;
            f.tone = rng.uniform(-0.07, 0.07);
            all.push_back(f);
        }
        const int buckets = std::max(1, int(period / (size * 1.5)));
        bucket.assign(size_t(buckets), {});
        for (int i = 0; i < int(all.size()); ++i)
            bucket[size_t(std::min(buckets - 1, int(all[size_t(i)].x * buckets / period)))].push_back(i);
    }

    // The nearest face and the distance to the second nearest's border.
    int nearest(double x, double y, double* border) const
    {
        const int buckets = int(bucket.size());
        const int b0 = std::min(buckets - 1, int(x * buckets / period));
        double d1 = 1e18, d2 = 1e18;
        int best = 0;
        const int reach = buckets < 3 ? 0 : 1;
        for (int k = -reach; k <= reach; ++k) {
            const int b = ((b0 + k) % buckets + buckets) % buckets;
            for (int i : bucket[size_t(b)]) {
                double dx = std::fabs(all[size_t(i)].x - x);
                dx = std::min(dx, period - dx);
                const double dy = all[size_t(i)].y - y, d = dx * dx + dy * dy;
                if (d < d1) {
                    d2 = d1;
                    d1 = d;
                    best = i;
                } else if (d < d2) {
                    d2 = d;
                }
            }
            if (buckets < 3) break;
        }
        *border = std::sqrt(d2) - std::sqrt(d1);
        return best;
    }
};

Forge_rgb water_at(int screen_y)
{
    const double v = Water_seen_at(screen_y);
    const int l = int(std::floor(v));
    const double t = v - l;
    const Forge_rgb a = Game_palette()[Water(l)], b = Game_palette()[Water(l + 1)];
    return {uint8_t(a.r + (b.r - a.r) * t), uint8_t(a.g + (b.g - a.g) * t), uint8_t(a.b + (b.b - a.b) * t)};
}

}  // namespace

std::vector<double> Faceted_profile(int period, double run, Forge_rng& rng)
{
    const int knots = std::max(3, int(std::lround(period / run)));
    std::vector<double> at(static_cast<size_t>(knots)), place(static_cast<size_t>(knots));
    for (int k = 0; k < knots; ++k) {
        at[size_t(k)] = rng.uniform(-1, 1);
        place[size_t(k)] = (k + rng.uniform(-0.3, 0.3)) * period / knots;
    }
    std::vector<double> out(static_cast<size_t>(period));
    for (int j = 0; j < period; ++j) {
        int k = 0;
        while (k + 1 < knots && place[size_t(k + 1)] <= j) ++k;
        const int k1 = (k + 1) % knots;
        double x0 = place[size_t(k)], x1 = place[size_t(k1)];
        double x = j;
        if (j < place[0]) {  // before the first knot: the run from the last one
            x0 = place[size_t(knots - 1)] - period;
            x1 = place[0];
            const double t = (x - x0) / (x1 - x0);
            out[size_t(j)] = at[size_t(knots - 1)] + (at[0] - at[size_t(knots - 1)]) * t;
            continue;
        }
        if (k1 == 0) x1 += period;
        const double t = (x - x0) / std::max(1e-9, x1 - x0);
        out[size_t(j)] = at[size_t(k)] + (at[size_t(k1)] - at[size_t(k)]) * t;
    }
    return out;
}

void Add_spires(std::vector<double>& edge, int count, double length, double width, Forge_rng& rng)
{
    const int P = int(edge.size());
    for (int i = 0; i < count; ++i) {
        const int j = rng.below(P);
        const double len = length * rng.uniform(0.35, 1.0);
        const double left = width * rng.uniform(0.8, 1.7), right = width * rng.uniform(0.8, 1.7);
        const double bend = rng.uniform(-0.35, 0.35), power = rng.uniform(1.4, 2.2);  // concave flanks: dripstone
        for (int d = -int(left * 1.6); d <= int(right * 1.6); ++d) {
            // the tip moves off the middle by `bend`: one side steeper than the other
            const double span = d < 0 ? left : right;
            const double u = std::fabs(d - bend * span) / span;
            if (u >= 1) continue;
            const double add = len * std::pow(1 - u, power) * (1 + 0.18 * std::sin(d * 0.7 + i));
            double& e = edge[size_t(((j + d) % P + P) % P)];
            e = std::max(e, add + std::min(0.0, e));
        }
    }
}

void Rock_mass(Strip& s, const Height_fn& edge, const Rock_style& st)
{
    const int P = s.period, H = s.h();
    Forge_rng rng(st.seed);
    const Faces big(P, H, st.face, rng, st.ceiling), small(P, H, st.face * 0.4, rng, st.ceiling);
    std::vector<uint8_t> entries;
    for (Hue h : st.hues)
        for (int l = 0; l < SHADES; ++l) entries.push_back(Shade(h, l));
    if (st.haze > 0.2)  // only rock in the haze takes the water's colours
        for (int l = 0; l < WATER_SHADES; ++l) entries.push_back(Water(l));
    Nearest_set set(entries);
    const V3 light = norm({-0.45, -0.8, 0.55});
    std::vector<uint8_t> strip(size_t(P) * H, 0);
    for (int j = 0; j < P; ++j) {
        const double e = edge(j);
        const double slope = (edge((j + 1) % P) - edge((j + P - 1) % P)) / 2;
        // the beds dip and rise along the rock
        const double warp = st.bed * (2.5 * wrap_noise(j, 0, P, 220, st.seed + 3) + 0.8 * wrap_noise(j, 0, P, 60, st.seed + 4));
        const int y0 = st.ceiling ? 0 : std::max(0, int(std::ceil(e)));
        const int y1 = st.ceiling ? std::min(H, int(std::ceil(e))) : H;
        for (int y = y0; y < y1; ++y) {
            const double in = st.ceiling ? e - y : y - e;  // depth into the rock from its open edge
            double border, fine_border;
            const Face& f = big.all[size_t(big.nearest(j + 0.5, y + 0.5, &border))];
            const Face& g = small.all[size_t(small.nearest(j + 0.5, y + 0.5, &fine_border))];
            // near the open edge the surface turns toward the water
            const V3 edge_n = st.ceiling ? norm({-slope, 1.0, 0.7}) : norm({slope, -1.0, 0.7});
            const double w = std::exp(-in / 6.0);
            V3 n = norm({f.nx + 0.35 * g.nx, f.ny + 0.35 * g.ny, f.nz + 0.35 * g.nz});
            n = norm({n.x * (1 - w) + edge_n.x * w, n.y * (1 - w) + edge_n.y * w, n.z * (1 - w) + edge_n.z * w});
            const double diffuse = std::max(0.0, n.x * light.x + n.y * light.y + n.z * light.z);
            double k = (st.ceiling ? 0.3 : 0.26) + 0.8 * diffuse + f.tone * 0.6;
            // the faces' borders: a lit lip along a face's upper edge, a dark
            // crack along its lower one, broken here and there
            if (border < 1.6 && wrap_noise(j, y, P, 14, st.seed + 7) > 0.35) {
                if (y + 0.5 < f.y && !st.ceiling)
                    k += 0.22 * (1.6 - border) / 1.6;
                else
                    k *= 0.6 + 0.25 * border;
            }
            k *= 1 - 0.45 * std::min(1.0, in / (H * 0.8));                                // deeper rock is darker
            if (!st.ceiling && in < 2.5) k += 0.32 * (2.5 - in) / 2.5;                    // the lit rim on top
            if (st.ceiling && in < 3) k += 0.1 * (3 - in) / 3;                            // the glow of the water below
            k += (wrap_noise(j, y, P, 2.5, st.seed + 5) - 0.5) * 0.08;                   // grit
            // strata: alternate beds with a thin dark seam between some of them
            const double phase = (y + warp) / st.bed;
            const double bed = 0.5 + 0.5 * std::sin(phase * 2 * M_PI);
            const double frac = phase - std::floor(phase);
            if (frac < 0.08 && wrap_noise(j, std::floor(phase) * 7, P, 50, st.seed + 6) > 0.55) k *= 0.78;
            double rgb[3];
            for (int c = 0; c < 3; ++c) rgb[c] = (st.base[c] + (st.strata[c] - st.base[c]) * bed) * std::max(0.0, k);
            const Forge_rgb water = water_at(st.screen_y + y);
            const double haze = st.haze * (0.8 + 0.2 * std::min(1.0, in / 30));
            rgb[0] += (water.r - rgb[0]) * haze;
            rgb[1] += (water.g - rgb[1]) * haze;
            rgb[2] += (water.b - rgb[2]) * haze;
            const double d = (Noise2(j, y, P, st.seed + 9) - 0.5) * 7;
            strip[size_t(y) * P + j] = set.at(rgb[0] + d, rgb[1] + d, rgb[2] + d, j, y, 0);
        }
    }
    for (int x = 0; x < s.c.w; ++x) {
        const int j = s.wrap(x);
        for (int y = 0; y < H; ++y)
            if (const uint8_t p = strip[size_t(y) * P + j]) s.c.px[size_t(y) * s.c.w + x] = p;
    }
}
