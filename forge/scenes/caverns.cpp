// "The Caverns": rock ceilings and floors in pairs at three depths, with a
// strip of near floor in front. The rock breaks into faces and strata, lit
// from above; the far pairs fade into the water, the near ones are warm
// brown stone with a lit rim along every floor.
#include <algorithm>
#include <cmath>

#include "scenes/rock.h"

namespace {

struct Cave_layer {
    const char* name;
    int x, y, w, h;
    bool ceiling;
    double reach;      // mean depth of the rock from the solid side, share of the height
    double roughness;  // swing of the faceted edge, pixels
    int spires;        // per 1000 columns
    double spire_len, spire_w;
    double haze;
    double base[3], strata[3];
    std::vector<Hue> hues;
};

Canvas cave_rock(const Cave_layer& L)
{
    const int P = L.w - 2, H = L.h;
    Strip s(P, H);
    Forge_rng rng(Forge_seed(L.name));
    const std::vector<double> facets = Faceted_profile(P, 38, rng);
    const std::vector<double> broad = Faceted_profile(P, 170, rng);
    std::vector<double> spire(size_t(P), 0.0);
    Add_spires(spire, L.spires * P / 1000, L.spire_len, L.spire_w, rng);
    // depth of rock from the solid side at column j
    auto depth = [&](int j) {
        return L.reach * H + L.roughness * (0.45 * facets[size_t(j)] + 0.55 * broad[size_t(j)]) + spire[size_t(j)];
    };
    Rock_style st;
    std::copy(L.base, L.base + 3, st.base);
    std::copy(L.strata, L.strata + 3, st.strata);
    st.face = std::clamp(H * 0.4, 14.0, 44.0);
    st.bed = std::clamp(H * 0.12, 5.0, 16.0);
    st.haze = L.haze;
    st.screen_y = L.y;
    st.ceiling = L.ceiling;
    st.hues = L.hues;
    st.seed = Forge_seed(L.name);
    if (L.ceiling)
        Rock_mass(s, [&](int j) { return std::clamp(depth(j), 2.0, double(H)); }, st);
    else
        Rock_mass(s, [&](int j) { return std::clamp(H - depth(j), 0.0, H - 2.0); }, st);
    Strip_tile(s);
    if (L.haze < 0.3) Outline(s.c, PAL_OUTLINE);  // the near rock stands out from the play behind it
    Strip_tile(s);
    return Strip_window(s, 0, L.w);
}

}  // namespace

std::vector<Layer_art> Caverns_layers()
{
    const std::vector<Hue> far{HUE_SLATE, HUE_STEEL, HUE_NAVY}, mid{HUE_SLATE, HUE_GREY},
        near{HUE_SAND};
    // The heads-up display covers the top 58 rows: the ceilings reach well
    // below it, so rock frames the play at both ends of the screen.
    const Cave_layer layers[] = {
        {"cave3t.BMP", -80, 59, 800, 53, true, 0.78, 12, 16, 14, 7, 0.84, {100, 118, 146}, {90, 108, 136}, far},
        {"cave3b.BMP", -80, 331, 800, 53, false, 0.74, 14, 12, 16, 8, 0.84, {100, 118, 146}, {90, 108, 136}, far},
        {"cave2t.BMP", -280, 26, 1200, 97, true, 0.8, 18, 14, 30, 10, 0.5, {112, 104, 100}, {98, 92, 92}, mid},
        {"cave2b.BMP", -280, 317, 1200, 108, false, 0.62, 26, 10, 30, 12, 0.5, {112, 104, 100}, {98, 92, 92}, mid},
        {"cave1t.BMP", -280, 0, 1200, 154, true, 0.6, 26, 12, 58, 13, 0.04, {148, 122, 98}, {132, 110, 92}, near},
        {"cave1b.BMP", -280, 300, 1200, 164, false, 0.52, 28, 8, 46, 15, 0.04, {148, 122, 98}, {132, 110, 92}, near},
        {"cave0b.BMP", -280, 463, 1200, 20, false, 0.82, 4, 0, 0, 1, 0.0, {156, 128, 100}, {138, 112, 92}, near},
    };
    std::vector<Layer_art> out;
    for (const Cave_layer& L : layers) out.push_back({L.name, L.x, L.y, L.w, L.h, cave_rock(L)});
    return out;
}
