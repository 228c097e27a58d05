// A small play setting for the frame tests: the screen, the craft's size and
// the default control table, with no art loaded.
#pragma once

#include <cstring>

#include "entities/pools.h"
#include "frame/craft.h"
#include "frame/frame.h"
#include "frame/subsystems.h"
#include "world/world_scroll.h"
#include "platform/display.h"
#include "platform/input.h"
#include "shell/random.h"
#include "shell/sprites.h"

inline void Frame_fixture_setup()
{
    Display_init(640, 480, 8);
    static const int32_t defaults[21] = {200, 208, 44, 45, 57, 36, 50, 35, 22, 23, 0,
                                         0,   7,   6,  0,  1,  2,  3,  4,  5,  0};
    std::memcpy(controls, defaults, sizeof defaults);
    std::memset(key_state, 0, sizeof key_state);
    std::memset(&joy_data, 0, sizeof joy_data);
    craft.width = 73;
    craft.height = 45;
    craft.state = CRAFT_FLYING;
    craft.x = 200;
    craft.y = 200;
    facing = FACING_RIGHT;
    scroll_dx = 0;
    speed_boost = 0;
    player_vy = 0;
    thrust_flame.width = super_flame.width = 80;
    small_divers[0].height = 40;
    small_divers[0].width = 29;
    Random_seed(1234);
}

inline void Press(int scan_code, bool down = true) { key_state[scan_code] = down ? 0x80 : 0; }
