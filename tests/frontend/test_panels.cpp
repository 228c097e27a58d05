// The instruction panels: one page a press, eight presses or Escape leave.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frontend/menu.h"
#include "frontend_test_support.h"
#include "platform/display.h"

namespace {

TEST(Panels, OnePagePerPressFromAnyOfTheThreeButtons)
{
    Input_clear();
    // The second value marks a press as already held. With it at 1, the click that opened the
    // screen turns no page until a pass has seen the button up.
    PANELS_PAGER pager{0, 1};
    mouse_data.buttons[0] = 0x80;  // the click that opened the screen
    EXPECT_EQ(Panels_pass(&pager), 0);
    EXPECT_EQ(pager.page, 0);
    mouse_data.buttons[0] = 0;
    Panels_pass(&pager);
    struct { int key, mouse, joy; } presses[] = {{DIK_SPACE, 0, 0}, {0, 0x80, 0}, {0, 0, 0x80}, {DIK_SPACE, 0x80, 0x80}};
    int page = 0;
    for (const auto& p : presses) {
        // Three passes with the input held must turn one page, not three.
        for (int held = 0; held < 3; ++held) {
            key_state[p.key] = p.key ? 0x80 : 0;
            mouse_data.buttons[0] = static_cast<uint8_t>(p.mouse);
            joy_data.buttons[0] = static_cast<uint8_t>(p.joy);
            EXPECT_EQ(Panels_pass(&pager), 0);
        }
        EXPECT_EQ(pager.page, ++page);
        // A pass with nothing down ends the press; without it the next input would count as the
        // same one still held. The last case presses all three together and is one press.
        Input_clear();
        Panels_pass(&pager);
    }
}

TEST(Panels, TheEighthPressOrEscapeLeaves)
{
    Input_clear();
    PANELS_PAGER pager{0, 0};
    // Seven presses turn the pages and return 0; the eighth returns 1 to leave.
    for (int press = 1; press <= 8; ++press) {
        key_state[DIK_SPACE] = 0x80;
        EXPECT_EQ(Panels_pass(&pager), press == 8 ? 1 : 0) << "press " << press;
        key_state[DIK_SPACE] = 0;
        Panels_pass(&pager);
    }
    // Starts as if a press were held: Escape leaves even so, and without turning the page.
    PANELS_PAGER fresh{0, 1};
    key_state[DIK_ESCAPE] = 0x80;
    EXPECT_EQ(Panels_pass(&fresh), 1);
    EXPECT_EQ(fresh.page, 0);
}

// Runs the real Show_panels loop from a script and checks what it leaves behind for the menu.
class PanelsScreen : public ::testing::Test {
protected:
    int images_before = 0;
    void SetUp() override
    {
        ASSERT_EQ(Display_init(SCREEN_WIDTH, SCREEN_HEIGHT, 8), 1);
        Menu_fixture();
        // The red value differs in each entry, so the comparison in Expect_left notices entries
        // that are missing or out of order.
        for (int i = 0; i < 256; ++i)
            menu_palette[i] = PALETTE_ENTRY{static_cast<uint8_t>(i), 7, 9, PALETTE_FLAG_NOCOLLAPSE};
        // Counted after the display and the menu are set up, so their surfaces belong to the
        // baseline and only the panels' own could change it.
        images_before = Surface_live_count();
        pointer.x = 100;
    }
    void TearDown() override { Display_shutdown(); }
    void Expect_left()
    {
        EXPECT_EQ(pointer.x, 300) << "the pointer moves 200 to the right";
        EXPECT_EQ(std::memcmp(shadow_palette, menu_palette, sizeof menu_palette), 0) << "the menu's palette";
        EXPECT_EQ(Surface_live_count(), images_before) << "the panel frames are released";
    }
};

TEST_F(PanelsScreen, EightSeparatePressesLeave)
{
    std::string script;
    for (int press = 0; press < 8; ++press) {
        // Press n goes down at 2 + 2n and up at 3 + 2n, so the eighth, n = 7, comes at 16.
        script += std::to_string(2 + 2 * press) + " key SPACE down\n";
        script += std::to_string(3 + 2 * press) + " key SPACE up\n";
    }
    Headless_with_script(script.c_str());
    const uint32_t flips = Host_flip_count();
    Show_panels();
    EXPECT_EQ(Host_flip_count() - flips, 17u);  // pass 17 reads after flip 16
    Expect_left();
}

TEST_F(PanelsScreen, HoldingSpaceTurnsOnePageAndEscapeLeavesAtOnce)
{
    // Space stays down to the end, so Escape has to work while another press is held. It comes at
    // 6, and the screen ends after 7 flips.
    Headless_with_script("1 key SPACE down\n6 key ESCAPE down\n");
    const uint32_t flips = Host_flip_count();
    Show_panels();
    EXPECT_EQ(Host_flip_count() - flips, 7u);
    Expect_left();
}

TEST_F(PanelsScreen, AQuitRequestEndsTheScreen)
{
    Headless_with_script("");
    // With an empty script no press can end the loop, so the quit request must, and the clean-up
    // has to run on that way out too.
    Host_request_quit();
    Show_panels();
    Expect_left();
}

}  // namespace
