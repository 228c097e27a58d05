// The forged sprite sheets against what the game's loaders cut from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "common/palette.h"
#include "forge/bmp_reader.h"
#include "platform/bitmap.h"
#include "platform/bob.h"
#include "platform/display.h"

namespace {

struct Cell {
    int col, row;
};

// How the game shows a sheet's frames. A plain or stretched sprite draw
// leaves out a frame's last column and row; the lit drawing shows them all.
enum class Shown { plain, lit, never };

// The empty columns and rows a frame keeps inside the area it is drawn with,
// so that nothing of it is cut flat by that area's edge; 0 on an edge where
// the art is meant to run on (a flame's root, a panel's border).
struct Margin {
    int left, top, right, bottom;
};
constexpr Margin CLEAR{1, 1, 1, 1};
constexpr Margin BLEED{0, 0, 0, 0};

struct Sheet_case {
    const char* name;
    int w, h;
    std::vector<Cell> cells;  // every cell a loader reads
    Shown shown = Shown::plain;
    Margin margin = CLEAR;
    int shown_h = 0;  // the smallest record height it is drawn with (0: h)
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
        {"thrust2.BMP", 80, 24, row(4, 0) + row(4, 1) + std::vector<Cell>{{0, 2}}, Shown::plain, {0, 1, 0, 0}},
        {"thrust3.BMP", 80, 24, row(4, 0) + row(4, 1) + std::vector<Cell>{{0, 2}}, Shown::plain, {0, 1, 0, 0}},
        {"rotship.BMP", 79, 71, row(6, 0) + row(6, 1) + row(6, 2) + row(3, 3)},
        {"dudemm.BMP", 29, 40, row(5), Shown::plain, {1, 1, 1, 0}},
        {"minemm.BMP", 42, 44, row(5)},
        {"tpod2.BMP", 88, 40, row(3), Shown::plain, {1, 1, 1, 0}},
        {"teleray2.BMP", 113, 450, row(3), Shown::lit, BLEED},
        {"ink2.BMP", 22, 25, row(3, 0) + row(3, 1), Shown::lit, BLEED},
        {"gate2.BMP", 91, 81, row(7, 0) + row(4, 1), Shown::plain, {1, 1, 1, 0}},
        {"gatelt.BMP", 72, 77, row(4), Shown::lit, BLEED},
        {"pointer.BMP", 64, 70, row(4), Shown::plain, {0, 0, 1, 1}},  // the tip is the top-left pixel
        {"sgame.BMP", 170, 33, row(5), Shown::plain, BLEED},
        {"options.BMP", 170, 36, row(5), Shown::plain, BLEED},
        {"introt.BMP", 220, 36, row(5), Shown::plain, BLEED},
        {"quit.BMP", 150, 36, row(5), Shown::plain, BLEED},
        {"button.BMP", 53, 34, row(2), Shown::plain, BLEED},
        {"slider.BMP", 14, 25, row(1), Shown::plain, BLEED},
        {"balls.BMP", 85, 75, row(7)},
        {"rbar.BMP", 640, 60, row(1), Shown::plain, BLEED},
        {"hudwep.BMP", 15, 28, row(4), Shown::plain, BLEED},
        {"sonlas.BMP", 120, 10, row(3, 0) + row(3, 1), Shown::plain, {0, 1, 0, 1}},
        {"whale3.BMP", 114, 40, column(5, 0) + column(5, 1)},
        {"hudblip2.BMP", 16, 16, row(3), Shown::plain, BLEED},
        {"lildude3.BMP", 29, 40, row(5, 0) + row(5, 1), Shown::plain, {1, 1, 1, 0}},
        {"alaser.BMP", 48, 18, row(3), Shown::plain, {0, 1, 0, 1}},
        {"angler3.BMP", 70, 40, column(2)},
        {"dcharge4.BMP", 53, 29, row(1)},
        {"atksub3.BMP", 81, 35, row(2)},
        {"minisub2.BMP", 24, 15, row(8, 0) + row(8, 1)},
        {"walker2.BMP", 63, 56, row(8, 0) + row(8, 1), Shown::plain, {1, 1, 1, 0}},
        {"subpod.BMP", 33, 30, row(8)},
        {"mine3.BMP", 42, 44, row(5)},
        {"scuba3.BMP", 70, 21, row(4, 0) + row(4, 1)},
        {"diver3.BMP", 38, 44, row(2)},
        {"250bonus.BMP", 50, 32, row(7)},
        {"500bonus.BMP", 50, 32, row(7)},
        {"1kbonus.BMP", 50, 32, row(7)},
        {"bullet.BMP", 7, 7, row(3), Shown::plain, BLEED},
        {"babypuf2.BMP", 18, 16, row(2)},
        {"puffer.BMP", 76, 76, row(3, 0) + row(3, 1), Shown::plain, CLEAR, 56},
        {"squidan3.BMP", 95, 62, row(3, 0) + std::vector<Cell>{{0, 1}} + row(3, 2) + std::vector<Cell>{{0, 3}}},
        {"bomb.BMP", 8, 18, row(5), Shown::plain, BLEED},
        {"jelly3.BMP", 52, 31, row(2, 0) + row(2, 1)},
        {"bubble.BMP", 19, 33, row(4)},
        {"exp2.BMP", 44, 34, row(6, 0) + row(6, 1), Shown::plain, {2, 2, 2, 2}},
        {"dstfld.BMP", 138, 138, row(5), Shown::never},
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

namespace {

// The loaded frames of a sheet, each as its w by h pixels.
std::vector<std::vector<uint8_t>> loaded_frames(const Read_bmp& file, const Sheet_case& sc)
{
    std::vector<std::vector<uint8_t>> frames;
    for (const Cell& c : sc.cells) {
        const int x0 = c.col * (sc.w + 1) + 1, y0 = c.row * (sc.h + 1) + 1;
        std::vector<uint8_t> f(size_t(sc.w) * sc.h);
        for (int y = 0; y < sc.h; ++y)
            for (int x = 0; x < sc.w; ++x) f[size_t(y) * sc.w + x] = file.at(x0 + x, y0 + y);
        frames.push_back(std::move(f));
    }
    return frames;
}

}  // namespace

// Every frame's art lies inside the columns and rows the game draws of it at
// the smallest height its record is shown with, clear of the edges of that
// area by the sheet's margin: nothing is cut flat or lost in play.
TEST(ForgedSheets, EveryFrameLiesInsideTheAreaItIsDrawnWith)
{
    for (const Sheet_case& sc : sheet_cases()) {
        if (sc.shown == Shown::never) continue;
        SCOPED_TRACE(sc.name);
        const Read_bmp file = Read_bmp_file(data_path(sc.name));
        ASSERT_EQ(file.error, "");
        const int record_h = sc.shown_h ? sc.shown_h : sc.h;
        const int drawn_w = sc.shown == Shown::lit ? sc.w : sc.w - 1;
        const int drawn_h = sc.shown == Shown::lit ? record_h : record_h - 1;
        const std::vector<std::vector<uint8_t>> frames = loaded_frames(file, sc);
        for (size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            int x0 = sc.w, y0 = sc.h, x1 = -1, y1 = -1;
            for (int y = 0; y < sc.h; ++y)
                for (int x = 0; x < sc.w; ++x)
                    if (frames[i][size_t(y) * sc.w + x]) {
                        x0 = std::min(x0, x);
                        y0 = std::min(y0, y);
                        x1 = std::max(x1, x);
                        y1 = std::max(y1, y);
                    }
            ASSERT_GE(x1, 0);
            EXPECT_GE(x0, sc.margin.left);
            EXPECT_GE(y0, sc.margin.top);
            EXPECT_LE(x1, drawn_w - 1 - sc.margin.right);
            EXPECT_LE(y1, drawn_h - 1 - sc.margin.bottom);
        }
    }
}

// A bubble is a rim and a glint around a see-through middle: of what the
// bubble covers (everything not reached from the frame's border through
// transparent pixels, the rim included), a third or more is transparent, the
// centre too.
TEST(ForgedSheets, BubblesAreClearInside)
{
    const Sheet_case* bubble = nullptr;
    for (const Sheet_case& sc : sheet_cases())
        if (std::string(sc.name) == "bubble.BMP") bubble = &sc;
    ASSERT_NE(bubble, nullptr);
    const Read_bmp file = Read_bmp_file(data_path(bubble->name));
    ASSERT_EQ(file.error, "");
    const int w = bubble->w, h = bubble->h;
    for (const std::vector<uint8_t>& f : loaded_frames(file, *bubble)) {
        std::vector<uint8_t> outside(f.size(), 0);
        std::vector<int> todo;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && !f[size_t(y) * w + x]) {
                    outside[size_t(y) * w + x] = 1;
                    todo.push_back(y * w + x);
                }
        while (!todo.empty()) {
            const int p = todo.back();
            todo.pop_back();
            const int x = p % w, y = p / w;
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : next) {
                if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
                const size_t q = size_t(n[1]) * w + n[0];
                if (!outside[q] && !f[q]) {
                    outside[q] = 1;
                    todo.push_back(int(q));
                }
            }
        }
        int enclosed = 0, clear = 0;
        for (size_t q = 0; q < f.size(); ++q)
            if (!outside[q]) {
                ++enclosed;
                clear += f[q] == 0;
            }
        EXPECT_GT(enclosed, w * h / 3);
        EXPECT_GE(clear * 3, enclosed);
        EXPECT_EQ(f[size_t(h / 2) * w + w / 2], 0);
    }
}

