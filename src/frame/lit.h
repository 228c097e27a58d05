// Sprites drawn as light (through the light table) and as shimmer.
#pragma once

#include <cstdint>

struct BOB;
struct SURFACE;

extern uint32_t light_table[256][256];  // row: screen index, column: light value

void Light_table_build();
int Draw_lit(const BOB* sprite, SURFACE* dest);
int Draw_shimmer(const BOB* sprite, SURFACE* dest);
