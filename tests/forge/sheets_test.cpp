// The forged sprite sheets against what the game's loaders cut from them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "forge/bmp_reader.h"
#include "platform/bitmap.h"
#include "platform/bob.h"
#include "platform/display.h"

namespace {

struct Cell {
    int col, row;
};

struct Sheet_case {
    const char* name;
    int w, h;
    std::vector<Cell> cells;  // every cell a loader reads
};

std::vector<Cell> row(int n, int r = 0)
{
    std::vector<Cell> v;
    for (int i = 0; i < n; ++i) v.push_back({i, r});
    return v;
}

std::vector<Cell> column(int n, int c = 0)
{
    std::vector<Cell> v;
    for (int i = 0; i < n; ++i) v.push_back({c, i});
    return v;
}

std::vector<Cell> operator+(std::vector<Cell> a, const std::vector<Cell>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The sheets of the shell, the pools, the effects and the pod, with the cells
// their loaders take (the three dialog panels are pictures made elsewhere).
const std::vector<Sheet_case>& sheet_cases()
{
    static const std::vector<Sheet_case> cases = {
        {"sub6.BMP", 73, 45, row(3, 0) + row(3, 1)},
        {"gameover.BMP", 470, 159, column(12)},
        {"thrust2.BMP", 80, 24, row(4, 0) + row(4, 1) + std::vector<Cell>{{0, 2}}},
        {"thrust3.BMP", 80, 24, row(4, 0) + row(4, 1) + std::vector<Cell>{{0, 2}}},
        {"rotship.BMP", 79, 71, row(6, 0) + row(6, 1) + row(6, 2) + row(3, 3)},
        {"dudemm.BMP", 29, 40, row(5)},
        {"minemm.BMP", 42, 44, row(5)},
        {"tpod2.BMP", 88, 40, row(3)},
        {"teleray2.BMP", 113, 450, row(3)},
        {"ink2.BMP", 22, 25, row(3, 0) + row(3, 1)},
        {"gate2.BMP", 91, 81, row(7, 0) + row(4, 1)},
        {"gatelt.BMP", 72, 77, row(4)},
        {"pointer.BMP", 64, 70, row(4)},
        {"sgame.BMP", 170, 33, row(5)},
        {"options.BMP", 170, 36, row(5)},
        {"introt.BMP", 220, 36, row(5)},
        {"quit.BMP", 150, 36, row(5)},
        {"button.BMP", 53, 34, row(2)},
        {"slider.BMP", 14, 25, row(1)},
        {"balls.BMP", 85, 75, row(7)},
        {"rbar.BMP", 640, 60, row(1)},
        {"hudwep.BMP", 15, 28, row(4)},
        {"sonlas.BMP", 120, 10, row(3, 0) + row(3, 1)},
        {"whale3.BMP", 114, 40, column(5, 0) + column(5, 1)},
        {"hudblip2.BMP", 16, 16, row(3)},
        {"lildude3.BMP", 29, 40, row(5, 0) + row(5, 1)},
        {"alaser.BMP", 48, 18, row(3)},
        {"angler3.BMP", 70, 40, column(2)},
        {"dcharge4.BMP", 53, 29, row(1)},
        {"atksub3.BMP", 81, 35, row(2)},
        {"minisub2.BMP", 24, 15, row(8, 0) + row(8, 1)},
        {"walker2.BMP", 63, 56, row(8, 0) + row(8, 1)},
        {"subpod.BMP", 33, 30, row(8)},
        {"mine3.BMP", 42, 44, row(5)},
        {"scuba3.BMP", 70, 21, row(4, 0) + row(4, 1)},
        {"diver3.BMP", 38, 44, row(2)},
        {"250bonus.BMP", 50, 32, row(7)},
        {"500bonus.BMP", 50, 32, row(7)},
        {"1kbonus.BMP", 50, 32, row(7)},
        {"bullet.BMP", 7, 7, row(3)},
        {"babypuf2.BMP", 18, 16, row(2)},
        {"puffer.BMP", 76, 76, row(3, 0) + row(3, 1)},
        {"squidan3.BMP", 95, 62, row(3, 0) + std::vector<Cell>{{0, 1}} + row(3, 2) + std::vector<Cell>{{0, 3}}},
        {"bomb.BMP", 8, 18, row(5)},
        {"jelly3.BMP", 52, 31, row(2, 0) + row(2, 1)},
        {"bubble.BMP", 19, 33, row(4)},
        {"exp2.BMP", 44, 34, row(6, 0) + row(6, 1)},
        {"dstfld.BMP", 138, 138, row(5)},
    };
    return cases;
}

std::string data_path(const char* name) { return std::string(BRINEFALL_DATA) + "/" + name; }

}  // namespace

// Every sheet is a well-formed 8-bit BMP the game's reader takes, its cells
// framed by one-pixel grid lines, and it loads
// through the game's own reader and sprite loader with the size and cells its
// loader uses; every loaded frame holds a drawing (a few stray pixels are not
// one: at least half the frame's width plus height, which even a thin ring
// across the frame has), and the frames of one sheet are not all the same.
TEST(ForgedSheets, EveryLoadedFrameHoldsADrawing)
{
    ASSERT_EQ(Display_init(640, 480, 8), 1);
    Data_dir_set(BRINEFALL_DATA);
    for (const Sheet_case& sc : sheet_cases()) {
        SCOPED_TRACE(sc.name);
        const Read_bmp file = Read_bmp_file(data_path(sc.name));
        ASSERT_EQ(file.error, "");
        BMP_SHEET sheet{};
        ASSERT_EQ(Bitmap_load(&sheet, sc.name), 1);
        EXPECT_EQ(sheet.info_header.width, file.width);
        BOB bob{};
        ASSERT_EQ(BOB_create(&bob, 0, 0, sc.w, sc.h, int(sc.cells.size()), BOB_ATTR_MULTI, BOB_MEMORY_SYSTEM), 1);
        std::set<std::vector<uint8_t>> distinct;
        for (size_t i = 0; i < sc.cells.size(); ++i) {
            const Cell& c = sc.cells[i];
            SCOPED_TRACE("cell " + std::to_string(c.col) + "," + std::to_string(c.row));
            // The cell lies inside the sheet (the loader does not clip).
            ASSERT_LE(c.col * (sc.w + 1) + 1 + sc.w, file.width);
            ASSERT_LE(c.row * (sc.h + 1) + 1 + sc.h, file.height);
            // The cell is framed by the grid lines: nothing drawn one pixel off.
            const int x0 = c.col * (sc.w + 1) + 1, y0 = c.row * (sc.h + 1) + 1;
            const uint8_t line = file.at(x0 - 1, y0 - 1);
            EXPECT_NE(line, 0);
            for (int x = x0 - 1; x <= x0 + sc.w; ++x) {
                ASSERT_EQ(file.at(x, y0 - 1), line) << "top line at x " << x;
                ASSERT_EQ(file.at(x, y0 + sc.h), line) << "bottom line at x " << x;
            }
            for (int y = y0 - 1; y <= y0 + sc.h; ++y) {
                ASSERT_EQ(file.at(x0 - 1, y), line) << "left line at y " << y;
                ASSERT_EQ(file.at(x0 + sc.w, y), line) << "right line at y " << y;
            }
            ASSERT_EQ(BOB_load_frame(&bob, &sheet, int(i), c.col, c.row, 0), 1);
            EXPECT_EQ(BOB_frame_has_pixels(&bob, int(i)), 1);
            const SURFACE* img = bob.frames[i];
            std::vector<uint8_t> frame;
            int drawn = 0;
            for (int y = 0; y < sc.h; ++y)
                for (int x = 0; x < sc.w; ++x) {
                    const uint8_t p = img->pixels[size_t(y) * img->pitch + x];
                    frame.push_back(p);
                    drawn += p != 0;
                }
            EXPECT_GE(drawn, (sc.w + sc.h) / 2);
            distinct.insert(frame);
        }
        if (sc.cells.size() > 1) {
            EXPECT_GT(distinct.size(), 1u);
        }
        BOB_destroy(&bob);
        Bitmap_unload(&sheet);
    }
    Display_shutdown();
}

// One palette in every sheet: the craft's sheet becomes the game palette and
// every other sheet either sets it again or is drawn through it.
TEST(ForgedSheets, AllSheetsShareTheGamePalette)
{
    const Read_bmp craft = Read_bmp_file(data_path("sub6.BMP"));
    ASSERT_EQ(craft.error, "");
    for (const Sheet_case& sc : sheet_cases()) {
        SCOPED_TRACE(sc.name);
        const Read_bmp bmp = Read_bmp_file(data_path(sc.name));
        ASSERT_EQ(bmp.error, "");
        EXPECT_EQ(0, std::memcmp(bmp.palette, craft.palette, sizeof craft.palette));
    }
}
