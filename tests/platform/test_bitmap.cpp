/*
 * Tests the BMP loader, the row flip and the pictures cut from a loaded sheet. Loader cases either
 * build a file in memory with BmpBuilder and put it on disk through Write, or open a fixture, then
 * compare the pixels, palette and header fields that Bitmap_load leaves in the sheet. Picture
 * cases skip the loader and cut from a sheet filled by hand, where a pixel's value tells where it
 * came from.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace {

std::string Fixture(const char* name) { return std::string(BRINEFALL_FIXTURES) + "/bmp/" + name; }

// A small 8-bit BMP built in memory; fields can be spoiled by each case.
struct BmpBuilder {
    int width = 4, height = 2, bits = 8;
    uint32_t compression = 0, colours = 256;
    int32_t image_size = -1;  // -1: the true size
    std::vector<uint8_t> rows;  // file order (bottom-up), padded
    std::vector<uint8_t> Bytes() const
    {
        // BMP rows are padded to whole 32-bit words: 3 pixels of 8 bits give (24 + 31) / 32 = 1
        // word, so 4 bytes.
        size_t row = ((size_t(width) * bits + 31) / 32) * 4;
        size_t data = row * size_t(height < 0 ? -height : height);
        // Headers and palette only, 14 + 40 + 1024 = 1078 bytes by default. The file header takes
        // this size as its pixel offset, so it must be read before the pixels are appended.
        std::vector<uint8_t> out(14 + 40 + 4 * colours);
        BMP_FILE_HEADER fh{0x4D42, 0, 0, 0, uint32_t(out.size())};
        BMP_INFO_HEADER ih{40, width, height, 1, uint16_t(bits), compression,
                           uint32_t(image_size < 0 ? data : image_size), 0, 0, colours, 0};
        // The three channels grow at different rates so that a loader mixing them up is caught.
        for (uint32_t i = 0; i < colours; ++i) {
            out[54 + 4 * i] = uint8_t(i);        // blue
            out[54 + 4 * i + 1] = uint8_t(2 * i);  // green
            out[54 + 4 * i + 2] = uint8_t(3 * i);  // red
        }
        std::vector<uint8_t> px = rows;
        // A negative width also lands here, since its conversion to size_t wraps to an enormous
        // row size. Without the limit the resize would try to allocate that much.
        if (data < (1u << 20))  // an absurd header keeps only the given rows
            px.resize(data);
        out.insert(out.end(), px.begin(), px.end());
        fh.size = uint32_t(out.size());
        memcpy(out.data(), &fh, 14);
        memcpy(out.data() + 14, &ih, 40);
        return out;
    }
};

std::string Write(const std::vector<uint8_t>& bytes, const char* tag)
{
    std::string path = ::testing::TempDir() + "bmp_" + tag + ".bmp";
    FILE* f = fopen(path.c_str(), "wb");
    if (!bytes.empty())
        fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    return path;
}

// Unloads the sheet even when a failed ASSERT returns from the test early.
struct Sheet {
    BMP_SHEET s{};
    ~Sheet() { Bitmap_unload(&s); }
};

TEST(Bitmap, RowsComeOutTopDownAndPaletteIsSwapped)
{
    BmpBuilder b;
    b.rows = {1, 2, 3, 4, 5, 6, 7, 8};  // bottom row first in the file
    Sheet sh;
    ASSERT_EQ(Bitmap_load(&sh.s, Write(b.Bytes(), "rows").c_str()), 1);
    const uint8_t want[] = {5, 6, 7, 8, 1, 2, 3, 4};
    EXPECT_EQ(0, memcmp(sh.s.pixels, want, 8));
    // File entry 5 holds blue 5, green 10, red 15.
    EXPECT_EQ(sh.s.palette[5].red, 15);
    EXPECT_EQ(sh.s.palette[5].green, 10);
    EXPECT_EQ(sh.s.palette[5].blue, 5);
    // The fourth byte of the file's palette entries is 0, so this 4 is set by the loader.
    EXPECT_EQ(sh.s.palette[5].flags, 4);
}

TEST(Bitmap, PaddedRowsAreNotSkewed)
{
    BmpBuilder b;
    b.width = 3;
    b.height = 2;
    b.rows = {1, 2, 3, 0, 4, 5, 6, 0};  // each file row padded to 4 bytes
    Sheet sh;
    ASSERT_EQ(Bitmap_load(&sh.s, Write(b.Bytes(), "pad").c_str()), 1);
    const uint8_t want[] = {4, 5, 6, 1, 2, 3};
    EXPECT_EQ(0, memcmp(sh.s.pixels, want, 6));
    EXPECT_EQ(sh.s.info_header.width, 3);
}

TEST(Bitmap, ReadsAnotherProgramsEightBitFile)
{
    // Made by ImageMagick (BMP3, 7 wide so rows carry padding) from the PPM beside it.
    Sheet sh;
    ASSERT_EQ(Bitmap_load(&sh.s, Fixture("pal8_7x5.bmp").c_str()), 1);
    FILE* f = fopen(Fixture("pal8_7x5.ppm").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char magic[3] = {};
    int w = 0, h = 0, maxv = 0;
    ASSERT_EQ(fscanf(f, "%2s %d %d %d", magic, &w, &h, &maxv), 4);
    // Eats the single whitespace byte that ends the PPM header; otherwise every colour would be
    // read one byte off.
    fgetc(f);
    std::vector<uint8_t> rgb(size_t(w) * h * 3);
    ASSERT_EQ(fread(rgb.data(), 1, rgb.size(), f), rgb.size());
    fclose(f);
    ASSERT_EQ(sh.s.info_header.width, w);
    ASSERT_EQ(sh.s.info_header.height, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A PPM has no palette and stores its rows top-down, so colours are compared, not
            // indexes, and no flip is needed.
            const PALETTE_ENTRY& e = sh.s.palette[sh.s.pixels[y * w + x]];
            const uint8_t* p = &rgb[(size_t(y) * w + x) * 3];
            EXPECT_EQ(e.red, p[0]) << x << "," << y;
            EXPECT_EQ(e.green, p[1]) << x << "," << y;
            EXPECT_EQ(e.blue, p[2]) << x << "," << y;
        }
}

TEST(Bitmap, LyingImageSizeFallsBackToTheOffset)
{
    BmpBuilder b;
    b.rows = {1, 2, 3, 4, 5, 6, 7, 8};
    b.image_size = 1 << 28;
    Sheet sh;
    ASSERT_EQ(Bitmap_load(&sh.s, Write(b.Bytes(), "lying").c_str()), 1);
    EXPECT_EQ(sh.s.pixels[0], 5);
    // The header claimed 268435456 bytes; the loader must put back the 4 x 2 = 8 that the file
    // really holds.
    EXPECT_EQ(sh.s.info_header.image_size, 8u);
}

TEST(Bitmap, TwentyFourBitBecomesFiveFiveFive)
{
    Sheet sh;
    ASSERT_EQ(Bitmap_load(&sh.s, Fixture("rgb24_5x3.bmp").c_str()), 1);
    EXPECT_EQ(sh.s.info_header.bit_count, 16);
    auto at = [&](int x, int y) {
        uint16_t v;
        memcpy(&v, sh.s.pixels + (y * 5 + x) * 2, 2);
        return v;
    };
    // Each channel keeps its top five bits: 31 + 32 * 4 + 1024 * 2 = 2207.
    EXPECT_EQ(at(0, 0), (248 >> 3) + 32 * (32 >> 3) + 1024 * (16 >> 3));
    EXPECT_EQ(at(1, 1), 0 + 32 * (8 >> 3) + 1024 * (248 >> 3));
}

TEST(Bitmap, BadFilesAreRefusedAndLeaveTheSheetAlone)
{
    BmpBuilder good;
    good.rows = std::vector<uint8_t>(8, 1);
    std::vector<uint8_t> g = good.Bytes();
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"type", {'M', 'B', 0, 0}});
    // Cuts the file 6 bytes into the info header, after a complete 14-byte file header.
    cases.push_back({"header_only", std::vector<uint8_t>(g.begin(), g.begin() + 20)});
    cases.push_back({"short_rows", std::vector<uint8_t>(g.begin(), g.end() - 3)});
    // Works on a fresh copy of the good builder, so each case carries only its own fault.
    auto spoil = [&](const char* name, auto fn) {
        BmpBuilder b = good;
        fn(b);
        cases.push_back({name, b.Bytes()});
    };
    spoil("negative_width", [](BmpBuilder& b) { b.width = -4; });
    spoil("huge", [](BmpBuilder& b) { b.width = 1 << 30; });
    spoil("zero_height", [](BmpBuilder& b) { b.height = 0; });
    spoil("rle", [](BmpBuilder& b) { b.compression = 1; });
    spoil("four_bit", [](BmpBuilder& b) { b.bits = 4; b.colours = 16; });
    {
        // Patched in the finished bytes, because the builder would pad the rows to 4 x 4000 =
        // 16000 bytes and make the header true.
        std::vector<uint8_t> big = g;
        BMP_INFO_HEADER ih;
        memcpy(&ih, big.data() + 14, 40);
        ih.height = 4000;  // announces rows the file does not hold
        memcpy(big.data() + 14, &ih, 40);
        cases.push_back({"taller_than_file", big});
    }
    for (const Case& c : cases) {
        BMP_SHEET sh{};
        uint8_t marker = 0;
        // A refused load must neither replace nor release the old pixels. The marker lives on the
        // stack, so a plain BMP_SHEET is used here: Sheet's destructor would pass its address to
        // Bitmap_unload.
        sh.pixels = &marker;
        EXPECT_EQ(Bitmap_load(&sh, Write(c.bytes, c.name).c_str()), 0) << c.name;
        EXPECT_EQ(sh.pixels, &marker) << c.name;
    }
    for (const char* f : {"mono_8x2.bmp", "pal4_8x2.bmp", "rle8_8x4.bmp"}) {
        BMP_SHEET sh{};
        EXPECT_EQ(Bitmap_load(&sh, Fixture(f).c_str()), 0) << f;
        EXPECT_EQ(sh.pixels, nullptr) << f;
    }
    BMP_SHEET sh{};
    EXPECT_EQ(Bitmap_load(&sh, "/nonexistent/none.BMP"), 0);
}

TEST(Bitmap, FlipReversesRows)
{
    uint8_t block[] = {1, 1, 2, 2, 3, 3};
    EXPECT_EQ(Bitmap_flip(block, 2, 3), 1);
    const uint8_t want[] = {3, 3, 2, 2, 1, 1};
    EXPECT_EQ(0, memcmp(block, want, 6));
}

struct PictureTest : ::testing::Test {
    BMP_SHEET sheet{};
    void SetUp() override
    {
        // A 32 x 16 sheet whose pixel (x, y) holds x + y.
        sheet.info_header.width = 32;
        sheet.info_header.height = 16;
        sheet.info_header.bit_count = 8;
        // On the heap because TearDown hands the sheet to Bitmap_unload.
        sheet.pixels = static_cast<uint8_t*>(malloc(32 * 16));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x)
                sheet.pixels[y * 32 + x] = uint8_t(x + y);
    }
    void TearDown() override { Bitmap_unload(&sheet); }
};

TEST_F(PictureTest, CellAddressingSkipsBorders)
{
    PICTURE p{};
    ASSERT_EQ(Picture_create(&p, 0, 0, 4, 3), 1);
    EXPECT_EQ(p.flags, 0u);
    // Cells are one pixel apart with a border before the first: x = 2 * (4 + 1) + 1 = 11, y = 1 *
    // (3 + 1) + 1 = 5.
    ASSERT_EQ(Picture_load(&p, &sheet, 2, 1, 0), 1);
    // Cell (2, 1) of a 4 x 3 grid starts at (11, 5).
    EXPECT_EQ(p.pixels[0], 11 + 5);
    EXPECT_EQ(p.flags & PICTURE_LOADED, PICTURE_LOADED);
    Picture_destroy(&p);
}

TEST_F(PictureTest, OnlyWhatLiesInsideTheSheetIsCopied)
{
    PICTURE p{};
    ASSERT_EQ(Picture_create(&p, 0, 0, 8, 8), 1);
    // With a last argument of 1 the position is in pixels, not cells. Only columns 28 to 31 and
    // rows 12 to 15 exist, so a 4 x 4 corner of the 8 x 8 picture is filled.
    Picture_load(&p, &sheet, 28, 12, 1);  // hangs over the right and bottom
    EXPECT_EQ(p.pixels[0], 28 + 12);
    EXPECT_EQ(p.pixels[3], 31 + 12);
    EXPECT_EQ(p.pixels[4], 0) << "beyond the sheet's right edge";
    EXPECT_EQ(p.pixels[4 * 8], 0) << "beyond the sheet's bottom";
    BMP_SHEET empty{};
    PICTURE q{};
    ASSERT_EQ(Picture_create(&q, 0, 0, 8, 8), 1);
    EXPECT_EQ(Picture_load(&q, &empty, 0, 0, 0), 1) << "an empty sheet copies nothing";
    Picture_destroy(&p);
    Picture_destroy(&q);
}

TEST_F(PictureTest, DrawTransparentAndDestroyTwice)
{
    PICTURE p{};
    ASSERT_EQ(Picture_create(&p, 2, 1, 3, 2), 1);
    std::vector<uint8_t> dest(16 * 8, 9);
    EXPECT_EQ(Picture_draw(&p, dest.data(), 16, 1), 0) << "never loaded";
    p.pixels[1] = 4;
    // Set by hand since the pixels were written without Picture_load; drawing is refused until
    // this flag is there.
    p.flags |= PICTURE_LOADED;
    EXPECT_EQ(Picture_draw(&p, dest.data(), 16, 1), 1);
    EXPECT_EQ(dest[1 * 16 + 2], 9);
    EXPECT_EQ(dest[1 * 16 + 3], 4);
    // Without transparency the zero at the picture's first pixel overwrites the 9 that the
    // previous draw left alone.
    EXPECT_EQ(Picture_draw(&p, dest.data(), 16, 0), 1);
    EXPECT_EQ(dest[1 * 16 + 2], 0);
    EXPECT_EQ(Picture_destroy(&p), 1);
    EXPECT_EQ(Picture_destroy(&p), 0);
}

}  // namespace
