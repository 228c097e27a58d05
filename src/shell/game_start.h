// The state every game starts from: the one the run's first game started
// from, so that a game (and its recording or playback) goes the same way
// whatever was played before it in the run.
#pragma once

// Called by the shell at each game start, before the play background and
// New_game_reset. The run's first call keeps the state of every global that
// play changes (pools, ring indices, effects, the craft and its sprites, the
// layers, the counters of the frame driver, the last demo record); each later
// call puts all of it back. The options, the controls, the seed, the scores
// and the music rotation are not part of it and carry over.
void Game_start_reset();
// Game_shutdown: the kept state goes with the sprites it names, and a run
// started after it keeps its own first game's.
void Game_start_forget();
