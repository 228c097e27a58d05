// The generated levels 16 to 98, drawn once at start-up from the generator's
// initial state, so every run plays the same ones.
#include <cstdio>

#include "shell/random.h"
#include "world/layers.h"
#include "world/levels.h"

void Random_levels_build()
{
    constexpr int32_t sceneries[5] = {SCENERY_CITY, SCENERY_REEF, SCENERY_CRYSTAL, SCENERY_UNDER,
                                      SCENERY_CAVERNS};
    for (int n = FIRST_RANDOM_LEVEL; n <= LAST_LEVEL; ++n) {
        LEVEL_RECORD& r = level_table[n];
        // One draw per field, in exactly this order.
        r.mines = Rand_mod(20);
        r.attack_subs = Rand_mod(10);
        r.squids = Rand_mod(10);
        r.depth_charges = Rand_mod(20);
        r.sub_pods = Rand_mod(10);
        r.whales = Rand_mod(10);
        r.anglerfish = Rand_mod(10);
        r.scenery = sceneries[Rand_mod(5)];
        r.puffers = Rand_mod(10);
        r.jellyfish = Rand_mod(10);
        r.walkers = Rand_mod(10);
        std::snprintf(r.name, sizeof r.name, "random level %d", n);
    }
}
