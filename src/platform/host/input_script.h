// The input script (--input FILE): one event a line, "<flip> <verb> <args>",
// applied once the count of Display_flip calls has reached <flip>, events of
// the same flip in file order. '#' starts a comment.
//
//   key <key> down|up        <key>: a scan code in decimal, a key name of the
//                            control setup (SPACE, UP, ENTER, L-SHIFT, PG_UP,
//                            NPAD_2 ...; spaces in a name are written as '_'),
//                            ESCAPE, or one letter or punctuation key (Z, R, /)
//   mouse <dx> <dy>          relative movement in mickeys
//   button <n> down|up       mouse button 0..3
//   joy x|y <value>          joystick axis, -16..16, held until changed
//   joybutton <n> down|up    joystick button 0..31
//   focus in|out             the window gains or loses the focus (play flips
//                            nothing while out of focus: put the focus in at
//                            the same flip as its focus out)
//   quit                     the window is closed
//
// Events reach the program only at its input reads (Host_read_*, the pump).
#pragma once

#include <cstdint>
#include <vector>

enum SCRIPT_VERB : int {
    SCRIPT_KEY, SCRIPT_MOUSE, SCRIPT_BUTTON, SCRIPT_JOY, SCRIPT_JOYBUTTON, SCRIPT_FOCUS, SCRIPT_QUIT,
};

struct SCRIPT_EVENT {
    uint32_t flip;
    int verb;
    int a, b;   // key: code, down; mouse: dx, dy; button: n, down; joy: axis (0 x, 1 y), value;
                // joybutton: n, down; focus: 1 in / 0 out
    int line;
};

// What the script holds down, merged into the devices' state by the host.
struct SCRIPT_STATE {
    uint8_t keys[256];
    int32_t mouse_dx, mouse_dy;   // gathered since the last mouse read
    uint8_t mouse_buttons[4];
    int32_t joy_x, joy_y;
    uint8_t joy_buttons[32];
    bool uses_joystick;           // the script drives a joystick
};

extern SCRIPT_STATE script_state;

// Parse a whole script. 1 when every line is sound; else 0 with
// "FILE line N: reason" (or the open failure) in err.
int Input_script_parse(const char* text, const char* name, std::vector<SCRIPT_EVENT>* out, char* err, int err_size);
// Load FILE as the program's script; 0 and a message in err when it is malformed.
int Input_script_load(const char* file_name, char* err, int err_size);
// Install parsed events directly (tests).
void Input_script_set(const std::vector<SCRIPT_EVENT>& events);
void Input_script_clear();
int Input_script_loaded();
// Apply every event due at this flip count (focus and quit become host events).
void Input_script_apply(uint32_t flips);
// The scan code of a script key token, or -1.
int Input_script_key_code(const char* token);
