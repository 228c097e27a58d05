// The headless host: no window, no audio, no devices. Its millisecond clock
// is virtual and moves only when the program waits, so every loop runs at
// full speed with the same logic as on the real host.
#include "platform/host/host_backend.h"

#include <cstring>

namespace {

uint32_t virtual_ticks;

int headless_init(const HOST_CONFIG&)
{
    virtual_ticks = 0;
    return 1;
}
void headless_shutdown() {}
uint32_t headless_ticks() { return virtual_ticks; }
void headless_delay(uint32_t ms) { virtual_ticks += ms ? ms : 1; }
void headless_present(const uint8_t*, int, const PALETTE_ENTRY*) {}
void headless_show_cursor(int) {}
void headless_pump() {}
void headless_read_keyboard(uint8_t keys[256]) { std::memset(keys, 0, 256); }
void headless_read_mouse(int32_t* dx, int32_t* dy, int32_t* wheel, uint8_t buttons[4])
{
    *dx = *dy = *wheel = 0;
    std::memset(buttons, 0, 4);
}
int headless_joystick_present() { return 0; }
const char* headless_joystick_name() { return ""; }
void headless_read_joystick(HOST_JOYSTICK_STATE* out) { *out = HOST_JOYSTICK_STATE{}; }
int headless_audio_open(HOST_AUDIO_CALLBACK, void*, int* rate)
{
    if (rate) *rate = 0;
    return 0;
}
void headless_audio_nothing() {}

constexpr HOST_BACKEND headless = {
    headless_init, headless_shutdown, headless_ticks, headless_delay, headless_present,
    headless_show_cursor, headless_pump, headless_read_keyboard, headless_read_mouse,
    headless_joystick_present, headless_joystick_name, headless_read_joystick,
    headless_audio_open, headless_audio_nothing, headless_audio_nothing, headless_audio_nothing,
};

}  // namespace

const HOST_BACKEND* Host_headless_backend() { return &headless; }

void Host_set_virtual_ticks(uint32_t ticks) { virtual_ticks = ticks; }
