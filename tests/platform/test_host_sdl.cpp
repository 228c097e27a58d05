// The SDL host: its keyboard table, the image placement, the axis scaling,
// and a start on SDL's dummy drivers (no display needed).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <vector>

#include "platform/display.h"
#include "platform/host/host.h"
#include "platform/host/input_script.h"
#include "platform/host/scaling.h"
#include "platform/host/scan_codes.h"

namespace {

// Compares table and arithmetic functions with fixed expectations first, then drives a started
// host from outside. Tests built on SdlHost call Host_init with their own HOST_CONFIG, since the
// fixture picks the drivers but starts nothing. Input arrives as events pushed onto SDL's queue or
// as a script. Results are read back through Host_poll_event, the window's flags and size, and its
// surface. Where the order of events matters, a test first empties the queue of what start-up left
// there.
TEST(ScanCodes, TheKeysTheGameNames)
{
    struct CASE {
        SDL_Scancode sdl;
        int code;
    };
    // Keys that share a number with a main-block key carry 128 on top of it: Return is 28 and
    // keypad Enter 156, left Ctrl is 29 and right Ctrl 157. SDL_SCANCODE_UNKNOWN gives 0, the
    // value for no key.
    const CASE cases[] = {
        {SDL_SCANCODE_ESCAPE, 1},    {SDL_SCANCODE_1, 2},        {SDL_SCANCODE_0, 11},
        {SDL_SCANCODE_RETURN, 28},   {SDL_SCANCODE_LCTRL, 29},   {SDL_SCANCODE_A, 30},
        {SDL_SCANCODE_Z, 44},        {SDL_SCANCODE_X, 45},       {SDL_SCANCODE_SPACE, 57},
        {SDL_SCANCODE_J, 36},        {SDL_SCANCODE_M, 50},       {SDL_SCANCODE_H, 35},
        {SDL_SCANCODE_U, 22},        {SDL_SCANCODE_I, 23},       {SDL_SCANCODE_R, 19},
        {SDL_SCANCODE_E, 18},        {SDL_SCANCODE_P, 25},       {SDL_SCANCODE_CAPSLOCK, 58},
        {SDL_SCANCODE_F1, 59},       {SDL_SCANCODE_F10, 68},     {SDL_SCANCODE_F11, 87},
        {SDL_SCANCODE_F12, 88},      {SDL_SCANCODE_KP_7, 71},    {SDL_SCANCODE_KP_PERIOD, 83},
        {SDL_SCANCODE_KP_ENTER, 156}, {SDL_SCANCODE_RCTRL, 157}, {SDL_SCANCODE_KP_DIVIDE, 181},
        {SDL_SCANCODE_RALT, 184},    {SDL_SCANCODE_HOME, 199},   {SDL_SCANCODE_UP, 200},
        {SDL_SCANCODE_PAGEUP, 201},  {SDL_SCANCODE_LEFT, 203},   {SDL_SCANCODE_RIGHT, 205},
        {SDL_SCANCODE_END, 207},     {SDL_SCANCODE_DOWN, 208},   {SDL_SCANCODE_PAGEDOWN, 209},
        {SDL_SCANCODE_INSERT, 210},  {SDL_SCANCODE_DELETE, 211}, {SDL_SCANCODE_PAUSE, 197},
        {SDL_SCANCODE_UNKNOWN, 0},
    };
    for (const CASE& c : cases) EXPECT_EQ(Scan_code_from_sdl(c.sdl), c.code) << SDL_GetScancodeName(c.sdl);
    // One below and one past SDL's range must give 0 as well, so a caller may pass a scancode
    // without checking it first.
    EXPECT_EQ(Scan_code_from_sdl(-1), 0);
    EXPECT_EQ(Scan_code_from_sdl(SDL_NUM_SCANCODES), 0);
}

TEST(ScanCodes, EveryNamedKeyOfTheControlSetupCanBePressed)
{
    const int named[] = {14, 15, 28, 29, 42, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69,
                         70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 87, 88, 157, 181, 183, 184,
                         197, 199, 200, 201, 203, 205, 207, 208, 209, 210, 211};
    // Collects each code that some SDL key produces. The results index a vector of 256 unchecked,
    // so they must stay within 0 to 255. Keys without a code land on entry 0, which neither loop
    // below looks at.
    std::vector<bool> reachable(256);
    for (int sc = 0; sc < SDL_NUM_SCANCODES; sc++) reachable[static_cast<size_t>(Scan_code_from_sdl(sc))] = true;
    for (int code : named) EXPECT_TRUE(reachable[static_cast<size_t>(code)]) << code;
    // The main block from the 1 key (2) to the slash key (53) must have no gap, whether or not the
    // list above names the code.
    for (int code = 2; code <= 53; code++) EXPECT_TRUE(reachable[static_cast<size_t>(code)]) << code;
}

TEST(ImageRect, IntegerScaleWhereItFitsElseTheAspectKept)
{
    struct CASE {
        int out_w, out_h, scale;
        IMAGE_RECT want;
    };
    // Scale 0 picks the size itself: 1920x1080 holds 640x480 twice, giving 1280x960 with
    // (1920-1280)/2 = 320 and (1080-960)/2 = 60 as the offsets. An output smaller than the image
    // shrinks it instead: 600x400 gives a width of 400*640/480 = 533 and a left edge of 33. An
    // empty output still yields a 1x1 rectangle, so no size is ever zero here.
    const CASE cases[] = {
        {640, 480, 0, {0, 0, 640, 480}},       {1920, 1080, 0, {320, 60, 1280, 960}},
        {2560, 1440, 0, {320, 0, 1920, 1440}}, {1920, 1080, 1, {640, 300, 640, 480}},
        {800, 600, 0, {80, 60, 640, 480}},     {600, 400, 0, {33, 0, 533, 400}},
        {320, 480, 0, {0, 120, 320, 240}},     {0, 0, 0, {0, 0, 1, 1}},
    };
    for (const CASE& c : cases) {
        IMAGE_RECT r = Image_rect(c.out_w, c.out_h, c.scale);
        EXPECT_EQ(r.x, c.want.x) << c.out_w << "x" << c.out_h;
        EXPECT_EQ(r.y, c.want.y) << c.out_w << "x" << c.out_h;
        EXPECT_EQ(r.w, c.want.w) << c.out_w << "x" << c.out_h;
        EXPECT_EQ(r.h, c.want.h) << c.out_w << "x" << c.out_h;
    }
}

TEST(WindowScale, TheLargestWholeMultipleThatFits)
{
    // The tighter direction decides: 3840x2160 would hold six widths but only four heights, so the
    // answer is 4. One pixel short is enough to drop a step, as 1279 against 1280 shows. The
    // result stays between 1, even for a display too small for the image, and 16.
    struct { int w, h, scale; } cases[] = {
        {1280, 1024, 2}, {1280, 960, 2}, {1279, 960, 1}, {1920, 1080, 2}, {1920, 1200, 2}, {1920, 1440, 3},
        {2560, 1440, 3}, {3840, 2160, 4}, {800, 600, 1}, {640, 480, 1}, {320, 200, 1}, {0, 0, 1},
        {100000, 100000, 16},
    };
    for (const auto& c : cases) EXPECT_EQ(Window_scale_fit(c.w, c.h), c.scale) << c.w << "x" << c.h;
}

TEST(AxisScaling, EndsCentreAndNoDeadZone)
{
    // The raw range is lopsided, one longer on the negative side, yet both ends must reach the
    // full 16. A step is about 2048 raw units, so 3000 gives 1 and -1 gives 0.
    EXPECT_EQ(Axis_to_16(-32768), -16);
    EXPECT_EQ(Axis_to_16(32767), 16);
    EXPECT_EQ(Axis_to_16(0), 0);
    EXPECT_EQ(Axis_to_16(-1), 0);
    EXPECT_EQ(Axis_to_16(3000), 1) << "a small push already counts";
    EXPECT_EQ(Axis_to_16(-3000), -1);
    // The scaled value must never fall as the raw one rises. A stride of 97 samples the whole
    // range in some 676 steps, and starting from -16 also checks the lower bound.
    int last = -16;
    for (int v = -32768; v <= 32767; v += 97) {
        int s = Axis_to_16(v);
        EXPECT_GE(s, last);
        last = s;
    }
}

// The key event of Alt+Enter pressed in the window.
SDL_Event Alt_enter(SDL_Window* window)
{
    // Zeroing the event leaves the repeat count at 0, so it reads as a fresh press and not as a
    // key held down.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = SDL_GetWindowID(window);
    key.key.keysym.scancode = SDL_SCANCODE_RETURN;
    key.key.keysym.sym = SDLK_RETURN;
    key.key.keysym.mod = KMOD_LALT;
    return key;
}

// Puts each test on drivers that need no screen or sound card. Tests start the host themselves
// because their configurations differ.
class SdlHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SDL reads these variables when a subsystem starts, so they must be set before Host_init.
        // The last argument of 1 replaces a value already in the environment, which would
        // otherwise select a real driver.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // GoogleTest runs this even when an ASSERT leaves the test early, so a failed test does not
    // hand a running host to the next one.
    void TearDown() override { Host_shutdown(); }
};

