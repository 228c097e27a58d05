// Stand-ins until the craft and the world scroll land.
#include "combat/pending_combat.h"

int32_t scroll_dx;
int32_t score;
