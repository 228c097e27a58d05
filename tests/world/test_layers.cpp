// The background layers: start places, the parallax fractions of a frame and
// of the world's jumps, the clamp, the reef pairs and the drawing order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/bitmap.h"
#include "platform/display.h"
#include "world/layers.h"
#include "world/levels.h"
#include "world/scenery_draw.h"

namespace {

struct LAYER_CASE {
    const char* name;
    BOB* layer;
    int x, y, width, height;
    int frame_depth;  // a frame moves it by scroll_dx / frame_depth
    int jump_depth;   // a world shift or warp by dx / jump_depth
};

const LAYER_CASE layers[] = {
    {"refly3a", &layer_refly3a, -160, 224, 960, 160, 5, 5},
    {"refly1a", &layer_refly1a, -480, 294, 800, 186, 3, 3},
    {"refly1b", &layer_refly1b, 320, 294, 800, 186, 3, 3},
    {"refly2a", &layer_refly2a, -2078, 450, 2400, 32, 1, 1},
    {"refly2b", &layer_refly2b, 320, 450, 2400, 32, 1, 1},
    {"cityly4", &layer_cityly4, -80, 143, 950, 190, 6, 6},
    {"cityly3b", &layer_cityly3b, -280, 126, 1254, 216, 4, 4},
    {"cityly2", &layer_cityly2, -280, 274, 1766, 97, 2, 2},
    {"cityly1", &layer_cityly1, -280, 310, 3166, 194, 1, 1},
    {"crysly3", &layer_crysly3, -180, 50, 798, 243, 6, 6},
    {"crysly2", &layer_crysly2, -580, 132, 1210, 246, 3, 4},
    {"crysly1", &layer_crysly1, -879, 334, 1498, 196, 1, 1},
    {"underly5", &layer_underly5, -280, 140, 1200, 254, 6, 6},
    {"underly4", &layer_underly4, -430, 100, 1498, 115, 4, 4},
    {"underly3", &layer_underly3, -680, 39, 1998, 410, 3, 3},
    {"underly1", &layer_underly1, -480, 30, 1598, 478, 1, 1},
    {"underly0", &layer_underly0, -480, 25, 1598, 478, 1, 1},
    {"cave3t", &layer_cave3t, -80, 59, 800, 53, 6, 6},
    {"cave3b", &layer_cave3b, -80, 331, 800, 53, 6, 6},
    {"cave2t", &layer_cave2t, -280, 26, 1200, 97, 3, 4},
    {"cave2b", &layer_cave2b, -280, 317, 1200, 108, 3, 4},
    {"cave1t", &layer_cave1t, -280, 0, 1200, 154, 2, 2},
    {"cave1b", &layer_cave1b, -280, 300, 1200, 164, 2, 2},
    {"cave0b", &layer_cave0b, -280, 463, 1200, 20, 1, 1},
};

void Load_all_layers()
{
    Data_dir_set("/nonexistent-brinefall-data");
    Reef_layers_load();
    Caverns_layers_load();
    Under_layers_load();
    City_layers_load();
    Crystal_layers_load();
}

// Far enough from the clamps, the reef joins and the ridge's wrap that only
// the move itself shows.
void Park_all(int x, int y)
{
    for (const LAYER_CASE& c : layers) {
        c.layer->x = x;
        c.layer->y = y;
        c.layer->width = 2000;
    }
}

}  // namespace

TEST(Layers, LoadedAtTheirStartPlacesWithOneEmptyFrame)
{
    Load_all_layers();
    for (const LAYER_CASE& c : layers) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.layer->x, c.x);
        EXPECT_EQ(c.layer->y, c.y);
        EXPECT_EQ(c.layer->width, c.width);
        EXPECT_EQ(c.layer->height, c.height);
        EXPECT_EQ(c.layer->frame_count, 1);
        EXPECT_EQ(c.layer->attributes & ~BOB_LOADED, BOB_ATTR_SINGLE);
        EXPECT_EQ(BOB_frame_has_pixels(c.layer, 0), 0);
    }
}

TEST(Layers, EachFrameMovesEveryLayerByItsFraction)
{
    // Truncation toward zero: a step of 5 leaves a sixth at 0 and moves a
    // quarter 1; a step of -20 moves a third -6 and a sixth -3.
    for (int s : {5, -20, 32, -7, -32, 1}) {
        Park_all(-100, 200);
        scroll_dx = s;
        Layers_scroll();
        for (const LAYER_CASE& c : layers)
            EXPECT_EQ(c.layer->x, -100 + s / c.frame_depth) << c.name << " step " << s;
    }
}