TEST_F(SdlHost, StartsPresentsAndEndsOnTheDummyDrivers)
{
    HOST_CONFIG config;
    config.fullscreen = false;
    config.scale = 1;
    ASSERT_EQ(Host_init(config), 1);
    // The dummy drivers still go through the SDL host; headless is a separate mode.
    EXPECT_FALSE(Host_is_headless());
    // Static storage zero-fills the frame and keeps a whole screen of bytes off the stack.
    static uint8_t pixels[SCREEN_WIDTH * SCREEN_HEIGHT];
    PALETTE_ENTRY palette[256]{};
    Host_present(pixels, SCREEN_WIDTH, palette);
    uint8_t keys[256];
    Host_read_keyboard(keys);
    for (uint8_t k : keys) EXPECT_EQ(k, 0);
    uint32_t t0 = Host_ticks();
    Host_delay(2);
    // Asks for one tick after a delay of two, leaving room for the rounding of a millisecond
    // counter. The unsigned difference stays right even if the counter wraps in between.
    EXPECT_GE(Host_ticks() - t0, 1u);
    EXPECT_EQ(Host_poll_event(), HOST_EVENT_NONE);
}

TEST_F(SdlHost, AudioRunsTheCallbackAtAUsualRate)
{
    HOST_CONFIG config;
    config.fullscreen = false;
    config.scale = 1;
    ASSERT_EQ(Host_init(config), 1);
    // The callback has no captures, so it can reach this counter only because it is static. It is
    // atomic because SDL runs audio callbacks on a thread of their own while the test polls the
    // value.
    static std::atomic<int> frames{0};
    int rate = 0;
    ASSERT_EQ(Host_audio_open(
                  [](void*, int16_t* out, int n) {
                      for (int i = 0; i < n; i++) out[i] = 0;
                      frames += n;
                  },
                  nullptr, &rate),
              1);
    EXPECT_TRUE(rate == 44100 || rate == 48000) << rate;
    // Waits at most 200 * 5 ms, one second, and stops as soon as the callback has delivered
    // something.
    for (int i = 0; i < 200 && frames.load() == 0; i++) SDL_Delay(5);
    // The atomic could be read without the lock. Taking it here exercises the lock and unlock pair
    // while the device is running.
    Host_audio_lock();
    int seen = frames.load();
    Host_audio_unlock();
    EXPECT_GT(seen, 0);
    Host_audio_close();
}

