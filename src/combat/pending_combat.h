// Globals of the craft and the world scroll read by the effects.
#pragma once

#include <cstdint>

extern int32_t scroll_dx;
extern int32_t score;
