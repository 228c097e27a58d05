// The web host: the game in a browser page. The 8-bit screen goes through its
// palette onto the page's 640 by 480 canvas (the page scales it by whole
// multiples); keys, the mouse over the canvas and the first gamepad are the
// game's devices; Web Audio plays what our mixer renders. The program's
// waits yield to the page, so its loops stay loops. With headless asked the
// clock is virtual, as the headless host's, and there is no sound: the same
// input gives the same frames as the desktop's headless runs.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/display.h"
#include "platform/host/host_backend.h"
#include "platform/host/scaling.h"
#include "platform/host/web/keys_web.h"

// --- the page's side ------------------------------------------------------

EM_JS(void, page_present, (const uint8_t* rgba, int w, int h), {
    const canvas = Module.canvas;
    if (!canvas || Module.brinefallHold) return;
    if (!Module.brinefallContext) Module.brinefallContext = canvas.getContext('2d', {alpha: false});
    const image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4), w, h);
    Module.brinefallContext.putImageData(image, 0, 0);
});

EM_JS(void, page_show_cursor, (int show), {
    if (Module.canvas) Module.canvas.style.cursor = show ? 'default' : 'none';
});

EM_JS(void, web_toggle_fullscreen, (), {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (Module.fullscreenTarget) Module.fullscreenTarget.requestFullscreen();
});

EM_JS(double, web_canvas_scale, (), {
    const canvas = Module.canvas;
    if (!canvas || !canvas.width) return 1;
    const shown = canvas.getBoundingClientRect().width;
    return shown > 0 ? shown / canvas.width : 1;
});

// Web Audio: a processor node asks our mixer for each block of samples. The
// context starts suspended; the page resumes it at the first click or key,
// as browsers require.
EM_JS(int, web_audio_start, (), {
    const AudioContext = window.AudioContext || window.webkitAudioContext;
    if (!AudioContext) return 0;
    const context = new AudioContext();
    const node = context.createScriptProcessor(1024, 0, 1);
    node.onaudioprocess = (event) => {
        const out = event.outputBuffer.getChannelData(0);
        const at = Module._web_audio_fill(out.length) >> 1;
        for (let i = 0; i < out.length; i++) out[i] = HEAP16[at + i] / 32768;
    };
    node.connect(context.destination);
    Module.brinefallAudio = {context, node};
    const resume = () => { if (context.state !== 'running') context.resume(); };
    window.addEventListener('mousedown', resume);
    window.addEventListener('keydown', resume);
    return context.sampleRate | 0;
});

EM_JS(void, web_audio_stop, (), {
    const audio = Module.brinefallAudio;
    if (!audio) return;
    audio.node.disconnect();
    audio.context.close();
    Module.brinefallAudio = null;
});

// The program has shut its host down: its run is over (the page does not wait
// for the runtime's own exit, which outstanding page callbacks can put off).
EM_JS(void, page_game_ended, (), {
    if (Module.onGameEnded) Module.onGameEnded();
});

EM_JS(void, web_sync_saves, (), {
    if (Module.brinefallSaveSync) Module.brinefallSaveSync();
});

