// The SDL host: one window captioned "Brinefall" showing the 640 by 480
// 8-bit screen through its palette, scaled with its aspect kept; the
// keyboard, mouse and first joystick; the audio device.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>

#include "platform/display.h"
#include "platform/host/host_backend.h"
#include "platform/host/scaling.h"
#include "platform/host/scan_codes.h"
#include "platform/host/software_gl.h"

namespace {

struct SDL_HOST {
    SDL_Window* window;
    SDL_Renderer* renderer;  // none when the window's own pixels are drawn into
    SDL_Texture* texture;
    SDL_Surface* staging;  // without a renderer: the screen at 640 by 480, for other sizes and formats
    SDL_Surface* drawn;    // the window surface that holds the last frame converted into it, at drawn_rect
    IMAGE_RECT drawn_rect;
    bool has_frame;     // a frame has been presented
    int scale;          // --scale, 0 for the largest that fits
    int window_w, window_h;  // the size out of full screen
    int32_t wheel;      // wheel movement since the last mouse read
    SDL_GameController* pad;
    SDL_Joystick* stick;  // the open device's joystick (also for a pad)
    char stick_name[260];
    SDL_AudioDeviceID audio;
    HOST_AUDIO_CALLBACK audio_callback;
    void* audio_user;
    bool mute;
    bool audio_started;
    timespec clock_origin;  // the moment of tick 0
};

SDL_HOST host;

constexpr int TRIGGER_PRESSED = 8000;  // of 32767: a trigger counts as a button

// Without a renderer the screen is converted straight into the window's own
// pixels (with X11, the shared memory the X server reads), each pixel the
// image's whole multiple wide and high, so that nothing is copied or scaled
// after it; a window of another size or pixel format gets the screen at 640
// by 480, scaled and converted by SDL's blit.
constexpr int MAX_DIRECT_SCALE = 8;

void fill_borders(SDL_Surface* window, const IMAGE_RECT& r)
{
    const Uint32 black = SDL_MapRGB(window->format, 0, 0, 0);
    const SDL_Rect borders[4] = {{0, 0, window->w, r.y},
                                 {0, r.y + r.h, window->w, window->h - r.y - r.h},
                                 {0, r.y, r.x, r.h},
                                 {r.x + r.w, r.y, window->w - r.x - r.w, r.h}};
    for (const SDL_Rect& b : borders)
        if (b.w > 0 && b.h > 0) SDL_FillRect(window, &b, black);
}

// Only what changed since the last frame is converted and handed on while
// the window's pixels still hold that frame (the same surface, the image at
// the same place); anything else draws the whole window.
void surface_draw(const uint8_t* pixels, int pitch, const PALETTE_ENTRY* palette)
{
    SDL_Surface* window = SDL_GetWindowSurface(host.window);
    if (!window || window->w <= 0 || window->h <= 0) return;
    const IMAGE_RECT r = Image_rect(window->w, window->h, host.scale);
    const bool holds = host.drawn == window && host.drawn_rect.x == r.x && host.drawn_rect.y == r.y &&
                       host.drawn_rect.w == r.w && host.drawn_rect.h == r.h;
    host.drawn = nullptr;
    const int scale = r.w / SCREEN_WIDTH;
    const Uint32 format = window->format->format;
    SDL_Rect image{r.x, r.y, r.w, r.h};
    if (pixels && (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) && scale >= 1 &&
        scale <= MAX_DIRECT_SCALE && r.w == SCREEN_WIDTH * scale && r.h == SCREEN_HEIGHT * scale) {
        if (!holds) fill_borders(window, r);
        if (SDL_LockSurface(window) != 0) return;
        uint8_t* at = static_cast<uint8_t*>(window->pixels) + static_cast<ptrdiff_t>(r.y) * window->pitch + r.x * 4;
        int top = 0, bottom = 0;
        Display_to_xrgb_changes(pixels, pitch, palette, reinterpret_cast<uint32_t*>(at), window->pitch / 4, scale, holds,
                                &top, &bottom);
        SDL_UnlockSurface(window);
        host.drawn = window;
        host.drawn_rect = r;
        if (!holds) {
            SDL_UpdateWindowSurface(host.window);
        } else if (bottom > top) {
            const SDL_Rect band{r.x, r.y + top * scale, r.w, (bottom - top) * scale};
            SDL_UpdateWindowSurfaceRects(host.window, &band, 1);
        }
        return;
    }
    fill_borders(window, r);
    if (!pixels) {
        SDL_FillRect(window, &image, SDL_MapRGB(window->format, 0, 0, 0));
    } else {
        if (!host.staging)
            host.staging = SDL_CreateRGBSurfaceWithFormat(0, SCREEN_WIDTH, SCREEN_HEIGHT, 32, SDL_PIXELFORMAT_RGB888);
        if (!host.staging) return;
        Display_to_xrgb(pixels, pitch, palette, static_cast<uint32_t*>(host.staging->pixels), host.staging->pitch / 4);
        SDL_BlitScaled(host.staging, nullptr, window, &image);
    }
    SDL_UpdateWindowSurface(host.window);
}

void redraw()
{
    if (!host.window || (SDL_GetWindowFlags(host.window) & SDL_WINDOW_MINIMIZED)) return;
    if (!host.renderer) {
        // The whole window again, from the frame presented last.
        host.drawn = nullptr;
        const bool frame = host.has_frame && primary_surface && primary_surface->pixels;
        surface_draw(frame ? primary_surface->pixels : nullptr, frame ? primary_surface->pitch : 0, shadow_palette);
        return;
    }
    int out_w = 0, out_h = 0;
    if (SDL_GetRendererOutputSize(host.renderer, &out_w, &out_h) != 0 || out_w <= 0 || out_h <= 0) return;
    IMAGE_RECT r = Image_rect(out_w, out_h, host.scale);
    // The borders are cleared only where the image leaves some.
    if (!host.has_frame || r.x > 0 || r.y > 0 || r.w < out_w || r.h < out_h) {
        SDL_SetRenderDrawColor(host.renderer, 0, 0, 0, 255);
        SDL_RenderClear(host.renderer);
    }
    if (host.has_frame) {
        SDL_Rect dst{r.x, r.y, r.w, r.h};
        SDL_RenderCopy(host.renderer, host.texture, nullptr, &dst);
    }
    SDL_RenderPresent(host.renderer);
}

// The whole display the window is on (its place and size), or false.
bool display_bounds(SDL_Rect* out)
{
    const int display = host.window ? std::max(SDL_GetWindowDisplayIndex(host.window), 0) : 0;
    return SDL_GetDisplayBounds(display, out) == 0 && out->w > 0 && out->h > 0;
}

// The window's own size out of full screen: the 640 by 480 screen at --scale,
// or at the largest whole multiple that fits the desktop's usable area (its
// panels left out).
void window_size_choose(int scale)
{
    int n = scale;
    if (n <= 0) {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
            SDL_DisplayMode desktop{};
            if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
                usable.w = desktop.w;
                usable.h = desktop.h;
            }
        }
        n = Window_scale_fit(usable.w, usable.h);
    }
    host.window_w = SCREEN_WIDTH * n;
    host.window_h = SCREEN_HEIGHT * n;
}

