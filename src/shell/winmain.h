// Program entry (in the role of WinMain): the window messages, the run log,
// the outer loop between the front end and play, and Screen_clear.
#pragma once

// Start the display and input, run the outer loop until quit, shut down.
// Returns the program's exit status.
int WinMain();
// Remove at most one window message; 0 when it was the quit message.
int Window_pump();
void Run_log_init();
void Screen_clear(int colour);