namespace {

constexpr int AUDIO_BLOCK_MAX = 16384;

struct WEB_HOST {
    bool virtual_clock;
    bool mute;
    uint32_t virtual_ticks;
    double origin;
    double last_turn;       // when a headless run last let the page run
    bool screen_changed;    // since the canvas was last drawn
    uint8_t keys[256];
    double dx, dy;          // mouse movement since the last read, in screen pixels
    bool mouse_seen;        // the mouse's last place over the canvas is known
    long mouse_x, mouse_y;
    int32_t wheel;
    uint8_t buttons[4];
    int pad;                // index of the gamepad in use, -1 for none
    char pad_name[64];
    HOST_AUDIO_CALLBACK audio_callback;
    void* audio_user;
    bool audio;
};

WEB_HOST host;
uint32_t rgba[SCREEN_WIDTH * SCREEN_HEIGHT];   // the canvas's bytes: red, green, blue, alpha
int16_t audio_block[AUDIO_BLOCK_MAX];

EM_BOOL on_key(int type, const EmscriptenKeyboardEvent* e, void*)
{
    const int scan = Scan_code_from_web(e->code);
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    if (down && e->altKey && (scan == 28 || scan == 156)) {
        if (!e->repeat) web_toggle_fullscreen();
        return EM_TRUE;
    }
    if (scan) host.keys[scan] = down ? 0x80 : 0;
    // The page's own keys (F5, F11, Ctrl+...) stay the page's.
    return scan && !e->ctrlKey && !e->metaKey && scan != 63 && scan != 87;
}

// The game's pointer moves as the mouse moves over the canvas, in the
// screen's own pixels however large the page shows it (the movement is
// taken between positions, which every browser gives, also for events
// that were not made by a real mouse).
EM_BOOL on_mouse_move(int, const EmscriptenMouseEvent* e, void*)
{
    const double scale = web_canvas_scale();
    if (host.mouse_seen) {
        host.dx += (e->targetX - host.mouse_x) / scale;
        host.dy += (e->targetY - host.mouse_y) / scale;
    }
    host.mouse_seen = true;
    host.mouse_x = e->targetX;
    host.mouse_y = e->targetY;
    return EM_TRUE;
}

EM_BOOL on_mouse_leave(int, const EmscriptenMouseEvent*, void*)
{
    host.mouse_seen = false;
    return EM_FALSE;
}

EM_BOOL on_mouse_button(int type, const EmscriptenMouseEvent* e, void*)
{
    // The page numbers left, middle, right; the game left, right, middle.
    static constexpr int game_button[5] = {0, 2, 1, 3, 3};
    if (e->button < 0 || e->button > 4) return EM_FALSE;
    host.buttons[game_button[e->button]] = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? 0x80 : 0;
    return EM_TRUE;
}

EM_BOOL on_wheel(int, const EmscriptenWheelEvent* e, void*)
{
    host.wheel += e->deltaY < 0 ? 120 : e->deltaY > 0 ? -120 : 0;
    return EM_TRUE;
}

EM_BOOL on_focus(int type, const EmscriptenFocusEvent*, void*)
{
    if (type == EMSCRIPTEN_EVENT_BLUR) {
        std::memset(host.keys, 0, sizeof host.keys);
        std::memset(host.buttons, 0, sizeof host.buttons);
    }
    Host_push_event(type == EMSCRIPTEN_EVENT_FOCUS ? HOST_EVENT_FOCUS_IN : HOST_EVENT_FOCUS_OUT);
    return EM_FALSE;
}

// The page's events to the host, or to nobody: the keys always, the mouse
// and the focus only when the page is played (a headless run has its input
// from its script alone).
void listen(bool keys, bool mouse)
{
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_keydown_callback(window, nullptr, EM_TRUE, keys ? on_key : nullptr);
    emscripten_set_keyup_callback(window, nullptr, EM_TRUE, keys ? on_key : nullptr);
    emscripten_set_mousemove_callback("#canvas", nullptr, EM_TRUE, mouse ? on_mouse_move : nullptr);
    emscripten_set_mouseleave_callback("#canvas", nullptr, EM_TRUE, mouse ? on_mouse_leave : nullptr);
    emscripten_set_mousedown_callback("#canvas", nullptr, EM_TRUE, mouse ? on_mouse_button : nullptr);
    emscripten_set_mouseup_callback(window, nullptr, EM_TRUE, mouse ? on_mouse_button : nullptr);
    emscripten_set_wheel_callback("#canvas", nullptr, EM_TRUE, mouse ? on_wheel : nullptr);
    emscripten_set_blur_callback(window, nullptr, EM_TRUE, mouse ? on_focus : nullptr);
    emscripten_set_focus_callback(window, nullptr, EM_TRUE, mouse ? on_focus : nullptr);
}

int web_init(const HOST_CONFIG& config)
{
    host = WEB_HOST{};
    host.pad = -1;
    host.virtual_clock = config.headless;
    host.mute = config.mute || config.headless;
    host.origin = emscripten_get_now();
    listen(true, !host.virtual_clock);
    return 1;
}

void web_audio_close();

void web_shutdown()
{
    web_audio_close();
    listen(false, false);
    page_game_ended();
}

uint32_t web_ticks()
{
    if (host.virtual_clock) return host.virtual_ticks;
    return static_cast<uint32_t>(static_cast<uint64_t>(emscripten_get_now() - host.origin));
}

// The screen through its palette into the canvas's bytes, a word a pixel.
// Presenting never waits (the waits give the page its turn), so that the
// waits' bookkeeping stays out of this loop.
void to_rgba(const uint8_t* pixels, int pitch, const PALETTE_ENTRY* palette)
{
    uint32_t word[256];
    for (int i = 0; i < 256; i++)
        word[i] = palette[i].red | palette[i].green << 8 | palette[i].blue << 16 | 0xFF000000u;
    for (int y = 0; y < SCREEN_HEIGHT; y++) {
        const uint8_t* s = pixels + static_cast<ptrdiff_t>(y) * pitch;
        uint32_t* d = rgba + static_cast<ptrdiff_t>(y) * SCREEN_WIDTH;
        for (int x = 0; x < SCREEN_WIDTH; x++) d[x] = word[s[x]];
    }
}

// The page shows the canvas only when it has its turn, so a frame is put on
// it then: presenting only notes that the screen changed.
void web_present(const uint8_t* pixels, int, const PALETTE_ENTRY* palette)
{
    if (pixels && palette) host.screen_changed = true;
}

void show_the_screen()
{
    // Once the run is ending (--frames ran out) its last frame stays on the page.
    if (!host.screen_changed || Host_quit_requested() || !primary_surface || !primary_surface->pixels) return;
    host.screen_changed = false;
    to_rgba(primary_surface->pixels, primary_surface->pitch, shadow_palette);
    page_present(reinterpret_cast<const uint8_t*>(rgba), SCREEN_WIDTH, SCREEN_HEIGHT);
}

// A headless run never waits for real; it gives the page its turn (to draw
// the canvas, to stay responsive) every few milliseconds of real time.
void give_the_page_its_turn()
{
    constexpr double EVERY_MS = 100;
    const double now = emscripten_get_now();
    if (now - host.last_turn < EVERY_MS) return;
    show_the_screen();
    emscripten_sleep(0);
    host.last_turn = emscripten_get_now();
}

// The wait hands the page its turn: it draws, and its events come in.
void web_delay(uint32_t ms)
{
    if (host.virtual_clock) {
        host.virtual_ticks += ms ? ms : 1;
        give_the_page_its_turn();
        return;
    }
    show_the_screen();
    emscripten_sleep(ms);
}

void web_show_cursor(int show) { page_show_cursor(show); }

// The first connected gamepad is the joystick; one plugged in later is picked up.
void pad_refresh()
{
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) {
        host.pad = -1;
        return;
    }
    EmscriptenGamepadEvent pad{};
    if (host.pad >= 0 && emscripten_get_gamepad_status(host.pad, &pad) == EMSCRIPTEN_RESULT_SUCCESS && pad.connected)
        return;
    host.pad = -1;
    host.pad_name[0] = 0;
    const int n = emscripten_get_num_gamepads();
    for (int i = 0; i < n && host.pad < 0; i++)
        if (emscripten_get_gamepad_status(i, &pad) == EMSCRIPTEN_RESULT_SUCCESS && pad.connected) {
            host.pad = i;
            std::snprintf(host.pad_name, sizeof host.pad_name, "%s", pad.id[0] ? pad.id : "Gamepad");
        }
}

