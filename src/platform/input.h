// Keyboard, mouse and joystick, read once per frame into global records.
#pragma once

#include <cstdint>

// Holds the latest state of each device in global records, which the read calls refresh and the
// game then inspects. Input_init must come first, since the device inits return 0 without it; a
// keyboard or mouse read before its own init clears its record and returns 0.
struct JOY_STATE {
    int32_t x, y, z;
    int32_t rx, ry, rz;
    int32_t sliders[2];
    uint32_t pov[4];
    uint8_t buttons[32];
};
static_assert(sizeof(JOY_STATE) == 80);

struct MOUSE_STATE {
    int32_t x, y, z;
    uint8_t buttons[4];
};
static_assert(sizeof(MOUSE_STATE) == 16);

// DirectInput scan codes the game names.
enum SCAN_CODE : int {
    DIK_ESCAPE = 1, DIK_1 = 2, DIK_0 = 11, DIK_BACK = 14, DIK_TAB = 15,
    DIK_Q = 16, DIK_W = 17, DIK_E = 18, DIK_R = 19, DIK_T = 20, DIK_Y = 21, DIK_U = 22,
    DIK_I = 23, DIK_O = 24, DIK_P = 25, DIK_RETURN = 28, DIK_LCONTROL = 29,
    DIK_A = 30, DIK_S = 31, DIK_D = 32, DIK_F = 33, DIK_G = 34, DIK_H = 35, DIK_J = 36,
    DIK_K = 37, DIK_L = 38, DIK_LSHIFT = 42, DIK_Z = 44, DIK_X = 45, DIK_C = 46,
    DIK_V = 47, DIK_B = 48, DIK_N = 49, DIK_M = 50, DIK_RSHIFT = 54, DIK_LMENU = 56,
    DIK_SPACE = 57, DIK_CAPITAL = 58, DIK_F1 = 59, DIK_RCONTROL = 157, DIK_RMENU = 184,
    DIK_HOME = 199, DIK_UP = 200, DIK_PRIOR = 201, DIK_LEFT = 203, DIK_RIGHT = 205,
    DIK_END = 207, DIK_DOWN = 208, DIK_NEXT = 209, DIK_INSERT = 210, DIK_DELETE = 211,
};

extern uint8_t key_state[256];
extern JOY_STATE joy_data;
extern MOUSE_STATE mouse_data;
extern int32_t joystick_present;
extern char joystick_name[260];

int Input_init();
int Keyboard_init();
// Returns 0 with no stick attached, yet still keeps the ranges and watches for one. With a range
// of 0 to 100, a host value of 8 becomes (8 + 16) * 100 / 32 = 75.
int Joystick_init(int lowest_x, int highest_x, int lowest_y, int highest_y);
int Mouse_init();
int Keyboard_read();
int Joystick_read();
int Mouse_read();
void Keyboard_release();
void Joystick_release();
void Mouse_release();

// The top bit marks a held key; the mask keeps the index inside the table, so 286 reads entry 30.
inline bool Key_down(int code) { return (key_state[code & 255] & 0x80) != 0; }
