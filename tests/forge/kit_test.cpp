// The forge's BMP writer, palette and drawing kit.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <cstring>
#include <unistd.h>
#include <set>

#include "common/bmp_writer.h"
#include "common/canvas.h"
#include "common/palette.h"
#include "forge.h"
#include "forge/bmp_reader.h"

namespace fs = std::filesystem;

// A width that is not a multiple of 4 still gives a well-formed file: rows
// padded, image size filled in, rows stored bottom-up.
TEST(BmpWriter, PadsRowsAndStoresThemBottomUp)
{
    const uint8_t pixels[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};  // 5 x 2, top row first
    const std::vector<uint8_t> b = Bmp_encode(5, 2, pixels, Game_palette());
    ASSERT_EQ(b.size(), 14u + 40u + 1024u + 16u);
    const uint32_t image = b[34] | b[35] << 8 | b[36] << 16 | uint32_t(b[37]) << 24;
    EXPECT_EQ(image, 16u);
    const uint8_t* data = b.data() + b.size() - 16;
    const uint8_t expect[16] = {6, 7, 8, 9, 10, 0, 0, 0, 1, 2, 3, 4, 5, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(data, expect, 16));
    // Palette stored blue, green, red.
    const Forge_rgb c = Game_palette()[PAL_BLINK];
    EXPECT_EQ(b[54 + 4 * PAL_BLINK], c.b);
    EXPECT_EQ(b[54 + 4 * PAL_BLINK + 2], c.r);
}

TEST(BmpWriter, RoundTripsAMultipleOfFourWidth)
{
    Canvas c(8, 3);
    for (size_t i = 0; i < c.px.size(); ++i) c.px[i] = uint8_t(i * 7);
    const Read_bmp r = Read_bmp_bytes(Bmp_encode(c.w, c.h, c.px.data(), Game_palette()));
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.pixels, c.px);
}

TEST(BmpWriter, ReportsAnUnwritablePath)
{
    const uint8_t px[4] = {1, 2, 3, 4};
    EXPECT_EQ(0, Bmp_write("/nonexistent-dir/x.BMP", 4, 1, px, Game_palette()));
}

// Forging twice gives byte-identical files.
TEST(Forge, TwoRunsWriteIdenticalFiles)
{
    const fs::path base = fs::temp_directory_path() / ("forge_twice_" + std::to_string(::getpid()));
    fs::create_directories(base / "a");
    fs::create_directories(base / "b");
    ASSERT_EQ(1, Forge_art((base / "a").string()));
    ASSERT_EQ(1, Forge_art((base / "b").string()));
    int files = 0;
    for (const auto& e : fs::directory_iterator(base / "a")) {
        std::ifstream fa(e.path(), std::ios::binary), fb(base / "b" / e.path().filename(), std::ios::binary);
        ASSERT_TRUE(fb) << e.path().filename();
        const std::string a((std::istreambuf_iterator<char>(fa)), {}), b((std::istreambuf_iterator<char>(fb)), {});
        EXPECT_EQ(a, b) << e.path().filename();
        ++files;
    }
    EXPECT_GT(files, 0);
    fs::remove_all(base);
}

// The indices the game gives fixed roles.
TEST(GamePalette, FixedRolesHold)
{
    const Forge_rgb* p = Game_palette();
    auto lum = [&](int i) { return 0.3 * p[i].r + 0.59 * p[i].g + 0.11 * p[i].b; };
    EXPECT_EQ(p[0].r + p[0].g + p[0].b, 0);
    EXPECT_GT(p[PAL_BLINK].r, 200);
    // Specks: far bands faint, near bands bright.
    for (int band = 1; band < 6; ++band) EXPECT_GT(lum(Pal_speck(band)), lum(Pal_speck(band - 1)) + 10);
    // Radar marks: bright on the dark window and told apart from each other.
    const int marks[] = {16, 23, 32, 35, 50, 59, 62, 73, 96, 105, 123, 132, 137, 162, 169, 178, 236, 251};
    for (int a : marks) {
        EXPECT_GT(lum(a), 90) << a;
        for (int b : marks) {
            if (b <= a) continue;
            const double d = std::hypot(std::hypot(p[a].r - p[b].r, p[a].g - p[b].g), p[a].b - p[b].b);
            EXPECT_GT(d, 40) << a << " vs " << b;
        }
    }
    // The cover of the used cloak gauge is dark; debris and the beam are bright.
    EXPECT_LT(lum(PAL_CLOAK_COVER), 50);
    EXPECT_GT(lum(PAL_DEBRIS), 150);
    for (int i = 0; i < PAL_BEAM_COUNT; ++i) EXPECT_GT(lum(PAL_BEAM_FIRST + i), 100);
}

