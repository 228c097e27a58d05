/*
 * Tests the table that maps a screen colour and a light value to a palette index, and the two
 * drawers that change the screen under a sprite. The table tests fill the global game_palette,
 * call Light_table_build and compare light_table with hand-worked answers or with a slow search
 * over the same palette. The drawing tests share a fixture that supplies a small sprite, and read
 * results back from back_surface. The table depends on the palette, so Light_table_build has to
 * run again after a palette change and before anything that reads light_table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "frame/lit.h"
#include "frame_fixture.h"
#include "platform/bitmap.h"
#include "shell/globals.h"

namespace {

// A small palette: 1 near black, 2 and 4 the same dark red, 3 white, 5 mid
// grey, the rest pure blue (far from every target below). Entries 0 and 255
// match some targets exactly but are never chosen.
void Small_palette()
{
    for (PALETTE_ENTRY& e : game_palette)
        e = PALETTE_ENTRY{0, 0, 255, 0};
    game_palette[0] = PALETTE_ENTRY{0, 0, 0, 0};
    game_palette[1] = PALETTE_ENTRY{1, 1, 1, 0};
    game_palette[2] = PALETTE_ENTRY{100, 0, 0, 0};
    game_palette[3] = PALETTE_ENTRY{255, 255, 255, 0};
    game_palette[4] = PALETTE_ENTRY{100, 0, 0, 0};
    game_palette[5] = PALETTE_ENTRY{128, 128, 128, 0};
    game_palette[255] = PALETTE_ENTRY{200, 0, 0, 0};
}

TEST(LightTable, SmallPaletteAgainstHandWorkedValues)
{
    Small_palette();
    Light_table_build();
    struct Case {
        int d, s, expected;
        const char* why;
    } cases[] = {
        {2, 80, 2, "f = 1.01: the colour itself (101, 1.01, 1.01)"},
        {4, 80, 2, "a tie between 2 and 4 goes to the lower index"},
        {2, 1, 1, "f = 0.0225: near black, not entry 0"},
        {2, 160, 2, "(201, 2.01, 2.01): dark red (101 away) wins; entry 255 would match but is never chosen"},
        {5, 80, 5, "grey stays grey"},
        {5, 200, 3, "(322, 322, 322) is nearest to white"},
        {5, 40, 2, "(65.3, 65.3, 65.3): dark red is 98.6 away, grey 108.6, near black 111.3"},
        {3, 255, 3, "more than three times white is white"},
        {0, 80, 1, "index 0 black (f, f, f) goes to near black"},
    };
    // The first index is the colour already on the screen, the second the light value s, with f =
    // s * 0.0125 + 0.01.
    for (const Case& c : cases)
        EXPECT_EQ(light_table[c.d][c.s], static_cast<uint32_t>(c.expected)) << c.d << "," << c.s << ": " << c.why;
    for (int s = 0; s < 256; ++s)
        for (int d = 0; d < 256; ++d)
            ASSERT_TRUE(light_table[d][s] >= 1 && light_table[d][s] <= 254);
}

// The table by the plain search: every entry from 1 to 254 in order, the
// distance in single precision, a strictly smaller one replacing the best.
void Expect_plain_search_table(const char* palette_name)
{
    SCOPED_TRACE(palette_name);
    Light_table_build();
    int wrong = 0;
    for (int d = 0; d < 256; ++d) {
        const PALETTE_ENTRY& c = game_palette[d];
        for (int s = 0; s < 256; ++s) {
            // The constant is the float 0.0125f widened to double, so its rounding carries into f;
            // a plain 0.0125 could tip a near tie to another entry. f runs from 0.01 at light 0 to
            // about 3.1975 at light 255.
            const double f = s * static_cast<double>(0.0125f) + 0.01;
            const uint8_t channel[3] = {c.red, c.green, c.blue};
            float t[3];
            // A zero channel counts as 1 and takes f itself, so light 255 turns pure black into
            // about (3.2, 3.2, 3.2).
            for (int k = 0; k < 3; ++k)
                t[k] = static_cast<float>(channel[k] != 0 ? channel[k] * f : f);
            // No channel of a target exceeds 255 * 3.1975, about 815, so distances stay below
            // about 1412 and entry 1 always replaces this start value.
            float best = 10000.0f;
            uint32_t answer = 1;
            for (int e = 1; e <= 254; ++e) {
                const PALETTE_ENTRY& p = game_palette[e];
                const double dr = static_cast<double>(t[0]) - p.red, dg = static_cast<double>(t[1]) - p.green,
                             db = static_cast<double>(t[2]) - p.blue;
                // Rounding to float can make two close distances equal, and the strict comparison
                // then keeps the lower index. Comparing squares or doubles could pick the later
                // entry instead.
                const float distance = static_cast<float>(std::sqrt(dr * dr + dg * dg + db * db));
                if (distance < best) {
                    best = distance;
                    answer = static_cast<uint32_t>(e);
                }
            }
            // The count rises on every mismatch, but just the first five are printed; the check
            // after the loops fails on the total.
            if (light_table[d][s] != answer && ++wrong <= 5)
                ADD_FAILURE() << "row " << d << ", light " << s << ": " << light_table[d][s] << " for " << answer;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(LightTable, SameAsThePlainSearchOverForgedAndMadeUpPalettes)
{
    Data_dir_set(BRINEFALL_DATA);
    BMP_SHEET sheet{};
    ASSERT_EQ(Bitmap_load(&sheet, "sub6.BMP"), 1) << "the game builds its table from the craft's sheet";
    for (int i = 0; i < 256; ++i)
        game_palette[i] = sheet.palette[i];
    Bitmap_unload(&sheet);
    Expect_plain_search_table("forged");

    std::mt19937 random(20);
    for (const char* name : {"random 1", "random 2", "random 3"}) {
        // The fixed seed repeats the same palettes on each run, and braces evaluate left to right,
        // so red, green and blue take their draws in that order.
        for (PALETTE_ENTRY& e : game_palette)
            e = PALETTE_ENTRY{static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                              static_cast<uint8_t>(random()), 4};
        Expect_plain_search_table(name);
    }
    // Few distinct colours, each many times over, on a coarse lattice: exact
    // ties everywhere, which the lowest entry must win.
    for (PALETTE_ENTRY& e : game_palette)
        e = PALETTE_ENTRY{static_cast<uint8_t>(random() % 4 * 60), static_cast<uint8_t>(random() % 3 * 100),
                          static_cast<uint8_t>(random() % 2 * 200), 4};
    // At most 4 * 3 * 2 = 24 colours are spread over the 254 entries searched.
    Expect_plain_search_table("coarse, with repeats");
    // A grey ramp and a ramp of one channel: targets along the ramps' own line.
    for (int i = 0; i < 256; ++i)
        game_palette[i] = PALETTE_ENTRY{static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i), 4};
    Expect_plain_search_table("grey ramp");
    for (int i = 0; i < 256; ++i)
        game_palette[i] = PALETTE_ENTRY{0, static_cast<uint8_t>(i / 2 * 2), 0, 4};
    // Entries 100 and 101 both hold green 100, so 100 must win; of the pair 0 and 1, entry 1 is
    // the one that may be chosen.
    Expect_plain_search_table("green ramp, pairs");
}

class Drawing : public ::testing::Test {
protected:
    BOB sprite{};
    void SetUp() override
    {
        Frame_fixture_setup();
        BOB_create(&sprite, 0, 0, 4, 3, 1, BOB_ATTR_SINGLE, BOB_MEMORY_SYSTEM);
    }
    void TearDown() override { BOB_destroy(&sprite); }
    void Fill_sprite(uint8_t value)
    {
        // Rows are stepped by the pitch, which need not equal the sprite's width of 4.
        SURFACE* f = sprite.frames[0];
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                f->pixels[y * f->pitch + x] = value;
    }
    uint8_t Screen(int x, int y) const { return back_surface->pixels[y * back_surface->pitch + x]; }
};

TEST_F(Drawing, LitSpriteOfOnesDarkensToNearBlackAndZerosLeaveTheScreen)
{
    Small_palette();
    Light_table_build();
    Surface_fill(back_surface, 5);
    Fill_sprite(1);
    sprite.frames[0]->pixels[0] = 0;
    sprite.x = 10;
    sprite.y = 20;
    EXPECT_EQ(Draw_lit(&sprite, back_surface), 1);
    EXPECT_EQ(Screen(10, 20), 5);
    // Sprite value 1 is light 1, f = 0.0225, so grey 128 becomes 2.88 on each channel, nearest to
    // entry 1. The checks around it cover the zero pixel, the sprite's last pixel and the first
    // column past its right edge.
    EXPECT_EQ(Screen(11, 20), 1);
    EXPECT_EQ(Screen(13, 22), 1);
    EXPECT_EQ(Screen(14, 22), 5);
}

// A frame loaded from a sheet (drawn by its opaque runs) lights the screen
// exactly as the same pixels written straight into a frame do.
TEST_F(Drawing, LoadedFrameLightsLikeAWrittenOne)
{
    Small_palette();
    // The casts wrap modulo 256: entry 100 becomes (100, 44, 244). The scattered colours replace
    // the blue filler, so different lights lead to different answers.
    for (int i = 6; i < 255; ++i)
        game_palette[i] = PALETTE_ENTRY{static_cast<uint8_t>(i), static_cast<uint8_t>(i * 3), static_cast<uint8_t>(i * 5), 0};
    Light_table_build();
    constexpr int W = 37, H = 9;
    uint8_t pixels[W * H];
    // Runs of 7 zeros alternate with 14 opaque values from 1 to 200. The period of 21 does not
    // divide the width of 37, so the runs start at different columns from row to row and some
    // cross a row's end.
    for (int i = 0; i < W * H; ++i)
        pixels[i] = (i / 7) % 3 == 0 ? 0 : static_cast<uint8_t>(1 + i % 200);
    BMP_SHEET sheet{};
    sheet.info_header.width = W;
    sheet.info_header.height = H;
    sheet.info_header.bit_count = 8;
    // The sheet borrows this stack array, which must stay alive until BOB_load_frame has read it.
    sheet.pixels = pixels;
    BOB loaded{}, written{};
    BOB_create(&loaded, 0, 0, W, H, 1, BOB_ATTR_SINGLE, BOB_MEMORY_SYSTEM);
    BOB_create(&written, 0, 0, W, H, 1, BOB_ATTR_SINGLE, BOB_MEMORY_SYSTEM);
    ASSERT_EQ(BOB_load_frame(&loaded, &sheet, 0, 0, 0, 1), 1);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            written.frames[0]->pixels[y * written.frames[0]->pitch + x] = pixels[y * W + x];
    std::vector<uint8_t> screens[2];
    const BOB* sprites[2] = {&loaded, &written};
    for (int k = 0; k < 2; ++k) {
        // Both passes need the same starting screen, because what Draw_lit writes depends on the
        // pixel already there.
        for (int i = 0; i < 640 * 480; ++i)
            back_surface->pixels[i] = static_cast<uint8_t>(i % 251);
        // The position is set on a copy; the two original sprites are the ones destroyed, once
        // each, at the end.
        BOB at = *sprites[k];
        at.x = 601;
        at.y = 40;
        EXPECT_EQ(Draw_lit(&at, back_surface), 1);
        screens[k].assign(back_surface->pixels, back_surface->pixels + 640 * 480);
    }
    EXPECT_TRUE(screens[0] == screens[1]);
    BOB_destroy(&loaded);
    BOB_destroy(&written);
}

TEST_F(Drawing, OnlyWhollyOnScreenSpritesAreDrawn)
{
    Fill_sprite(7);
    struct Case {
        int x, y, result;
    } cases[] = {{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {636, 477, 1}, {637, 0, 0}, {0, 478, 0}};
    // A 4 by 3 sprite fits a 640 by 480 screen up to x = 636 and y = 477; one step further in
    // either direction must be refused, not clipped.
    for (const Case& c : cases) {
        sprite.x = c.x;
        sprite.y = c.y;
        EXPECT_EQ(Draw_lit(&sprite, back_surface), c.result) << c.x << "," << c.y;
        EXPECT_EQ(Draw_shimmer(&sprite, back_surface), c.result) << c.x << "," << c.y;
    }
    EXPECT_EQ(Draw_lit(nullptr, back_surface), 0);
    // An invisible sprite reports success even at x = -50, so visibility has to be tested before
    // the bounds.
    sprite.attributes &= ~BOB_VISIBLE;
    sprite.x = -50;
    EXPECT_EQ(Draw_shimmer(&sprite, back_surface), 1);
}

TEST_F(Drawing, ShimmerTakesTwoDrawsPerOpaquePixel)
{
    Fill_sprite(9);
    sprite.frames[0]->pixels[1] = 0;
    sprite.frames[0]->pixels[sprite.frames[0]->pitch + 2] = 0;  // 10 opaque pixels
    sprite.x = 100;
    sprite.y = 100;
    Random_seed(5);
    // Ten opaque pixels at two draws each use 20 numbers, so the next one after the drawing must
    // be the 21st of the seed. A draw spent on a zero pixel would shift it.
    for (int i = 0; i < 20; ++i)
        Random_next();
    const int32_t after_twenty = Random_next();
    Random_seed(5);
    Draw_shimmer(&sprite, back_surface);
    EXPECT_EQ(Random_next(), after_twenty);
}

TEST_F(Drawing, ShimmerAtTheCornerReadsOnlyInsideTheScreen)
{
    // Under the sanitizers a read left of or above the buffer would fail.
    Fill_sprite(9);
    for (int i = 0; i < 100; ++i)
        back_surface->pixels[i] = static_cast<uint8_t>(i + 1);
    sprite.x = 0;
    sprite.y = 0;
    // Several seeds vary the random numbers the drawer gets while the sprite sits against the top
    // and left edges.
    for (int seed = 0; seed < 20; ++seed) {
        Random_seed(static_cast<uint32_t>(seed));
        EXPECT_EQ(Draw_shimmer(&sprite, back_surface), 1);
    }
    // Here the sprite's last pixel is (639, 479), the last one on the screen.
    sprite.x = 636;
    sprite.y = 477;
    EXPECT_EQ(Draw_shimmer(&sprite, back_surface), 1);
}

}  // namespace
