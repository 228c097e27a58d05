// The host: the one seam between the game and the operating system.
//
// Three hosts implement it: the SDL2 host (a real window, audio device and
// input devices), the headless host (no window, no audio, a virtual
// millisecond clock that advances only when the program waits) and, in the
// browser build, the web host (a canvas, Web Audio, the page's input). Both read
// an optional input script (input_script.h, loaded before Host_init) whose
// events are merged into the device state at the program's input reads.
// Before Host_init the headless host answers every call.
#pragma once

#include <cstdint>

struct PALETTE_ENTRY;

struct HOST_CONFIG {
    bool headless = false;
    bool fullscreen = true;
    bool mute = false;
    int scale = 0;          // 0: fit the window / desktop
    uint32_t frames = 0;    // >0: request quit once this many flips were made
};

// Window messages turned into host events (the pump removes one at a time).
enum HOST_EVENT_TYPE : int {
    HOST_EVENT_NONE = 0,
    HOST_EVENT_QUIT = 1,
    HOST_EVENT_FOCUS_IN = 2,
    HOST_EVENT_FOCUS_OUT = 3,
};

// Device state as the host sees it; copied by the input layer at its reads.
struct HOST_JOYSTICK_STATE {
    int32_t x, y;          // -16 .. 16
    uint8_t buttons[32];   // bit 7 set while pressed
};

// Start and stop the host. Host_init returns 1, or 0 when the host cannot be
// started (the caller then runs on; every later call is harmless).
int Host_init(const HOST_CONFIG& config);
void Host_shutdown();
int Host_is_headless();

// Milliseconds since some fixed start; wraps at 2^32.
uint32_t Host_ticks();
// Give up the processor for about ms milliseconds (possibly less); the
// headless host advances its virtual clock by ms (at least 1).
void Host_delay(uint32_t ms);

// Show a 640 by 480 8-bit image through a 256-entry palette.
void Host_present(const uint8_t* pixels, int pitch, const PALETTE_ENTRY* palette);
void Host_show_cursor(int show);
// How many images were presented so far (tests).
uint32_t Host_present_count();

// Remove at most one pending window message; HOST_EVENT_NONE when none.
int Host_poll_event();
// Queue a window message for Host_poll_event (the hosts and the script).
void Host_push_event(int type);
// 1 once the window was closed, a quit event was scripted, --frames ran out
// or a signal asked the program to end. Loops that block without pumping
// (fades, captures, the name entry, the pause box) test it and give up.
int Host_quit_requested();
void Host_request_quit();

// The player switched between window and full screen (Alt+Enter): the host
// notes it, and the shell takes it once (1, and the new mode) to keep it.
void Host_note_mode_change(int fullscreen);
int Host_take_mode_change(int* fullscreen);

// Device reads. The key table uses the DirectInput scan-code numbering.
void Host_read_keyboard(uint8_t keys[256]);
void Host_read_mouse(int32_t* dx, int32_t* dy, int32_t* wheel, uint8_t buttons[4]);
int Host_joystick_present();
const char* Host_joystick_name();
void Host_read_joystick(HOST_JOYSTICK_STATE* out);

// Audio device. The callback renders `frames` mono 16-bit samples at the
// device rate. Host_audio_open returns 1 and the rate, or 0 when there is no
// device (headless, --mute, no hardware).
typedef void (*HOST_AUDIO_CALLBACK)(void* user, int16_t* out, int frames);
int Host_audio_open(HOST_AUDIO_CALLBACK callback, void* user, int* rate);
void Host_audio_lock();
void Host_audio_unlock();
void Host_audio_close();

// The count of Display_flip calls, kept by the display; the input script
// schedules its events against it.
uint32_t Host_flip_count();
void Host_note_flip();

// A function called by Host_note_flip after each flip with the new count,
// before the next frame reads its input: a test driver sets the scripted
// device state (script_state) for that frame from it. Null (the default)
// calls nothing; the game never sets it.
typedef void (*HOST_FLIP_HOOK)(uint32_t flip);
void Host_set_flip_hook(HOST_FLIP_HOOK hook);

// Folders of the platform: the program's own, ending in '/' (0 when it
// cannot be told), and the user's data folder for the game's files.
int Host_program_folder(char* out, int size);
int Host_user_data_folder(char* out, int size);
// A file in the save folder was written (scores, settings, a recording):
// a host whose storage outlives the program only when told (a browser's)
// keeps it now.
void Host_saves_written();

// The headless host's virtual clock can be set (tests of the wrap).
void Host_set_virtual_ticks(uint32_t ticks);
