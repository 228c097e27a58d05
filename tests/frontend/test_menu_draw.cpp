// What a menu pass draws: the high-score table's columns and colours, the
// key and button columns of the options dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frontend/controls.h"
#include "frontend/menu.h"
#include "frame/craft.h"
#include "shell/music.h"
#include "shell/options.h"
#include "shell/scores.h"
#include "shell/winmain.h"
#include "frontend_test_support.h"
#include "platform/display.h"
#include "platform/bitmap.h"
#include "platform/text.h"


namespace {

// Palette indices that SetUp gives these colours; the other entries stay black. All are below 32,
// so each has a bit of its own in the result of Drawn.
constexpr int WHITE = 1, BLUISH = 2, GREEN = 3;

// Draws into back_surface with a small known palette and reads the pixels back, so a test can tell
// both where text landed and in which colour.
class MenuDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Display_init(SCREEN_WIDTH, SCREEN_HEIGHT, 8), 1);
        Data_dir_set(BRINEFALL_DATA);
        ASSERT_EQ(Text_init(), 1) << "the forged glyph atlas is read";
        PALETTE_ENTRY pal[256] = {};
        pal[WHITE] = PALETTE_ENTRY{255, 255, 255, 4};
        pal[BLUISH] = PALETTE_ENTRY{127, 127, 255, 4};
        pal[GREEN] = PALETTE_ENTRY{0, 255, 0, 4};
        Palette_set(pal);
        Menu_fixture();
        pointer.x = 600;  // out of the way (and without frames anyway)
        // Drawn takes index 0 to mean that nothing was drawn, so the surface has to start out all
        // 0.
        Surface_fill(back_surface, 0);
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp, text before the display.
        Text_shutdown();
        Display_shutdown();
    }
    // The set of indices drawn inside a box (bit i set for index i < 32).
    static uint32_t Drawn(int left, int top, int right, int bottom)
    {
        uint32_t seen = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const uint8_t v = back_surface->pixels[y * back_surface->pitch + x];
                // Indices from 32 up share bit 31, so a stray colour still spoils a comparison
                // with a single expected bit.
                if (v)
                    seen |= v < 32 ? 1u << v : 1u << 31;
            }
        return seen;
    }
};

TEST_F(MenuDraw, HighScoreTableColumnsAndColours)
{
    for (int i = 0; i < HIGH_SCORES; ++i) {
        // Fills the whole field and leaves no zero byte, so the length limit alone must keep the
        // name out of the score column 100 pixels further right.
        std::memset(high_scores[i].name, 'W', sizeof high_scores[i].name);
        high_scores[i].score = 88888888;
    }
    // The pulse is fixed at its peak and no update pass runs before the drawing, so the colours do
    // not depend on a pass count.
    pulse = 255;
    Front_end_draw();
    struct { int x, y, colour; } lines[] = {
        {232, 375, WHITE}, {100, 405, BLUISH}, {100, 465, BLUISH}, {370, 405, BLUISH}, {370, 465, BLUISH},
    };
    for (const auto& l : lines) {
        // Equality with one bit proves two things: something was drawn in the box, and in no other
        // colour.
        EXPECT_EQ(Drawn(l.x, l.y, l.x + 95, l.y + 14), 1u << l.colour) << "name at " << l.x << "," << l.y;
        EXPECT_EQ(Drawn(l.x + 100, l.y, l.x + 160, l.y + 14), 1u << l.colour) << "score at " << l.x << "," << l.y;
    }
    // Nothing left of the columns or between the two halves of the table.
    EXPECT_EQ(Drawn(0, 370, 98, 480), 0u);
    EXPECT_EQ(Drawn(0, 0, 640, 370), 0u);
}

TEST_F(MenuDraw, ANameEndsAtItsEleventhCharacterAndAZeroByte)
{
    // Copies 12 letters without the literal's own terminator, so only the limit of 11 can end this
    // name. Records 1 and 2 are drawn at y 405 and 420.
    std::memcpy(high_scores[1].name, "WWWWWWWWWWWW", 12);
    std::memcpy(high_scores[2].name, "WW\0WWWWWWWWW", 12);
    pulse = 255;
    Front_end_draw();
    const int w11 = Text_width("WWWWWWWWWWW");
    ASSERT_GT(w11, 0);
    // The box starts one pixel past the width of 11 letters and stops at 199, just before the
    // score at x 200.
    EXPECT_EQ(Drawn(100 + w11 + 1, 405, 199, 419), 0u) << "the twelfth character is not drawn";
    EXPECT_EQ(Drawn(100 + Text_width("WW") + 1, 420, 199, 434), 0u) << "a zero byte ends the name";
}

TEST_F(MenuDraw, OptionsDialogShowsTheKeyAndButtonColumnsInGreen)
{
    options_dialog.state = 1;
    controls_edit[CONTROL_KEY_GUN] = 86;  // a key without a name: an empty row
    Front_end_draw();
    for (const CONTROL_ROW& row : control_rows) {
        const uint32_t keys = Drawn(CONTROL_KEY_TEXT_X, row.text_y, CONTROL_KEY_TEXT_X + 70, row.text_y + 14);
        // The gun's row must stay empty because key 86 has no name; every other row must show
        // text, in green only.
        EXPECT_EQ(keys, row.key_entry == CONTROL_KEY_GUN ? 0u : 1u << GREEN) << "key row at " << row.text_y;
        const uint32_t buttons = Drawn(CONTROL_BUTTON_TEXT_X, row.text_y, CONTROL_BUTTON_TEXT_X + 20, row.text_y + 14);
        // A negative button_entry marks a row with no joystick button, whose box must stay empty.
        EXPECT_EQ(buttons, row.button_entry < 0 ? 0u : 1u << GREEN) << "button row at " << row.text_y;
    }
    // The volume bar runs from x 427 to the knob's x + 4.
    EXPECT_EQ(back_surface->pixels[50 * back_surface->pitch + 427], 10);
    // The bar's right end is exclusive: the knob's x + 3 is its last pixel and x + 4 is
    // background.
    EXPECT_EQ(back_surface->pixels[50 * back_surface->pitch + slider_knob.x + 3], 10);
    EXPECT_EQ(back_surface->pixels[50 * back_surface->pitch + slider_knob.x + 4], 0);
}

TEST(MenuText, ScoresShowAsTheirLastEightCharacters)
{
    // Zeros are put in front of the finished text, sign included, so -5 becomes 000000-5. Longer
    // text loses its front: 123456789 drops the 1, and INT32_MIN, -2147483648, keeps only
    // 47483648.
    struct { int32_t score; const char* shown; } cases[] = {
        {0, "00000000"}, {123, "00000123"}, {99999999, "99999999"}, {123456789, "23456789"},
        {-5, "000000-5"}, {INT32_MIN, "47483648"},
    };
    char out[16];
    for (const auto& c : cases)
        EXPECT_STREQ(Highscore_digits(c.score, out, sizeof out), c.shown) << c.score;
}

}  // namespace