// Both ways the window is sized as at start-up: to the whole display before
// it goes full screen (where no window manager honours the full-screen
// request, the window itself must cover the screen, or the image drawn for
// the display's size shows only in part), and to its own size after.
void toggle_fullscreen()
{
    bool full = (SDL_GetWindowFlags(host.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (full) {
        SDL_SetWindowFullscreen(host.window, 0);
        SDL_SetWindowSize(host.window, host.window_w, host.window_h);
        SDL_SetWindowPosition(host.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else {
        SDL_Rect bounds{};
        if (display_bounds(&bounds)) {
            SDL_SetWindowPosition(host.window, bounds.x, bounds.y);
            SDL_SetWindowSize(host.window, bounds.w, bounds.h);
        }
        SDL_SetWindowFullscreen(host.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    redraw();
    Host_note_mode_change(full ? 0 : 1);
}

// --- joystick -------------------------------------------------------------

void stick_close()
{
    if (host.pad) SDL_GameControllerClose(host.pad);
    else if (host.stick) SDL_JoystickClose(host.stick);
    host.pad = nullptr;
    host.stick = nullptr;
    host.stick_name[0] = 0;
}

// Keep the first attached game controller or joystick open (hot-plug).
void stick_refresh()
{
    if (host.stick && !SDL_JoystickGetAttached(host.stick)) stick_close();
    if (host.stick) return;
    int n = SDL_NumJoysticks();
    for (int i = 0; i < n && !host.stick; i++) {
        const char* name = nullptr;
        if (SDL_IsGameController(i)) {
            host.pad = SDL_GameControllerOpen(i);
            if (host.pad) {
                host.stick = SDL_GameControllerGetJoystick(host.pad);
                name = SDL_GameControllerName(host.pad);
            }
        }
        if (!host.stick) {
            host.stick = SDL_JoystickOpen(i);
            if (host.stick) name = SDL_JoystickName(host.stick);
        }
        if (host.stick) std::snprintf(host.stick_name, sizeof host.stick_name, "%s", name ? name : "Joystick");
    }
}

void read_pad(HOST_JOYSTICK_STATE* out)
{
    SDL_GameController* p = host.pad;
    out->x = Axis_to_16(SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_LEFTX));
    out->y = Axis_to_16(SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_LEFTY));
    static constexpr SDL_GameControllerButton order[] = {
        SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X,
        SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
        SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_INVALID,
        SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_START,
        SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK,
        SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
        SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
        SDL_CONTROLLER_BUTTON_GUIDE,
    };
    for (size_t i = 0; i < std::size(order); i++)
        if (order[i] != SDL_CONTROLLER_BUTTON_INVALID && SDL_GameControllerGetButton(p, order[i]))
            out->buttons[i] = 0x80;
    if (SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > TRIGGER_PRESSED) out->buttons[6] = 0x80;
    if (SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > TRIGGER_PRESSED) out->buttons[7] = 0x80;
    // The d-pad steers too, at full deflection.
    if (out->buttons[12]) out->y = -16;
    if (out->buttons[13]) out->y = 16;
    if (out->buttons[14]) out->x = -16;
    if (out->buttons[15]) out->x = 16;
}

void read_stick(HOST_JOYSTICK_STATE* out)
{
    SDL_Joystick* j = host.stick;
    if (SDL_JoystickNumAxes(j) > 0) out->x = Axis_to_16(SDL_JoystickGetAxis(j, 0));
    if (SDL_JoystickNumAxes(j) > 1) out->y = Axis_to_16(SDL_JoystickGetAxis(j, 1));
    int buttons = std::min(SDL_JoystickNumButtons(j), 32);
    for (int i = 0; i < buttons; i++)
        if (SDL_JoystickGetButton(j, i)) out->buttons[i] = 0x80;
    if (SDL_JoystickNumHats(j) > 0) {
        Uint8 hat = SDL_JoystickGetHat(j, 0);
        if (hat & SDL_HAT_UP) out->y = -16;
        if (hat & SDL_HAT_DOWN) out->y = 16;
        if (hat & SDL_HAT_LEFT) out->x = -16;
        if (hat & SDL_HAT_RIGHT) out->x = 16;
    }
}

// --- the backend ------------------------------------------------------------

// An OpenGL renderer whose driver rasterises on the processor (no graphics
// hardware, as on a virtual X server): its every frame clears, draws and
// copies the screen through a software GL on a pool of threads. A renderer
// asked for by name (SDL_RENDER_DRIVER) is kept as it is.
bool renderer_runs_on_the_processor(SDL_Renderer* renderer)
{
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (wanted && *wanted) return false;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GET_STRING = const unsigned char* (*)(unsigned int);
    auto get_string = reinterpret_cast<GET_STRING>(SDL_GL_GetProcAddress("glGetString"));
    if (!get_string) return false;
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER
    const unsigned char* name = get_string(GL_RENDERER_NAME);
    return name && Gl_renderer_is_software(reinterpret_cast<const char*>(name));
}

int sdl_init(const HOST_CONFIG& config)
{
    host = SDL_HOST{};
    clock_gettime(CLOCK_MONOTONIC, &host.clock_origin);
    host.scale = config.scale;
    host.mute = config.mute;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "brinefall: cannot start the video: %s\n", SDL_GetError());
        return 0;
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        std::fprintf(stderr, "brinefall: no joystick support: %s\n", SDL_GetError());

    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) desktop.w = desktop.h = 0;
    window_size_choose(config.scale);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, w = host.window_w, h = host.window_h;
    if (config.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Made at the desktop's size, so that it covers the screen even where
        // no window manager honours the full-screen request.
        if (desktop.w > 0 && desktop.h > 0) {
            x = y = 0;
            w = desktop.w;
            h = desktop.h;
        }
    }
    host.window = SDL_CreateWindow("Brinefall", x, y, w, h, flags);
    if (!host.window) {
        std::fprintf(stderr, "brinefall: cannot open the window: %s\n", SDL_GetError());
        SDL_Quit();
        return 0;
    }
    SDL_SetWindowMinimumSize(host.window, SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2);
    host.renderer = SDL_CreateRenderer(host.window, -1, SDL_RENDERER_ACCELERATED);
    if (host.renderer && renderer_runs_on_the_processor(host.renderer)) {
        SDL_DestroyRenderer(host.renderer);
        host.renderer = nullptr;
    }
    if (host.renderer) {
        host.texture = SDL_CreateTexture(host.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                         SCREEN_WIDTH, SCREEN_HEIGHT);
        // Every pixel is opaque: no blending.
        if (host.texture) SDL_SetTextureBlendMode(host.texture, SDL_BLENDMODE_NONE);
    } else {
        // The window's own pixels, handed to the display as they are (with
        // X11, shared memory), rather than a texture drawn by a GL that runs
        // on the processor too.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (host.renderer ? !host.texture : !SDL_GetWindowSurface(host.window)) {
        std::fprintf(stderr, "brinefall: cannot draw into the window: %s\n", SDL_GetError());
        if (host.texture) SDL_DestroyTexture(host.texture);
        if (host.renderer) SDL_DestroyRenderer(host.renderer);
        SDL_DestroyWindow(host.window);
        host = SDL_HOST{};
        SDL_Quit();
        return 0;
    }
    SDL_ShowCursor(SDL_DISABLE);
    SDL_SetRelativeMouseMode(SDL_TRUE);
    stick_refresh();
    redraw();
    return 1;
}

void sdl_audio_close();

void sdl_shutdown()
{
    sdl_audio_close();
    stick_close();
    if (host.texture) SDL_DestroyTexture(host.texture);
    if (host.renderer) SDL_DestroyRenderer(host.renderer);
    if (host.staging) SDL_FreeSurface(host.staging);
    if (host.window) SDL_DestroyWindow(host.window);
    const timespec origin = host.clock_origin;  // the tick count runs on
    host = SDL_HOST{};
    host.clock_origin = origin;
    SDL_Quit();
}

// The tick count is kept here, on the monotonic clock, so that a delay can
// end on a tick's first instant: the frame clock then sleeps right up to its
// deadline instead of polling the last milliseconds.
int64_t nanos_since_origin()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (static_cast<int64_t>(now.tv_sec) - host.clock_origin.tv_sec) * 1000000000 +
           (now.tv_nsec - host.clock_origin.tv_nsec);
}

uint32_t sdl_ticks() { return static_cast<uint32_t>(nanos_since_origin() / 1000000); }

// Sleep until the tick count has moved on by ms (between ms - 1 and ms
// milliseconds from now); 0 only yields.
void sdl_delay(uint32_t ms)
{
    if (ms == 0) {
        SDL_Delay(0);
        return;
    }
    const int64_t tick = nanos_since_origin() / 1000000 + ms;
    const int64_t at = tick * 1000000;
    timespec until{};
    until.tv_sec = host.clock_origin.tv_sec + static_cast<time_t>(at / 1000000000);
    until.tv_nsec = host.clock_origin.tv_nsec + static_cast<long>(at % 1000000000);
    if (until.tv_nsec >= 1000000000) {
        until.tv_nsec -= 1000000000;
        ++until.tv_sec;
    }
    // A signal cuts the sleep short; the caller looks at the clock again.
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr);
}

