// Full-screen pictures faded in from black and out again: the title
// sequence and the closing picture.
#pragma once

#include <cstdint>

#include "platform/bitmap.h"
#include "platform/display.h"

constexpr int FADE_STEPS = 80;
constexpr double FADE_STEP_FRACTION = 0.0125;  // 80 steps of 1/80
constexpr uint32_t FADE_STEP_MS = 12;

extern PICTURE fade_picture;
extern int32_t fade_skipped;   // the last picture was skipped by a key or a click

// Show a BMP file: black screen, the picture under a black palette, 80 steps
// up to its colours, hold_ms of stillness (none when 0 or less), then
// Fade_to_black. The closing picture of the shutdown is shown this way too.
// A key, mouse button or joystick button pressed while it shows (not one
// already down when it began) ends it at once, the palette black.
void fade_from_black(const char* file_name, int hold_ms);
// The two logo pictures and the title, each after its sound (not with
// --no-intro; a skipped picture ends the sequence); then the whale's sound
// and a cleared screen.
void Do_intro();

// The fade-in over palette entries 1 .. 254 (0 and 255 stay black).
// Fade_in_prepare reads the targets from the current palette; each step
// reads the current entries, moves them and sets the palette.
void Fade_in_prepare();
void Fade_in_black();                 // the black working palette, set
void Fade_in_step(int step_number);   // step_number 1 .. FADE_STEPS
