/*
 * Tests of the numbers and gauge drawn over the play field and of the tally between levels.
 * Drawing is checked by reading pixels of the back surface, which a test clears first, and the
 * tally by calling Wave_tally once per frame and reading the shared globals it advances. The
 * tally's timing rests on its frame counter, so its tests start that from 0.
 */
#include <gtest/gtest.h>

#include "frame/hud.h"
#include "platform/bitmap.h"
#include "platform/text.h"
#include "frame_fixture.h"
#include "shell/globals.h"

namespace {

TEST(Hud, ScoreShowsEightDigits)
{
    // Longer scores keep their last eight digits, so 123456789 loses its leading 1.
    struct Case {
        int score;
        const char* text;
    } cases[] = {
        {0, "00000000"}, {1234, "00001234"}, {99999999, "99999999"}, {123456789, "23456789"},
        {2147483647, "47483647"},
    };
    for (const Case& c : cases) {
        char text[16];
        Score_text(c.score, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
}

TEST(Hud, CloakGaugeCoversFromItsLeftEdge)
{
    Frame_fixture_setup();
    Surface_fill(back_surface, 0);
    // The cover runs from this column through 611, both included, and down through row 31; the
    // pixels just outside those edges must stay 0.
    cloak_gauge = 600;
    Show_hud();
    EXPECT_EQ(back_surface->pixels[25 * back_surface->pitch + 599], 0);
    EXPECT_EQ(back_surface->pixels[25 * back_surface->pitch + 600], 152);
    EXPECT_EQ(back_surface->pixels[31 * back_surface->pitch + 611], 152);
    EXPECT_EQ(back_surface->pixels[31 * back_surface->pitch + 612], 0);
    EXPECT_EQ(back_surface->pixels[32 * back_surface->pitch + 605], 0);
}

class Tally : public ::testing::Test {
protected:
    void SetUp() override
    {
        Frame_fixture_setup();
        tally_shown = tally_frames = 0;
        score = 0;
        game_state = GAME_STATE_WAVE_OVER;
    }
    // One call is one tally frame, and counts add up across calls: Run(160) then Run(1) reaches
    // frame 161.
    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i)
            Wave_tally();
    }
};

TEST_F(Tally, PaysTheBonusAtFrame161)
{
    current_level = 3;
    tally_saved = 7;
    Run(160);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(tally_shown, 7);
    EXPECT_EQ(game_state, GAME_STATE_WAVE_OVER);
    Run(1);
    // 100 points per saved diver times the level just finished: 7 * 3 * 100 = 2100. The level
    // number rises only with the payment.
    EXPECT_EQ(score, 2100);
    EXPECT_EQ(current_level, 4);
    EXPECT_EQ(game_state, GAME_STATE_LEVEL_INTRO);
    EXPECT_EQ(intro_frames, 0);
}

TEST_F(Tally, NoSavedDiversNoBonusButTheLevelAdvances)
{
    current_level = 5;
    tally_saved = 0;
    // The first diver doubles as the tally icon, so an x that stays at this marker shows that
    // nothing was drawn with it.
    small_divers[0].x = -77;
    Run(161);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(current_level, 6);
    EXPECT_EQ(small_divers[0].x, -77);  // no icon drawn
}

TEST_F(Tally, IconsComeOnePerFrameInTwoRows)
{
    current_level = 1;
    tally_saved = 20;
    // The first icon comes on frame 61 and one more on each frame after it, so the twentieth comes
    // on frame 80.
    Run(61);
    EXPECT_EQ(tally_shown, 1);
    Run(19);
    EXPECT_EQ(tally_shown, 20);
    // The last icon drawn is the tenth of the second row.
    EXPECT_EQ(small_divers[0].x, 250 + 19 * 29 - 250);
    EXPECT_EQ(small_divers[0].y, 240);
}

TEST_F(Tally, TitleGlowsUpThenSwingsBetween150And255)
{
    tally_pulse = 0;
    tally_pulse_dir = 0;
    tally_saved = 0;
    int seen_max = 0, seen_min = 255;
    // The glow rises by 15 a frame, and 17 * 15 is exactly 255. The next step would give 270, so
    // it turns and shows 240 instead.
    Run(17);
    EXPECT_EQ(tally_pulse, 255);
    Run(1);  // the step past 255 falls at once
    EXPECT_EQ(tally_pulse, 240);
    EXPECT_EQ(tally_pulse_dir, 1);
    // A swing between 255 and 150 takes 7 steps of 15, so 40 frames cover several turns at both
    // ends, and the tally is still well short of its frame 161.
    for (int i = 0; i < 40; ++i) {
        Run(1);
        seen_max = std::max(seen_max, tally_pulse);
        seen_min = std::min(seen_min, tally_pulse);
    }
    EXPECT_LE(seen_max, 255);
    EXPECT_GE(seen_min, 150);
}

}  // namespace

namespace {

// Counts the non-zero pixels, with right and bottom excluded. It means something only on a surface
// filled with 0 beforehand.
int Ink_in(int left, int top, int right, int bottom)
{
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            n += back_surface->pixels[y * back_surface->pitch + x] != 0;
    return n;
}

TEST(Hud, LivesBelowZeroAreNotWrittenButZeroIs)
{
    Frame_fixture_setup();
    Data_dir_set(BRINEFALL_DATA);
    // Stops the test here on failure: without glyphs no digit would be drawn, and the case of -1
    // would pass for the wrong reason.
    ASSERT_EQ(Text_init(), 1) << "the forged glyph atlas is read";
    PALETTE_ENTRY palette[256];
    for (int i = 0; i < 256; ++i)
        palette[i] = PALETTE_ENTRY{static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i), 4};
    Palette_set(palette);
    cloak_gauge = 611;
    for (int shown : {3, 1, 0, -1}) {
        lives = shown;
        // Cleared on each pass, or the digit of the previous count would still be there to be
        // counted as ink.
        Surface_fill(back_surface, 0);
        Show_hud();
        EXPECT_EQ(Ink_in(90, 8, 130, 22) > 0, shown >= 0) << "lives " << shown;
    }
    Text_shutdown();
}

}  // namespace
