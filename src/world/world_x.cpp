/*
 * Spreads random positions by subtracting one bounded draw from another.
 */
#include "world/world_x.h"

#include "shell/random.h"

int32_t World_x()
{
    // Separate statements fix the draw order, which a single expression would leave open.
    const int32_t r1 = Random_next();
    const int32_t r2 = Random_next();
    return r2 % 2720 - r1 % 2080;
}
