// The input-script parser on arbitrary text, as --input reads a file (the
// text ends at its first zero byte); a script it accepts is then played
// through the headless host's device reads for its first flips.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/input_script.h"

namespace {
constexpr uint32_t FLIPS_PLAYED = 64;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    HOST_CONFIG config;
    config.headless = true;
    config.mute = true;
    Host_init(config);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<SCRIPT_EVENT> events;
    char err[256] = "";
    if (!Input_script_parse(text.c_str(), "fuzz.txt", &events, err, sizeof err)) {
        if (err[0] == '\0' || !events.empty())
            __builtin_trap();  // a refusal names its line and keeps no events
        return 0;
    }
    for (const SCRIPT_EVENT& ev : events)
        if (ev.line < 1 || ev.verb < SCRIPT_KEY || ev.verb > SCRIPT_QUIT)
            __builtin_trap();

    Input_script_set(events);
    // Start every run at flip 0 with no quit pending.
    HOST_CONFIG config;
    config.headless = true;
    config.mute = true;
    Host_init(config);
    uint8_t keys[256];
    int32_t dx, dy, wheel;
    uint8_t buttons[4];
    HOST_JOYSTICK_STATE joy;
    for (uint32_t flip = 0; flip < FLIPS_PLAYED; ++flip) {
        Host_read_keyboard(keys);
        Host_read_mouse(&dx, &dy, &wheel, buttons);
        Host_read_joystick(&joy);
        if (joy.x < -16 || joy.x > 16 || joy.y < -16 || joy.y > 16)
            __builtin_trap();
        while (Host_poll_event() != HOST_EVENT_NONE && !Host_quit_requested()) {
        }
        Host_note_flip();
    }
    Input_script_clear();
    return 0;
}
