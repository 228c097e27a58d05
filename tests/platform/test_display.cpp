#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/display.h"
#include "platform/pixel_rows.h"

namespace {

struct DisplayTest : ::testing::Test {
    void SetUp() override { ASSERT_EQ(Display_init(640, 480, 8), 1); }
    void TearDown() override { Display_shutdown(); }
};

bool Same(const PALETTE_ENTRY& e, int r, int g, int b, int f)
{
    return e.red == r && e.green == g && e.blue == b && e.flags == f;
}

TEST_F(DisplayTest, DefaultPaletteRamps)
{
    struct Case { int index, r, g, b; } cases[] = {
        {0, 0, 0, 0}, {63, 252, 0, 0}, {64, 0, 0, 0}, {127, 0, 252, 0},
        {191, 0, 0, 252}, {192, 0, 0, 0}, {255, 252, 252, 252},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Same(shadow_palette[c.index], c.r, c.g, c.b, 4)) << "entry " << c.index;
}

TEST_F(DisplayTest, LocksNestAndFlipWaitsForUnlock)
{
    uint8_t* first = Back_lock();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Back_lock(), first);
    EXPECT_EQ(back_pitch, 640);
    first[0] = 77;
    EXPECT_EQ(Display_flip(), 0) << "a flip with the back buffer locked";
    EXPECT_EQ(primary_surface->pixels[0], 0);
    EXPECT_EQ(Back_unlock(), 1);
    EXPECT_EQ(Back_unlock(), 0);
    EXPECT_EQ(back_pixels, nullptr);
    EXPECT_EQ(Display_flip(), 1);
    EXPECT_EQ(primary_surface->pixels[0], 77) << "what was drawn is now visible";

    ASSERT_NE(Primary_lock(), nullptr);
    EXPECT_EQ(Display_flip(), 0);
    EXPECT_EQ(Primary_unlock(), 1);
    EXPECT_EQ(Primary_unlock(), 0);
}

TEST_F(DisplayTest, FadeToBlackEndsNearBlackAndKeepsEntryZero)
{
    PALETTE_ENTRY p[256];
    for (int i = 0; i < 256; ++i)
        p[i] = PALETTE_ENTRY{255, 128, 4, 4};
    p[0] = PALETTE_ENTRY{9, 8, 7, 4};
    Palette_set(p);
    Fade_to_black();
    PALETTE_ENTRY out[256];
    Palette_get(out);
    EXPECT_TRUE(Same(out[0], 9, 8, 7, 4));
    EXPECT_TRUE(Same(out[1], 15, 0, 0, 4));
    EXPECT_TRUE(Same(out[255], 15, 0, 0, 4));
}

TEST_F(DisplayTest, PaletteRoundTripsExactly)
{
    PALETTE_ENTRY p[256];
    for (int i = 0; i < 256; ++i)
        p[i] = PALETTE_ENTRY{uint8_t(i), uint8_t(255 - i), uint8_t(i * 3), uint8_t(i & 7)};
    Palette_set(p);
    PALETTE_ENTRY out[256];
    Palette_get(out);
    EXPECT_EQ(0, memcmp(p, out, sizeof p));
    PALETTE_ENTRY one{1, 2, 3, 4}, got{};
    Palette_set_entry(13, &one);
    Palette_get_entry(13, &got);
    EXPECT_TRUE(Same(got, 1, 2, 3, 4));
}

TEST_F(DisplayTest, RectFillCoversExactlyTheRectangle)
{
    Rect_fill(0, 0, 640, 480, 5, primary_surface);
    Rect_fill(10, 20, 12, 23, 9, primary_surface);
    int nines = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            nines += primary_surface->pixels[y * 640 + x] == 9;
    EXPECT_EQ(nines, 2 * 3) << "right and bottom edges are exclusive";
    EXPECT_EQ(primary_surface->pixels[20 * 640 + 10], 9);
    EXPECT_EQ(primary_surface->pixels[22 * 640 + 11], 9);
    EXPECT_EQ(primary_surface->pixels[23 * 640 + 11], 5);
    // Far outside the surface: cut, never written.
    Rect_fill(-100, -100, 5000, 5000, 3, primary_surface);
    EXPECT_EQ(primary_surface->pixels[479 * 640 + 639], 3);
}

