// Shapes the sceneries share, all drawn into a repeating Strip.
#pragma once

#include <functional>

#include "art/art_kit.h"
#include "scenes/scene_kit.h"

// A height per strip column (0 .. period-1); rows are the strip's.
using Height_fn = std::function<double(int j)>;

// Rock or sand from the height down to the bottom row: lit near its surface
// (light comes from above) and darker deeper down, with mottled texture.
// levels lo..hi of the hue; `seed` picks the texture.
void Ground(Strip& s, const Height_fn& top, Hue hue, int lo, int hi, uint32_t seed, double depth = 40);
// Rock from the top row down to the height: dark, with a faint lit rim where
// the light from the water below reaches its underside.
void Ceiling(Strip& s, const Height_fn& bottom, Hue hue, int lo, int hi, uint32_t seed, double depth = 40);

// A branching coral or sea fan growing from (x, y) upward (angle in degrees,
// 0 up), in canvas coordinates.
void Coral_branch(Canvas& c, Forge_rng& rng, double x, double y, double angle, double len, double thick,
                  uint8_t colour, int depth);
// A kelp frond swaying up from (x, y) to height `len`.
void Kelp(Canvas& c, Forge_rng& rng, double x, double y, double len, Hue hue, int lo, int hi);
// A crystal: a six-sided prism standing on (x, y) leaning by `lean` degrees,
// lit on its left face.
void Crystal(Canvas& c, double x, double y, double len, double half_w, double lean, Hue hue, int lo, int hi);
// A building of w by h standing on (x, base): body in levels lo..lo+2,
// windows lit with the window colour by chance (rng), a flat or broken roof.
void Tower(Canvas& c, Forge_rng& rng, int x, int base, int w, int h, Hue hue, int lo, uint8_t window,
           double lit_share, bool broken);
