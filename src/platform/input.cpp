// Keyboard, mouse and joystick over the host: each read copies the device's
// whole current state into its global record.
#include "platform/input.h"

#include <cstdio>
#include <cstring>

#include "platform/display.h"
#include "platform/host/host.h"

uint8_t key_state[256];
JOY_STATE joy_data;
MOUSE_STATE mouse_data;
int32_t joystick_present;
char joystick_name[260];

namespace {

bool input_made, keyboard_open, mouse_open, joystick_open;
int joy_low_x = -16, joy_high_x = 16, joy_low_y = -16, joy_high_y = 16;

// The host's -16 .. 16 onto the range Joystick_init asked for.
int32_t to_range(int32_t v, int low, int high)
{
    return low + (v + 16) * (high - low) / 32;
}

void take_name()
{
    std::snprintf(joystick_name, sizeof joystick_name, "%s", Host_joystick_name());
}

}  // namespace

int Input_init()
{
    input_made = true;
    return 1;
}

int Keyboard_init()
{
    if (!input_made) return 0;
    keyboard_open = true;
    return 1;
}

int Mouse_init()
{
    if (!input_made) return 0;
    mouse_open = true;
    return 1;
}

int Joystick_init(int lowest_x, int highest_x, int lowest_y, int highest_y)
{
    if (!input_made) return 0;
    joy_low_x = lowest_x;
    joy_high_x = highest_x;
    joy_low_y = lowest_y;
    joy_high_y = highest_y;
    // Watch for a joystick from now on, so that one plugged in later works.
    joystick_open = true;
    if (!Host_joystick_present()) return 0;
    take_name();
    joystick_present = 1;
    return 1;
}

int Keyboard_read()
{
    if (!keyboard_open) {
        std::memset(key_state, 0, sizeof key_state);
        return 0;
    }
    Host_read_keyboard(key_state);
    return 1;
}

int Mouse_read()
{
    if (!mouse_open) {
        mouse_data = MOUSE_STATE{};
        return 0;
    }
    Host_read_mouse(&mouse_data.x, &mouse_data.y, &mouse_data.z, mouse_data.buttons);
    return 1;
}

int Joystick_read()
{
    // Like every input read, show a changed screen first (with or without a joystick).
    Display_present_if_dirty();
    if (!joystick_open) return 0;
    if (!Host_joystick_present()) {
        // Unplugged: back to the zero record of a machine without one.
        if (joystick_present) joy_data = JOY_STATE{};
        joystick_present = 0;
        joystick_name[0] = 0;
        return 0;
    }
    if (!joystick_present) {
        joystick_present = 1;
        take_name();
    }
    HOST_JOYSTICK_STATE s{};
    Host_read_joystick(&s);
    joy_data = JOY_STATE{};
    joy_data.x = to_range(s.x, joy_low_x, joy_high_x);
    joy_data.y = to_range(s.y, joy_low_y, joy_high_y);
    std::memcpy(joy_data.buttons, s.buttons, sizeof joy_data.buttons);
    return 1;
}

void Keyboard_release() { keyboard_open = false; }

void Joystick_release()
{
    joystick_open = false;
    joystick_present = 0;
}

void Mouse_release() { mouse_open = false; }