TEST_F(SdlHost, MuteOpensNoAudio)
{
    HOST_CONFIG config;
    config.fullscreen = false;
    config.mute = true;
    ASSERT_EQ(Host_init(config), 1);
    // Starts at a value other than 0, so the 0 expected below must have been written by
    // Host_audio_open.
    int rate = 1;
    EXPECT_EQ(Host_audio_open([](void*, int16_t*, int) {}, nullptr, &rate), 0);
    EXPECT_EQ(rate, 0);
}

TEST_F(SdlHost, ScriptEventsMergeWithTheDevices)
{
    std::vector<SCRIPT_EVENT> ev;
    char err[128];
    ASSERT_EQ(Input_script_parse("0 key UP down\n0 focus out\n", "t", &ev, err, sizeof err), 1);
    // Both events are due at flip 0, so they take effect without a single present.
    Input_script_set(ev);
    HOST_CONFIG config;
    config.fullscreen = false;
    ASSERT_EQ(Host_init(config), 1);
    uint8_t keys[256];
    Host_read_keyboard(keys);
    // 200 is the code of the Up key, and bit 7 marks it as held. No real key is down, so the bit
    // comes from the script.
    EXPECT_EQ(keys[200], 0x80);
    EXPECT_EQ(Host_poll_event(), HOST_EVENT_FOCUS_OUT);
}

