/*
 * Exercises the enemy creatures by writing records straight into the global pools, running one
 * update function by hand and reading the same records back. The fixture rebuilds those pools, the
 * craft and the ring cursors, and tests that loop over seeds call its SetUp themselves to start
 * level on each pass. Random behaviour is either searched for over many seeds or predicted with a
 * replica of the generator. Records and craft have to be placed before the update runs, because a
 * single call can move a creature, change its state and draw random numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/craft.h"
#include "world/world_scroll.h"
#include "entities/creatures.h"
#include "entities/pools.h"
#include "shell/random.h"
#include "shell/sprites.h"
#include "platform/sound_test_support.h"

namespace {

struct CreaturesTest : ::testing::Test {
    void SetUp() override
    {
        scroll_dx = 0;
        // Assigning BOB{} wipes the size too, so width and height have to be written again after
        // the reset.
        for (BOB& b : whales) b = BOB{}, b.width = 114, b.height = 40;
        for (BOB& b : jellyfish) b = BOB{}, b.width = 52, b.height = 31;
        for (BOB& b : puffers) b = BOB{}, b.width = 76, b.height = 56;
        for (BOB& b : anglerfish) b = BOB{}, b.width = 70, b.height = 40;
        for (BOB& b : enemy_lasers) b = BOB{}, b.width = 48, b.height = 18;
        for (BOB& b : baby_puffers) b = BOB{};
        craft = BOB{};
        craft.width = 73;
        craft.height = 45;
        craft.state = 1;
        enemy_laser_ring = baby_puffer_ring = 0;
    }
};

TEST_F(CreaturesTest, WhaleStroke)
{
    BOB& w = whales[0];
    w.state = 1;
    w.x = 300;
    std::vector<int> frames, speeds, moves;
    for (int i = 0; i < 11; ++i) {
        int x = w.x;
        Whale_update();
        frames.push_back(w.frame);
        speeds.push_back(w.vx);
        moves.push_back(w.x - x);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 4, 3, 2, 1, 0, 0, 1}));
    EXPECT_EQ(speeds, (std::vector<int>{-1, -2, -3, -4, 0, 0, 0, 0, 0, 0, -1}));
    // The first update moves 5 pixels with vx at -1, so 4 of them do not come from vx. The fifth
    // leaves vx at 0 yet moves 9, so the speed is spent before it is cleared.
    EXPECT_EQ(moves[0], -5);
    EXPECT_EQ(moves[4], -9) << "it swims with the speed it had built up";
}

TEST_F(CreaturesTest, JellyfishGlideEndingLevelWithTheCraftGoesOn)
{
    BOB& j = jellyfish[0];
    j.state = JELLY_GLIDE_RIGHT;
    j.timer_b = 0;
    j.x = 200;
    craft.x = 200;  // the glide's last step is 0: it ends at the craft's x
    Jellyfish_update();
    EXPECT_EQ(j.state, JELLY_GLIDE_LEFT);
    EXPECT_EQ(j.timer_b, -5) << "the new glide runs its first step in the same frame";
    // The finished right glide adds nothing, then the left glide moves 6 and its counter goes from
    // -6 to -5.
    EXPECT_EQ(j.x, 200 - 6);
    j.state = JELLY_GLIDE_RIGHT;
    j.timer_b = 0;
    j.x = 200;
    // A single pixel to the right is enough to make the jellyfish pulse that way instead of
    // turning back.
    craft.x = 201;
    craft.y = j.y + 120;
    Jellyfish_update();
    EXPECT_EQ(j.state, JELLY_PULSE_RIGHT);
    EXPECT_EQ(j.timer_a, 10 - 1) << "aimed at the craft, then eased by one";
}

TEST_F(CreaturesTest, TeleportingCraftIsNotAimedAt)
{
    BOB& j = jellyfish[0];
    j.state = JELLY_GLIDE_RIGHT;
    j.timer_b = 0;
    j.timer_a = 1;
    craft.x = 500;
    // The craft sits well below, so an aimed pulse would show as a changed timer_a.
    craft.y = j.y + 300;
    craft.state = 30;
    Jellyfish_update();
    EXPECT_EQ(j.state, JELLY_PULSE_RIGHT) << "it still pulses";
    EXPECT_EQ(j.timer_a, 1) << "but keeps its old vertical speed";
}

TEST_F(CreaturesTest, PufferSwellsWithinReach)
{
    // The two distances straddle the reach of 150 pixels. Swelling also changes the record's
    // height from 56 to 76, so the puffer's extent grows with its state.
    struct Case { int distance, state, height; } cases[] = {
        {149, PUFFER_PUFFED, 76}, {151, PUFFER_ROAMING, 56},
    };
    for (const Case& c : cases) {
        BOB& p = puffers[0];
        p = BOB{};
        p.width = 76;
        p.height = 56;
        p.state = PUFFER_ROAMING;
        p.x = 1000;  // off screen: no baby puffer draw
        p.y = 200;
        craft.x = 1000 + c.distance;
        Puffer_update();
        EXPECT_EQ(p.state, c.state) << c.distance;
        EXPECT_EQ(p.height, c.height) << c.distance;
    }
}

TEST_F(CreaturesTest, OffScreenAnglerfishDriftsButNeverTurnsOrFires)
{
    BOB& a = anglerfish[0];
    a.state = 1;
    a.x = 700;
    a.y = 440;
    a.vx = 2;
    // At 7 pixels a step the fish would pass 460 on the third update (440 + 21 = 461), so the
    // vertical limits are really put to work while it is off screen.
    a.vy = 7;
    a.frame = 0;
    craft.x = 100;
    craft.y = a.y;
    for (int i = 0; i < 200; ++i) {
        Anglerfish_update();
        ASSERT_GE(a.y, 30);
        ASSERT_LE(a.y, 460);
        if (a.x <= 0 || a.x >= 640) {
            EXPECT_EQ(a.frame, 0);
            // The craft is to the left, so a fish that reacted to it would turn; vx staying at 2
            // or more shows that it keeps drifting right.
            EXPECT_GE(a.vx, 2);
        }
    }
    for (const BOB& l : enemy_lasers)
        EXPECT_EQ(l.state, 0);
}

TEST_F(CreaturesTest, NoLaserWhileTheCraftTeleports)
{
    ASSERT_TRUE(Give_voices({&sound_fishlas2}));
    craft.state = 31;
    Enemy_laser_fire(100, 100, 1, 0);
    EXPECT_EQ(enemy_lasers[0].state, 0);
    // A refused shot must not use up a ring slot either.
    EXPECT_EQ(enemy_laser_ring, 0);
    EXPECT_FALSE(Sound_playing(sound_fishlas2)) << "no shot, no sound";
    craft.state = 1;
    Enemy_laser_fire(100, 100, -1, 3);
    EXPECT_TRUE(Sound_playing(sound_fishlas2)) << "the laser's sound";
    // The sound has to be queried before this shutdown, while the voices still exist; the laser
    // record does not depend on them.
    Sound_shutdown();
    EXPECT_EQ(enemy_lasers[0].state, 1);
    EXPECT_EQ(enemy_lasers[0].vx, -16);
    EXPECT_EQ(enemy_lasers[0].frame, 2);
    EXPECT_EQ(enemy_laser_ring, 1);
}

TEST_F(CreaturesTest, LaserDiesFarFromItsAnglerfish)
{
    anglerfish[2].x = 0;
    Enemy_laser_fire(600, 100, 1, 2);
    int updates = 0;
    // After five updates the laser is at 600 + 80 = 680 and still lives, so the limit itself is
    // allowed. The distance is taken from anglerfish 2 although that record's state is 0.
    while (enemy_lasers[0].state && updates < 100) {
        Enemy_laser_update();
        ++updates;
    }
    EXPECT_EQ(updates, 6) << "600 + 6 x 16 passes 680";
}

TEST_F(CreaturesTest, BabyPufferRingOverwrites)
{
    // The cursor stands on the last slot, which is in use. The start writes there first and then
    // wraps the cursor to 0, so the old baby is lost.
    baby_puffer_ring = 29;
    baby_puffers[29].state = 1;
    Baby_puffer_start(5, 6, 1, -1);
    EXPECT_EQ(baby_puffers[29].x, 5);
    EXPECT_EQ(baby_puffer_ring, 0);
    Baby_puffer_update();
    EXPECT_EQ(baby_puffers[29].frame, 1);
    EXPECT_EQ(baby_puffers[29].x, 6);
}


struct Draws {
    uint32_t s;
    int Next()
    {
        // Unsigned arithmetic wraps at 32 bits, which the sequence relies on. Seed 1 gives s =
        // 1103527590, and its upper half, 16838, is the first number returned.
        s = s * 1103515245u + 12345u;
        return int((s >> 16) & 32767u);
    }
};

TEST_F(CreaturesTest, PufferShedsWithItsDrawsInOrder)
{
    // A puffer on screen and just swelling: one draw decides, then r1 gives
    // the baby's vertical drift and r2 its horizontal drift.
    int shed = 0;
    for (uint32_t seed = 1; seed < 400; ++seed) {
        SetUp();
        BOB& p = puffers[0];
        p.state = PUFFER_ROAMING;
        p.x = 300;
        p.y = 200;
        p.vx = 2;
        p.vy = 1;
        craft.x = 400;  // within reach: it puffs up in this frame too
        Random_seed(seed);
        Puffer_update();
        Draws r{seed};
        EXPECT_EQ(p.state, PUFFER_PUFFED);
        EXPECT_EQ(p.x, 304) << "moved once roaming and once puffed up";
        EXPECT_EQ(p.y, 202);
        if (r.Next() % 40 == 4) {
            // Declarators in one declaration are evaluated from left to right, so r1 is surely
            // drawn before r2. Swapping them would exchange the two drifts.
            const int r1 = r.Next(), r2 = r.Next();
            ++shed;
            const BOB& b = baby_puffers[0];
            EXPECT_EQ(b.state, 1) << seed;
            // The baby appears at 302, the puffer's x after its roaming step but before its puffed
            // step to 304.
            EXPECT_EQ(b.x, 302) << seed;
            EXPECT_EQ(b.vx, r2 % 4 - 2) << seed;
            EXPECT_EQ(b.vy, r1 % 4 - 2) << seed;
        } else {
            EXPECT_EQ(baby_puffers[0].state, 0) << seed;
        }
        // Equal generator states prove that the update made exactly the predicted number of draws,
        // one without a baby and three with one.
        EXPECT_EQ(random_state, r.s) << seed;
    }
    EXPECT_GT(shed, 0);
}

TEST_F(CreaturesTest, JellyfishPulseAndGlideInOneMovement)
{
    // From a fresh pulse to the right the jellyfish covers 32 + 31 + ... + 4
    // and then glides 6, 5, ..., 0 without a pause, then decides again.
    BOB& j = jellyfish[0];
    j.state = JELLY_PULSE_RIGHT;
    j.timer_b = 32;
    j.x = 0;
    craft.x = -500;  // behind it: after the glide it turns to glide left
    int frames = 0;
    while (j.state != JELLY_GLIDE_LEFT && frames < 100) {
        Jellyfish_update();
        ++frames;
    }
    int pulse = 0, glide = 0;
    for (int v = 4; v <= 32; ++v) pulse += v;
    for (int v = 0; v <= 6; ++v) glide += v;
    EXPECT_EQ(j.x, pulse + glide - 6) << "the left glide takes its first step in the deciding frame";
    // The pulse takes 29 frames for the steps 32 down to 4. The first of the seven glide steps
    // shares the last pulse frame, which leaves six more frames, 35 in all.
    EXPECT_EQ(frames, 29 + 6);
    EXPECT_EQ(j.frame, 2);
}

TEST_F(CreaturesTest, AnglerfishFiresFromItsMouth)
{
    struct Case { int craft_x, muzzle, vx, frame; } cases[] = {
        {100, -34, -16, 2},
        {500, 60, 16, 0},
    };
    for (const Case& c : cases) {
        bool fired = false;
        // Firing depends on a draw, so seeds are tried until one yields a shot. SetUp empties the
        // lasers each time, which keeps slot 0 the one to inspect.
        for (uint32_t seed = 1; seed < 200 && !fired; ++seed) {
            SetUp();
            BOB& a = anglerfish[5];
            a.state = 1;
            a.x = 300;
            a.y = 200;
            a.vx = c.vx > 0 ? 1 : -1;  // already heading for the craft: no turning draws
            craft.x = c.craft_x;
            craft.y = 190;  // craft y + 20 lies inside the fish's height
            Random_seed(seed);
            Anglerfish_update();
            const BOB& l = enemy_lasers[0];
            if (!l.state)
                continue;
            fired = true;
            // The muzzle offset is measured from the fish's x after the update, because the fish
            // may have moved before it fired.
            EXPECT_EQ(l.x, a.x + c.muzzle);
            EXPECT_EQ(l.y, 200 - 3);
            EXPECT_EQ(l.vx, c.vx);
            EXPECT_EQ(l.frame, c.frame);
            EXPECT_EQ(l.timer_a, 5) << "tied to the fish that fired it";
        }
        EXPECT_TRUE(fired) << c.craft_x;
    }
}

}  // namespace
