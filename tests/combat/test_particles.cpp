/*
 * Tests burst particles and background specks: how they start, move, leave and are drawn. Random
 * starts are checked by seeding again and repeating the draws, and drawing by counting lit pixels
 * in the back surface. The drawing tests open a display and close it again, and the colour test
 * starts a scripted host for each key. The angle tables are filled by Angles before any burst,
 * since Particles_start reads them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/particles.h"
#include "frame/craft.h"
#include "world/world_scroll.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/host/host.h"
#include "platform/headless_test_support.h"
#include "shell/globals.h"
#include "shell/random.h"

namespace {

void Angles()
{
    for (int d = 0; d <= 360; ++d) {
        cos_table[d] = std::cos(d * 0.01745);
        sin_table[d] = std::sin(d * 0.01745);
    }
}

TEST(Particles, BurstDrawsInOrderFromTheTables)
{
    Angles();
    particle_ring = 0;
    Random_seed(7);
    Particles_start(60, 10, 3, -1, 100, 200);
    // The same draws worked out by hand: vx jitter, then vy jitter, per particle.
    Random_seed(7);
    for (int k = 1; k <= 60; ++k) {
        const PARTICLE& p = particles[k - 1];
        // Separate statements keep the vx draw ahead of the vy draw, the order in which the burst
        // takes them.
        int jx = Random_next() % 4 - 2;
        int jy = Random_next() % 4 - 2;
        EXPECT_EQ(p.vx, int(3 + jx + 10 * std::cos(k * 6 * 0.01745))) << k;
        EXPECT_EQ(p.vy, int(-1 + jy + 10 * std::sin(k * 6 * 0.01745))) << k;
        EXPECT_EQ(p.x, 100);
        EXPECT_EQ(p.y, 200);
        EXPECT_EQ(p.alive, 1);
    }
    EXPECT_EQ(particle_ring, 60);
}

TEST(Particles, RingRestartsBeforeTheLastRecords)
{
    Angles();
    // A burst of 60 from 937 fills records 937 to 996 and stops there. The next one restarts at 0
    // and leaves the ring at 60.
    particle_ring = 937;
    Particles_start(60, 10, 0, 0, 1, 1);
    EXPECT_EQ(particle_ring, 997);
    EXPECT_EQ(particles[996].alive, 1);
    EXPECT_EQ(particles[997].alive, 0);
    Particles_start(60, 10, 0, 0, 1, 1);
    EXPECT_EQ(particle_ring, 60) << "the next burst starts at record 0";
    // A burst larger than the ring is cut, never written past the pool.
    Particles_start(5000, 1, 0, 0, 1, 1);
    EXPECT_LE(particle_ring, PARTICLE_RING_LIMIT);
}

TEST(Particles, LifeIsTheLargerSpeed)
{
    scroll_dx = 2;
    PARTICLE& p = particles[0];
    // The fields are colour, x, y, vx, vy, alive. Each update moves by the speed plus scroll_dx
    // and then brings both speeds one nearer zero, so x gains 12 + 2, then 11 + 2, then 10 + 2.
    // The particle lasts 12 updates, the larger speed, while y stops after 3 + 2 + 1.
    p = PARTICLE{100, 10, 50, 12, -3, 1};
    int frames = 0, xs[3];
    while (p.alive) {
        int before = p.x;
        Particles_update();
        if (frames < 3)
            xs[frames] = p.x - before;
        ++frames;
    }
    EXPECT_EQ(frames, 12);
    EXPECT_EQ(xs[0], 14);
    EXPECT_EQ(xs[1], 13);
    EXPECT_EQ(xs[2], 12);
    EXPECT_EQ(p.vy, 0);
    EXPECT_EQ(p.y, 50 - 3 - 2 - 1);
    // scroll_dx is shared with the other tests, so it goes back to rest.
    scroll_dx = 0;
}

TEST(Particles, DrawnOnlyStrictlyInsideTheScreen)
{
    ASSERT_EQ(Display_init(640, 480, 8), 1);
    for (PARTICLE& p : particles)
        p.alive = 0;
    struct Case { int x, y; bool drawn; } cases[] = {
        {0, 10, false}, {10, 0, false}, {640, 10, false}, {10, 480, false}, {1, 1, true}, {639, 479, true},
    };
    for (const Case& c : cases) {
        // Clearing first keeps a pixel from the previous row out of the count.
        Surface_fill(back_surface, 0);
        particles[0] = PARTICLE{100, c.x, c.y, 0, 0, 1};
        Particles_draw();
        int n = 0;
        for (int i = 0; i < 640 * 480; ++i)
            n += back_surface->pixels[i] == 100;
        EXPECT_EQ(n > 0, c.drawn) << c.x << "," << c.y;
    }
    Display_shutdown();
}

// Particles_init reads the keyboard itself: R is held through the host.
TEST(Particles, InitColourFollowsTheRKey)
{
    struct { const char* script; int colour; } cases[] = {
        {"", PARTICLE_COLOUR},
        {"0 key R down\n", PARTICLE_COLOUR_R_HELD},
        {"0 key E down\n", PARTICLE_COLOUR},
    };
    for (const auto& c : cases) {
        Start_headless(c.script);
        ASSERT_EQ(Input_init(), 1);
        ASSERT_EQ(Keyboard_init(), 1);
        // Starts as the opposite of what the script holds, so the expected colour can come only
        // from a fresh read.
        key_state[DIK_R] = c.colour == PARTICLE_COLOUR ? 0x80 : 0;  // what the read must overwrite
        particles[0].alive = 1;
        Particles_init();
        EXPECT_EQ(particles[0].colour, c.colour) << c.script;
        EXPECT_EQ(particles[999].colour, c.colour) << c.script;
        EXPECT_EQ(particles[0].alive, 0);
        Keyboard_release();
        Host_shutdown();
    }
}

TEST(Specks, BandsDriftByTheirColour)
{
    Random_seed(3);
    Specks_init();
    // The rows show a speck's share of the step growing with its index: 12 / 6 = 2, 12 / 3 = 4, 12
    // / 2 = 6 and 12 * 2 = 24. Division truncates toward zero, so -5 / 6 leaves speck 5 where it
    // is.
    struct Case { int step, index, moved; } cases[] = {
        {12, 0, 2}, {12, 349, 24}, {-5, 5, 0}, {-5, 300, -10}, {12, 100, 4}, {12, 200, 6},
    };
    for (const Case& c : cases) {
        specks[c.index].x = 320;
        Specks_shift(c.step);
        EXPECT_EQ(specks[c.index].x, 320 + c.moved) << "step " << c.step << " speck " << c.index;
    }
}

TEST(Specks, LeavingTheScreenReappearsAtTheOtherEdge)
{
    Random_seed(11);
    Specks_init();
    for (int trial = 0; trial < 50; ++trial) {
        // Speck 349 moves twice the step: 4 - 10 is off the left and 630 + 14 is off the right. It
        // comes back within one plain step of the opposite edge, 635 to 639 or 1 to 7. The place
        // is random, hence the 50 trials.
        specks[349].x = 4;
        Specks_shift(-5);  // moves -10: off the left edge
        EXPECT_GE(specks[349].x, 640 - 5);
        EXPECT_LE(specks[349].x, 639);
        EXPECT_GE(specks[349].y, 20);
        EXPECT_LE(specks[349].y, 469);
        specks[349].x = 630;
        Specks_shift(7);
        EXPECT_GE(specks[349].x, 1);
        EXPECT_LE(specks[349].x, 7);
    }
}

TEST(Specks, DrawOneBandOrAll)
{
    ASSERT_EQ(Display_init(640, 480, 8), 1);
    Specks_init();
    for (int i = 0; i < SPECKS; ++i) {
        // Distinct x values, 1 to 350, keep specks from sharing a pixel, so the lit pixels equal
        // the specks drawn.
        specks[i].x = 1 + i;
        specks[i].y = 100;
    }
    auto count = [] {
        int n = 0;
        for (int i = 0; i < 640 * 480; ++i)
            n += back_surface->pixels[i] != 0;
        return n;
    };
    Specks_draw(0);
    EXPECT_EQ(count(), 10);
    Surface_fill(back_surface, 0);
    // Both 6 and -1 draw the full set, where 0 draws a band of 10.
    Specks_draw(6);
    EXPECT_EQ(count(), 350);
    Surface_fill(back_surface, 0);
    Specks_draw(-1);
    EXPECT_EQ(count(), 350);
    EXPECT_EQ(back_pixels, nullptr) << "the back buffer is unlocked again";
    Display_shutdown();
}

}  // namespace