// Ramps never take a fixed index, run dark to light, and Shade_of inverts
// Shade; an entry serves two ramps only where their colours at that level are
// all but the same, and every ramp ends in the one near black.
TEST(GamePalette, RampsAreOrderedAndInvertible)
{
    const Forge_rgb* p = Game_palette();
    std::set<int> seen;
    for (int h = 0; h < HUE_COUNT; ++h) {
        EXPECT_EQ(Shade(Hue(h), 0), Pal_deep());
        for (int l = 1; l < SHADES; ++l) {
            const uint8_t i = Shade(Hue(h), l);
            seen.insert(i);
            const Shade_info owner = Shade_of(i);
            EXPECT_EQ(owner.level, l) << h;
            if (owner.hue != h) {
                ASSERT_GE(owner.hue, 0) << "index " << int(i);
                EXPECT_LT(owner.hue, h);
                EXPECT_EQ(Shade(Hue(owner.hue), l), i);
            }
            const uint8_t d = Shade(Hue(h), l - 1);
            EXPECT_GT(p[i].r + p[i].g + p[i].b, p[d].r + p[d].g + p[d].b) << h << " level " << l;
        }
    }
    EXPECT_GT(seen.size(), 170u);  // sharing stays the exception
    for (int fixed : {0, 1, 10, 13, 55, 100, 105, 112, 118, 124, 140, 150, 152, 255}) EXPECT_FALSE(seen.count(fixed));
}

// Through the light table ink darkens and a strong light brightens.
TEST(GamePalette, LightTableDarkensAndBrightens)
{
    const Forge_rgb* p = Game_palette();
    auto lum = [&](int i) { return 0.3 * p[i].r + 0.59 * p[i].g + 0.11 * p[i].b; };
    for (Hue h : {HUE_NAVY, HUE_BLUE, HUE_TEAL, HUE_SAND, HUE_GREEN}) {
        const uint8_t d = Shade(h, 5);
        EXPECT_LT(lum(Light_lookup(d, 20)), lum(d) * 0.5) << int(h);
        EXPECT_NEAR(lum(Light_lookup(d, 80)), lum(d), 12) << int(h);
        EXPECT_GT(lum(Light_lookup(d, 200)), lum(d) * 1.4) << int(h);
    }
}

TEST(Canvas, ShapesClipToTheCanvasAndRectanglesExcludeTheirFarEdges)
{
    Canvas c(10, 10);
    Fill_rect(c, 2, 2, 4, 5, 7);
    EXPECT_EQ(c.count_drawn(), 6);
    EXPECT_EQ(c.get(3, 4), 7);
    EXPECT_EQ(c.get(4, 4), 0);
    // Far outside or half outside: no writes beyond the buffer.
    Fill_ellipse(c, -50, -50, 20, 20, 9);
    Fill_polygon(c, {{-5, -5}, {30, 2}, {4, 40}}, 9);
    Draw_line(c, -20, 5, 40, 5, 3, 9);
    Fill_rect(c, -5, -5, 100, 1, 9);
    EXPECT_EQ(c.get(0, 0), 9);
}

TEST(Canvas, MirrorRotateAndOutline)
{
    Canvas c(6, 4);
    c.set(0, 0, 5);
    c.set(1, 0, 6);
    Canvas m = c;
    Mirror_x(m);
    EXPECT_EQ(m.get(5, 0), 5);
    EXPECT_EQ(m.get(4, 0), 6);
    Mirror_y(m);
    EXPECT_EQ(m.get(5, 3), 5);
    // A quarter turn clockwise about the centre of a square canvas.
    Canvas s(4, 4);
    s.set(0, 0, 3);
    const Canvas r = Rotate(s, 90, 2, 2);
    EXPECT_EQ(r.get(3, 0), 3);
    EXPECT_EQ(r.count_drawn(), 1);
    // Outline rings a single pixel with its four neighbours.
    Canvas o(5, 5);
    o.set(2, 2, 4);
    Outline(o, 1);
    EXPECT_EQ(o.count_drawn(), 5);
    EXPECT_EQ(o.get(2, 1), 1);
    EXPECT_EQ(o.get(1, 1), 0);
}

TEST(Canvas, TextDrawsWithTheProjectFont)
{
    Canvas c(80, 24);
    const int w = Draw_text(c, 2, 2, "250", Text_style{"DejaVu Sans:bold", 16, false}, 7);
    EXPECT_GT(w, 10);
    EXPECT_GT(c.count_drawn(), 30);
    for (uint8_t p : c.px) EXPECT_TRUE(p == 0 || p == 7);
}

// The review picture is a PNG holding every sheet; an unwritable path fails.
TEST(Forge, ContactSheetIsAPng)
{
    const fs::path out = fs::temp_directory_path() / ("forge_contact_" + std::to_string(::getpid()) + ".png");
    ASSERT_EQ(1, Forge_contact_sheet(out.string()));
    std::ifstream in(out, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    EXPECT_EQ(0, std::memcmp(sig, "\x89PNG\r\n\x1a\n", 8));
    EXPECT_GT(fs::file_size(out), 10000u);
    fs::remove(out);
    EXPECT_EQ(0, Forge_contact_sheet("/nonexistent-dir/sheet.png"));
}