TEST_F(DisplayTest, ClipperBoundsAndCutBlit)
{
    CLIP_RECT r{0, 0, 640, 480};
    CLIPPER* c = Clipper_attach(back_surface, 1, &r);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->bounds.left, 0);
    EXPECT_EQ(c->bounds.right, 640);
    SURFACE* img = Surface_create(16, 8);
    ASSERT_NE(img, nullptr);
    memset(img->pixels, 200, 16 * 8);
    Surface_fill(back_surface, 0);
    EXPECT_EQ(Blit_keyed(img, 15, 7, back_surface, -8, -3, 15, 7), 1);
    int drawn = 0;
    for (int i = 0; i < 640 * 480; ++i)
        drawn += back_surface->pixels[i] == 200;
    EXPECT_EQ(drawn, 7 * 4) << "only the on-screen part of a sprite half off the corner";
    Surface_release(img);
    EXPECT_EQ(Clipper_attach(back_surface, 0, &r), nullptr);
}

TEST_F(DisplayTest, StretchedBlitKeysOutZero)
{
    SURFACE* img = Surface_create(4, 4);
    ASSERT_NE(img, nullptr);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            img->pixels[y * 4 + x] = (x + y) % 2 ? 0 : 50;
    Surface_fill(back_surface, 7);
    Blit_keyed(img, 2, 2, back_surface, 100, 100, 6, 6);
    // Source (0,0)=50, (1,0)=0: each source pixel becomes a 3x3 block.
    EXPECT_EQ(back_surface->pixels[100 * 640 + 100], 50);
    EXPECT_EQ(back_surface->pixels[102 * 640 + 102], 50);
    EXPECT_EQ(back_surface->pixels[100 * 640 + 103], 7) << "key 0 leaves the background";
    EXPECT_EQ(back_surface->pixels[106 * 640 + 106], 7) << "exclusive edges";
    Surface_release(img);
}

TEST_F(DisplayTest, ShutdownReleasesLeftoverImages)
{
    Surface_create(8, 8);
    Surface_create(8, 8);
    EXPECT_EQ(Surface_live_count(), 2);
    Display_shutdown();
    EXPECT_EQ(Surface_live_count(), 0);
}

TEST_F(DisplayTest, SnapshotGoesThroughThePalette)
{
    PALETTE_ENTRY e{10, 20, 30, 4};
    Palette_set_entry(42, &e);
    primary_surface->pixels[5 * 640 + 7] = 42;
    static uint8_t rgb[640 * 480 * 3];
    Display_snapshot_rgb(rgb);
    const uint8_t* p = rgb + (5 * 640 + 7) * 3;
    EXPECT_EQ(p[0], 10);
    EXPECT_EQ(p[1], 20);
    EXPECT_EQ(p[2], 30);
}

}  // namespace

namespace {

// Stretching through the kept copies gives the same pixels as the on-the-fly
// stretch, on first and later draws, and follows a frame whose pixels change.
TEST_F(DisplayTest, KeptStretchesMatchTheDirectStretch)
{
    SURFACE* img = Surface_create(24, 16);
    ASSERT_NE(img, nullptr);
    auto paint = [&](int salt) {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x)
                img->pixels[y * 24 + x] = (x * 7 + y * 3 + salt) % 5 ? uint8_t(1 + (x + y + salt) % 200) : 0;
    };
    auto expected = [&](int dw, int dh, int x, int y) {
        return img->pixels[(int64_t(y) * 15 / dh) * 24 + int64_t(x) * 23 / dw];
    };
    struct Case { int dw, dh; } cases[] = {{40, 30}, {17, 9}, {90, 70} /* too big to keep */};
    for (int salt : {0, 1}) {
        paint(salt);
        Stretch_cache_forget(img);
        for (const Case& c : cases)
            for (int pass = 0; pass < 2; ++pass) {
                Surface_fill(back_surface, 250);
                Blit_keyed(img, 23, 15, back_surface, 30, 20, c.dw, c.dh);
                int wrong = 0;
                for (int y = 0; y < c.dh; ++y)
                    for (int x = 0; x < c.dw; ++x) {
                        uint8_t want = expected(c.dw, c.dh, x, y);
                        uint8_t got = back_surface->pixels[(20 + y) * 640 + 30 + x];
                        wrong += got != (want ? want : 250);
                    }
                EXPECT_EQ(wrong, 0) << c.dw << "x" << c.dh << " pass " << pass << " salt " << salt;
            }
    }
    Surface_release(img);
}

}  // namespace

