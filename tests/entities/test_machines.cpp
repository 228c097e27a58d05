/*
 * Steps the mines, sub pods, mini subs and depth charges one frame at a time and compares the
 * outcome with values worked out by hand. The records, ring indexes, score, scroll and craft are
 * globals, so the fixture resets most of them and a test then sets the fields it depends on.
 * Contact and blast effects are read back from the same globals: records started in other pools,
 * ring indexes moved on, score gained. Where a course is random, the test repeats the generator's
 * rule and compares the final state as well.
 */
#include <gtest/gtest.h>

#include "combat/collisions.h"
#include "combat/effects.h"
#include "frame/craft.h"
#include "world/world_scroll.h"
#include "entities/machines.h"
#include "entities/pools.h"
#include "shell/random.h"
#include "shell/sprites.h"

namespace {

// No loader runs here, so the sprite sizes are set by hand to those in the loader tests. Mines are
// not reset; the test that uses them does it itself.
struct MachinesTest : ::testing::Test {
    void SetUp() override
    {
        scroll_dx = 0;
        score = 0;
        // The comma makes both size assignments part of the loop body.
        for (BOB& b : sub_pods) b = BOB{}, b.width = 33, b.height = 30;
        for (BOB& b : mini_subs) b = BOB{}, b.width = 24, b.height = 15;
        for (BOB& b : depth_charges) b = BOB{}, b.width = 53, b.height = 29, b.vy = 5;
        for (BOB& b : small_divers) b = BOB{}, b.width = 29, b.height = 40;
        // State 0 marks a record as free, which is all that the tests counting live effects need.
        for (BOB& b : explosions) b.state = 0;
        for (BOB& b : bubbles) b.state = 0;
        craft = BOB{};
        craft.width = 73;
        craft.height = 45;
        mini_sub_ring = explosion_ring = bubble_ring = 0;
    }
};

// A live mine turns through its five frames, 0 to 4 and round again; a dead
// one keeps its frame, though the scroll still carries it.
TEST_F(MachinesTest, MinesCycleFiveFramesAndADeadOneStandsStill)
{
    for (BOB& m : mines) m = BOB{}, m.width = 42, m.height = 44;
    mines[0].state = 1;
    mines[0].frame = 3;
    mines[1].state = 0;
    mines[1].frame = 2;
    mines[0].x = mines[1].x = 300;
    scroll_dx = -4;
    // Starting at frame 3, seven steps pass the wrap from 4 to 0 twice.
    const int live_frames[] = {4, 0, 1, 2, 3, 4, 0};
    for (int step = 0; step < 7; ++step) {
        Mine_update();
        EXPECT_EQ(mines[0].frame, live_frames[step]) << "step " << step;
        EXPECT_EQ(mines[1].frame, 2) << "step " << step;
    }
    // Seven frames of -4 each, for the dead mine as for the live one.
    EXPECT_EQ(mines[0].x, 300 - 28);
    EXPECT_EQ(mines[1].x, 300 - 28);
}

TEST_F(MachinesTest, SubPodStopsSinkingAtTheBandButKeepsDrifting)
{
    BOB& p = sub_pods[0];
    p.state = 1;
    p.x = 100;
    p.y = 436;
    p.vx = 3;
    p.vy = 5;
    // Far from 0, where SubPodCourseDrawsInOrder has a new course drawn, so vx and vy hold for
    // both frames.
    p.timer_a = 100;
    Sub_pod_update();
    EXPECT_EQ(p.y, 441);
    Sub_pod_update();
    EXPECT_EQ(p.y, 441) << "no sinking below the band";
    EXPECT_EQ(p.x, 106);
}

TEST_F(MachinesTest, MiniSubsStartOnlyWhereTheRingIsFree)
{
    // Records 4, 5 and 6 are next in turn. Record 5 is busy, so only two subs start, yet the index
    // still moves on by three to 7.
    mini_sub_ring = 4;
    mini_subs[5].state = 1;
    mini_subs[5].x = 77;
    BOB* pod = &sub_pods[0];
    pod->state = 1;
    pod->x = 200;
    pod->y = 200;
    craft.state = 11;  // cloaked: the contact destroys the pod
    craft.x = 200;
    craft.y = 190;
    Player_collisions();
    EXPECT_EQ(pod->state, 0);
    EXPECT_EQ(mini_sub_ring, 7) << "the index advanced by three";
    EXPECT_EQ(mini_subs[4].state, 1);
    EXPECT_EQ(mini_subs[5].x, 77) << "a busy record is left alone";
    EXPECT_EQ(mini_subs[6].state, 1);
    EXPECT_EQ(score, 500);
    // The screen-clearing bomb releases none.
    sub_pods[1].state = 1;
    sub_pods[1].x = 300;
    sub_pods[1].y = 100;
    Smart_bomb_blast();
    EXPECT_EQ(mini_sub_ring, 7);
}

TEST_F(MachinesTest, MiniSubHomesWithAFasterVerticalTurn)
{
    BOB& m = mini_subs[0];
    m.state = 1;
    m.x = 300;
    m.y = 200;
    m.frame = 3;
    m.timer_b = 0;
    m.timer_a = 0;
    craft.x = 100;
    // The craft is also to the left, hence timer_a going from 0 to -1 below.
    craft.y = 180;  // level: craft y + 20 equals the sub's y after its move
    Mini_sub_update();
    EXPECT_EQ(m.timer_b, 0) << "level with the craft keeps its vertical speed";
    EXPECT_EQ(m.frame, 3) << "and does not animate";
    EXPECT_EQ(m.timer_a, -1);
    // Moving up while the craft is lower: the speed changes by two, from -5 to -3. From a
    // standstill it changes by one, as the animation test below shows.
    m.timer_b = -5;
    craft.y = 400;  // the craft is lower: turn down at two per frame
    Mini_sub_update();
    EXPECT_EQ(m.timer_b, -3);
    EXPECT_GE(m.frame, 8);
}

TEST_F(MachinesTest, DepthChargeKillsTheDiversItLandsOn)
{
    BOB& c = depth_charges[0];
    c.state = 1;
    c.x = 200;
    // One frame at speed 5 takes the charge to 472, level with divers standing from 440 to 480. It
    // spans x 200 to 253: the first diver reaches 201 and the second starts at 246, so both just
    // overlap, while the third at 400 is clear.
    c.y = 467;
    small_divers[0].state = 1, small_divers[0].x = 172, small_divers[0].y = 440;
    small_divers[1].state = 1, small_divers[1].x = 246, small_divers[1].y = 440;
    small_divers[2].state = 1, small_divers[2].x = 400, small_divers[2].y = 440;
    Depth_charge_update();
    EXPECT_EQ(c.state, 0);
    EXPECT_EQ(small_divers[0].state, 0);
    EXPECT_EQ(small_divers[1].state, 0);
    EXPECT_EQ(small_divers[2].state, 1);
    EXPECT_EQ(score, 0);
}

TEST_F(MachinesTest, DepthChargeOnAnEmptyFloorThrowsSevenVolleys)
{
    BOB& c = depth_charges[3];
    c.state = 1;
    c.x = 200;
    c.y = 467;
    // Same drop as in the test above, but SetUp left no diver alive.
    Depth_charge_update();
    int live_explosions = 0, live_bubbles = 0;
    for (const BOB& e : explosions) live_explosions += e.state != 0;
    for (const BOB& b : bubbles) live_bubbles += b.state != 0;
    EXPECT_EQ(live_explosions, 7);
    EXPECT_EQ(live_bubbles, 7);
    EXPECT_EQ(score, 0);
}

TEST_F(MachinesTest, SinkingChargeLeavesATrail)
{
    BOB& c = depth_charges[0];
    c.state = 1;
    c.x = 100;
    c.y = -300;
    Depth_charge_update();
    EXPECT_EQ(c.y, -295);
    EXPECT_EQ(bubbles[1].state, 1);
    // The new y of the charge plus its height of 29, less 16, which is -282.
    EXPECT_EQ(bubbles[1].y, -295 + 29 - 16);
}


TEST_F(MachinesTest, MiniSubAnimatesOnTheBandOfTheCraftsSide)
{
    // Forward cycles 0..7 (craft to the right) or 8..15 (to the left) while the
    // craft is lower; backward while it is higher; level leaves the frame.
    enum { LOWER = 100, LEVEL = 0, HIGHER = -100 };
    // A frame from the other side's band lands differently by direction: forward, 12 goes to 0 and
    // 3 to 9; backward, 12 goes to 6 and 3 to 15.
    struct Case { int craft_dy, craft_dx, frame, frame_after; } cases[] = {
        {LOWER, 300, 3, 4},   {LOWER, 300, 7, 0},    {LOWER, 300, 12, 0},
        {LOWER, -300, 3, 9},  {LOWER, -300, 15, 8},
        {HIGHER, 300, 12, 6}, {HIGHER, 300, 0, 7},   {HIGHER, 300, 5, 4},
        {HIGHER, -300, 8, 15}, {HIGHER, -300, 12, 11}, {HIGHER, -300, 3, 15},
        {LEVEL, 300, 5, 5},   {LEVEL, -300, 12, 12},
    };
    for (const Case& c : cases) {
        // Clears the speeds left by the previous case; the timer_b check needs a start from 0.
        SetUp();
        BOB& m = mini_subs[0];
        m.state = 1;
        m.x = 1000;  // too far to ping
        m.y = 200;
        m.frame = c.frame;
        craft.x = 1000 + c.craft_dx;
        // Cancels the 20 that the homing adds to the craft's y, so craft_dy is the exact height
        // difference.
        craft.y = 200 - 20 + c.craft_dy;
        Mini_sub_update();
        EXPECT_EQ(m.frame, c.frame_after) << c.craft_dy << " " << c.craft_dx << " from " << c.frame;
        EXPECT_EQ(m.timer_b, c.craft_dy > 0 ? 1 : c.craft_dy < 0 ? -1 : 0) << "builds up from still at one a frame";
    }
}

TEST_F(MachinesTest, SubPodCourseDrawsInOrder)
{
    BOB& p = sub_pods[0];
    p.state = 1;
    p.x = 300;
    p.y = 200;
    // At 0 the pod draws a new course in this update.
    p.timer_a = 0;
    Random_seed(55);
    Sub_pod_update();
    struct { uint32_t s; int Next() { s = s * 1103515245u + 12345u; return int((s >> 16) & 32767u); } } r{55};
    // The draws are taken in the order vx, vy, duration. Speeds are -6 to 5 and the duration 50 to
    // 549.
    const int vx = r.Next() % 12 - 6, vy = r.Next() % 12 - 6, t = r.Next() % 500 + 50;
    EXPECT_EQ(p.vx, vx);
    EXPECT_EQ(p.vy, vy);
    EXPECT_EQ(p.timer_a, t);
    // The new speed already applies in the frame that draws it.
    EXPECT_EQ(p.x, 300 + vx);
    EXPECT_EQ(p.y, 200 + vy);
    EXPECT_EQ(p.frame, 1);
    EXPECT_EQ(random_state, r.s);
}

}  // namespace