void web_pump()
{
    if (!host.virtual_clock) pad_refresh();
}

void web_read_keyboard(uint8_t keys[256])
{
    std::memcpy(keys, host.keys, 256);
    // Alt+Enter belongs to the page (full screen or not), not to the game.
    if (keys[56] || keys[184]) keys[28] = keys[156] = 0;
}

void web_read_mouse(int32_t* dx, int32_t* dy, int32_t* wheel, uint8_t buttons[4])
{
    // Whole pixels go to the game; what is left of a pixel waits for the next read.
    const double x = std::trunc(host.dx), y = std::trunc(host.dy);
    host.dx -= x;
    host.dy -= y;
    *dx = static_cast<int32_t>(x);
    *dy = static_cast<int32_t>(y);
    *wheel = host.wheel;
    host.wheel = 0;
    std::memcpy(buttons, host.buttons, 4);
}

int web_joystick_present() { return host.pad >= 0 ? 1 : 0; }
const char* web_joystick_name() { return host.pad_name; }

void web_read_joystick(HOST_JOYSTICK_STATE* out)
{
    *out = HOST_JOYSTICK_STATE{};
    EmscriptenGamepadEvent pad{};
    if (host.pad < 0 || emscripten_get_gamepad_status(host.pad, &pad) != EMSCRIPTEN_RESULT_SUCCESS) return;
    auto axis = [](double v) { return Axis_to_16(static_cast<int>(std::lround(std::fmax(-1.0, std::fmin(1.0, v)) * 32767))); };
    if (pad.numAxes > 0) out->x = axis(pad.axis[0]);
    if (pad.numAxes > 1) out->y = axis(pad.axis[1]);
    // A standard pad numbers its buttons as the game does (A, B, X, Y,
    // shoulders, triggers, back, start, stick clicks, d-pad, guide).
    const int buttons = pad.numButtons < 32 ? pad.numButtons : 32;
    const bool standard = std::strcmp(pad.mapping, "standard") == 0;
    for (int i = 0; i < buttons; i++) {
        const bool triggers = standard && (i == 6 || i == 7);
        if (triggers ? pad.analogButton[i] > 0.25 : pad.digitalButton[i] != 0) out->buttons[i] = 0x80;
    }
    if (standard) {
        if (out->buttons[12]) out->y = -16;
        if (out->buttons[13]) out->y = 16;
        if (out->buttons[14]) out->x = -16;
        if (out->buttons[15]) out->x = 16;
    }
}

