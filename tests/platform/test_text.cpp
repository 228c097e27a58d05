// Screen text: colour, transparency, placement and clipping into our surfaces.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/bitmap.h"
#include "platform/display.h"
#include "platform/text.h"

namespace {

// Draws strings into small surfaces of palette indices and reads the pixels back to see where ink
// landed and in which index. Each surface lies inside a larger block of marker bytes, so a write
// past its edges can be found. The fixture sets a known palette before it loads the atlas and the
// game font, and that palette decides which index a requested colour becomes. The tests outside
// the fixture need no font, and the last one relies on none being loaded.
constexpr int W = 120, H = 40, GUARD = 64;
constexpr uint8_t GROUND = 3, SENTINEL = 0xA5;

// A surface inside a larger block whose border must never be written.
struct GUARDED_SURFACE {
    // 248 by 168 bytes: the 120 by 40 surface with 64 bytes of border on each side.
    std::vector<uint8_t> block = std::vector<uint8_t>(static_cast<size_t>(W + 2 * GUARD) * (H + 2 * GUARD), SENTINEL);
    SURFACE surface{};
    GUARDED_SURFACE()
    {
        // The pitch is the width of the whole block, so stepping down a row passes over the
        // borders at both sides.
        surface.pitch = W + 2 * GUARD;
        surface.width = W;
        surface.height = H;
        // Starts at offset 64 * 248 + 64 = 15936. The pointer leads into this object's own block,
        // so a copied object would still draw into the first one.
        surface.pixels = block.data() + GUARD * surface.pitch + GUARD;
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++) at(x, y) = GROUND;
    }
    uint8_t& at(int x, int y) { return surface.pixels[y * surface.pitch + x]; }
    bool guard_intact() const
    {
        for (int y = 0; y < H + 2 * GUARD; y++)
            for (int x = 0; x < W + 2 * GUARD; x++) {
                bool inside = x >= GUARD && x < GUARD + W && y >= GUARD && y < GUARD + H;
                if (!inside && block[static_cast<size_t>(y) * (W + 2 * GUARD) + x] != SENTINEL) return false;
            }
        return true;
    }
    // The box of pixels that differ from the ground: left, top, right, bottom (exclusive).
    CLIP_RECT inked(int* count, int* other_colour, uint8_t colour)
    {
        // Starts inside out, so the first inked pixel sets all four sides. With no ink it stays
        // that way, left at W and right at 0.
        CLIP_RECT r{W, H, 0, 0};
        *count = 0;
        *other_colour = 0;
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++)
                if (at(x, y) != GROUND) {
                    ++*count;
                    if (at(x, y) != colour) ++*other_colour;
                    r.left = std::min(r.left, x);
                    r.top = std::min(r.top, y);
                    // One is added because this side is exclusive: a single pixel at x 10 gives
                    // left 10 and right 11.
                    r.right = std::max(r.right, x + 1);
                    r.bottom = std::max(r.bottom, y + 1);
                }
        return r;
    }
};

class Text : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Black everywhere else keeps the entries set below the nearest match for the green and
        // red the tests ask for.
        for (auto& e : shadow_palette) e = PALETTE_ENTRY{0, 0, 0, 4};
        shadow_palette[GROUND] = PALETTE_ENTRY{10, 10, 80, 4};
        shadow_palette[7] = PALETTE_ENTRY{0, 200, 0, 4};
        shadow_palette[9] = PALETTE_ENTRY{250, 0, 0, 4};
        // Set before Text_init, which reads the atlas from the data folder.
        Data_dir_set(BRINEFALL_DATA);
        ASSERT_EQ(Text_init(), 1) << "the forged glyph atlas is read";
        ASSERT_EQ(Game_font_create(), 1);
    }
    void TearDown() override { Text_shutdown(); }
};

TEST_F(Text, DrawsInTheNearestPaletteEntryOverTheExistingPixels)
{
    GUARDED_SURFACE g;
    EXPECT_EQ(Text_draw("Hello", 10, 8, RGB(0, 255, 0), &g.surface), 1);
    int count = 0, other = 0;
    CLIP_RECT box = g.inked(&count, &other, 7);
    EXPECT_GT(count, 20);
    EXPECT_EQ(other, 0) << "every inked pixel is the nearest entry, no blending";
    EXPECT_GE(box.left, 10);
    EXPECT_GE(box.top, 8);
    EXPECT_LE(box.bottom - 8, 17) << "the default face is about 13 to 16 pixels high";
    EXPECT_GE(box.bottom - box.top, 8);
    // Allows one pixel of ink beyond the measured width.
    EXPECT_LE(box.right, 10 + Text_width("Hello") + 1);
    EXPECT_TRUE(g.guard_intact());
}