// An explosion plays its frames 0 up to 7 and back down to 0, so it grows
// from its low frames and dies out in them: the fireball's area grows frame
// by frame, and frames 0 and 1 are dim embers, without the white-hot core
// of the big frames.
TEST(ForgedSheets, ExplosionsGrowFromDimEmbers)
{
    const Read_bmp file = Read_bmp_file(data_path("exp2.BMP"));
    ASSERT_EQ(file.error, "");
    auto luma = [&](uint8_t p) {
        return 0.3 * file.palette[p][0] + 0.59 * file.palette[p][1] + 0.11 * file.palette[p][2];
    };
    int last_area = 0;
    double brightest[8] = {};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        const int x0 = (i % 6) * 45 + 1, y0 = (i / 6) * 35 + 1;
        int area = 0;
        for (int y = 0; y < 34; ++y)
            for (int x = 0; x < 44; ++x) {
                const uint8_t p = file.at(x0 + x, y0 + y);
                if (!p) continue;
                ++area;
                brightest[i] = std::max(brightest[i], luma(p));
            }
        EXPECT_GT(area, last_area);
        last_area = area;
    }
    EXPECT_LT(brightest[0], 170);
    EXPECT_LT(brightest[1], 190);
    EXPECT_GT(brightest[6], 220);
}

