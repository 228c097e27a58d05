// The host seam: picks the platform's host and keeps what every host
// share (the quit request, the window-message queue, the flip count and the
// input script, merged into every device read).
#include <algorithm>
#include <csignal>
#include <cstring>

#include "platform/display.h"
#include "platform/host/host.h"
#include "platform/host/host_backend.h"
#include "platform/host/input_script.h"

namespace {

// Before Host_init and after Host_shutdown the headless backend stands here, so calls made outside
// a run still have a backend to go to.
const HOST_BACKEND* backend = Host_headless_backend();
bool headless = true;
// Zero means no limit; otherwise Host_note_flip asks for the end once flip_count reaches this
// number.
uint32_t frame_limit;
uint32_t flip_count;
uint32_t present_count;
HOST_FLIP_HOOK flip_hook;
volatile std::sig_atomic_t quit_requested;

constexpr int EVENT_QUEUE_SIZE = 64;
int event_queue[EVENT_QUEUE_SIZE];
// A ring: the oldest event is at event_head and the next is written event_count places on, so head
// 62 with 3 waiting writes to slot 65 % 64 = 1.
int event_head, event_count;

// Script events are due at every read and at the pump.
void take_input()
{
    Display_present_if_dirty();
    // The pump runs before the script, so events the backend queues here stand ahead of script
    // events that fall due at the same read.
    backend->pump();
    Input_script_apply(flip_count);
}

}  // namespace

int Host_init(const HOST_CONFIG& config)
{
    frame_limit = config.frames;
    flip_count = 0;
    event_head = event_count = 0;
    headless = config.headless;
    backend = Host_platform_backend(config);
    // On failure the backend and the flag change together, so Host_is_headless agrees with the
    // backend in use even though the caller gets 0.
    if (!backend->init(config)) {
        backend = Host_headless_backend();
        headless = true;
        return 0;
    }
    return 1;
}

void Host_shutdown()
{
    backend->shutdown();
    backend = Host_headless_backend();
}

int Host_is_headless() { return headless ? 1 : 0; }

uint32_t Host_ticks() { return backend->ticks(); }

void Host_delay(uint32_t ms)
{
    // What was drawn goes out before the sleep; otherwise it would stay unseen for the whole
    // delay.
    Display_present_if_dirty();
    backend->delay(ms);
    // A window closed while the program sleeps ends it as soon as it looks.
    backend->pump();
}

void Host_present(const uint8_t* pixels, int pitch, const PALETTE_ENTRY* palette)
{
    present_count++;
    backend->present(pixels, pitch, palette);
}

uint32_t Host_present_count() { return present_count; }

void Host_show_cursor(int show) { backend->show_cursor(show); }

void Host_push_event(int type)
{
    // The flag is set before the test for a full queue, so a quit request survives 64 waiting
    // events, while other events are dropped then.
    if (type == HOST_EVENT_QUIT) quit_requested = 1;
    if (event_count == EVENT_QUEUE_SIZE) return;
    event_queue[(event_head + event_count) % EVENT_QUEUE_SIZE] = type;
    event_count++;
}

int Host_poll_event()
{
    take_input();
    if (event_count > 0) {
        int type = event_queue[event_head];
        event_head = (event_head + 1) % EVENT_QUEUE_SIZE;
        event_count--;
        return type;
    }
    // Once the program was asked to end, every pump reports it.
    return quit_requested ? HOST_EVENT_QUIT : HOST_EVENT_NONE;
}

int Host_quit_requested() { return quit_requested ? 1 : 0; }

namespace {
int mode_changed, mode_fullscreen;
}  // namespace

void Host_note_mode_change(int fullscreen)
{
    mode_changed = 1;
    mode_fullscreen = fullscreen ? 1 : 0;
}

int Host_take_mode_change(int* fullscreen)
{
    // Reading uses the note up, and several changes between two reads leave just the last mode.
    if (!mode_changed)
        return 0;
    mode_changed = 0;
    if (fullscreen)
        *fullscreen = mode_fullscreen;
    return 1;
}

// Safe in a signal handler: it only sets a flag.
void Host_request_quit() { quit_requested = 1; }

void Host_read_keyboard(uint8_t keys[256])
{
    take_input();
    backend->read_keyboard(keys);
    // A key counts as down when either the device or the script holds it, so a script's "up" does
    // not release a key held on the device.
    for (int i = 0; i < 256; i++) keys[i] |= script_state.keys[i];
}

void Host_read_mouse(int32_t* dx, int32_t* dy, int32_t* wheel, uint8_t buttons[4])
{
    take_input();
    backend->read_mouse(dx, dy, wheel, buttons);
    *dx += script_state.mouse_dx;
    *dy += script_state.mouse_dy;
    // Movement is handed out once, while script buttons stay held until the script lets them go.
    script_state.mouse_dx = script_state.mouse_dy = 0;
    for (int i = 0; i < 4; i++) buttons[i] |= script_state.mouse_buttons[i];
}

int Host_joystick_present()
{
    backend->pump();
    // uses_joystick is set when the script is installed, so the answer is yes even before its
    // first joystick event is due.
    return backend->joystick_present() || script_state.uses_joystick ? 1 : 0;
}

const char* Host_joystick_name()
{
    if (backend->joystick_present()) return backend->joystick_name();
    return script_state.uses_joystick ? "Scripted joystick" : "";
}

void Host_read_joystick(HOST_JOYSTICK_STATE* out)
{
    take_input();
    *out = HOST_JOYSTICK_STATE{};
    if (backend->joystick_present()) backend->read_joystick(out);
    // Device and script add up within the axis range: 10 from each gives 20, held to 16.
    out->x = std::clamp(out->x + script_state.joy_x, -16, 16);
    out->y = std::clamp(out->y + script_state.joy_y, -16, 16);
    for (int i = 0; i < 32; i++) out->buttons[i] |= script_state.joy_buttons[i];
}

int Host_audio_open(HOST_AUDIO_CALLBACK callback, void* user, int* rate)
{
    return backend->audio_open(callback, user, rate);
}
void Host_audio_lock() { backend->audio_lock(); }
void Host_audio_unlock() { backend->audio_unlock(); }
void Host_audio_close() { backend->audio_close(); }

uint32_t Host_flip_count() { return flip_count; }

void Host_note_flip()
{
    // The count goes up first, so the hook sees 1 at the first flip, and a limit of 3 asks for the
    // end during the third.
    flip_count++;
    if (flip_hook) flip_hook(flip_count);
    if (frame_limit != 0 && flip_count >= frame_limit) Host_request_quit();
}

void Host_set_flip_hook(HOST_FLIP_HOOK hook) { flip_hook = hook; }
