// What the sceneries use from the frame driver and the speck layer.
#pragma once

#include <cstdint>

#include "combat/particles.h"
#include "platform/bob.h"

extern int32_t scroll_dx;        // pixels the world moves this frame
void Layer_draw_3(BOB* layer);   // three copies side by side, x left as it was
