// The headless host: its virtual clock, the flip limit, the window messages
// and the script's events at the input reads.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/input_script.h"
#include "headless_test_support.h"

namespace {

void start(uint32_t frames = 0, const char* script = "") { Start_headless(script, frames); }

TEST(HostHeadless, ClockMovesOnlyWhenTheProgramWaits)
{
    start();
    uint32_t t0 = Host_ticks();
    uint8_t keys[256];
    Host_read_keyboard(keys);
    Host_poll_event();
    Host_note_flip();
    EXPECT_EQ(Host_ticks(), t0);
    Host_delay(5);
    EXPECT_EQ(Host_ticks(), t0 + 5);
    Host_delay(0);  // even a zero wait moves the clock, so no loop can stall
    EXPECT_EQ(Host_ticks(), t0 + 6);
}

TEST(HostHeadless, FrameLimitAsksToQuitAtItsFlip)
{
    start(3);
    Host_note_flip();
    Host_note_flip();
    EXPECT_FALSE(Host_quit_requested());
    EXPECT_EQ(Host_poll_event(), HOST_EVENT_NONE);
    Host_note_flip();
    EXPECT_EQ(Host_flip_count(), 3u);
    EXPECT_TRUE(Host_quit_requested());
    // Every pump from now on reports the quit.
    EXPECT_EQ(Host_poll_event(), HOST_EVENT_QUIT);
    EXPECT_EQ(Host_poll_event(), HOST_EVENT_QUIT);
}

TEST(HostHeadless, WindowMessagesComeOneAtATimeInOrder)
{
    start(0, "0 focus out\n0 focus in\n1 quit\n");
    EXPECT_EQ(Host_poll_event(), HOST_EVENT_FOCUS_OUT);
    EXPECT_EQ(Host_poll_event(), HOST_EVENT_FOCUS_IN);
    EXPECT_EQ(Host_poll_event(), HOST_EVENT_NONE);
    Host_note_flip();
    EXPECT_EQ(Host_poll_event(), HOST_EVENT_QUIT);
    EXPECT_TRUE(Host_quit_requested());
}

TEST(HostHeadless, ScriptKeysReachTheKeyboardReadAtTheirFlip)
{
    // Z goes down at flip 2; X is pressed and released within flip 1, so no
    // read sees it.
    start(0, "1 key X down\n1 key X up\n2 key Z down\n4 key Z up\n");
    uint8_t keys[256];
    std::vector<int> z;
    for (int flip = 0; flip < 6; flip++) {
        Host_read_keyboard(keys);
        EXPECT_EQ(keys[45], 0) << flip;
        z.push_back(keys[44]);
        Host_note_flip();
    }
    EXPECT_EQ(z, (std::vector<int>{0, 0, 0x80, 0x80, 0, 0}));
}

TEST(HostHeadless, MouseMovementIsRelativeToThePreviousRead)
{
    start(0, "0 mouse 5 -3\n0 mouse 1 1\n0 button 0 down\n2 button 0 up\n");
    int32_t dx, dy, wheel;
    uint8_t buttons[4];
    Host_read_mouse(&dx, &dy, &wheel, buttons);
    EXPECT_EQ(dx, 6);
    EXPECT_EQ(dy, -2);
    EXPECT_EQ(buttons[0], 0x80);
    Host_read_mouse(&dx, &dy, &wheel, buttons);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    EXPECT_EQ(wheel, 0);
    EXPECT_EQ(buttons[0], 0x80);
    Host_note_flip();
    Host_note_flip();
    Host_read_mouse(&dx, &dy, &wheel, buttons);
    EXPECT_EQ(buttons[0], 0);
}

TEST(HostHeadless, NoJoystickUnlessTheScriptDrivesOne)
{
    start();
    EXPECT_FALSE(Host_joystick_present());
    HOST_JOYSTICK_STATE s;
    std::memset(&s, 0x55, sizeof s);
    Host_read_joystick(&s);
    EXPECT_EQ(s.x, 0);
    EXPECT_EQ(s.y, 0);
    for (uint8_t b : s.buttons) EXPECT_EQ(b, 0);

    start(0, "3 joy x -16\n3 joybutton 7 down\n");
    EXPECT_TRUE(Host_joystick_present());
    EXPECT_STRNE(Host_joystick_name(), "");
}

TEST(HostHeadless, NoAudioDevice)
{
    start();
    int rate = 1234;
    EXPECT_EQ(Host_audio_open([](void*, int16_t*, int) {}, nullptr, &rate), 0);
    EXPECT_EQ(rate, 0);
    Host_audio_lock();  // harmless without a device
    Host_audio_unlock();
    Host_audio_close();
}

TEST(HostHeadless, AnswersBeforeItIsStarted)
{
    // The headless host serves calls made before Host_init (tests, early errors).
    uint32_t t0 = Host_ticks();
    Host_delay(3);
    EXPECT_EQ(Host_ticks(), t0 + 3);
    EXPECT_EQ(Host_poll_event(), HOST_EVENT_NONE);
}

}  // namespace