TEST_F(SdlHost, WindowMessagesBecomeHostEvents)
{
    HOST_CONFIG config;
    config.fullscreen = false;
    ASSERT_EQ(Host_init(config), 1);
    // Start-up may leave window events in the queue. They are taken here so that the first poll
    // after the pushes returns the pushed event.
    while (Host_poll_event() != HOST_EVENT_NONE) {
    }
    // SDL numbers windows from 1 after each video start, so this finds the host's window without
    // asking the host for it.
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Brinefall");

    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window);
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // SDL_PushEvent copies the event, so the same variable can be changed and pushed again.
    SDL_PushEvent(&e);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
    // Each poll hands over one event, in the order they were pushed.
    EXPECT_EQ(Host_poll_event(), HOST_EVENT_FOCUS_OUT);
    EXPECT_EQ(Host_poll_event(), HOST_EVENT_FOCUS_IN);

    // Alt+Enter switches to full screen and back.
    SDL_Event key = Alt_enter(window);
    SDL_PushEvent(&key);
    Host_poll_event();
    // This SDL constant includes the plain SDL_WINDOW_FULLSCREEN bit, so the result is nonzero for
    // either kind of full screen and zero only when the window has left both.
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_PushEvent(&key);
    Host_poll_event();
    EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP);

    EXPECT_FALSE(Host_quit_requested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(Host_poll_event(), HOST_EVENT_QUIT);
    // The request outlives the event: the poll above has already taken it from the queue.
    EXPECT_TRUE(Host_quit_requested());
}

// The window's own pixels (no renderer on the dummy driver) show every
// present at the window's scale: after small changes, a new palette, and a
// window made larger, whose image then stands centred on black borders.
TEST_F(SdlHost, TheWindowShowsEachPresentAtItsScale)
{
    HOST_CONFIG config;
    config.fullscreen = false;
    config.scale = 2;
    ASSERT_EQ(Host_init(config), 1);
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);
    static uint8_t pixels[SCREEN_WIDTH * SCREEN_HEIGHT];
    // Neighbours in a row differ by 7 and neighbours in a column by 640*7 + 1, which is 129 modulo
    // 256. A picture shifted by one pixel or one row therefore does not match.
    for (size_t i = 0; i < sizeof pixels; ++i)
        pixels[i] = uint8_t(i * 7 + i / 640);
    PALETTE_ENTRY palette[256];
    // The three channels follow different formulas, so swapped channels show up, and no two
    // entries share a colour.
    for (int i = 0; i < 256; ++i)
        palette[i] = PALETTE_ENTRY{uint8_t(i), uint8_t(i * 3), uint8_t(255 - i), 0};
    // What the window shows now is not the screen at 2x, centred, on black.
    auto wrong = [&] {
        // Fetched on every call, because SDL discards a window's surface when the window changes
        // size.
        SDL_Surface* shown = SDL_GetWindowSurface(window);
        if (!shown) return -1;
        const int x0 = (shown->w - 2 * SCREEN_WIDTH) / 2, y0 = (shown->h - 2 * SCREEN_HEIGHT) / 2;
        int n = 0;
        for (int y = 0; y < shown->h; ++y)
            for (int x = 0; x < shown->w; ++x) {
                Uint32 want = 0;
                const int sx = (x - x0) / 2, sy = (y - y0) / 2;
                // Integer division rounds towards zero, so a column just left of the image also
                // gives sx = 0: (-1)/2 is 0. The comparisons with x0 and y0 are what keep the
                // border out.
                if (x >= x0 && y >= y0 && sx < SCREEN_WIDTH && sy < SCREEN_HEIGHT) {
                    const PALETTE_ENTRY& e = palette[pixels[sy * SCREEN_WIDTH + sx]];
                    want = SDL_MapRGB(shown->format, e.red, e.green, e.blue);
                }
                // The pitch is in bytes and may exceed the visible width, so rows are stepped by
                // pitch/4 pixels of 32 bits.
                const Uint32 got = static_cast<const Uint32*>(shown->pixels)[y * (shown->pitch / 4) + x];
                // Only the low 24 bits are compared, so the top byte may hold anything.
                n += (got & 0xFFFFFF) != (want & 0xFFFFFF);
            }
        return n;
    };
    SURFACE screen{};
    screen.pixels = pixels;
    screen.width = SCREEN_WIDTH;
    screen.height = SCREEN_HEIGHT;
    screen.pitch = SCREEN_WIDTH;
    // The global is about to point at a local variable. It must be put back before the test
    // returns, or it would point at a dead stack object.
    SURFACE* const was = primary_surface;
    primary_surface = &screen;  // what a redraw shows again
    PALETTE_ENTRY kept_palette[256];
    std::copy(shadow_palette, shadow_palette + 256, kept_palette);

    Host_present(pixels, SCREEN_WIDTH, palette);
    EXPECT_EQ(wrong(), 0) << "the first present";
    // Changes the first and last pixels of the screen and two neighbours in row 200, at columns 15
    // and 16, on either side of a multiple of 16. A present that copies only what changed must
    // still catch each of them.
    pixels[0] ^= 1, pixels[SCREEN_WIDTH * 200 + 15] ^= 1, pixels[SCREEN_WIDTH * 200 + 16] ^= 1;
    pixels[sizeof pixels - 1] ^= 1;
    Host_present(pixels, SCREEN_WIDTH, palette);
    EXPECT_EQ(wrong(), 0) << "four pixels changed";
    // No pixel index changes this time, so a present that compared indices alone would leave the
    // old colour on the window.
    palette[pixels[5000]].green ^= 0x40;
    Host_present(pixels, SCREEN_WIDTH, palette);
    EXPECT_EQ(wrong(), 0) << "a palette entry changed";

    // A redraw has no palette argument, so the global one must match what the lambda compares with
    // before the resize can trigger one.
    std::copy(palette, palette + 256, shadow_palette);
    // The extra 120 and 40 pixels leave room for 2x but not for 3x, giving borders of 60 at the
    // sides and 20 above and below.
    SDL_SetWindowSize(window, 2 * SCREEN_WIDTH + 120, 2 * SCREEN_HEIGHT + 40);
    for (int i = 0; i < 8; ++i)  // the window's events taken, whatever else is pending
        Host_poll_event();
    // Host_present has not run since the resize, so the picture must come from the redraw made
    // while polling.
    EXPECT_EQ(wrong(), 0) << "the window made larger";
    // The first pixel of the last row, where a wrong offset or row count in the centred image
    // would show.
    pixels[SCREEN_WIDTH * 479] ^= 1;
    Host_present(pixels, SCREEN_WIDTH, palette);
    EXPECT_EQ(wrong(), 0) << "a present in the larger window";

    primary_surface = was;
    std::copy(kept_palette, kept_palette + 256, shadow_palette);
}