void sdl_present(const uint8_t* pixels, int pitch, const PALETTE_ENTRY* palette)
{
    if (!host.window || !pixels || !palette) return;
    if (!host.renderer) {
        host.has_frame = true;
        if (!(SDL_GetWindowFlags(host.window) & SDL_WINDOW_MINIMIZED)) surface_draw(pixels, pitch, palette);
        return;
    }
    void* out = nullptr;
    int out_pitch = 0;
    if (!host.texture || SDL_LockTexture(host.texture, nullptr, &out, &out_pitch) != 0) return;
    Display_to_xrgb(pixels, pitch, palette, static_cast<uint32_t*>(out), out_pitch / 4);
    SDL_UnlockTexture(host.texture);
    host.has_frame = true;
    redraw();
}

void sdl_show_cursor(int show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

void sdl_pump()
{
    if (!host.window) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: Host_push_event(HOST_EVENT_QUIT); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                SDL_SetRelativeMouseMode(SDL_TRUE);
                Host_push_event(HOST_EVENT_FOCUS_IN);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                SDL_SetRelativeMouseMode(SDL_FALSE);
                Host_push_event(HOST_EVENT_FOCUS_OUT);
                break;
            case SDL_WINDOWEVENT_CLOSE: Host_push_event(HOST_EVENT_QUIT); break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESTORED: redraw(); break;
            default: break;
            }
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat && (e.key.keysym.mod & KMOD_ALT) &&
                (e.key.keysym.scancode == SDL_SCANCODE_RETURN || e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER))
                toggle_fullscreen();
            break;
        case SDL_MOUSEWHEEL: host.wheel += e.wheel.y * 120; break;
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED: stick_refresh(); break;
        default: break;
        }
    }
}

