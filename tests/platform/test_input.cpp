// The input records: zero without devices, and what the reads copy.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/input_script.h"
#include "platform/input.h"
#include "headless_test_support.h"

namespace {

// Feeds scripted events to the headless host and checks the global records key_state, mouse_data
// and joy_data after each read. A test starts a script, calls Input_init, then the init of each
// device it wants, and then reads. Script lines become due by flip number, which Host_note_flip
// advances, so a later event needs a flip before the read.
void start(const char* script) { Start_headless(script); }

// Works on raw bytes, so any padding in a record counts too.
bool all_zero(const void* p, size_t n)
{
    const auto* b = static_cast<const uint8_t*>(p);
    for (size_t i = 0; i < n; i++)
        if (b[i]) return false;
    return true;
}

TEST(Input, WithoutDevicesTheRecordsReadZero)
{
    start("0 key A down\n0 mouse 4 4\n");
    // Fills the records with junk first, so the zeros below can only come from the reads. The
    // scripted key and mouse motion must not show either, since no device was initialised.
    std::memset(key_state, 0xff, sizeof key_state);
    mouse_data.x = 99;
    EXPECT_EQ(Keyboard_read(), 0);
    EXPECT_EQ(Mouse_read(), 0);
    EXPECT_EQ(Joystick_read(), 0);
    EXPECT_TRUE(all_zero(key_state, sizeof key_state));
    EXPECT_TRUE(all_zero(&mouse_data, sizeof mouse_data));
    EXPECT_TRUE(all_zero(&joy_data, sizeof joy_data));
}

TEST(Input, NoJoystickMeansAZeroRecordEveryFrame)
{
    start("");
    ASSERT_EQ(Input_init(), 1);
    EXPECT_EQ(Keyboard_init(), 1);
    // The empty script has no joystick lines, so there is no joystick to find, while the keyboard
    // and mouse are still there.
    EXPECT_EQ(Joystick_init(-16, 16, -16, 16), 0);
    EXPECT_EQ(Mouse_init(), 1);
    EXPECT_EQ(joystick_present, 0);
    for (int frame = 0; frame < 3; frame++) {
        EXPECT_EQ(Keyboard_read(), 1);
        EXPECT_EQ(Mouse_read(), 1);
        EXPECT_EQ(Joystick_read(), 0);
        EXPECT_TRUE(all_zero(&joy_data, sizeof joy_data));
        Host_note_flip();
    }
}

TEST(Input, AHeldKeySetsBit7OnEveryReadUntilReleased)
{
    start("0 key SPACE down\n3 key SPACE up\n");
    Input_init();
    Keyboard_init();
    std::vector<int> seen;
    for (int frame = 0; frame < 5; frame++) {
        Keyboard_read();
        seen.push_back(key_state[DIK_SPACE]);
        Host_note_flip();
    }
    // Each frame reads before it flips, so frames 0 to 2 see the key held and frame 3 sees the
    // release due at flip 3.
    EXPECT_EQ(seen, (std::vector<int>{0x80, 0x80, 0x80, 0, 0}));
}

TEST(Input, JoystickAxesSpanTheAskedRangeWithNoDeadZone)
{
    struct CASE {
        int low, high, value, want;
    };
    // The script's -16 to 16 is stretched linearly over low to high: 0 in a range of 0 to 64 gives
    // 32, and 16 in -100 to 100 gives 100.
    const CASE cases[] = {
        {-16, 16, -16, -16}, {-16, 16, 16, 16}, {-16, 16, 0, 0}, {-16, 16, 1, 1},
        {-100, 100, -16, -100}, {-100, 100, 16, 100}, {0, 64, 0, 32},
    };
    for (const CASE& c : cases) {
        char script[64];
        std::snprintf(script, sizeof script, "0 joy x %d\n0 joy y %d\n0 joybutton 6 down\n", c.value, -c.value);
        start(script);
        Input_init();
        ASSERT_EQ(Joystick_init(c.low, c.high, c.low, c.high), 1);
        EXPECT_EQ(joystick_present, 1);
        EXPECT_EQ(Joystick_read(), 1);
        EXPECT_EQ(joy_data.x, c.want) << c.low << ".." << c.high << " at " << c.value;
        // The y axis is given the negated value, so its result is mirrored about the middle of the
        // range: a want of 1 in -16 to 16 becomes -1.
        EXPECT_EQ(joy_data.y, c.low + c.high - c.want);
        EXPECT_EQ(joy_data.buttons[6], 0x80);
        EXPECT_EQ(joy_data.buttons[7], 0);
        Joystick_release();
    }
}

TEST(Input, MouseReadsAreRelativeAndCarryTheButtons)
{
    start("0 mouse 10 -20\n1 button 1 down\n");
    Input_init();
    Mouse_init();
    EXPECT_EQ(Mouse_read(), 1);
    EXPECT_EQ(mouse_data.x, 10);
    EXPECT_EQ(mouse_data.y, -20);
    // The first read used up the motion, so a second read in the same flip gets none.
    EXPECT_EQ(Mouse_read(), 1);
    EXPECT_EQ(mouse_data.x, 0);
    EXPECT_EQ(mouse_data.y, 0);
    Host_note_flip();
    Mouse_read();
    EXPECT_EQ(mouse_data.buttons[1], 0x80);
    EXPECT_EQ(mouse_data.buttons[0], 0);
}

TEST(Input, ReleasedDevicesGiveZeroRecords)
{
    start("0 key A down\n");
    Input_init();
    Keyboard_init();
    Keyboard_read();
    EXPECT_EQ(key_state[DIK_A], 0x80);
    Keyboard_release();
    // The script still holds A down, yet a released keyboard reports failure and clears its
    // record.
    EXPECT_EQ(Keyboard_read(), 0);
    EXPECT_EQ(key_state[DIK_A], 0);
}

}  // namespace
