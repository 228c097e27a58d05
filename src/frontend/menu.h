// The front end between games: the main menu with its four buttons, the
// high-score table and decorations, the quit and options dialogs, and the
// instruction panels.
#pragma once

#include <cstdint>

constexpr int MENU_BUTTONS = 4;  // start, options, panels, quit

extern int32_t button_done[MENU_BUTTONS];  // the arrival animation has run
extern int32_t click_latch;                // set by a latched click, cleared on release
extern int32_t defaults_requested;         // the defaults button was clicked
extern int32_t pulse;                      // text brightness, 20 .. 255 (0 at start)
extern int32_t pulse_rising;
extern int32_t pass_toggle;                // 0, 1, 0, ... one flip per pass
extern int32_t escape_latch;               // Escape held since before the menu came back
extern int32_t opening_click;              // the click that opened the options is still held

// The music volume the options' slider set last (0 .. 100; the songs start
// at full volume), and what the options dialog had when it opened, which
// Cancel brings back.
constexpr int MUSIC_VOLUME_FULL = 100;
extern int32_t music_volume;
struct OPTIONS_KEPT {
    int32_t arrow_thrust, knob_x, music_volume;
};
extern OPTIONS_KEPT options_kept;
extern int32_t no_joystick_passes;         // passes left of the "no joystick" answer

// Open the options dialog (the click that did it works none of its controls).
void Options_dialog_open();
// Every song at this volume (0 .. 100), and where the slider's knob shows it.
void Music_volume_set(int volume);
int Slider_knob_x(int volume);

// The pointer counts as a box of this size at its top-left corner.
constexpr int POINTER_HIT_SIZE = 20;
constexpr int POINTER_WIDTH = 64, POINTER_HEIGHT = 70;

// One pass of the front end; returns 1.
int Front_end_frame();
// The parts of a pass: what the input read does (brightness, pointer,
// buttons, dialogs), and the drawing into the back buffer.
void Front_end_update();
void Front_end_draw();
// A click: mouse button 0 or joystick button 0 held.
bool Menu_click_held();

// A high score as shown: eight digits with leading zeros; a longer number
// keeps its last eight characters.
const char* Highscore_digits(int32_t score, char* out, int out_size);

// The instruction panels: pages through the eight panels of "panels.BMP".
void Show_panels();
// The page to show and the press latch of the panels screen (one pass of it).
struct PANELS_PAGER {
    int32_t page;
    int32_t latch;
};
// One pass's input: a new press of Space, joystick button 0 or mouse button
// 0 turns a page; 1 when the screen is to be left.
int Panels_pass(PANELS_PAGER* pager);
