/*
 * Checks how the craft, the world and the background layers move against each other, by placing a
 * few records at known x values, making one call and comparing the positions. Craft_controls and
 * Coasting_camera may move the craft alone or move the world with it; World_shift slides the world
 * without wrapping, while World_warp jumps it and mirrors what passes the right end. The two
 * teleports are tested through their effect on the craft, the gate and a whale. The records are
 * globals, so the fixture sets them up again before each test.
 */
#include <gtest/gtest.h>

#include "frame/frame_fixture.h"

namespace {

class WorldScroll : public ::testing::Test {
protected:
    void SetUp() override { Frame_fixture_setup(); }
};

// The craft starts at x 200 and pans 9 a frame: 200 - 12 * 9 = 92, still not below 89, so a
// thirteenth pan takes it to 83. The whale has moved 13 * 9 = 117 by then.
TEST_F(WorldScroll, StoppedCraftFacingRightPansUntilBelow89)
{
    whales[0].x = 1000;
    whales[0].state = 0;  // not live: moved all the same
    for (int frame = 1; frame <= 12; ++frame)
        Craft_controls();
    EXPECT_EQ(craft.x, 92);
    Craft_controls();
    EXPECT_LT(craft.x, 89);
    EXPECT_EQ(whales[0].x, 1000 - 117);
    Craft_controls();  // now it stays: the screen bound holds it at 80 at most
    EXPECT_EQ(craft.x, 83);
    EXPECT_EQ(whales[0].x, 1000 - 117);
}

// The coasting camera's bounds, at them and either side: facing right the
// craft settles below x 89 (sliding itself while it drifts, panning the
// world once stopped), facing left its right edge settles past 551.
TEST_F(WorldScroll, CoastingCameraBoundsAt89AndAtTheRightEdge551)
{
    // A nonzero dx means the craft still drifts, so it slides 9 alone and world_moved is 0; with
    // dx 0 the world moves the same 9. The craft is 73 wide, so facing left x 478 puts its right
    // edge at 551 and still moves, while 479 gives 552 and rests.
    struct { int facing, x, dx, craft_after, world_moved; } cases[] = {
        {FACING_RIGHT, 88, 0, 88, 0},   {FACING_RIGHT, 89, 0, 80, -9},  {FACING_RIGHT, 90, 0, 81, -9},
        {FACING_RIGHT, 88, -5, 88, 0},  {FACING_RIGHT, 89, -5, 80, 0},  {FACING_RIGHT, 90, -5, 81, 0},
        {FACING_LEFT, 477, 0, 486, 9},  {FACING_LEFT, 478, 0, 487, 9},  {FACING_LEFT, 479, 0, 479, 0},
        {FACING_LEFT, 477, 5, 486, 0},  {FACING_LEFT, 478, 5, 487, 0},  {FACING_LEFT, 479, 5, 479, 0},
    };
    for (const auto& c : cases) {
        facing = c.facing;
        craft.x = c.x;
        scroll_dx = c.dx;
        whales[0].x = 1000;
        Coasting_camera();
        EXPECT_EQ(craft.x, c.craft_after) << "facing " << c.facing << " x " << c.x << " dx " << c.dx;
        EXPECT_EQ(whales[0].x - 1000, c.world_moved) << "facing " << c.facing << " x " << c.x << " dx " << c.dx;
    }
}

TEST_F(WorldScroll, DriftingCraftSlidesBackOnScreenWithoutMovingTheWorld)
{
    // The drift decays by one before the check, to -9, and is still nonzero, so the craft alone
    // slides from 200 to 191.
    scroll_dx = -10;  // still moving right
    whales[0].x = 500;
    Craft_controls();
    EXPECT_EQ(scroll_dx, -9);
    EXPECT_EQ(craft.x, 191);
    EXPECT_EQ(whales[0].x, 500);
}

TEST_F(WorldScroll, ThrustRightRidesNearTheCentre)
{
    craft.x = 240;  // right edge 313
    whales[0].x = 0;
    Press(DIK_RIGHT);
    Craft_controls();  // 313 < 320: the craft moves 3 right
    EXPECT_EQ(craft.x, 243);
    EXPECT_EQ(scroll_dx, -3);
    // The key is still held. Past 338 the craft and the world both move back 20, so their distance
    // is kept.
    craft.x = 266;  // right edge 339 > 338
    Craft_controls();
    EXPECT_EQ(craft.x, 246);
    EXPECT_EQ(whales[0].x, -20);
}

TEST_F(WorldScroll, WarpRuleMirrorsPastTheRightEnd)
{
    // The mirror uses the position before the warp: 2621 + 100 passes 2720, giving 640 - 2621 =
    // -1981. A sum of exactly 2720 stays.
    struct Case {
        int x, dx, expected;
    } cases[] = {
        {2700, 100, -2060}, {2620, 100, 2720}, {2621, 100, -1981}, {-2080, 0, -2080}, {0, 2399, 2399},
    };
    for (const Case& c : cases) {
        mines[3].x = c.x;
        World_warp(c.dx);
        EXPECT_EQ(mines[3].x, c.expected) << c.x << " + " << c.dx;
    }
}

TEST_F(WorldScroll, WarpMovesTheWorldButNotTheCraftGateOrScreenSprites)
{
    craft.x = 100;
    gate.x = 100;
    gate_light.x = 100;
    baby_puffers[0].x = 100;
    teleport_pod.x = 100;
    bonus_250[0].x = 100;
    radar_blips[0].x = 100;
    powerup_orb.x = 100;
    small_divers[19].x = 100;
    // Records 998 and 999 pin where the particle loop ends: 998 moves, 999 does not.
    particles[998].x = 100;
    particles[999].x = 100;
    World_warp(50);
    EXPECT_EQ(craft.x, 100);
    EXPECT_EQ(gate.x, 100);
    EXPECT_EQ(gate_light.x, 100);
    EXPECT_EQ(baby_puffers[0].x, 100);
    EXPECT_EQ(teleport_pod.x, 100);
    EXPECT_EQ(bonus_250[0].x, 100);
    EXPECT_EQ(radar_blips[0].x, 100);
    EXPECT_EQ(powerup_orb.x, 150);
    EXPECT_EQ(small_divers[19].x, 150);
    EXPECT_EQ(particles[998].x, 150);
    EXPECT_EQ(particles[999].x, 100);
}

TEST_F(WorldScroll, ShiftMovesEveryWorldRecordAndTheCraftWithoutWrapping)
{
    // Unlike a warp, a shift also carries the craft, the gate, its light and the baby puffers.
    craft.x = 100;
    gate.x = 100;
    gate_light.x = 100;
    powerup_orb.x = 100;
    baby_puffers[29].x = 100;
    scuba_beams[19].x = 100;
    ink_clouds[127].x = 100;
    bombs[14].x = 2715;  // passes 2720 without the wrap test
    particles[998].x = 100;
    particles[999].x = 100;
    teleport_pod.x = 100;
    teleport_beam.x = 100;
    bonus_1000[4].x = 100;
    radar_blips[19].x = 100;
    specks[300].colour = 140;
    specks[300].x = 100;
    World_shift(9);
    for (int x : {craft.x, gate.x, gate_light.x, powerup_orb.x, baby_puffers[29].x, scuba_beams[19].x,
                  ink_clouds[127].x, particles[998].x})
        EXPECT_EQ(x, 109);
    EXPECT_EQ(bombs[14].x, 2724);
    EXPECT_EQ(particles[999].x, 100);
    for (int x : {teleport_pod.x, teleport_beam.x, bonus_1000[4].x, radar_blips[19].x})
        EXPECT_EQ(x, 100);
    EXPECT_EQ(specks[300].x, 118);  // the nearest band moves twice the shift
}

TEST_F(WorldScroll, TeleportRandomDrawsWarpThenHeight)
{
    Random_seed(77);
    // Replaying the seed predicts both draws, so swapping their order inside Teleport_random would
    // fail here.
    const int warp = Rand_mod(2400);
    const int height = Rand_mod(200);
    Random_seed(77);
    whales[2].x = 10;
    craft.x = 500;
    Teleport_random();
    const int expected = 10 + warp > 2720 ? 640 - 10 : 10 + warp;
    EXPECT_EQ(whales[2].x, expected);
    EXPECT_EQ(craft.y, 100 + height);
    EXPECT_EQ(craft.x, 290);
}

TEST_F(WorldScroll, GateTeleportLeavesTheCraftBesideTheGateOnItsSide)
{
    gate.x = 300;
    gate.y = 150;
    gate.width = 91;
    // A craft starting left of the gate lands beyond its right edge, at 406 to 425; one starting
    // right lands at 193 to 212. The spot is drawn at random, hence ranges.
    for (int from : {100, 500}) {
        craft.x = from;
        Gate_teleport();
        EXPECT_EQ(gate.x, 300);
        EXPECT_GE(craft.y, 150 + 45 + 15);
        EXPECT_LT(craft.y, 150 + 45 + 35);
        if (from < 300) {
            EXPECT_GE(craft.x, 300 + 91 + 15);
            EXPECT_LT(craft.x, 300 + 91 + 35);
        } else {
            EXPECT_LE(craft.x, 300 - 73 - 15);
            EXPECT_GT(craft.x, 300 - 73 - 35);
        }
    }
}

TEST_F(WorldScroll, ShiftMovesTheLayersByTheirDepth)
{
    // Shares are divided with truncation toward zero: -20 / 3 gives -6, not -7, so equal shifts
    // left and right cancel out.
    struct Case {
        int dx, depth3, depth6, depth1;
    } cases[] = {{-20, -6, -3, -20}, {9, 3, 1, 9}, {-9, -3, -1, -9}, {20, 6, 3, 20}};
    for (const Case& c : cases) {
        layer_refly1a.x = layer_cave3t.x = layer_cityly1.x = 0;
        World_shift(c.dx);
        EXPECT_EQ(layer_refly1a.x, c.depth3) << c.dx;
        EXPECT_EQ(layer_cave3t.x, c.depth6) << c.dx;
        EXPECT_EQ(layer_cityly1.x, c.depth1) << c.dx;
    }
    layer_refly1a.x = 0;
    World_warp(100);  // a warp moves a layer by its share, never mirrored
    EXPECT_EQ(layer_refly1a.x, 33);
}

}  // namespace
