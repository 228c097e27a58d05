// Program entry (in the role of WinMain): the window messages, the outer loop
// between the front end and play.
#pragma once

#include "shell/shell.h"

// Start everything, alternate between the front end and play until the
// player quits or the window is closed, shut down. Returns the exit status.
int WinMain();
// Remove at most one window message and act on it as the window procedure
// (Window_proc) would (the focus sets
// app_active); 0 when it was the quit message.
int Window_pump();

// Called after every frame of play that ran (each Game_main that returned 1),
// after its trace line: a test driver checks the game's state from it. Null
// (the default) calls nothing; the game never sets it.
extern void (*Frame_observer)();
