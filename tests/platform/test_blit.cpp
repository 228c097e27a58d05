// Every keyed blit, plain and stretched, of frames loaded from a sheet (drawn
// by their opaque runs) and of frames written directly (drawn by 16-pixel
// keyed rows), against a reference that works out each screen pixel from the
// definition: the source pixel at floor(x * sw / dw), floor(y * sh / dh) of
// the drawn area, left alone where it is 0 or outside the clip rectangles.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/bitmap.h"
#include "platform/bob.h"
#include "platform/display.h"

namespace {

enum PATTERN { SCATTERED, CLEAR_ROWS, SOLID_ROWS, ALL_CLEAR, ALL_SOLID, RUNS_ACROSS_BLOCKS };

uint8_t Pattern_pixel(PATTERN p, int x, int y, int salt)
{
    const uint8_t value = static_cast<uint8_t>(1 + (x * 3 + y * 5 + salt) % 254);
    const bool hole = (x * 7 + y * 13 + salt) % 5 == 0;
    switch (p) {
    case SCATTERED: return hole ? 0 : value;
    case CLEAR_ROWS: return y % 3 == 1 || hole ? 0 : value;
    case SOLID_ROWS: return y % 2 == 0 || !hole ? value : 0;
    case ALL_CLEAR: return 0;
    case ALL_SOLID: return value;
    case RUNS_ACROSS_BLOCKS: return (x + y + salt) / 15 % 2 ? value : 0;  // runs of 15 across 16-pixel blocks
    }
    return 0;
}

struct FRAME_PICTURE {
    int w, h;
    std::vector<uint8_t> px;
};

FRAME_PICTURE Make_picture(PATTERN p, int w, int h, int salt)
{
    FRAME_PICTURE f{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            f.px[static_cast<size_t>(y) * w + x] = Pattern_pixel(p, x, y, salt);
    return f;
}

// The frame's pixels through the sprite loader, as the game loads its art.
void Load_frame(BOB* b, const FRAME_PICTURE& f)
{
    BMP_SHEET sheet{};
    sheet.info_header.width = f.w;
    sheet.info_header.height = f.h;
    sheet.info_header.bit_count = 8;
    sheet.pixels = const_cast<uint8_t*>(f.px.data());
    ASSERT_EQ(BOB_load_frame(b, &sheet, 0, 0, 0, 1), 1);
}

// The frame's pixels written straight into the image, past the loader.
void Write_frame(BOB* b, const FRAME_PICTURE& f)
{
    SURFACE* img = b->frames[0];
    for (int y = 0; y < f.h; ++y)
        std::memcpy(img->pixels + static_cast<size_t>(y) * img->pitch, &f.px[static_cast<size_t>(y) * f.w], f.w);
}

void Background(uint8_t* screen)
{
    for (int i = 0; i < 640 * 480; ++i)
        screen[i] = static_cast<uint8_t>(200 + i % 37);
}

// What BOB_draw / BOB_draw_scaled must leave on a 640 by 480 screen.
std::vector<uint8_t> Reference(const FRAME_PICTURE& f, int x0, int y0, int dw, int dh, const CLIP_RECT* clips,
                               int clip_count)
{
    std::vector<uint8_t> screen(640 * 480);
    Background(screen.data());
    const int sw = f.w - 1, sh = f.h - 1;
    dw -= 1;
    dh -= 1;
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            const int sx = static_cast<int>(static_cast<int64_t>(x) * sw / dw);
            const int sy = static_cast<int>(static_cast<int64_t>(y) * sh / dh);
            const uint8_t s = f.px[static_cast<size_t>(sy) * f.w + sx];
            const int px = x0 + x, py = y0 + y;
            bool inside = false;
            for (int c = 0; c < clip_count; ++c)
                inside |= px >= clips[c].left && px < clips[c].right && py >= clips[c].top && py < clips[c].bottom;
            if (s && inside && px >= 0 && px < 640 && py >= 0 && py < 480)
                screen[static_cast<size_t>(py) * 640 + px] = s;
        }
    return screen;
}

struct BlitTest : ::testing::Test {
    void SetUp() override { ASSERT_EQ(Display_init(640, 480, 8), 1); }
    void TearDown() override { Display_shutdown(); }