// Alt+Enter sizes the window as start-up does, both ways: to the whole
// display before full screen (where no window manager does it), back to the
// window's own size after; and the host notes the new mode once.
TEST_F(SdlHost, AltEnterSizesTheWindowBothWays)
{
    for (bool start_full : {false, true}) {
        HOST_CONFIG config;
        config.fullscreen = start_full;
        ASSERT_EQ(Host_init(config), 1);
        while (Host_poll_event() != HOST_EVENT_NONE) {
        }
        int ignored = 0;
        // Takes any change noted during start-up, so the ones counted below come from the toggles.
        Host_take_mode_change(&ignored);
        SDL_Window* window = SDL_GetWindowFromID(1);
        ASSERT_NE(window, nullptr);
        SDL_Rect display{};
        ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
        // With no scale configured, the window is expected at the largest multiple the display
        // holds: a 1920x1080 display gives 2.
        const int n = Window_scale_fit(display.w, display.h);
        SDL_Event key = Alt_enter(window);
        bool full = start_full;
        // Three toggles cover both directions and a repeat of the first, whichever mode the host
        // started in.
        for (int toggle = 0; toggle < 3; ++toggle) {
            SDL_PushEvent(&key);
            Host_poll_event();
            full = !full;
            int w = 0, h = 0, mode = -1;
            SDL_GetWindowSize(window, &w, &h);
            EXPECT_EQ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0, full) << toggle;
            EXPECT_EQ(w, full ? display.w : SCREEN_WIDTH * n) << "toggle " << toggle << (start_full ? " from full" : "");
            EXPECT_EQ(h, full ? display.h : SCREEN_HEIGHT * n) << "toggle " << toggle << (start_full ? " from full" : "");
            // Taking the change also clears it, so the second call returns 0.
            EXPECT_EQ(Host_take_mode_change(&mode), 1);
            EXPECT_EQ(mode, full ? 1 : 0);
            EXPECT_EQ(Host_take_mode_change(&mode), 0) << "noted once";
        }
        // Ends the host before the next start mode, so the next window again gets id 1. After the
        // last pass TearDown calls it once more on a host already shut down.
        Host_shutdown();
    }
}

}  // namespace
