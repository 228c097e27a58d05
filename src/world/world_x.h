// A random horizontal place in the wrapping world.
#pragma once

#include <cstdint>

// Two draws, r1 then r2: (r2 mod 2720) - (r1 mod 2080), from -2079 to 2719.
int32_t World_x();
