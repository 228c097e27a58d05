#include "shell/random.h"

uint32_t random_state = 1;  // the state the generator has before any seeding

void Random_seed(uint32_t s) { random_state = s; }

int32_t Random_next()
{
    random_state = random_state * 1103515245u + 12345u;
    return static_cast<int32_t>((random_state >> 16) & 32767u);
}

void Rand_warmup()
{
    for (int i = 0; i < 10; ++i)
        Random_next();
}