int web_audio_open(HOST_AUDIO_CALLBACK callback, void* user, int* rate)
{
    if (rate) *rate = 0;
    if (host.mute || host.audio) return 0;
    host.audio_callback = callback;
    host.audio_user = user;
    const int r = web_audio_start();
    if (r <= 0) {
        std::fprintf(stderr, "brinefall: no sound: this browser has no Web Audio\n");
        host.audio_callback = nullptr;
        return 0;
    }
    host.audio = true;
    if (rate) *rate = r;
    return 1;
}

// The page runs one thing at a time: the mixer never runs beside the game.
void web_audio_nothing() {}

void web_audio_close()
{
    if (host.audio) web_audio_stop();
    host.audio = false;
    host.audio_callback = nullptr;
}

constexpr HOST_BACKEND web = {
    web_init, web_shutdown, web_ticks, web_delay, web_present, web_show_cursor, web_pump,
    web_read_keyboard, web_read_mouse, web_joystick_present, web_joystick_name, web_read_joystick,
    web_audio_open, web_audio_nothing, web_audio_nothing, web_audio_close,
};

}  // namespace

// Called by the page's audio node for each block: the samples' address.
extern "C" EMSCRIPTEN_KEEPALIVE int16_t* web_audio_fill(int frames)
{
    if (frames > AUDIO_BLOCK_MAX) frames = AUDIO_BLOCK_MAX;
    if (host.audio_callback && frames > 0) host.audio_callback(host.audio_user, audio_block, frames);
    else std::memset(audio_block, 0, sizeof audio_block);
    return audio_block;
}

const HOST_BACKEND* Host_platform_backend(const HOST_CONFIG&) { return &web; }

// The page preloads the data beside the program, at /data; the save folder is
// the browser's own storage, mounted at /save.
int Host_program_folder(char* out, int size) { return std::snprintf(out, static_cast<size_t>(size), "/") < size; }
int Host_user_data_folder(char* out, int size) { return std::snprintf(out, static_cast<size_t>(size), "/save/") < size; }
void Host_saves_written() { web_sync_saves(); }