namespace {

// The presented screen through the palette: every index at every place of
// the row (the conversion takes pixels in steps), rows read and written at
// their own pitches and nothing written past a row's 640 pixels.
TEST(DisplayToXrgb, EveryPixelThroughThePaletteAtBothPitches)
{
    PALETTE_ENTRY palette[256];
    for (int i = 0; i < 256; ++i)
        palette[i] = PALETTE_ENTRY{uint8_t(i), uint8_t(255 - i), uint8_t(i * 7), 4};
    constexpr int pitch = 648, out_pitch = 660;
    std::vector<uint8_t> pixels(size_t(pitch) * 480);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = uint8_t(i * 31 + i / 640);
    std::vector<uint32_t> out(size_t(out_pitch) * 480, 0x12345678u);
    Display_to_xrgb(pixels.data(), pitch, palette, out.data(), out_pitch);
    int wrong = 0, touched = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < out_pitch; ++x) {
            const uint32_t got = out[size_t(y) * out_pitch + x];
            if (x >= 640) {
                touched += got != 0x12345678u;
                continue;
            }
            const PALETTE_ENTRY& e = palette[pixels[size_t(y) * pitch + x]];
            wrong += got != (0xff000000u | uint32_t(e.red) << 16 | uint32_t(e.green) << 8 | e.blue);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(touched, 0);
}

// The pair table is kept from one present to the next: a palette that
// changes (one entry, as a flash does, or back again) is what the next
// present shows, in both pixels of every pair the entry is in.
TEST(DisplayToXrgb, APaletteChangeIsShownAtTheNextPresent)
{
    PALETTE_ENTRY palette[256];
    for (int i = 0; i < 256; ++i)
        palette[i] = PALETTE_ENTRY{uint8_t(i), uint8_t(i / 2), uint8_t(255 - i), 0};
    std::vector<uint8_t> pixels(640 * 480);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = uint8_t(i % 7 == 0 ? 200 : i % 251);
    std::vector<uint32_t> out(640 * 480);
    auto wrong = [&] {
        int n = 0;
        for (size_t i = 0; i < pixels.size(); ++i) {
            const PALETTE_ENTRY& e = palette[pixels[i]];
            n += out[i] != (0xff000000u | uint32_t(e.red) << 16 | uint32_t(e.green) << 8 | e.blue);
        }
        return n;
    };
    const PALETTE_ENTRY was = palette[200];
    for (PALETTE_ENTRY now : {was, PALETTE_ENTRY{1, 2, 3, 0}, was}) {
        palette[200] = now;
        Display_to_xrgb(pixels.data(), 640, palette, out.data(), 640);
        EXPECT_EQ(wrong(), 0) << "entry 200 as " << int(now.red) << "," << int(now.green) << "," << int(now.blue);
    }
}

// The window's pixels kept from one present to the next: after each present
// of a sequence (a few pixels changed, at and across 16-pixel boundaries, a
// whole row, nothing, one palette entry as a blinking light changes it, a
// few entries, many, pixels that were not kept) they show the screen through
// the palette at every scale the window uses, and the band of rows said to
// be written is the changed rows' (index 255 stands only at two places, so
// that its entry's changes touch those rows alone).
TEST(DisplayToXrgbChanges, KeptPixelsShowTheScreen)
{
    constexpr int W = 640, H = 480;
    PALETTE_ENTRY palette[256];
    for (int i = 0; i < 256; ++i)
        palette[i] = PALETTE_ENTRY{uint8_t(i * 5), uint8_t(i * 3), uint8_t(255 - i), 0};
    std::vector<uint8_t> screen(W * H);
    uint32_t seed = 7;
    for (uint8_t& p : screen) {
        seed = seed * 1103515245u + 12345u;
        p = uint8_t((seed >> 8) % 200);  // 200 to 255 stand only where a step puts them
    }
    screen[50 * W + 3] = 255;
    screen[300 * W + 600] = 255;
    for (int x = 0; x < W; x += 37)
        screen[400 * W + x] = uint8_t(200 + x % 50);
    struct Step {
        const char* what;
        std::vector<std::pair<int, int>> pixels;  // (x, y) given another index below 200
        bool whole_row;                           // row `top` given other indices
        std::vector<int> entries;                 // palette entries changed
        bool out_kept;
        int top, bottom;  // the band expected
    };
    std::vector<int> many;
    for (int i = 0; i < 20; ++i)
        many.push_back(i * 9);
    const Step steps[] = {
        {"first", {}, false, {}, false, 0, H},
        {"nothing", {}, false, {}, true, 0, 0},
        {"one pixel", {{0, 0}}, false, {}, true, 0, 1},
        {"across a boundary", {{15, 100}, {16, 100}, {639, 479}}, false, {}, true, 100, 480},
        {"a whole row", {}, true, {}, true, 200, 201},
        {"one entry", {}, false, {255}, true, 50, 301},
        {"the same entry back", {}, false, {255}, true, 50, 301},
        {"a few entries", {}, false, {255, 224, 211}, true, 50, 401},
        {"many entries", {}, false, many, true, 0, H},
        {"not kept", {}, false, {}, false, 0, H},
    };
    for (int scale : {1, 2, 3}) {
        const int pitch = W * scale + 8;
        std::vector<uint32_t> kept(size_t(pitch) * H * scale, 0x0badf00du), want(kept.size());
        for (const Step& step : steps) {
            for (auto [x, y] : step.pixels)
                screen[size_t(y) * W + x] = uint8_t((screen[size_t(y) * W + x] + 1) % 200);
            if (step.whole_row)
                for (int x = 0; x < W; ++x)
                    screen[size_t(step.top) * W + x] = uint8_t((screen[size_t(step.top) * W + x] + 7) % 200);
            for (int e : step.entries)
                palette[e].green ^= 0x55;
            if (!step.out_kept)
                std::fill(kept.begin(), kept.end(), 0x0badf00du);
            int top = -1, bottom = -1;
            Display_to_xrgb_changes(screen.data(), W, palette, kept.data(), pitch, scale, step.out_kept, &top, &bottom);
            std::fill(want.begin(), want.end(), 0x0badf00du);
            for (int y = 0; y < H * scale; ++y)
                for (int x = 0; x < W * scale; ++x) {
                    const PALETTE_ENTRY& e = palette[screen[size_t(y / scale) * W + x / scale]];
                    want[size_t(y) * pitch + x] = 0xff000000u | uint32_t(e.red) << 16 | uint32_t(e.green) << 8 | e.blue;
                }
            EXPECT_TRUE(kept == want) << step.what << " at scale " << scale;
            EXPECT_EQ(top, step.top) << step.what << " at scale " << scale;
            EXPECT_EQ(bottom, step.bottom) << step.what << " at scale " << scale;
        }
    }
}

// Rows of every length from 0 to 40 at every start within a 16-pixel step:
// the steps, the pairs after them and an odd last pixel, nothing written past
// the row's end; the plain row (other targets' only one) as well.
TEST(XrgbRow, EveryLengthAndStart)
{
    uint32_t lut[256];
    for (int i = 0; i < 256; ++i)
        lut[i] = 0xff000000u | uint32_t(i * 0x010305);
    std::vector<uint64_t> pairs(XRGB_PAIRS);
    Xrgb_pairs_make(pairs.data(), lut);
    uint8_t src[64];
    for (int i = 0; i < 64; ++i)
        src[i] = uint8_t(i * 37 + 11);
    for (auto row : {Xrgb_row, Xrgb_row_plain}) {
        int wrong = 0;
        for (int start = 0; start < 16; ++start)
            for (int count = 0; count <= 40; ++count) {
                uint32_t dst[64];
                for (uint32_t& d : dst)
                    d = 0x12345678u;
                row(dst, src + start, pairs.data(), lut, count);
                for (int x = 0; x < 64; ++x)
                    wrong += dst[x] != (x < count ? lut[src[start + x]] : 0x12345678u);
            }
        EXPECT_EQ(wrong, 0) << (row == Xrgb_row ? "Xrgb_row" : "Xrgb_row_plain");
    }
}

}  // namespace
