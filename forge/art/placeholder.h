/*
 * Declares a painter that marks a frame with its index.
 */
#pragma once
#include "common/canvas.h"
void Paint_placeholder(Canvas& f, int index, Forge_rng& rng);