TEST_F(Text, GameFontIsSmallerAndDrawsOnTheBackSurface)
{
    GUARDED_SURFACE big, small;
    Text_draw("Wave 12", 0, 0, RGB(255, 0, 0), &big.surface);
    SURFACE* saved = back_surface;
    back_surface = &small.surface;
    EXPECT_EQ(Text_draw_font("Wave 12", 0, 0, RGB(255, 0, 0)), 1);
    // Put back before any check runs, because the global would otherwise point at a local surface
    // that is gone after the test.
    back_surface = saved;
    int nb = 0, ns = 0, other = 0;
    CLIP_RECT rb = big.inked(&nb, &other, 9);
    CLIP_RECT rs = small.inked(&ns, &other, 9);
    EXPECT_EQ(other, 0);
    EXPECT_GT(ns, 10);
    EXPECT_LT(rs.bottom - rs.top, rb.bottom - rb.top);
    EXPECT_LE(rs.bottom, 11) << "the game font is about 10 pixels high";
    EXPECT_LT(rs.right, rb.right);
}

TEST_F(Text, IsCutToTheSurfaceAtEveryEdge)
{
    struct AT {
        int x, y;
    };
    // The first two places overlap a corner and the others lie wholly outside. At the int limits,
    // adding a glyph's size to the position could overflow.
    const AT places[] = {{-7, -6}, {W - 9, H - 5}, {-1000, 5}, {W + 100, 5}, {5, H}, {5, -H},
                         {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MAX, 0}, {0, INT_MIN}};
    for (const AT& p : places) {
        GUARDED_SURFACE g;
        // Text that is entirely out of view still counts as drawn and returns 1.
        EXPECT_EQ(Text_draw("Clipped text Wg", p.x, p.y, RGB(0, 255, 0), &g.surface), 1);
        EXPECT_TRUE(g.guard_intact()) << p.x << "," << p.y;
    }
    // An intact border would also be seen if nothing were drawn at all, so this checks that ink
    // does arrive.
    GUARDED_SURFACE g;
    Text_draw("MMMM", -7, -6, RGB(0, 255, 0), &g.surface);
    int count = 0, other = 0;
    g.inked(&count, &other, 7);
    EXPECT_GT(count, 0) << "the part inside is drawn";
}

TEST_F(Text, TheCapturePromptsFitTheirClearedBoxes)
{
    // The control setup clears 310 and 380 pixels for its prompts.
    EXPECT_LE(Text_width("Press the key you want for the selected control"), 310);
    EXPECT_LE(Text_width("Press the joystick button you want for the selected control"), 380);
    // A lower limit, so that a width of 0 cannot pass as fitting.
    EXPECT_GT(Text_width("Press the key you want for the selected control"), 200);
}

TEST_F(Text, EmptyTextDrawsNothingAndALockedSurfaceRefuses)
{
    GUARDED_SURFACE g;
    EXPECT_EQ(Text_draw("", 5, 5, RGB(0, 255, 0), &g.surface), 1);
    g.surface.locked = 1;
    EXPECT_EQ(Text_draw("Locked", 5, 5, RGB(0, 255, 0), &g.surface), 0);
    int count = 0, other = 0;
    g.inked(&count, &other, 7);
    // Covers both calls above: the empty string succeeds without ink, the locked surface refuses
    // without ink.
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Text_draw("x", 0, 0, 0, nullptr), 0);
    EXPECT_EQ(Text_width(""), 0);
}

TEST(TextPalette, NearestEntry)
{
    // Entry 0 turns black next, so entry 1 is the lowest white one and the expected match for
    // (250, 250, 250).
    for (auto& e : shadow_palette) e = PALETTE_ENTRY{255, 255, 255, 4};
    shadow_palette[0] = PALETTE_ENTRY{0, 0, 0, 4};
    shadow_palette[10] = PALETTE_ENTRY{0, 255, 0, 4};
    shadow_palette[11] = PALETTE_ENTRY{0, 255, 0, 4};
    shadow_palette[20] = PALETTE_ENTRY{200, 30, 30, 4};
    struct CASE {
        uint32_t rgb;
        int index;
    };
    const CASE cases[] = {
        {RGB(0, 0, 0), 0},        {RGB(0, 255, 0), 10},   // a tie goes to the lower entry
        {RGB(10, 240, 5), 10},    {RGB(255, 0, 0), 20},    {RGB(250, 250, 250), 1},
        {65280, 10},
    };
    for (const CASE& c : cases) EXPECT_EQ(Palette_nearest(c.rgb), c.index) << std::hex << c.rgb;
}

TEST(TextWithoutFonts, DrawingBeforeStartUpIsRefusedQuietly)
{
    GUARDED_SURFACE g;
    // Needs the fixture's TearDown to have unloaded the fonts if other tests ran first in this
    // process.
    EXPECT_EQ(Text_draw("No font yet", 0, 0, RGB(0, 255, 0), &g.surface), 0);
    EXPECT_EQ(Text_width("No font yet"), 0);
    EXPECT_TRUE(g.guard_intact());
}

}  // namespace
