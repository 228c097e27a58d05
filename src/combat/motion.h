// Small motion rules shared by the effects.
#pragma once

#include <cstdint>

// One step toward 0: a speed that slows by one pixel per frame.
inline int32_t Toward_zero(int32_t v) { return v > 0 ? v - 1 : v < 0 ? v + 1 : 0; }
