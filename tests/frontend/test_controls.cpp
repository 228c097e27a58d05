// The control table: defaults, key names, the row geometry of the options
// dialog and what the two captures take.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frontend/controls.h"
#include "frontend_test_support.h"

namespace {

std::string Name(int code)
{
    char out[KEY_NAME_SIZE];
    return Key_name(code, out, sizeof out);
}

TEST(Controls, DefaultsFillTheKeyAndButtonColumnsOnly)
{
    // Names of character keys are built from scan_chars, so the table must be filled before any
    // name is asked for.
    Build_scan_chars();
    // These entries lie outside both columns; the 99 put in them must survive Controls_default.
    controls[10] = controls[11] = controls[20] = 99;
    Controls_default();
    const char* keys[CONTROL_KEY_COUNT] = {"UP", "DOWN", " Z", " X", "SPACE", " J", " M", " H", " U", " I"};
    for (int i = 0; i < CONTROL_KEY_COUNT; ++i)
        EXPECT_EQ(Name(controls[i]), keys[i]) << "entry " << i;
    const int buttons[CONTROL_BUTTON_COUNT] = {7, 6, 0, 1, 2, 3, 4, 5};
    for (int i = 0; i < CONTROL_BUTTON_COUNT; ++i)
        EXPECT_EQ(controls[CONTROL_BUTTON_FIRST + i], buttons[i]) << "entry " << CONTROL_BUTTON_FIRST + i;
    EXPECT_EQ(controls[10], 99);
    EXPECT_EQ(controls[11], 99);
    EXPECT_EQ(controls[20], 99);
}

TEST(Controls, KeyNamesOfCharacterNamedAndUnnamedCodes)
{
    Build_scan_chars();
    // A character key is shown as a blank and its character, so code 2 gives " 1". Word names take
    // precedence: scan_chars holds 'B' at 14, yet the name is BKSPACE. Codes outside 0 to 255 give
    // an empty name.
    struct { int code; const char* name; } cases[] = {
        {2, " 1"}, {13, " ="}, {16, " Q"}, {27, " ]"}, {30, " A"}, {41, " ~"}, {43, " |"}, {53, " ?"},
        {14, "BKSPACE"}, {15, "L-TAB"}, {28, "ENTER"}, {42, "L-SHIFT"}, {54, "R-SHIFT"}, {57, "SPACE"},
        {58, "CAPS"}, {83, "NPAD ."}, {87, "F11"}, {88, "F12"}, {157, "R-CTRL"}, {201, "PG UP"},
        {209, "PG DWN"}, {211, "DEL"},
        // No name: shown as nothing.
        {0, ""}, {1, ""}, {84, ""}, {86, ""}, {89, ""}, {156, ""}, {212, ""}, {255, ""}, {-1, ""}, {256, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Name(c.code), c.name) << "code " << c.code;
}

TEST(Controls, EveryShownNameLeadsBackToItsCode)
{
    Build_scan_chars();
    // Two codes with the same name would fail here, since the name can lead back to just one of
    // them.
    for (int code = 0; code < 256; ++code) {
        const std::string name = Name(code);
        if (!name.empty()) {
            EXPECT_EQ(Key_name_code(name.c_str()), code) << '"' << name << '"';
        }
    }
    // A bare letter is accepted without the leading blank and in either case. The empty string
    // must give -1 even though unnamed codes such as 0 have an empty name.
    EXPECT_EQ(Key_name_code("z"), DIK_Z);
    EXPECT_EQ(Key_name_code("Z"), DIK_Z);
    EXPECT_EQ(Key_name_code("NO SUCH KEY"), -1);
    EXPECT_EQ(Key_name_code(""), -1);
    EXPECT_EQ(Key_name_code(nullptr), -1);
}

TEST(Controls, RowsAreHitOnlyInsideTheirColumnsAndBands)
{
    // Hits and misses are paired at the edges: x from 65 to 108 is the key column, while 64 and
    // 109 miss. The bands are not uniform: row 0 reaches from 112 to 127, but row 2 ends at 190.
    struct { int x, y, key_row, button_row; } cases[] = {
        {65, 112, 0, -1},   {108, 127, 0, -1},  {64, 112, -1, -1}, {109, 112, -1, -1},
        {65, 111, -1, -1},  {65, 128, -1, -1},  {65, 176, 2, -1},  {65, 190, 2, -1},
        {65, 191, -1, -1},  {65, 408, 9, -1},   {65, 409, -1, -1},
        {325, 122, -1, -1}, {325, 154, -1, -1}, // climb and dive have no button
        {325, 176, -1, 2},  {367, 408, -1, 9},  {368, 408, -1, -1}, {324, 300, -1, -1},
        {340, 238, -1, 4},
    };
    // Both functions are asked at every point, so a hit in one column must be -1 in the other.
    for (const auto& c : cases) {
        EXPECT_EQ(Control_key_row_at(c.x, c.y), c.key_row) << c.x << "," << c.y;
        EXPECT_EQ(Control_button_row_at(c.x, c.y), c.button_row) << c.x << "," << c.y;
    }
    EXPECT_EQ(control_rows[4].key_entry, CONTROL_KEY_GUN);
    EXPECT_EQ(control_rows[4].button_entry, CONTROL_BUTTON_GUN);
}

TEST(Controls, KeyCaptureTakesTheLowestKeyAboveEscape)
{
    // Codes 0 and 1 (Escape) are never taken. With Z (44) and A (30) both down, the lower code A
    // wins whatever the order of pressing. Code 86 is taken although it has no name.
    struct { std::vector<int> down; int taken; } cases[] = {
        {{}, -1},
        {{DIK_ESCAPE}, -1},
        {{0}, -1},
        {{DIK_ESCAPE, DIK_A}, DIK_A},
        {{DIK_Z, DIK_A}, DIK_A},
        {{DIK_1}, DIK_1},
        {{86}, 86},
        {{255}, 255},
    };
    for (const auto& c : cases) {
        Input_clear();
        for (int k : c.down)
            key_state[k] = 0x80;
        EXPECT_EQ(Key_capture_pick(), c.taken);
    }
}

TEST(Controls, JoystickCaptureTakesTheHighestButtonOfEight)
{
    // Buttons 0 to 7 count; 8 and 31 are ignored even when they are the only ones down.
    struct { std::vector<int> down; int taken; } cases[] = {
        {{}, -1}, {{2, 5}, 5}, {{0}, 0}, {{7, 1}, 7}, {{8}, -1}, {{31}, -1},
    };
    for (const auto& c : cases) {
        Input_clear();
        for (int b : c.down)
            joy_data.buttons[b] = 0x80;
        EXPECT_EQ(Joy_button_capture_pick(), c.taken);
    }
}

TEST(Controls, KeyCaptureWithEscapeAndAHeldBindsA)
{
    // Escape does not cancel a key capture, unlike a joystick capture; it is passed over and A is
    // bound.
    Headless_with_script("0 key ESCAPE down\n0 key A down\n");
    EXPECT_EQ(Key_capture(), DIK_A);
}

TEST(Controls, KeyCaptureGivesUpOnlyWhenTheProgramQuits)
{
    Headless_with_script("0 key ESCAPE down\n");
    // The request comes before the capture, because Escape alone would leave it waiting for
    // another key.
    Host_request_quit();
    EXPECT_EQ(Key_capture(), -1);
}

TEST(Controls, JoystickCaptureWaitsForRelease)
{
    // Button 0 (the click that opened the capture) is held throughout, with 2
    // and 5: the wait for its release is left only by Escape.
    Headless_with_script("0 joybutton 0 down\n0 joybutton 2 down\n0 joybutton 5 down\n0 key ESCAPE down\n");
    ASSERT_EQ(joystick_present, 1);
    EXPECT_EQ(Joy_button_capture(), -1);
}

TEST(Controls, JoystickCaptureBindsTheHighestPressedButton)
{
    // Button 0 is up, so there is no release to wait for and the pick is made from 2 and 5.
    Headless_with_script("0 joybutton 2 down\n0 joybutton 5 down\n");
    ASSERT_EQ(joystick_present, 1);
    EXPECT_EQ(Joy_button_capture(), 5);
}

TEST(Controls, JoystickCaptureIsCancelledByEscape)
{
    // The stick event moves nothing; the script uses it with the joystick, whose presence is
    // asserted before the capture.
    Headless_with_script("0 joy x 0\n0 key ESCAPE down\n");
    ASSERT_EQ(joystick_present, 1);
    EXPECT_EQ(Joy_button_capture(), -1);
}

}  // namespace
