// The palette entries the game's effects draw by number, held against the
// forged game palette: each must be an entry of its own, in no shade ramp and
// not in the water, so that no sprite or scenery colour flashes with it and
// the effect shows in the colour it was given.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "combat/particles.h"
#include "common/palette.h"
#include "entities/shooters.h"
#include "frame/frame.h"

namespace {

enum Look { BRIGHT, DARK, ANY };  // ANY: faint by design, or written by the game

struct Drawn_range {
    const char* effect;
    int first, last, step;
    Look look;
};

// Every index the game code draws with a number of its own. The beam's body
// takes BEAM_COLOUR + rand mod BEAM_COLOURS and its sparks that colour plus
// another rand mod BEAM_COLOURS.
const Drawn_range DRAWN[] = {
    {"beam body and sparks", BEAM_COLOUR, BEAM_COLOUR + 2 * (BEAM_COLOURS - 1), 1, BRIGHT},
    {"speck bands", 140, 150, 2, ANY},
    {"particle debris", PARTICLE_COLOUR, PARTICLE_COLOUR, 1, BRIGHT},
    {"particle debris, R held at start-up", PARTICLE_COLOUR_R_HELD, PARTICLE_COLOUR_R_HELD, 1, BRIGHT},
    {"blinking lamps", BLINK_INDEX, BLINK_INDEX, 1, ANY},
    {"volume bar", 10, 10, 1, BRIGHT},
    {"cloak gauge cover", 152, 152, 1, DARK},
    {"radar: gate", 96, 96, 1, BRIGHT},
    {"radar: puffers", 169, 169, 1, BRIGHT},
    {"radar: divers", 62, 62, 1, BRIGHT},
    {"radar: scuba divers", 132, 132, 1, BRIGHT},
    {"radar: small divers", 16, 16, 1, BRIGHT},
    {"radar: mines", 35, 35, 1, BRIGHT},
    {"radar: jellyfish", 73, 73, 1, BRIGHT},
    {"radar: anglerfish", 59, 59, 1, BRIGHT},
    {"radar: squids", 50, 50, 1, BRIGHT},
    {"radar: sub pods", 236, 236, 1, BRIGHT},
    {"radar: mini subs", 123, 123, 1, BRIGHT},
    {"radar: attack subs", 162, 162, 1, BRIGHT},
    {"radar: bullets", 178, 178, 1, BRIGHT},
    {"radar: depth charges", 137, 137, 1, BRIGHT},
    {"radar: whales", 23, 23, 1, BRIGHT},
    {"radar: walkers", 251, 251, 1, BRIGHT},
    {"radar: craft", 105, 105, 1, BRIGHT},
    {"radar: shots and bombs", 32, 32, 1, BRIGHT},
};

// The one index two effects share in the game code itself.
bool shared_by_the_game(int index, const std::vector<std::string>& users)
{
    return index == 123 && users.size() == 2 && users[0] == "beam body and sparks" && users[1] == "radar: mini subs";
}

double lum(const Forge_rgb& c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; }

}  // namespace

TEST(PaletteRoles, EveryDrawnIndexIsReservedForItsEffect)
{
    const Forge_rgb* p = Game_palette();
    std::map<int, std::vector<std::string>> users;
    for (const Drawn_range& r : DRAWN)
        for (int i = r.first; i <= r.last; i += r.step) {
            users[i].push_back(r.effect);
            EXPECT_LT(Shade_of(uint8_t(i)).hue, 0) << r.effect << ": index " << i << " is in a shade ramp";
            EXPECT_LT(Water_level_of(uint8_t(i)), 0) << r.effect << ": index " << i << " is in the water";
            EXPECT_NE(i, Pal_deep()) << r.effect;
            EXPECT_NE(i, 0) << r.effect;
            if (r.look == BRIGHT) {
                EXPECT_GT(lum(p[i]), 90) << r.effect << ": index " << i;
            } else if (r.look == DARK) {
                EXPECT_LT(lum(p[i]), 50) << r.effect << ": index " << i;
            }
        }
    for (const auto& [index, who] : users)
        if (who.size() > 1 && !shared_by_the_game(index, who))
            ADD_FAILURE() << "index " << index << " drawn by " << who[0] << " and " << who[1];
}

// The beam crackles in its own colours: every entry of its range is a hot,
// light colour, none of the gold, olive or near-black of the ramps.
TEST(PaletteRoles, BeamSparksStayHot)
{
    const Forge_rgb* p = Game_palette();
    for (int i = BEAM_COLOUR; i <= BEAM_COLOUR + 2 * (BEAM_COLOURS - 1); ++i) {
        const Forge_rgb& c = p[i];
        EXPECT_GT(std::max({c.r, c.g, c.b}), 200) << i;
        if (i != 123) {
            EXPECT_GT(c.r, 220) << i;  // magenta to white, the radar fleck aside
        }
    }
}

// The water ramp of the play background: enough entries for a gradient
// without dither, dark to light in small even steps.
TEST(PaletteRoles, WaterRampIsLongAndSmooth)
{
    const Forge_rgb* p = Game_palette();
    ASSERT_GE(WATER_SHADES, 24);
    std::set<int> seen;
    for (int l = 0; l < WATER_SHADES; ++l) {
        const uint8_t i = Water(l);
        EXPECT_TRUE(seen.insert(i).second) << "level " << l;
        EXPECT_EQ(Water_level_of(i), l);
        EXPECT_LT(Shade_of(i).hue, 0) << "level " << l;
        if (l == 0) continue;
        const Forge_rgb &a = p[Water(l - 1)], &b = p[i];
        EXPECT_GT(lum(b), lum(a)) << "level " << l;
        const double step = std::hypot(std::hypot(b.r - a.r, b.g - a.g), b.b - a.b);
        EXPECT_LT(step, 13) << "level " << l;
    }
}