TEST(Layers, WorldJumpsMoveLayersByTheirDepth)
{
    Park_all(-100, 200);
    Layers_shift(-20, 9);
    for (const LAYER_CASE& c : layers) {
        EXPECT_EQ(c.layer->x, -100 + -20 / c.jump_depth) << c.name;
        EXPECT_EQ(c.layer->y, 200 + 9 / c.jump_depth) << c.name;
    }
    Park_all(-100, 200);
    Layers_warp(100);  // short of every clamp and join
    for (const LAYER_CASE& c : layers) {
        EXPECT_EQ(c.layer->x, -100 + 100 / c.jump_depth) << c.name;
        EXPECT_EQ(c.layer->y, 200) << c.name;
    }
}

// A teleport warps the world after the frame's scroll, so the warp itself
// leaves every layer covering the screen in its drawing: the clamped ones
// with their three copies, the reef halves joined, the ridge within its wrap.
TEST(Layers, WarpLeavesEveryLayerCoveringTheScreen)
{
    const auto covers = [](const BOB* l, int column, bool three_copies) {
        const int32_t copies[3] = {l->x, l->x + l->width + 1, l->x - l->width + 2};
        for (int i = 0; i < (three_copies ? 3 : 1); ++i)
            if (column >= copies[i] && column < copies[i] + l->width)
                return true;
        return false;
    };
    for (int drift : {-32, 32}) {
        for (int32_t warp : {1, 300, 639, 640, 1199, 2000, 2399}) {
            Load_all_layers();
            scroll_dx = drift;
            for (int frame = 0; frame < 40; ++frame)
                Layers_scroll();
            Layers_warp(warp);
            for (const LAYER_CASE& c : layers) {
                const bool reef = c.layer == &layer_refly1a || c.layer == &layer_refly1b ||
                                  c.layer == &layer_refly2a || c.layer == &layer_refly2b;
                if (c.layer == &layer_refly3a) {
                    EXPECT_LE(std::abs(c.layer->x), c.layer->width) << "drift " << drift << " warp " << warp;
                    continue;
                }
                if (reef)
                    continue;
                int uncovered = 0;
                for (int column = 0; column < 640; ++column)
                    uncovered += !covers(c.layer, column, true);
                EXPECT_EQ(uncovered, 0) << c.name << " drift " << drift << " warp " << warp;
            }
            for (auto [a, b] : {std::pair{&layer_refly1a, &layer_refly1b}, std::pair{&layer_refly2a, &layer_refly2b}}) {
                int uncovered = 0;
                for (int column = 0; column < 640; ++column)
                    uncovered += !covers(a, column, false) && !covers(b, column, false);
                EXPECT_EQ(uncovered, 0) << "reef pair drift " << drift << " warp " << warp;
                EXPECT_TRUE(b->x == a->x + a->width - 1 || a->x == b->x + b->width - 1)
                    << "reef pair joined, drift " << drift << " warp " << warp;
            }
        }
    }
}

TEST(Layers, ClampKeepsAWideLayerOnTheScreen)
{
    const struct {
        int x, width, want;
    } cases[] = {
        {641, 950, -310},    // past the right edge: its right edge goes to 640
        {640, 950, 640},     // at 640 it stays, its left copy covers the screen
        {-310, 950, -310},   // right edge exactly at 640
        {-311, 950, 640},    // right edge left of 640: moved to 640 at once
        {700, 100, 540},     // a narrow layer re-placed once only
        {5000, 3166, -2526},
    };
    for (auto c : cases) {
        BOB layer{};
        layer.x = c.x;
        layer.width = c.width;
        Layer_clamp(&layer);
        EXPECT_EQ(layer.x, c.want) << c.x << " width " << c.width;
    }
    // Through the frame's scroll: cityly4 (950 wide, a sixth of the step).
    Load_all_layers();
    layer_cityly4.x = -309;
    scroll_dx = -12;
    Layers_scroll();
    EXPECT_EQ(layer_cityly4.x, 640);
}

