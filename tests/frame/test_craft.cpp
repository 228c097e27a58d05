/*
 * Tests of the craft's frame-by-frame behaviour, run without the main loop. State lives in globals
 * shared with the game code: a test sets the craft, speed, counters and keys, calls an update
 * function once per simulated frame, and reads the globals back. Most steering tests go through
 * Craft_controls, while the later ones step Craft_life_cycle through explosion, new life and game
 * over. Press only changes key state, so a press or release has no effect until the next update
 * call, and the order of these calls is part of what is tested.
 */
#include <gtest/gtest.h>

#include "frame_fixture.h"
#include "platform/headless_test_support.h"
#include "shell/options.h"
#include "shell/globals.h"

namespace {

class Craft : public ::testing::Test {
protected:
    void SetUp() override { Frame_fixture_setup(); }
};

TEST_F(Craft, EngineFlameFrameFollowsTheSpeed)
{
    // The flame is idle (frame 8) at rest or when the world scrolls against the facing. Otherwise
    // the frame moves one step per 8 of speed and stops at the end of its range: left gives 3 - dx
    // / 8, so 16 gives 1 and 32 is held at 0; right gives 4 + |dx| / 8, so -15 gives 5 and -32 is
    // held at 7.
    struct Case {
        int facing, dx, frame;
    } cases[] = {
        {FACING_LEFT, -5, 8}, {FACING_LEFT, 0, 8},   {FACING_LEFT, 1, 3},   {FACING_LEFT, 7, 3},
        {FACING_LEFT, 8, 2},  {FACING_LEFT, 16, 1},  {FACING_LEFT, 24, 0},  {FACING_LEFT, 32, 0},
        {FACING_RIGHT, 5, 8}, {FACING_RIGHT, 0, 8},  {FACING_RIGHT, -1, 4}, {FACING_RIGHT, -8, 5},
        {FACING_RIGHT, -15, 5}, {FACING_RIGHT, -16, 6}, {FACING_RIGHT, -24, 7}, {FACING_RIGHT, -32, 7},
    };
    for (const Case& c : cases) {
        facing = c.facing;
        scroll_dx = c.dx;
        // An impossible frame, so that a value left over from the previous case cannot pass for a
        // fresh result.
        thrust_flame.frame = -1;
        Thrust_flame_update();
        EXPECT_EQ(thrust_flame.frame, c.frame) << "facing " << c.facing << " dx " << c.dx;
    }
    // Beyond the limit (super thrust) the flame keeps its frame.
    facing = FACING_RIGHT;
    scroll_dx = -60;
    thrust_flame.frame = 6;
    Thrust_flame_update();
    EXPECT_EQ(thrust_flame.frame, 6);
    // Facing right the flame hangs behind the craft, 68 pixels left of its x, and it is still
    // placed when its frame is left alone.
    EXPECT_EQ(thrust_flame.x, craft.x - 80 + 12);
    EXPECT_EQ(thrust_flame.y, craft.y + 5);
}

TEST_F(Craft, SuperThrustBoostFallsBackOverSeventeenFrames)
{
    facing = FACING_RIGHT;
    Super_thrust_start();
    EXPECT_EQ(scroll_dx, -100);
    int expected = 100;
    // The first update still shows 100 and each later one 6 less, so the sixteenth shows 100 - 15
    // * 6 = 10.
    for (int frame = 0; frame < 16; ++frame) {
        Super_thrust_update();
        EXPECT_EQ(speed_boost, expected) << frame;
        expected -= 6;
    }
    EXPECT_EQ(super_flame.state, 1);
    Super_thrust_update();  // the boost of 4 ends in the update that reaches it
    EXPECT_EQ(super_flame.state, 0);
    EXPECT_EQ(speed_boost, 0);
    // Under the shrinking limit the craft's speed is dragged down.
    scroll_dx = 0;
    Super_thrust_start();
    for (int frame = 0; frame < 16; ++frame)
        Super_thrust_update();
    EXPECT_EQ(speed_boost, 10);
    Craft_controls();
    // The limit is the normal 32 plus the remaining boost of 10, so the speed is cut to -42 and
    // then loses 1 to coasting, giving -41.
    EXPECT_EQ(scroll_dx, -(32 + 10) + 1);  // clamped, then the coasting decay
}

TEST_F(Craft, VerticalSpeedClampsAfterTheMoveAndDampsWithoutInput)
{
    // Down adds 8 to the speed: 16 becomes 24, the craft moves by 24, and only then is the speed
    // cut back to 16. Clamping before the move would give y = 216.
    player_vy = 16;
    Press(DIK_DOWN);
    Craft_controls();
    EXPECT_EQ(craft.y, 200 + 24);  // the move uses 24 before the clamp
    EXPECT_EQ(player_vy, 16);
    EXPECT_EQ(craft.frame, CRAFT_RIGHT_DIVE);
    Press(DIK_DOWN, false);
    Craft_controls();
    // Without input the speed loses 8 a frame, so 16 takes two frames to reach 0.
    EXPECT_EQ(player_vy, 8);
    EXPECT_EQ(craft.frame, CRAFT_RIGHT_LEVEL);
    Craft_controls();
    EXPECT_EQ(player_vy, 0);
    // The axis at exactly 4 neither dives nor damps.
    player_vy = 12;
    joy_data.y = 4;
    Craft_controls();
    EXPECT_EQ(player_vy, 12);
}

TEST_F(Craft, ScreenBoundsHoldTheCraft)
{
    // The top and bottom limits keep the whole 45-pixel height on screen, while the side limit
    // tested depends on the facing: x is at least 80 facing right, and the right edge is at most
    // 560 facing left.
    craft.y = 470;
    craft.x = 20;
    Craft_controls();
    EXPECT_EQ(craft.y, 480 - 45);
    EXPECT_EQ(craft.x, 80);
    facing = FACING_LEFT;
    craft.x = 540;
    craft.y = -30;
    Craft_controls();
    EXPECT_EQ(craft.y, 0);
    EXPECT_EQ(craft.x + craft.width, 560);
}

TEST_F(Craft, BothArrowsEndFacingLeftWithTheSpeedUnchanged)
{
    // Plain coasting would have slowed -10 to -9, so an unchanged speed shows that the two thrusts
    // cancel and that no decay runs while an arrow is held.
    scroll_dx = -10;
    Press(DIK_RIGHT);
    Press(DIK_LEFT);
    Craft_controls();
    EXPECT_EQ(facing, FACING_LEFT);
    EXPECT_EQ(scroll_dx, -10);
}

TEST_F(Craft, ArrowsWithoutArrowThrustNeitherTurnNorThrustButStopCoasting)
{
    arrow_thrust = 0;
    scroll_dx = -10;
    Press(DIK_LEFT);
    Craft_controls();
    EXPECT_EQ(facing, FACING_RIGHT);
    EXPECT_EQ(scroll_dx, -10);
    // The setting is a global, so it is put back for whatever runs next. The expectations above do
    // not return on failure, so this line is reached either way.
    arrow_thrust = 1;
}

TEST_F(Craft, CoastingToRestStopsDeadAndDronesIdle)
{
    thrust_freq = 0;  // the first game of a run
    Press(DIK_X);
    Craft_controls();
    EXPECT_EQ(thrust_freq, 400);
    Press(DIK_X, false);
    // A speed this small is dropped straight to 0 instead of losing 1 a frame, as the speed of 10
    // below does.
    scroll_dx = -4;
    Craft_controls();
    EXPECT_EQ(scroll_dx, 0);
    EXPECT_EQ(thrust_freq, 22050);
    scroll_dx = 10;
    Craft_controls();
    EXPECT_EQ(scroll_dx, 9);
}

TEST_F(Craft, TurnOncePerPress)
{
    Press(DIK_Z);
    Craft_controls();
    EXPECT_EQ(facing, FACING_LEFT);
    Craft_controls();
    EXPECT_EQ(facing, FACING_LEFT);
    Press(DIK_Z, false);
    // This frame with the key up is what lets the next press count. Without it the two presses
    // would look like one long hold.
    Craft_controls();
    Press(DIK_Z);
    Craft_controls();
    EXPECT_EQ(facing, FACING_RIGHT);
}

TEST_F(Craft, CloakRunsOutAfter240FramesWithTheGaugeCovered)
{
    // Each cloaked frame costs one unit of energy, so the 240th call reaches 0 and ends the cloak
    // itself, leaving 239 cloaked frames. The gauge moves 48 columns in that time, one per five
    // frames on average.
    cloak_energy = 240;
    cloak_gauge = 611;
    cloak_ticks = 0;
    Press(DIK_M);
    for (int frame = 0; frame < 239; ++frame) {
        Craft_controls();
        ASSERT_EQ(craft.state, CRAFT_CLOAKED) << frame;
    }
    Craft_controls();
    EXPECT_EQ(cloak_energy, 0);
    EXPECT_EQ(craft.state, CRAFT_FLYING);
    EXPECT_EQ(cloak_gauge, 611 - 48);  // 49 columns covered
    Craft_controls();
    EXPECT_EQ(craft.state, CRAFT_FLYING);  // no energy: no cloak
}

TEST_F(Craft, WeaponsFireOncePerPressAndSpendAmmunition)
{
    weapon = WEAPON_SUPER_THRUST;
    thrust_ammo = 2;
    weapon_latch = 0;
    Press(DIK_U);
    // Two frames with the key held spend one shot, because the latch set by the first blocks the
    // second.
    Craft_controls();
    Craft_controls();
    EXPECT_EQ(thrust_ammo, 1);
    EXPECT_EQ(super_flame.state, 1);
    Press(DIK_U, false);
    Craft_controls();
    EXPECT_EQ(weapon_latch, 0);
    change_latch = 0;
    // The weapon change has its own latch: the second held frame must not step past the bombs.
    Press(DIK_I);
    Craft_controls();
    Craft_controls();
    EXPECT_EQ(weapon, WEAPON_BOMBS);
    EXPECT_EQ(hud_weapon.frame, 1);
}

TEST_F(Craft, TeleportStartsThePodOnlyWhenItIsOff)
{
    teleport_pod.state = 0;
    scroll_dx = -20;
    Press(DIK_H);
    Craft_controls();
    EXPECT_EQ(craft.state, CRAFT_TELEPORT_OUT);
    EXPECT_EQ(teleport_pod.state, 1);
    EXPECT_EQ(teleport_pod.vx, 36);
    EXPECT_EQ(scroll_dx, 0);
    craft.state = CRAFT_FLYING;
    // A marker value: the key is still held and the pod still on, so a restart would overwrite the
    // 5 with 36.
    teleport_pod.vx = 5;
    Craft_controls();
    EXPECT_EQ(craft.state, CRAFT_FLYING);
    EXPECT_EQ(teleport_pod.vx, 5);
}

TEST_F(Craft, SmartBombFlashesAndRestoresThePalette)
{
    PALETTE_ENTRY before[256];
    // Red equals the index, so an entry restored to the wrong place would differ from the saved
    // palette.
    for (int i = 0; i < 256; ++i)
        before[i] = PALETTE_ENTRY{static_cast<uint8_t>(i), 10, 250, 4};
    Palette_set(before);
    smart_bombs = 2;
    bomb_flash = 0;
    Press(DIK_J);
    Craft_controls();
    EXPECT_EQ(bomb_flash, 1);
    PALETTE_ENTRY after[256];
    Palette_get(after);
    EXPECT_EQ(0, std::memcmp(before, after, sizeof before));
    Craft_controls();  // held: no second bomb
    EXPECT_EQ(bomb_flash, 1);
}

// Each frame of the wreck throws three volleys, each an explosion then a
// bubble, every one placed by its own draws in a fixed order: frame, y, x for
// the explosion; vy, vx, y, x for the bubble (whose start draws three more).
TEST_F(Craft, ExplodingWreckDrawsInOrder)
{
    craft.state = CRAFT_EXPLODING;
    death_counter = 24;
    craft.x = 200;
    craft.y = 150;   // 73 by 45: a swapped width and height shows
    // The rings advance before a slot is used, so from 0 the three volleys land in slots 1 to 3.
    explosion_ring = bubble_ring = 0;
    Random_seed(41);
    Craft_life_cycle();
    // The generator's state after the real call is kept, then the same seed is replayed by hand.
    // Equal states at the end prove that the number of draws matches too.
    const uint32_t after = random_state;
    Random_seed(41);
    for (int i = 1; i <= 3; ++i) {
        // Declarators in one declaration are evaluated left to right, so these draws happen in the
        // order frame, y, x. Reordering them breaks the replay.
        const int f = Random_next() % 4, ey = Random_next() % 45, ex = Random_next() % 73;
        EXPECT_EQ(explosions[i].frame, f) << "volley " << i;
        EXPECT_EQ(explosions[i].x, 200 + ex / 2) << "volley " << i;
        EXPECT_EQ(explosions[i].y, 150 + ey / 2) << "volley " << i;
        const int bvy = 15 - Random_next() % 30, bvx = 25 - Random_next() % 50;
        const int by = Random_next() % 45, bx = Random_next() % 73;
        for (int k = 0; k < 3; ++k)
            Random_next();   // the bubble's life and size
        EXPECT_EQ(bubbles[i].x, 200 + bx / 2) << "volley " << i;
        EXPECT_EQ(bubbles[i].y, 150 + by / 2) << "volley " << i;
        EXPECT_EQ(bubbles[i].vx, bvx) << "volley " << i;
        EXPECT_EQ(bubbles[i].vy, bvy) << "volley " << i;
    }
    EXPECT_EQ(random_state, after) << "no draw more, no draw fewer";
}

TEST_F(Craft, ExplodingCountsDownIntoTheNextLife)
{
    lives = 1;
    craft.state = CRAFT_EXPLODING;
    death_counter = 24;
    // A counter of 24 gives 24 more exploding frames. The 25th call takes the life and starts the
    // pod, and a count of 0 lives left still flies.
    for (int frame = 0; frame < 24; ++frame) {
        Craft_life_cycle();
        ASSERT_EQ(craft.state, CRAFT_EXPLODING) << frame;
    }
    Craft_life_cycle();
    EXPECT_EQ(lives, 0);
    EXPECT_EQ(craft.state, CRAFT_TELEPORT_IN);
    EXPECT_EQ(teleport_pod.state, 1);
    EXPECT_EQ(teleport_pod.timer_b, 18);
    EXPECT_EQ(scroll_dx, 0);
    EXPECT_EQ(craft.x, 290);
}

TEST_F(Craft, LastLifeLeadsToGameOverAndTheFrontEnd)
{
    // A score of 0 beats no entry of the empty table, so the name entry must
    // return at once; should it wait for keys instead, the host's flip limit
    // ends it after a few passes and the test fails fast.
    constexpr uint32_t ENTRY_PASSES_MAX = 30;
    Start_headless("", ENTRY_PASSES_MAX);
    Save_dir_set(::testing::TempDir().c_str());   // where a wrongly entered score would go
    score = 0;
    lives = 0;
    game_state = GAME_STATE_PLAY;
    gameover_frames = 0;
    gameover_sprite.timer_a = gameover_sprite.timer_b = 0;
    craft.state = CRAFT_BETWEEN_LIVES;
    Craft_life_cycle();
    EXPECT_EQ(craft.state, CRAFT_GAME_OVER);
    // The game-over state lasts 90 further calls after the one that entered it, and the next call
    // leaves for the front end.
    for (int frame = 0; frame < 90; ++frame) {
        Craft_life_cycle();
        ASSERT_EQ(game_state, GAME_STATE_PLAY) << frame;
    }
    EXPECT_EQ(gameover_sprite.timer_a, 47);
    EXPECT_EQ(gameover_sprite.timer_b, 32);
    EXPECT_EQ(gameover_sprite.x, 320 - 5 * 47);
    Craft_life_cycle();
    EXPECT_EQ(game_state, GAME_STATE_FRONT_END);
    // Hitting the flip limit would request a quit, so no request means the name entry returned by
    // itself.
    EXPECT_FALSE(Host_quit_requested()) << "the name entry waited for keys (" << Host_flip_count() << " flips)";
    Host_shutdown();
}

TEST_F(Craft, DiverReviveBringsBackTheFirstLostDiver)
{
    for (BOB& d : small_divers)
        d.state = 1;
    // Two divers are lost so that the test can tell the lowest index from any other choice. The
    // revived one keeps its x and is put at y 440.
    small_divers[4].state = 0;
    small_divers[7].state = 0;
    small_divers[4].x = 123;
    small_divers[4].y = 7;
    Diver_revive();
    EXPECT_EQ(small_divers[4].state, 1);
    EXPECT_EQ(small_divers[4].y, 440);
    EXPECT_EQ(small_divers[4].x, 123);
    EXPECT_EQ(small_divers[7].state, 0);
}

TEST_F(Craft, NewGameResetStartsLevelOneWithTenDivers)
{
    score = 999;
    lives = -1;
    award_life = 4;
    // With the whole pool alive beforehand, the reset must also switch off the divers beyond the
    // tenth.
    for (BOB& d : small_divers)
        d.state = 1;
    New_game_reset();
    EXPECT_EQ(score, 0);
    EXPECT_EQ(lives, 3);
    EXPECT_EQ(smart_bombs, 5);
    EXPECT_EQ(current_level, 1);
    EXPECT_EQ(award_life, 1);
    EXPECT_EQ(weapon, WEAPON_BOMBS);
    EXPECT_EQ(cloak_gauge, 611);
    int alive = 0;
    // Bit i stands for diver i, so 0x3FF (bits 0 to 9) checks which divers are alive as well as
    // how many.
    for (int i = 0; i < SMALL_DIVERS; ++i)
        alive += small_divers[i].state != 0 ? 1 << i : 0;
    EXPECT_EQ(alive, 0x3FF);
}

}  // namespace