void sdl_read_keyboard(uint8_t keys[256])
{
    std::memset(keys, 0, 256);
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    for (int sc = 0; state && sc < count; sc++)
        if (state[sc]) {
            int code = Scan_code_from_sdl(sc);
            if (code) keys[code] = 0x80;
        }
    // Alt+Enter belongs to the window (full screen or not), not to the game.
    if (keys[56] || keys[184]) keys[28] = keys[156] = 0;
}

void sdl_read_mouse(int32_t* dx, int32_t* dy, int32_t* wheel, uint8_t buttons[4])
{
    int x = 0, y = 0;
    Uint32 mask = SDL_GetRelativeMouseState(&x, &y);
    *dx = x;
    *dy = y;
    *wheel = host.wheel;
    host.wheel = 0;
    buttons[0] = (mask & SDL_BUTTON_LMASK) ? 0x80 : 0;
    buttons[1] = (mask & SDL_BUTTON_RMASK) ? 0x80 : 0;
    buttons[2] = (mask & SDL_BUTTON_MMASK) ? 0x80 : 0;
    buttons[3] = (mask & SDL_BUTTON_X1MASK) ? 0x80 : 0;
}

int sdl_joystick_present() { return host.stick ? 1 : 0; }
const char* sdl_joystick_name() { return host.stick_name; }