    // Draws the frame at (x, y), plain when dw is 0, else stretched to dw by
    // dh; the number of screen pixels that differ from the reference.
    int Draw_and_compare(const BOB& b, const FRAME_PICTURE& f, int x, int y, int dw, int dh,
                         const CLIP_RECT* clips, int clip_count)
    {
        BOB at = b;
        at.x = x;
        at.y = y;
        Background(back_surface->pixels);
        if (dw)
            EXPECT_EQ(BOB_draw_scaled(&at, dw, dh, back_surface), 1);
        else
            EXPECT_EQ(BOB_draw(&at, back_surface), 1);
        const std::vector<uint8_t> want = Reference(f, x, y, dw ? dw : f.w, dw ? dh : f.h, clips, clip_count);
        int wrong = 0;
        for (size_t i = 0; i < want.size(); ++i)
            wrong += back_surface->pixels[i] != want[i];
        return wrong;
    }
};

struct BLIT_CASE {
    int w, h;    // frame size
    int x, y;    // where it is drawn
    int dw, dh;  // stretched size, or 0 for a plain draw
};

// Every screen edge and corner, wholly off screen, widths on both sides of
// 16, a layer wider than the screen; stretched up and down, small enough for
// the kept stretches and too big for them.
constexpr BLIT_CASE cases[] = {
    {1, 1, 10, 10, 0, 0},       {2, 2, 10, 10, 0, 0},       {16, 8, 100, 50, 0, 0},
    {17, 9, 100, 50, 0, 0},     {15, 7, 300, 200, 0, 0},    {33, 20, 600, 460, 0, 0},
    {73, 45, -20, 100, 0, 0},   {73, 45, 600, 100, 0, 0},   {73, 45, 200, -30, 0, 0},
    {73, 45, 200, 450, 0, 0},   {73, 45, -40, -20, 0, 0},   {73, 45, 590, 450, 0, 0},
    {73, 45, -73, 10, 0, 0},    {73, 45, 640, 10, 0, 0},    {73, 45, 10, 480, 0, 0},
    {1500, 60, -300, 200, 0, 0}, {1500, 60, -1000, 420, 0, 0}, {650, 490, -5, -5, 0, 0},
    {19, 33, 50, 50, 10, 20},   {19, 33, 50, 50, 40, 70},   {44, 34, -10, 470, 60, 48},
    {44, 34, 620, -20, 30, 22}, {64, 64, 100, 100, 120, 120}, {64, 64, 300, 300, 17, 5},
    {31, 17, 200, 200, 31, 40}, {31, 17, 200, 200, 48, 17},
};

constexpr PATTERN patterns[] = {SCATTERED, CLEAR_ROWS, SOLID_ROWS, ALL_CLEAR, ALL_SOLID, RUNS_ACROSS_BLOCKS};

TEST_F(BlitTest, LoadedAndWrittenFramesMatchThePlainBlitAtEveryEdge)
{
    const CLIP_RECT screen{0, 0, 640, 480};
    ASSERT_NE(Clipper_attach(back_surface, 1, &screen), nullptr);
    for (const BLIT_CASE& c : cases)
        for (PATTERN p : patterns) {
            const FRAME_PICTURE f = Make_picture(p, c.w, c.h, c.x);
            BOB loaded{}, written{};
            ASSERT_EQ(BOB_create(&loaded, 0, 0, c.w, c.h, 1, BOB_ATTR_SINGLE, BOB_MEMORY_SYSTEM), 1);
            ASSERT_EQ(BOB_create(&written, 0, 0, c.w, c.h, 1, BOB_ATTR_SINGLE, BOB_MEMORY_SYSTEM), 1);
            Load_frame(&loaded, f);
            Write_frame(&written, f);
            EXPECT_EQ(Draw_and_compare(loaded, f, c.x, c.y, c.dw, c.dh, &screen, 1), 0)
                << "loaded " << c.w << "x" << c.h << " at " << c.x << "," << c.y << " to " << c.dw << "x" << c.dh
                << ", pattern " << p;
            EXPECT_EQ(Draw_and_compare(written, f, c.x, c.y, c.dw, c.dh, &screen, 1), 0)
                << "written " << c.w << "x" << c.h << " at " << c.x << "," << c.y << " to " << c.dw << "x" << c.dh
                << ", pattern " << p;
            BOB_destroy(&loaded);
            BOB_destroy(&written);
        }
}

// A frame loaded again with other pixels after it was drawn, plain and
// stretched, is drawn with its new pixels.
TEST_F(BlitTest, FrameLoadedAgainIsDrawnWithItsNewPixels)
{
    const CLIP_RECT screen{0, 0, 640, 480};
    ASSERT_NE(Clipper_attach(back_surface, 1, &screen), nullptr);
    BOB b{};
    ASSERT_EQ(BOB_create(&b, 0, 0, 40, 30, 1, BOB_ATTR_SINGLE, BOB_MEMORY_SYSTEM), 1);
    const FRAME_PICTURE before = Make_picture(RUNS_ACROSS_BLOCKS, 40, 30, 0);
    const FRAME_PICTURE after = Make_picture(SCATTERED, 40, 30, 3);
    Load_frame(&b, before);
    EXPECT_EQ(Draw_and_compare(b, before, -7, 20, 0, 0, &screen, 1), 0);
    EXPECT_EQ(Draw_and_compare(b, before, 100, 20, 30, 50, &screen, 1), 0);
    Load_frame(&b, after);
    EXPECT_EQ(Draw_and_compare(b, after, -7, 20, 0, 0, &screen, 1), 0);
    EXPECT_EQ(Draw_and_compare(b, after, 100, 20, 30, 50, &screen, 1), 0);
    BOB_destroy(&b);
}

// A clipper of two rectangles: each part of a sprite is drawn once, inside
// its own rectangle.
TEST_F(BlitTest, TwoClipRectanglesCutEachDraw)
{
    const CLIP_RECT clips[] = {{0, 0, 300, 480}, {350, 100, 640, 200}};
    ASSERT_NE(Clipper_attach(back_surface, 2, clips), nullptr);
    const FRAME_PICTURE f = Make_picture(SCATTERED, 120, 150, 1);
    BOB b{};
    ASSERT_EQ(BOB_create(&b, 0, 0, 120, 150, 1, BOB_ATTR_SINGLE, BOB_MEMORY_SYSTEM), 1);
    Load_frame(&b, f);
    for (int x : {250, 280, 330, 560})
        EXPECT_EQ(Draw_and_compare(b, f, x, 60, 0, 0, clips, 2), 0) << x;
    EXPECT_EQ(Draw_and_compare(b, f, 250, 60, 180, 90, clips, 2), 0);
    BOB_destroy(&b);
}

// Pictures drawn with transparency take the same keyed rows.
TEST_F(BlitTest, TransparentPictureKeepsTheScreenUnderItsZeros)
{
    for (int w : {5, 16, 17, 40, 640})
        for (PATTERN p : patterns) {
            PICTURE pic{};
            ASSERT_EQ(Picture_create(&pic, 3, 7, w, 9), 1);
            const FRAME_PICTURE f = Make_picture(p, w, 9, w);
            std::memcpy(pic.pixels, f.px.data(), f.px.size());
            pic.flags |= PICTURE_LOADED;
            std::vector<uint8_t> want(640 * 480);
            Background(want.data());
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < w && 3 + x < 640; ++x)
                    if (const uint8_t s = f.px[static_cast<size_t>(y) * w + x])
                        want[static_cast<size_t>(7 + y) * 640 + 3 + x] = s;
            Background(back_surface->pixels);
            EXPECT_EQ(Picture_draw(&pic, back_surface->pixels, 640, 1), 1);
            EXPECT_EQ(std::memcmp(back_surface->pixels, want.data(), want.size()), 0) << w << " wide, pattern " << p;
            Picture_destroy(&pic);
        }
}

}  // namespace
