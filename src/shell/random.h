// The game's one random generator; every draw of the game comes from it.
#pragma once

#include <cstdint>

extern uint32_t random_state;

void Random_seed(uint32_t s);
int32_t Random_next();                       // 0 .. 32767
inline int32_t Rand_mod(int32_t n) { return Random_next() % n; }
void Rand_warmup();                          // ten draws, discarded