TEST(Layers, RidgeWrapsAtItsWidth)
{
    const struct {
        int x, step, want;
    } cases[] = {{958, 15, -960}, {955, 25, 960}, {-958, -15, 960}, {-955, -25, -960}};
    Load_all_layers();
    for (auto c : cases) {
        layer_refly3a.x = c.x;
        scroll_dx = c.step;
        Layers_scroll();
        EXPECT_EQ(layer_refly3a.x, c.want) << c.x << " step " << c.step;
    }
}

TEST(Layers, ReefHalvesStayJoinedAndCoverTheScreen)
{
    Load_all_layers();
    // Full speed both ways, slow drifts and sudden reversals.
    std::vector<int> steps;
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 300; ++i)
            steps.push_back(-32);
        for (int s = -32; s <= 32; ++s)
            steps.push_back(s);
        for (int i = 0; i < 300; ++i)
            steps.push_back(32 - round);
        for (int i = 0; i < 40; ++i)
            steps.push_back(i % 2 ? 31 : -29);
        for (int i = 0; i < 200; ++i)
            steps.push_back(-1 - round);
    }
    int frame = 0;
    for (int s : steps) {
        scroll_dx = s;
        Layers_scroll();
        ++frame;
        for (auto [a, b] : {std::pair{&layer_refly1a, &layer_refly1b}, std::pair{&layer_refly2a, &layer_refly2b}}) {
            const bool joined = b->x == a->x + a->width - 1 || a->x == b->x + b->width - 1;
            ASSERT_TRUE(joined) << "frame " << frame << ": " << a->x << " and " << b->x;
            ASSERT_LE(std::min(a->x, b->x), 0) << "frame " << frame;
            ASSERT_GE(std::max(a->x + a->width, b->x + b->width), 640) << "frame " << frame;
        }
    }
}

// Each scenery's layers are drawn back to front and no other: with the first
// k layers of its order on the screen (and every layer of the other sceneries
// too), the pixel they all cover shows the k-th.
TEST(Layers, BackgroundDrawsItsSceneryBackToFront)
{
    back_surface = Surface_create(640, 480);
    ASSERT_NE(back_surface, nullptr);
    uint8_t colour = 1;
    for (const LAYER_CASE& c : layers) {
        BOB_create(c.layer, 0, 0, c.width, c.height, 1, BOB_ATTR_SINGLE, BOB_MEMORY_SYSTEM);
        SURFACE* img = c.layer->frames[0];
        std::memset(img->pixels, colour++, static_cast<size_t>(img->pitch) * img->height);
    }
    auto colour_of = [](const BOB* layer) {
        return layer->frames[0]->pixels[0];
    };
    const struct {
        int32_t scenery;
        std::vector<BOB*> order;
    } sceneries[] = {
        {SCENERY_CITY, {&layer_cityly4, &layer_cityly3b, &layer_cityly2, &layer_cityly1}},
        {SCENERY_REEF, {&layer_refly3a, &layer_refly1a, &layer_refly1b, &layer_refly2a, &layer_refly2b}},
        {SCENERY_CAVERNS,
         {&layer_cave3b, &layer_cave3t, &layer_cave2b, &layer_cave2t, &layer_cave1b, &layer_cave1t, &layer_cave0b}},
        {SCENERY_UNDER, {&layer_underly5, &layer_underly4, &layer_underly3, &layer_underly1}},
        {SCENERY_CRYSTAL, {&layer_crysly3, &layer_crysly2, &layer_crysly1}},
        {0, {}},
        {2, {}},
        {7, {}},
    };
    for (const auto& s : sceneries) {
        current_scenery = s.scenery;
        for (size_t k = 0; k <= s.order.size(); ++k) {
            for (const LAYER_CASE& c : layers)
                c.layer->x = 0, c.layer->y = 0;
            for (size_t j = k; j < s.order.size(); ++j)
                s.order[j]->x = 5000;
            Surface_fill(back_surface, 0);
            Background_draw();
            const uint8_t want = k == 0 ? 0 : colour_of(s.order[k - 1]);
            EXPECT_EQ(back_surface->pixels[back_surface->pitch + 1], want)
                << "scenery " << s.scenery << " with " << k << " layers";
        }
    }
    for (const LAYER_CASE& c : layers)
        BOB_destroy(c.layer);
    Surface_release(back_surface);
    back_surface = nullptr;
}
