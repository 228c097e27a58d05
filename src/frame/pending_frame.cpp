// Stand-ins for routines and globals of the shell, the control table and the
// platform that the frame driver calls, until their own files land. They are
// weak, so that a real definition takes their place.
#include <cstring>

#include "frame/pending_frame.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/host/host.h"
#include "platform/input.h"
#include "platform/text.h"

#define PENDING __attribute__((weak))

// Shell.
PENDING void Music_update() {}
PENDING void Screen_clear(int colour) { Rect_fill(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, colour, primary_surface); }
PENDING void Highscore_entry() {}
PENDING int32_t recording, playback;
PENDING uint8_t demo_frame[336];
PENDING void Demo_write_frame() {}
PENDING int Demo_read_frame() { return 0; }
PENDING void Demo_record_close() {}
PENDING void Demo_playback_close() {}

// The control table with its defaults.
PENDING int32_t controls[21] = {200, 208, 44, 45, 57, 36, 50, 35, 22, 23, 0, 0, 7, 6, 0, 1, 2, 3, 4, 5, 0};

// Platform: clock, input, text and the host's device reads.
PENDING uint32_t clock_start_ticks;
PENDING uint32_t Clock_get() { return 0; }
PENDING uint32_t Clock_start() { return 0; }
PENDING uint32_t Clock_wait(uint32_t) { return 0; }
PENDING void Clock_sleep(uint32_t) {}
PENDING uint8_t key_state[256];
PENDING JOY_STATE joy_data;
PENDING MOUSE_STATE mouse_data;
PENDING int Keyboard_read() { return 1; }
PENDING int Mouse_read() { return 1; }
PENDING int Joystick_read() { return 1; }
PENDING int Text_draw(const char*, int, int, uint32_t, SURFACE*) { return 1; }
PENDING int Text_draw_font(const char*, int, int, uint32_t) { return 1; }
PENDING int Text_width(const char*) { return 0; }
PENDING int Palette_nearest(uint32_t) { return 0; }
PENDING void Host_present(const uint8_t*, int, const PALETTE_ENTRY*) {}
PENDING void Host_note_flip() {}
PENDING uint32_t Host_flip_count() { return 0; }
PENDING int Host_quit_requested() { return 0; }
PENDING int Host_poll_event() { return HOST_EVENT_NONE; }
PENDING void Host_read_keyboard(uint8_t keys[256]) { std::memset(keys, 0, 256); }
PENDING void Host_read_mouse(int32_t* dx, int32_t* dy, int32_t* wheel, uint8_t buttons[4])
{
    *dx = *dy = *wheel = 0;
    std::memset(buttons, 0, 4);
}
