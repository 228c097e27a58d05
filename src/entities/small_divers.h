// The small divers on the sea floor: walking, falling, caught, carried.
#pragma once

#include <cstdint>

enum SMALL_DIVER_STATE : int32_t {
    SMALL_DIVER_LOST = 0, SMALL_DIVER_WALKING = 1, SMALL_DIVER_FALLING = 14, SMALL_DIVER_HELD = 17,
};
constexpr int32_t WALKS_RIGHT = 20;
constexpr int32_t WALKS_LEFT = 21;
constexpr int32_t CARRIER_ATTACK_SUB = 23;
constexpr int32_t CARRIER_SQUID = 22;
constexpr int32_t CARRIER_CRAFT = -1;
constexpr int SMALL_DIVER_FLOOR = 440;
constexpr int FATAL_FALL_SPEED = 72;

void Small_diver_update();
