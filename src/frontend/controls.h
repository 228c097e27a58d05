// The control table: which key and which joystick button work each action of
// the craft, its working copy in the options dialog, the key names and the
// capture of a new key or button.
#pragma once

#include <cstdint>

constexpr int CONTROL_ENTRIES = 21;

// Entries of controls and controls_edit. Keys hold a scan code (key_state
// numbering), buttons a joystick button number.
enum CONTROL_ENTRY : int {
    CONTROL_KEY_CLIMB = 0,
    CONTROL_KEY_DIVE = 1,
    CONTROL_KEY_TURN = 2,
    CONTROL_KEY_THRUST = 3,
    CONTROL_KEY_GUN = 4,
    CONTROL_KEY_SMART_BOMB = 5,
    CONTROL_KEY_CLOAK = 6,
    CONTROL_KEY_TELEPORT = 7,
    CONTROL_KEY_FIRE_WEAPON = 8,
    CONTROL_KEY_CHANGE_WEAPON = 9,
    CONTROL_BUTTON_TURN = 12,
    CONTROL_BUTTON_THRUST = 13,
    CONTROL_BUTTON_GUN = 14,
    CONTROL_BUTTON_SMART_BOMB = 15,
    CONTROL_BUTTON_CLOAK = 16,
    CONTROL_BUTTON_TELEPORT = 17,
    CONTROL_BUTTON_FIRE_WEAPON = 18,
    CONTROL_BUTTON_CHANGE_WEAPON = 19,
};
constexpr int CONTROL_KEY_COUNT = 10;     // entries 0 .. 9
constexpr int CONTROL_BUTTON_FIRST = 12;  // entries 12 .. 19
constexpr int CONTROL_BUTTON_COUNT = 8;

extern int32_t controls[CONTROL_ENTRIES];       // the bindings in force
extern int32_t controls_edit[CONTROL_ENTRIES];  // the options dialog's copy

// One row of the two control columns of the options dialog (screen pixels,
// ranges inclusive). Rows 0 and 1 (climb, dive) have no joystick entry.
struct CONTROL_ROW {
    int32_t key_entry;
    int32_t text_y;            // where the name and the button number are drawn
    int32_t click_top, click_bottom;
    int32_t button_entry;      // -1: no joystick button
};
constexpr int CONTROL_ROWS = 10;
extern const CONTROL_ROW control_rows[CONTROL_ROWS];
constexpr int CONTROL_KEY_TEXT_X = 121;
constexpr int CONTROL_BUTTON_TEXT_X = 263;
constexpr int CONTROL_KEY_CLICK_LEFT = 65, CONTROL_KEY_CLICK_RIGHT = 108;
constexpr int CONTROL_BUTTON_CLICK_LEFT = 325, CONTROL_BUTTON_CLICK_RIGHT = 367;
constexpr uint32_t CONTROL_TEXT_RGB = 65280;  // green

// The defaults into controls (entries 10, 11 and 20 untouched).
void Controls_default();
// The row of a column under (x, y): the row index, or -1.
int Control_key_row_at(int x, int y);
int Control_button_row_at(int x, int y);

// The shown name of a scan code: " A" for a character key, "SPACE" and the
// like for a named key, "" for a key without a name (and any code outside
// 0 .. 255). The text lives in out (at least KEY_NAME_SIZE bytes).
constexpr int KEY_NAME_SIZE = 12;
// A key with a printed character (digits, letters, punctuation): shown as a
// space and its scan_chars character.
bool Is_character_key(int code);
const char* Key_name(int code, char* out, int out_size);
// The scan code whose shown name is name (with or without the leading space
// of a character key, letters in either case), or -1.
int Key_name_code(const char* name);
void Key_name_draw(int code, int x, int y);
// The ten key names and eight button numbers of controls_edit.
void Controls_draw();

// Wait for a key: returns its scan code (2 or higher). Escape is never taken.
// Returns -1 only when the program is asked to quit meanwhile.
int Key_capture();
// The key a capture takes from key_state: the lowest code of 2 or higher that
// is down, or -1.
int Key_capture_pick();
// Wait for a joystick button: returns it (0 to 7); -1 when Escape cancels
// the wait, the joystick goes away or the program is asked to quit.
int Joy_button_capture();
// The button a capture takes from joy_data: the highest of 0 .. 7 that is
// down, or -1.
int Joy_button_capture_pick();

// The options dialog's defaults button: its pressed look drawn once, then the
// defaults into controls_edit (the bindings in force change on OK).
void Controls_defaults_apply();