// The tray's "AMMO" and "SMART" read as two words: under their boxes the
// label's letters form two groups of columns with a clear gap between them.
TEST(ForgedSheets, TrayLabelsUnderTheCountsStandApart)
{
    const Read_bmp tray = Read_bmp_file(data_path("rbar.BMP"));
    ASSERT_EQ(tray.error, "");
    const uint8_t letters = Shade(HUE_ICE, 8);
    std::vector<int> groups;  // first column of each group, then its last
    for (int x = 490; x < 566; ++x) {
        bool lettered = false;
        for (int y = 36; y < 50; ++y) lettered |= tray.at(1 + x, 1 + y) == letters;
        if (!lettered) continue;
        if (groups.empty() || x > groups.back() + 1) {
            if (!groups.empty() && x <= groups.back() + 2) {
                groups.back() = x;  // a one-column gap inside a word
                continue;
            }
            groups.push_back(x);
            groups.push_back(x);
        } else {
            groups.back() = x;
        }
    }
    ASSERT_EQ(groups.size(), 4u) << "expected two words";
    EXPECT_GE(groups[2] - groups[1], 4) << "the words run together";
}

// The shimmer drawing (the engine flame, the cloaked craft) draws two random
// numbers for every pixel of the frame it draws, so the number of pixels of
// each of those frames is part of how a game plays and of every recording:
// the forged frames keep the counts the game has been played with.
TEST(ForgedSheets, ShimmerFramesKeepTheirPixelCounts)
{
    struct Counted {
        const char* name;
        std::vector<int> pixels;  // per loaded frame
    };
    const Counted counted[] = {
        {"thrust2.BMP", {829, 661, 453, 252, 243, 465, 647, 848, 117}},
        {"sub6.BMP", {1544, 1500, 1540, 1540, 1500, 1544}},
    };
    for (const Counted& c : counted) {
        SCOPED_TRACE(c.name);
        const Sheet_case* sc = nullptr;
        for (const Sheet_case& s : sheet_cases())
            if (std::string(s.name) == c.name) sc = &s;
        ASSERT_NE(sc, nullptr);
        const Read_bmp file = Read_bmp_file(data_path(c.name));
        ASSERT_EQ(file.error, "");
        const std::vector<std::vector<uint8_t>> frames = loaded_frames(file, *sc);
        ASSERT_EQ(frames.size(), c.pixels.size());
        for (size_t i = 0; i < frames.size(); ++i) {
            int drawn = 0;
            for (uint8_t p : frames[i]) drawn += p != 0;
            EXPECT_EQ(drawn, c.pixels[i]) << "frame " << i;
        }
    }
}
