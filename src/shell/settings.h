// The settings kept between runs: "settings.txt" in the save folder, a small
// text file of "name values" lines. It holds the control bindings, the
// arrow-keys choice, the music volume, and full screen or window with the
// window's scale. Written whole (a new file renamed over the old) when OK
// closes the options and when Alt+Enter changes the mode.
#pragma once

#include <cstdint>

#include "frontend/controls.h"

struct SETTINGS {
    int32_t keys[CONTROL_KEY_COUNT];         // controls entries 0 .. 9 (scan codes)
    int32_t buttons[CONTROL_BUTTON_COUNT];   // controls entries 12 .. 19 (joystick buttons)
    int32_t arrow_keys;                      // 0 or 1: the arrow keys also turn and thrust
    int32_t music_volume;                    // 0 .. 100
    int32_t fullscreen;                      // 0 window, 1 full screen
    int32_t scale;                           // 0 the largest that fits, else 1 .. 16
};

extern SETTINGS settings;

constexpr const char* SETTINGS_FILE = "settings.txt";

// The defaults: the default controls, arrow keys on, full volume, full
// screen at the largest scale.
SETTINGS Settings_defaults();
// Read a settings text into out. Unknown names and blank or "#" lines are
// passed over; a known name with a wrong value, or a line that is too long,
// leaves out at the defaults and returns 0 with the reason (and its line)
// in err.
int Settings_parse(const char* text, SETTINGS* out, char* err, int err_size);
// The file's text for s (into out, at least SETTINGS_TEXT_MAX bytes).
constexpr int SETTINGS_TEXT_MAX = 512;
void Settings_format(const SETTINGS& s, char* out, int out_size);

// Load settings from the save folder: 1 when the file was read; a missing
// file leaves the defaults quietly, a damaged one with one message.
int Settings_load();
// Put the settings to work: bindings, the arrow-keys box, the music volume
// (after start-up has made the sprites and loaded the songs).
void Settings_apply();
// Take what is in force (bindings, box, volume; the mode as last set) and
// write the file. 1 on success.
int Settings_save();
// Alt+Enter changed the mode: remember it and write the file.
void Settings_window_mode(int fullscreen);
