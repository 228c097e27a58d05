// What the game's code relies on after every frame: drawn frames inside
// what their sheets loaded, ring indices inside their pools, level counts
// within their pools, the shared text inside text_buffer, and every live
// pool record inside the wrapping world.
#pragma once

// 1 when every invariant holds; else 0 with the first broken one in what.
int Invariants_check(char* what, int size);
// The level table itself (every record 1 .. 98): once, after start-up.
int Invariants_check_levels(char* what, int size);
