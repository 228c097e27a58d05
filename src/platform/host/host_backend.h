// What each host provides to the dispatch in host_select.cpp. The dispatch
// itself keeps what both share: the quit request, the event queue, the flip
// count and the input script.
#pragma once

#include "platform/host/host.h"

struct HOST_BACKEND {
    int (*init)(const HOST_CONFIG& config);
    void (*shutdown)();
    uint32_t (*ticks)();
    void (*delay)(uint32_t ms);
    void (*present)(const uint8_t* pixels, int pitch, const PALETTE_ENTRY* palette);
    void (*show_cursor)(int show);
    // Take every pending system event into the device state; window
    // messages go to Host_push_event.
    void (*pump)();
    void (*read_keyboard)(uint8_t keys[256]);
    void (*read_mouse)(int32_t* dx, int32_t* dy, int32_t* wheel, uint8_t buttons[4]);
    int (*joystick_present)();
    const char* (*joystick_name)();
    void (*read_joystick)(HOST_JOYSTICK_STATE* out);
    int (*audio_open)(HOST_AUDIO_CALLBACK callback, void* user, int* rate);
    void (*audio_lock)();
    void (*audio_unlock)();
    void (*audio_close)();
};

const HOST_BACKEND* Host_headless_backend();
// The platform's own host for a configuration: natively the SDL host, or
// the headless one when asked; in the browser the web host (with a virtual
// clock when headless is asked).
const HOST_BACKEND* Host_platform_backend(const HOST_CONFIG& config);