void sdl_read_joystick(HOST_JOYSTICK_STATE* out)
{
    *out = HOST_JOYSTICK_STATE{};
    if (host.pad) read_pad(out);
    else if (host.stick) read_stick(out);
}

void SDLCALL audio_trampoline(void*, Uint8* stream, int len)
{
    int frames = len / static_cast<int>(sizeof(int16_t));
    if (host.audio_callback) host.audio_callback(host.audio_user, reinterpret_cast<int16_t*>(stream), frames);
    else std::memset(stream, 0, static_cast<size_t>(len));
}

// While it looks for a sound card, the system's sound library writes lines
// of its own on stderr when there is none; the player is told once, in the
// game's own words, when the device cannot be opened.
struct STDERR_HUSH {
    int saved = -1;
    STDERR_HUSH()
    {
        std::fflush(stderr);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null < 0) return;
        saved = ::dup(2);
        if (saved >= 0) ::dup2(null, 2);
        ::close(null);
    }
    ~STDERR_HUSH() { end(); }
    void end()
    {
        if (saved < 0) return;
        std::fflush(stderr);
        ::dup2(saved, 2);
        ::close(saved);
        saved = -1;
    }
};

int sdl_audio_open(HOST_AUDIO_CALLBACK callback, void* user, int* rate)
{
    if (rate) *rate = 0;
    if (host.mute || host.audio) return 0;
    int started = 0;
    {
        STDERR_HUSH hush;
        started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    if (!started) {
        std::fprintf(stderr, "brinefall: no sound: %s\n", SDL_GetError());
        return 0;
    }
    host.audio_started = true;
    SDL_AudioSpec preferred{};
    int freq = 48000;
    STDERR_HUSH hush;
    if (SDL_GetDefaultAudioInfo(nullptr, &preferred, 0) == 0 && (preferred.freq == 44100 || preferred.freq == 48000))
        freq = preferred.freq;
    SDL_AudioSpec want{};
    want.freq = freq;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = audio_trampoline;
    SDL_AudioSpec have{};
    host.audio_callback = callback;
    host.audio_user = user;
    // SDL converts to the device's own format, so the mixer always runs at the rate asked.
    host.audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    hush.end();
    if (!host.audio) {
        std::fprintf(stderr, "brinefall: no sound device: %s\n", SDL_GetError());
        host.audio_callback = nullptr;
        return 0;
    }
    if (rate) *rate = have.freq;
    SDL_PauseAudioDevice(host.audio, 0);
    return 1;
}

void sdl_audio_lock()
{
    if (host.audio) SDL_LockAudioDevice(host.audio);
}
void sdl_audio_unlock()
{
    if (host.audio) SDL_UnlockAudioDevice(host.audio);
}
void sdl_audio_close()
{
    if (host.audio) SDL_CloseAudioDevice(host.audio);
    host.audio = 0;
    host.audio_callback = nullptr;
    if (host.audio_started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    host.audio_started = false;
}

constexpr HOST_BACKEND sdl = {
    sdl_init, sdl_shutdown, sdl_ticks, sdl_delay, sdl_present, sdl_show_cursor, sdl_pump,
    sdl_read_keyboard, sdl_read_mouse, sdl_joystick_present, sdl_joystick_name, sdl_read_joystick,
    sdl_audio_open, sdl_audio_lock, sdl_audio_unlock, sdl_audio_close,
};

}  // namespace

const HOST_BACKEND* Host_platform_backend(const HOST_CONFIG& config)
{
    return config.headless ? Host_headless_backend() : &sdl;
}
