#include <gtest/gtest.h>

#include "frame/hud.h"
#include "frame_fixture.h"
#include "shell/globals.h"

namespace {

class Driver : public ::testing::Test {
protected:
    void SetUp() override
    {
        Frame_fixture_setup();
        app_active = 1;
        new_game_pending = 0;
        for (BOB& d : small_divers)
            d.state = 0;
    }
};

TEST_F(Driver, InactiveProgramDoesNothing)
{
    app_active = 0;
    new_game_pending = 1;
    EXPECT_EQ(Game_main(), 0);
    EXPECT_EQ(new_game_pending, 1);
}

TEST_F(Driver, ScoreAwardsEachOncePerFrame)
{
    award_life = award_pickup = award_refill = 1;
    lives = 3;
    smart_bombs = 0;
    cloak_energy = 10;
    powerup_orb.state = 0;
    score = 40001;  // past 10000, 20000 and 40000 at once
    Score_awards();
    EXPECT_EQ(lives, 4);
    EXPECT_EQ(powerup_orb.state, 1);
    EXPECT_EQ(smart_bombs, 1);
    EXPECT_EQ(cloak_energy, 240);
    EXPECT_EQ(small_divers[0].state, 1);  // a diver revived
    EXPECT_EQ(award_life, 2);
    EXPECT_EQ(award_pickup, 2);
    EXPECT_EQ(award_refill, 2);
    // 10000 and 20000 are collected again on the following frames, one a frame.
    Score_awards();
    EXPECT_EQ(award_pickup, 3);
    EXPECT_EQ(award_refill, 3);
    EXPECT_EQ(lives, 4);
    award_life = 1;
    lives = 0;
    score = 80001;  // two multiples of 40000 past: two lives on two frames
    Score_awards();
    EXPECT_EQ(lives, 1);
    Score_awards();
    EXPECT_EQ(lives, 2);
    Score_awards();
    EXPECT_EQ(lives, 2);
    score = 10000;  // not above: nothing for a score exactly at a threshold
    award_pickup = 1;
    Score_awards();
    EXPECT_EQ(award_pickup, 1);
}

TEST_F(Driver, PickupOrbDrawsHeightThenPlace)
{
    award_life = award_refill = 100;
    award_pickup = 1;
    score = 10001;
    Random_seed(9);
    const int y = 200 + Rand_mod(200);
    const int x = Rand_mod(640);
    Random_seed(9);
    Score_awards();
    EXPECT_EQ(powerup_orb.x, x);
    EXPECT_EQ(powerup_orb.y, y);
}

TEST_F(Driver, BlinkColourIsRedForFourFramesOfEight)
{
    blink_counter = 0;
    blind_phase = 0;
    int red_frames = 0;
    for (int frame = 0; frame < 16; ++frame) {
        Blink_update();
        PALETTE_ENTRY e;
        Palette_get_entry(BLINK_INDEX, &e);
        red_frames += e.red == 255;
        EXPECT_EQ(e.red == 255, frame % 8 < 4) << frame;
    }
    EXPECT_EQ(red_frames, 8);
}

// A level whose enemies are all gone ends only while the craft is flying.
TEST_F(Driver, WaveEndsOnlyWithTheCraftFlying)
{
    for (int state : {CRAFT_BETWEEN_LIVES, CRAFT_EXPLODING, CRAFT_TELEPORT_OUT, CRAFT_TELEPORT_IN}) {
        craft.state = state;
        EXPECT_EQ(Wave_cleared(), 0) << state;
    }
    craft.state = CRAFT_FLYING;
    depth_charges[0].state = 1;  // does not hold the wave open
    EXPECT_EQ(Wave_cleared(), 1);
    whales[9].state = 1;
    EXPECT_EQ(Wave_cleared(), 0);
}

TEST_F(Driver, FrameThatClearsTheWaveStartsTheTally)
{
    game_state = GAME_STATE_PLAY;
    craft.state = CRAFT_FLYING;
    teleport_pod.state = 0;
    intro_frames = 61;
    small_divers[3].state = 1;
    small_divers[11].state = 1;
    tally_shown = 5;
    scroll_dx = 0;
    Game_main();
    EXPECT_EQ(game_state, GAME_STATE_WAVE_OVER);
    EXPECT_EQ(tally_saved, 2);
    EXPECT_EQ(tally_shown, 0);
    EXPECT_EQ(tally_frames, 1);  // the first tally frame ran in the same call
    EXPECT_EQ(std::abs(scroll_dx), 6);
}

TEST_F(Driver, CraftExplodingKeepsTheWaveOpenUntilItFliesAgain)
{
    game_state = GAME_STATE_PLAY;
    intro_frames = 61;
    lives = 2;
    craft.state = CRAFT_EXPLODING;
    death_counter = 2;
    teleport_pod = BOB{};
    teleport_pod.width = 88;
    teleport_pod.height = 40;
    teleport_pod.y = 430;
    int frames = 0;
    while (game_state == GAME_STATE_PLAY && frames < 200) {
        Game_main();
        ++frames;
        if (game_state == GAME_STATE_PLAY) {
            EXPECT_NE(craft.state, CRAFT_FLYING);
        }
    }
    EXPECT_EQ(game_state, GAME_STATE_WAVE_OVER);
    EXPECT_EQ(lives, 1);
    // 3 frames of explosion, the new life's arrival in its pod, then the end.
    EXPECT_GT(frames, 30);
}

// The last ship lost on the last enemy: the frame that brings the game over
// also finds the wave empty, and the game over wins. The game ends after the
// game-over frames, without a tally or a next level.
TEST_F(Driver, GameOverOnTheLastEnemyEndsTheGameWithoutATally)
{
    game_state = GAME_STATE_PLAY;
    intro_frames = 61;
    current_level = 1;
    lives = 0;
    score = 0;  // no place in the table: the name entry does not wait
    craft.state = CRAFT_BETWEEN_LIVES;
    gameover_frames = 0;
    teleport_pod = BOB{};
    playback = 1;  // the replayed input (all zero) holds the keyboard still
    std::memset(demo_frame, 0, sizeof demo_frame);
    Game_main();
    ASSERT_EQ(craft.state, CRAFT_GAME_OVER);
    EXPECT_EQ(game_state, GAME_STATE_PLAY) << "no wave tally in the game-over frame";
    int frames = 1;
    while (game_state == GAME_STATE_PLAY && frames < 200) {
        Game_main();
        ++frames;
    }
    EXPECT_EQ(game_state, GAME_STATE_FRONT_END);
    EXPECT_EQ(current_level, 1);
    EXPECT_EQ(lives, -1);
}

TEST_F(Driver, LevelIntroRunsSixtyOneFramesThenBringsTheCraftIn)
{
    new_game_pending = 1;
    intro_frames = 0;
    game_state = GAME_STATE_FRONT_END;
    for (PALETTE_ENTRY& e : play_palette)
        e = PALETTE_ENTRY{200, 100, 50, 4};
    for (int frame = 0; frame < 60; ++frame) {
        Game_main();
        ASSERT_EQ(game_state, GAME_STATE_LEVEL_INTRO) << frame;
    }
    PALETTE_ENTRY e;
    Palette_get_entry(100, &e);
    EXPECT_EQ(e.red, 200);  // faded in
    EXPECT_EQ(e.green, 100);
    Palette_get_entry(255, &e);
    EXPECT_EQ(e.red, 0);
    Game_main();
    EXPECT_EQ(game_state, GAME_STATE_PLAY);
    EXPECT_EQ(craft.state, CRAFT_TELEPORT_IN);
    EXPECT_EQ(teleport_pod.state, 1);
    EXPECT_EQ(craft.x, 290);
    EXPECT_EQ(scroll_dx, 0);
}

TEST_F(Driver, EscapeInTheInputEndsTheGame)
{
    game_state = GAME_STATE_PLAY;
    intro_frames = 61;
    whales[0].state = 1;
    Press(DIK_ESCAPE);
    // The keyboard read of the frame would overwrite the table: replay it.
    playback = 1;
    std::memset(demo_frame, 0, sizeof demo_frame);
    demo_frame[DIK_ESCAPE] = 0x80;
    Game_main();
    EXPECT_EQ(game_state, GAME_STATE_FRONT_END);
    EXPECT_EQ(playback, 0);
}

TEST_F(Driver, LevelSkipWithLUVHeld)
{
    game_state = GAME_STATE_PLAY;
    intro_frames = 61;
    whales[0].state = 1;
    current_level = 4;
    playback = 1;
    std::memset(demo_frame, 0, sizeof demo_frame);
    demo_frame[0x26] = demo_frame[0x16] = demo_frame[0x2F] = 0x80;
    Game_main();
    Game_main();
    EXPECT_EQ(current_level, 6);
    playback = 0;
}

TEST_F(Driver, FirstIntroFrameFlipsOnceBeforeItsFadeAndNotAgain)
{
    new_game_pending = 1;
    intro_frames = 0;
    uint8_t* const first = primary_surface->pixels;
    Game_main();  // flipped inside the intro, before the fade; none at the frame end
    EXPECT_NE(primary_surface->pixels, first);
    EXPECT_EQ(intro_frames, 1);
    Game_main();  // an ordinary frame end
    EXPECT_EQ(primary_surface->pixels, first);
}

TEST_F(Driver, LayerDrawnThreeTimesSideBySide)
{
    BOB layer{};
    BOB_create(&layer, 0, 0, 10, 2, 1, BOB_ATTR_SINGLE, BOB_MEMORY_SYSTEM);
    std::memset(layer.frames[0]->pixels, 7, 10);  // a blit covers width - 1 columns
    layer.x = 5;
    Surface_fill(back_surface, 0);
    Layer_draw_3(&layer);
    EXPECT_EQ(layer.x, 5);
    int drawn = 0;
    for (int x = 0; x < 40; ++x)
        drawn += back_surface->pixels[x] == 7;
    // At 5 (5..13), at 16 (16..24) and at -3 (0..5, under the first).
    EXPECT_EQ(drawn, 14 + 9);
    EXPECT_EQ(back_surface->pixels[15], 0);
    EXPECT_EQ(back_surface->pixels[0], 7);
    BOB_destroy(&layer);
}

}  // namespace
