// Helpers of the front-end tests: the menu's sprites at their places, the
// scan-code characters, the input records and a headless host with a script.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/controls.h"
#include "frontend/menu.h"
#include "platform/bob.h"
#include "platform/host/host.h"
#include "platform/host/input_script.h"
#include "platform/input.h"
#include "shell/globals.h"
#include "shell/options.h"
#include "shell/sprites.h"

// The characters of the scan codes, as start-up builds them.
inline void Build_scan_chars()
{
    static const char chars[] = "e~1234567890-=BTQWERTYUIOP[]*?ASDFGHJKL:'~ |ZXCVBNM<>?    ";
    std::memset(scan_chars, ' ', sizeof scan_chars);
    std::memcpy(scan_chars, chars, 58);
    scan_chars[58] = 0;
}

inline void Place(BOB* b, int x, int y, int w, int h)
{
    b->x = x;
    b->y = y;
    b->width = w;
    b->height = h;
}

// A save folder of this test process (OK in the options writes the
// settings there), removed when the process ends.
inline void Test_save_dir()
{
    struct FOLDER {
        std::string path = testing::TempDir() + "brinefall-menu-" + std::to_string(::getpid());
        ~FOLDER() { std::filesystem::remove_all(path); }
    };
    static FOLDER folder;
    Save_dir_set(folder.path.c_str());
}

// The front-end sprites where start-up leaves them (no frame images), both
// dialogs closed, the controls at their defaults.
inline void Menu_fixture()
{
    Test_save_dir();
    Place(&pointer, 320, 240, 64, 70);
    Place(&button_start, 120, 120, 170, 33);
    Place(&button_options, 120, 170, 170, 36);
    Place(&button_intro, 120, 220, 220, 36);
    Place(&button_quit, 120, 270, 150, 36);
    Place(&quit_dialog, 150, 150, 325, 160);
    Place(&options_dialog, 30, 10, 600, 470);
    Place(&option_checkbox, 420, 114, 53, 34);
    Place(&slider_knob, 540, 40, 14, 25);
    option_checkbox.frame = 1;
    quit_dialog.state = options_dialog.state = 0;
    Build_scan_chars();
    Controls_default();
    std::memcpy(controls_edit, controls, sizeof controls);
    game_state = GAME_STATE_FRONT_END;
    program_running = 1;
}

inline void Input_clear()
{
    std::memset(key_state, 0, sizeof key_state);
    mouse_data = MOUSE_STATE{};
    joy_data = JOY_STATE{};
}

// One pass of the menu with the pointer put at (x, y) (the reads give no
// movement) and the click held or not.
inline void Pass_at(int x, int y, bool click)
{
    pointer.x = x;
    pointer.y = y;
    mouse_data.x = mouse_data.y = 0;
    mouse_data.buttons[0] = click ? 0x80 : 0;
    Front_end_update();
}

// A headless host whose input script holds `script` from the first read on.
inline void Headless_with_script(const char* script)
{
    std::vector<SCRIPT_EVENT> events;
    char err[256] = "";
    ASSERT_EQ(Input_script_parse(script, "test", &events, err, sizeof err), 1) << err;
    Input_script_set(events);
    HOST_CONFIG config;
    config.headless = true;
    ASSERT_EQ(Host_init(config), 1);
    Input_init();
    Keyboard_init();
    Joystick_init(-16, 16, -16, 16);
    Mouse_init();
}
