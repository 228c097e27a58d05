/*
 * Checks how BOB records are created, drawn, loaded, copied and collided, mostly against an open
 * 640 x 480, 8-bit display. The fixture opens that display before each of its tests and shuts it
 * down afterwards, so back_surface is there to draw on, and the tests read its pixels directly at
 * y * 640 + x. Records made with BOB_create go back through BOB_destroy. The collision cases need
 * no display, as they only set positions and sizes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/bob.h"
#include "platform/display.h"

namespace {

struct BobTest : ::testing::Test {
    void SetUp() override { ASSERT_EQ(Display_init(640, 480, 8), 1); }
    void TearDown() override { Display_shutdown(); }
};

TEST_F(BobTest, CreateSetsPaddingAndKeepsGeneralSlots)
{
    BOB b{};
    // BOB_create has to keep what the caller already put in ivars and fvars, yet reset vx from 9
    // to 0.
    b.ivars[3] = 42;
    b.fvars[2] = 1.5f;
    b.vx = 9;
    ASSERT_EQ(BOB_create(&b, 1, 2, 13, 5, 3, BOB_ATTR_MULTI, BOB_MEMORY_SYSTEM), 1);
    // A frame 13 wide is stored 16 wide, so the pad is 16 - 13 = 3; a width of 16 needs none.
    EXPECT_EQ(b.pitch_pad, 3);
    EXPECT_EQ(b.frames[0]->width, 16);
    EXPECT_EQ(b.frames[3], nullptr);
    EXPECT_EQ(b.ivars[3], 42);
    EXPECT_EQ(b.fvars[2], 1.5f);
    EXPECT_EQ(b.vx, 0);
    EXPECT_EQ(b.state, 1);
    BOB c{};
    BOB_create(&c, 0, 0, 16, 4, 1, BOB_ATTR_SINGLE, BOB_MEMORY_SYSTEM);
    EXPECT_EQ(c.pitch_pad, 0);
    BOB_destroy(&b);
    BOB_destroy(&c);
    EXPECT_EQ(Surface_live_count(), 0);
}

TEST_F(BobTest, DrawnAreaIsOneLessEachWay)
{
    BOB b{};
    BOB_create(&b, 100, 50, 32, 32, 1, BOB_ATTR_SINGLE, BOB_MEMORY_SYSTEM);
    memset(b.frames[0]->pixels, 255, size_t(b.frames[0]->pitch) * 32);
    Surface_fill(back_surface, 0);
    ASSERT_EQ(BOB_draw(&b, back_surface), 1);
    int n = 0, minx = 999, maxx = -1, miny = 999, maxy = -1;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (back_surface->pixels[y * 640 + x] == 255) {
                ++n;
                minx = std::min(minx, x), maxx = std::max(maxx, x);
                miny = std::min(miny, y), maxy = std::max(maxy, y);
            }
    // A 32 x 32 record covers 31 x 31 pixels: x runs from 100 to 100 + 31 - 1 = 130.
    EXPECT_EQ(n, 31 * 31);
    EXPECT_EQ(minx, 100);
    EXPECT_EQ(maxx, 130);
    EXPECT_EQ(miny, 50);
    EXPECT_EQ(maxy, 80);

    Surface_fill(back_surface, 0);
    b.attributes &= ~BOB_VISIBLE;
    EXPECT_EQ(BOB_draw(&b, back_surface), 1);
    EXPECT_EQ(back_surface->pixels[60 * 640 + 110], 0) << "an invisible record draws nothing";
    EXPECT_EQ(BOB_draw(nullptr, back_surface), 0);
    BOB_destroy(&b);
}

TEST_F(BobTest, ScaledDrawStretches)
{
    BOB b{};
    BOB_create(&b, 0, 0, 9, 9, 1, BOB_ATTR_SINGLE, BOB_MEMORY_SYSTEM);
    memset(b.frames[0]->pixels, 33, size_t(b.frames[0]->pitch) * 9);
    Surface_fill(back_surface, 0);
    BOB_draw_scaled(&b, 17, 5, back_surface);
    // Scaling to 17 x 5 drops the last column and row too, so the drawn part ends at x = 15, y =
    // 3.
    EXPECT_EQ(back_surface->pixels[3 * 640 + 15], 33);
    EXPECT_EQ(back_surface->pixels[3 * 640 + 16], 0);
    EXPECT_EQ(back_surface->pixels[4 * 640 + 0], 0);
    BOB_destroy(&b);
}

TEST_F(BobTest, LoadFrameFromCellsAndEmptySheet)
{
    BMP_SHEET sheet{};
    sheet.info_header.width = 40;
    sheet.info_header.height = 20;
    sheet.info_header.bit_count = 8;
    sheet.pixels = static_cast<uint8_t*>(malloc(40 * 20));
    // Each pixel holds its own column, so a loaded pixel tells where on the sheet it came from.
    for (int i = 0; i < 40 * 20; ++i)
        sheet.pixels[i] = uint8_t(i % 40);
    BOB b{};
    BOB_create(&b, 0, 0, 8, 8, 2, BOB_ATTR_MULTI, BOB_MEMORY_SYSTEM);
    EXPECT_EQ(BOB_load_frame(&b, &sheet, 1, 2, 1, 0), 1);
    // Cells 8 wide have a one-pixel border, so cell column 2 begins at 2 * (8 + 1) + 1 = 19.
    EXPECT_EQ(b.frames[1]->pixels[0], 2 * 9 + 1);
    EXPECT_TRUE(b.attributes & BOB_LOADED);
    // A cell off the sheet's right edge copies only the part that exists.
    EXPECT_EQ(BOB_load_frame(&b, &sheet, 0, 36, 0, 1), 1);
    EXPECT_EQ(b.frames[0]->pixels[3], 39);
    EXPECT_EQ(b.frames[0]->pixels[4], 0);
    Bitmap_unload(&sheet);
    EXPECT_EQ(BOB_load_frame(&b, &sheet, 0, 0, 0, 0), 1) << "an empty sheet copies nothing";
    EXPECT_EQ(BOB_load_frame(nullptr, &sheet, 0, 0, 0, 0), 0);
    BOB_destroy(&b);
}

TEST_F(BobTest, PoolCopiesReleaseImagesOnce)
{
    static BOB pool[5];
    BOB_create(&pool[0], 0, 0, 10, 10, 3, BOB_ATTR_MULTI, BOB_MEMORY_SYSTEM);
    // Assignment copies the frame pointers, so five records share three images.
    for (int i = 1; i < 5; ++i)
        pool[i] = pool[0];
    EXPECT_EQ(Surface_live_count(), 3);
    // Any order: the first record first, or a copy first.
    BOB_destroy(&pool[0]);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(BOB_destroy(&pool[i]), 1);
    EXPECT_EQ(Surface_live_count(), 0);
    EXPECT_EQ(BOB_destroy(nullptr), 0);
}

TEST(Collide, ShrunkenBoxes)
{
    // A 32-wide box counts with half-width 16 - 32 / 8 = 12, so two of them meet at 23 apart but
    // not at 24. An inset comes off the size first: 40 - 15 = 25 gives 12 - 3 = 9, so 12 apart is
    // a hit and 30 is not.
    struct Case { int ax, ay, aw, ah, ia, bx, by, bw, bh, ib, want; } cases[] = {
        {0, 0, 32, 32, 0, 23, 0, 32, 32, 0, 1},
        {0, 0, 32, 32, 0, 24, 0, 32, 32, 0, 0},
        {0, 0, 32, 32, 0, 0, 23, 32, 32, 0, 1},
        {0, 0, 32, 32, 0, 0, -24, 32, 32, 0, 0},
        // Inset -10 widens a 24 x 24 box to 34: half-width 13, centre at x + 3.
        {0, 0, 24, 24, -10, 15, 0, 8, 8, 0, 1},
        {0, 0, 24, 24, -10, 16, 0, 8, 8, 0, 0},
        {0, 0, 40, 40, 15, 30, 0, 40, 40, 15, 0},
        {0, 0, 40, 40, 15, 12, 0, 40, 40, 15, 1},
    };
    for (const Case& c : cases) {
        BOB a{}, b{};
        a.x = c.ax, a.y = c.ay, a.width = c.aw, a.height = c.ah;
        b.x = c.bx, b.y = c.by, b.width = c.bw, b.height = c.bh;
        EXPECT_EQ(BOB_collide(&a, &b, c.ia, c.ib), c.want)
            << c.ax << "," << c.ay << " vs " << c.bx << "," << c.by << " insets " << c.ia << "," << c.ib;
    }
    EXPECT_EQ(Rect_collide(0, 0, 32, 32, 23, 0, 32, 32), 1);
    EXPECT_EQ(Rect_collide(0, 0, 32, 32, 24, 0, 32, 32), 0);
    BOB a{};
    EXPECT_EQ(BOB_collide(&a, nullptr, 0, 0), 0);
}

}  // namespace
