#include "combat/kill_recipes.h"

#include "entities/pools.h"

// clang-format off
const KILL_RECIPE kill_recipes[KILL_RECIPES] = {
 // name            pool           records        score ins   burst  minis  vol  exp w  h  frm  exp spot             bub bw  bh  vx  vy  bubble spot
 {"small diver",  small_divers,  SMALL_DIVERS,     0, 0, 0, true,  false, 2, 55, 45, 4, SPOT_HALF,           1,  5,  9, 25, 15, SPOT_HALF},
 {"baby puffer",  baby_puffers,  BABY_PUFFERS,   100, 0, 0, true,  false, 2, 55, 45, 4, SPOT_HALF,           1,  5,  9, 25, 15, SPOT_HALF},
 {"walker",       walkers,       WALKERS,       1000, 0, 0, false, false, 6, 55, 45, 4, SPOT_HALF,           1,  5,  9, 25, 15, SPOT_HALF},
 {"scuba diver",  scuba_divers,  SCUBA_DIVERS,   800, 0, 0, true,  false, 3, 55, 45, 4, SPOT_HALF,           1,  5,  9, 25, 15, SPOT_HALF},
 {"diver",        divers,        DIVERS,         800, 0, 0, true,  false, 3, 55, 45, 4, SPOT_HALF,           1,  5,  9, 25, 15, SPOT_HALF},
 {"mini sub",     mini_subs,     MINI_SUBS,      250, 0, 0, false, false, 3, 55, 45, 4, SPOT_HALF,           1,  5,  9, 25, 15, SPOT_HALF},
 {"sub pod",      sub_pods,      SUB_PODS,       500, 5, 5, false, true,  6, 55, 45, 4, SPOT_HALF,           2,  5,  9, 25, 15, SPOT_HALF},
 {"mine",         mines,         MINES,          100, 5, 5, false, false, 6, 55, 45, 4, SPOT_HALF,           2,  5,  9, 25, 15, SPOT_HALF},
 {"whale",        whales,        WHALES,         300, 0, 0, true,  false, 6, 55, 45, 4, SPOT_HALF,           2,  5,  9, 25, 15, SPOT_HALF},
 {"jellyfish",    jellyfish,     JELLYFISH,      500,15, 0, true,  false, 5, 55, 45, 4, SPOT_HALF,           2,  5,  9, 25, 15, SPOT_HALF},
 {"puffer",       puffers,       PUFFERS,        200, 0, 0, true,  false, 4, 45, 35, 3, SPOT_HALF,           1, 10, 18, 30, 20, SPOT_FULL},
 {"squid",        squids,        SQUIDS,         400, 0, 0, false, false, 4, 50, 40, 3, SPOT_HALF,           1, 10, 18, 30, 20, SPOT_FULL},
 {"attack sub",   attack_subs,   ATTACK_SUBS,    400, 0, 0, false, false, 7, 60, 50, 3, SPOT_HALF_FROM_WAKE, 1, 10, 18, 30, 20, SPOT_FULL},
 {"depth charge", depth_charges, DEPTH_CHARGES,  400, 0, 0, false, false, 7, 60, 50, 3, SPOT_FULL,           1, 10, 18, 30, 20, SPOT_FULL},
 {"anglerfish",   anglerfish,    ANGLERFISH,     300, 0, 0, true,  false, 7, 45, 30, 3, SPOT_FULL,           1, 10, 18, 15, 10, SPOT_FULL},
};
// clang-format on
