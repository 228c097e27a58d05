// Rock for the sceneries: a mass of flat faces (planes) cut by cracks, lit
// from above and a little to the left, with strata running through it, a lit
// rim along its open edge and the water's haze over it with distance.
// Painted in true colour into a repeating strip, then put into the game
// palette with a little noise so no dither pattern shows.
#pragma once

#include <vector>

#include "scenes/terrain.h"

struct Rock_style {
    double base[3];        // the rock's own colour in full light
    double strata[3];      // the colour of the alternate beds
    double face = 28;      // typical size of a face, pixels
    double bed = 9;        // thickness of a stratum, pixels
    double haze = 0;       // 0 near ... 1 lost in the water
    int screen_y = 0;      // the layer's row on screen: the haze takes the water's colour there
    bool ceiling = false;  // hangs from the top row (else stands on the bottom row)
    std::vector<Hue> hues; // the ramps the rock may use (and the water ramp, when hazed)
    uint32_t seed = 1;
};

// Fills strip column j (0 .. period-1) from the edge to the solid side: for
// a floor rows edge(j) .. bottom, for a ceiling rows 0 .. edge(j).
void Rock_mass(Strip& s, const Height_fn& edge, const Rock_style& style);

// A periodic, angular height profile: straight runs between knots placed
// every `run` pixels on average (a whole number of them per period), so the
// edge breaks into planes; -1 .. 1.
std::vector<double> Faceted_profile(int period, double run, Forge_rng& rng);

// Adds spires to a profile (in pixels, growing away from the solid side):
// tapering, a little bent and lopsided; `count` of them up to `length` long.
void Add_spires(std::vector<double>& edge, int count, double length, double width, Forge_rng& rng);
