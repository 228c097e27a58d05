// Start-up and shutdown, and the small services of the shell.
#pragma once

// Start the platform, show "LOADING...", load every sound and sprite, play
// the title sequence. Returns 1.
int Game_init();
// Show the closing picture and release the sprites and the platform. Returns 1.
int Game_shutdown();
// cos and sin of every whole degree 0..360.
void Angle_tables_init();
// Fill scan_chars: the character typed for each scan code.
void Scan_chars_init();
// Write "runtime.log" in the save folder: "File initialized" and an empty line.
void Run_log_init();
// Fill the whole visible surface with one palette index.
void Screen_clear(int colour);
