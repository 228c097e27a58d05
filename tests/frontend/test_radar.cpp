/*
 * Checks how sea positions and record sizes become pixels on the radar, first through the mapping,
 * dot and box functions and then through a whole Radar_draw. Tests place records in the game's
 * shared pools, draw into a cleared back_surface and read palette indices back. The expected
 * numbers follow one scale: x / 24 + 305 and y / 10 + 8, in whole numbers. Radar_draw also places
 * the radar_blips of live small divers.
 */
#include <gtest/gtest.h>

#include "frame/frame_fixture.h"
#include "frontend/radar.h"

namespace {

class Radar : public ::testing::Test {
protected:
    void SetUp() override
    {
        Frame_fixture_setup();
        Surface_fill(back_surface, 0);
    }
    uint8_t At(int x, int y) const { return back_surface->pixels[y * back_surface->pitch + x]; }
    // Walks the surface as one run of 640 x 480 bytes, which relies on rows following each other
    // without padding.
    int Count(int colour) const
    {
        int n = 0;
        for (int i = 0; i < 640 * 480; ++i)
            n += back_surface->pixels[i] == colour;
        return n;
    }
};

TEST_F(Radar, MappingTruncatesTowardZero)
{
    // Division drops the fraction toward zero, so -23 and 23 both land on 305, and -2080 / 24
    // gives -86, hence 219. Rounding down would put -23 on 304.
    struct Case {
        int x, rx;
    } cases[] = {{0, 305}, {-24, 304}, {-23, 305}, {23, 305}, {24, 306}, {-2080, 219}, {2720, 418}};
    for (const Case& c : cases)
        EXPECT_EQ(Radar_x(c.x), c.rx) << c.x;
    EXPECT_EQ(Radar_y(480), 56);
    EXPECT_EQ(Radar_y(-9), 8);
    Radar_dot(-23, 0, 7);
    EXPECT_EQ(At(305, 8), 7);
}

TEST_F(Radar, MarksOnlyInsideTheSea)
{
    // Depth 480 is still in the sea and 481 is not; for dots, -1 is already above it.
    mines[0].state = 1;
    mines[0].width = 42;
    mines[0].height = 44;
    mines[0].x = 0;
    mines[0].y = 481;
    Radar_box(&mines[0], 35);
    Radar_dot(0, 481, 35);
    Radar_dot(0, -1, 35);
    EXPECT_EQ(Count(35), 0);
    mines[0].y = 480;
    Radar_box(&mines[0], 35);
    EXPECT_EQ(At(305, 56), 35);
}

TEST_F(Radar, BoxesAreAtMostThreeByThree)
{
    // Sizes scale like positions and are then capped at 3: 48 x 30 gives 2 x 3 = 6 pixels, 200 x
    // 200 gives 3 x 3 = 9. Below 24 wide or 10 high nothing is drawn. The record's state is 0, so
    // Radar_box itself does not look at it.
    struct Case {
        int w, h, pixels;
    } cases[] = {{20, 9, 0}, {48, 30, 6}, {200, 200, 9}, {24, 10, 1}};
    for (const Case& c : cases) {
        Surface_fill(back_surface, 0);
        BOB b{};
        b.width = c.w;
        b.height = c.h;
        Radar_box(&b, 50);
        EXPECT_EQ(Count(50), c.pixels) << c.w << "x" << c.h;
    }
}

TEST_F(Radar, DrawOrderAndWhatShows)
{
    // A whale under the craft: the craft's box covers it; a laser shot lies
    // over the craft; a depth charge above the surface does not show.
    whales[0] = BOB{};
    whales[0].state = 1;
    whales[0].width = 114;
    whales[0].height = 40;
    whales[0].x = 240;
    whales[0].y = 200;
    craft.x = 240;
    craft.y = 200;
    laser_shots[0].state = 1;
    laser_shots[0].x = 240;
    laser_shots[0].y = 200;
    depth_charges[0].state = 1;
    depth_charges[0].width = 53;
    depth_charges[0].height = 29;
    depth_charges[0].x = -500;
    // -5 / 10 truncates to 0, which would land on the radar's top row, so the test for being in
    // the sea has to use y before scaling.
    depth_charges[0].y = -5;
    // Puts the gate outside the sea so that it leaves no mark.
    gate.y = -1000;
    Radar_draw();
    EXPECT_EQ(At(315, 28), 32);   // the shot's dot
    EXPECT_EQ(At(316, 29), 105);  // the craft's box
    EXPECT_EQ(Count(23), 0);      // the whale's box lies wholly under the craft's
    EXPECT_EQ(Count(137), 0);
}

// One live record of every pool, each apart from the others: its colour,
// read back from the pixel at its place.
TEST_F(Radar, EveryPoolShowsInItsColour)
{
    // Entries other than the first are used in the pools, so a loop that stops early shows up.
    // Some pools share a colour, such as 169 and 32, and only the position tells them apart.
    struct { const char* name; BOB* record; int colour; } marks[] = {
        {"gate", &gate, 96},                  {"baby puffer", &baby_puffers[3], 169},
        {"diver", &divers[1], 62},            {"scuba diver", &scuba_divers[2], 132},
        {"small diver", &small_divers[4], 16}, {"mine", &mines[5], 35},
        {"jellyfish", &jellyfish[1], 73},     {"anglerfish", &anglerfish[2], 59},
        {"puffer", &puffers[1], 169},         {"squid", &squids[3], 50},
        {"sub pod", &sub_pods[1], 236},       {"mini sub", &mini_subs[6], 123},
        {"attack sub", &attack_subs[2], 162}, {"enemy bullet", &enemy_bullets[7], 178},
        {"depth charge", &depth_charges[1], 137}, {"whale", &whales[3], 23},
        {"walker", &walkers[2], 251},         {"craft", &craft, 105},
        {"laser shot", &laser_shots[5], 32},  {"bomb", &bombs[2], 32},
    };
    int x = -2000;
    for (const auto& m : marks) {
        m.record->state = 1;
        m.record->x = x;
        m.record->y = 200;
        m.record->width = 48;    // two radar pixels wide, three high
        m.record->height = 30;
        // 200 is about 8 radar pixels, more than the 3 a box can span, so no mark covers another.
        x += 200;
    }
    Radar_draw();
    for (const auto& m : marks)
        EXPECT_EQ(At(Radar_x(m.record->x), Radar_y(m.record->y)), m.colour) << m.name;
}

TEST_F(Radar, BlipsCentreOnLiveDiversOnly)
{
    small_divers[2].state = 1;
    small_divers[2].x = 480;
    small_divers[2].y = 440;
    small_divers[5].state = 0;
    small_divers[5].x = 480;
    radar_blips[5].x = -7;
    gate.y = -1000;
    Radar_draw();
    // The diver maps to (325, 52) and its blip lies 8 pixels left and above, at (317, 44). The
    // blip of the diver with state 0 keeps its old -7.
    EXPECT_EQ(radar_blips[2].x, 297 + 20);
    EXPECT_EQ(radar_blips[2].y, 44);
    EXPECT_EQ(radar_blips[5].x, -7);
}

}  // namespace
