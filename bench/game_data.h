// The forged game for the benchmarks that need it: the program's headless
// host started on the forged data, every sprite, sound and scenery loaded as
// the program loads them, and level GAME_LEVEL started through its intro.
#pragma once

// Level 10, "Under the City": the busiest scenery (five layers, the nearest
// drawn in front of the play).
constexpr int GAME_LEVEL = 10;

#include <benchmark/benchmark.h>

// Once per process; false when the forged data are missing.
bool Game_ready();
// Level GAME_LEVEL started again, in play, the craft back in the middle.
void Game_level_restart();
// Game_ready and then Game_level_restart; without the data, false and the
// benchmark skipped.
bool Game_level_or_skip(benchmark::State& state);
// The craft flying with lives to spare and the game in play, whatever the
// frame before did to them.
void Game_back_in_play();
