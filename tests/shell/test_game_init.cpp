// Start-up loading and shutdown: the sprite table, the frames taken from the
// right cells, and the release of every frame image (run under the
// sanitizers for double frees and leaks).
#include <cmath>
#include <cstring>

#include "entities/pools.h"
#include "platform/bitmap.h"
#include "platform/display.h"
#include "shell/globals.h"
#include "shell/options.h"
#include "shell/shell.h"
#include "shell/sprites.h"
#include "shell_test_support.h"

namespace {

// An 8-bit BMP sheet of columns x rows cells of w x h with one-pixel
// borders; cell (c, r) is filled with colour 1 + c + 16 * r.
void Write_sheet(const std::string& file, int w, int h, int columns, int rows)
{
    // Each cell brings one border line before it, and one more closes the sheet. Three columns of
    // 73 give 3 * 74 + 1 = 223 pixels, and two rows of 45 give 2 * 46 + 1 = 93.
    const int width = columns * (w + 1) + 1, height = rows * (h + 1) + 1;
    // BMP rows are padded to a multiple of 4 bytes, so a width of 223 takes 224.
    const int stride = (width + 3) & ~3;
    std::string pixels(static_cast<size_t>(stride) * height, '\0');
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // At x = 0 or y = 0 the division still yields cell 0, so the border test has to check
            // those two lines separately. With w = 73, x = 74 is a border and x = 75 begins column
            // 1.
            const int c = (x - 1) / (w + 1), r = (y - 1) / (h + 1);
            const bool border = x == 0 || y == 0 || (x - 1) % (w + 1) == w || (y - 1) % (h + 1) == h;
            // A BMP with positive height stores its bottom row first, hence the flipped y. Colours
            // start at 1, so 0 is left to mean a border or an image that was never filled.
            if (!border)
                pixels[static_cast<size_t>(height - 1 - y) * stride + x] = static_cast<char>(1 + c + 16 * r);
        }
    std::string out;
    auto u16 = [&](uint32_t v) { out += static_cast<char>(v & 255); out += static_cast<char>(v >> 8 & 255); };
    auto u32 = [&](uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); };
    // The pixels start after the 14-byte file header, the 40-byte info header and 256 palette
    // entries of 4 bytes, at 1078.
    const uint32_t offset = 14 + 40 + 1024;
    out += "BM";
    u32(offset + static_cast<uint32_t>(pixels.size()));
    u32(0);
    u32(offset);
    u32(40);
    u32(static_cast<uint32_t>(width));
    u32(static_cast<uint32_t>(height));
    u16(1);
    u16(8);
    u32(0);
    u32(static_cast<uint32_t>(pixels.size()));
    u32(2835);
    u32(2835);
    u32(256);
    u32(0);
    for (int i = 0; i < 256; ++i) {
        // The three channels follow different rules so that a swap between them shows: entry 10
        // has blue 5, green 245 and red 10.
        out += static_cast<char>(i / 2);   // blue, green, red, reserved
        out += static_cast<char>(255 - i);
        out += static_cast<char>(i);
        out += '\0';
    }
    Spit(file, out + pixels);
}

// Samples the centre pixel, which lies well away from the cell's borders. Returns -1 when there is
// no image at all, as distinct from 0 for an image left blank. Rows are stepped by pitch, which
// may be larger than the width.
int Frame_colour(const BOB& bob, int frame)
{
    const SURFACE* s = bob.frames[frame];
    return s ? s->pixels[static_cast<size_t>(s->pitch) * (s->height / 2) + s->width / 2] : -1;
}

class GameInit : public SaveDirTest {
protected:
    std::string data;
    void SetUp() override
    {
        // The base class goes first because it picks the folder and wipes it. The data folder lies
        // inside, so its TearDown removes that as well.
        SaveDirTest::SetUp();
        data = path("data");
        std::filesystem::create_directories(data);
        // The folder is empty at this point. A test that wants art has to write it before calling
        // Game_init.
        Data_dir_set(data.c_str());
        options.no_intro = true;
    }
};

}  // namespace

TEST_F(GameInit, EverySpriteHasItsPlaceSizeAndFramesEvenWithoutArt)
{
    Game_init();
    struct ROW {
        const char* what;
        const BOB& bob;
        int x, y, width, height, frames, attributes;
    } rows[] = {
        {"craft", craft, 280, 350, 73, 45, 7, 18},
        {"game over", gameover_sprite, 100, 100, 470, 159, 12, 17},
        {"engine flame", thrust_flame, 300, 300, 80, 24, 10, 18},
        {"super flame", super_flame, 300, 300, 80, 24, 10, 18},
        {"menu craft", menu_craft, 400, 180, 79, 71, 21, 18},
        {"menu diver", menu_diver, 367, 290, 29, 40, 5, 18},
        {"menu mine", menu_mine, 324, 130, 42, 44, 6, 18},
        {"teleport pod", teleport_pod, 324, 430, 88, 40, 3, 18},
        {"teleport beam", teleport_beam, 324, 25, 113, 450, 3, 18},
        {"ink record 0", ink_clouds[0], 324, 200, 22, 25, 6, 18},
        {"gate", gate, 500, 200, 91, 81, 12, 18},
        {"gate light", gate_light, 309, 202, 72, 77, 4, 18},
        {"pointer", pointer, 320, 240, 64, 70, 4, 17},
        {"start button", button_start, 120, 120, 170, 33, 5, 17},
        {"options button", button_options, 120, 170, 170, 36, 5, 17},
        {"intro button", button_intro, 120, 220, 220, 36, 5, 17},
        {"quit button", button_quit, 120, 270, 150, 36, 5, 17},
        {"high-score panel", highscore_panel, 150, 150, 325, 160, 1, 17},
        {"checkbox", option_checkbox, 420, 114, 53, 34, 2, 17},
        {"slider", slider_knob, 540, 40, 14, 25, 1, 17},
        {"quit dialog", quit_dialog, 150, 150, 325, 160, 1, 17},
        {"options dialog", options_dialog, 30, 10, 600, 470, 1, 17},
        {"orb", powerup_orb, 0, 0, 85, 75, 7, 17},
        {"tray", hud_tray, 0, 0, 640, 60, 1, 17},
        {"weapon indicator", hud_weapon, 477, -5, 15, 28, 4, 17},
    };
    for (const ROW& r : rows) {
        EXPECT_EQ(r.bob.x, r.x) << r.what;
        EXPECT_EQ(r.bob.y, r.y) << r.what;
        EXPECT_EQ(r.bob.width, r.width) << r.what;
        EXPECT_EQ(r.bob.height, r.height) << r.what;
        EXPECT_EQ(r.bob.frame_count, r.frames) << r.what;
        // BOB_LOADED is masked out so that the table lists only the attributes each sprite was
        // created with.
        EXPECT_EQ(r.bob.attributes & ~BOB_LOADED, r.attributes) << r.what;
        // The last frame stands for the rest: its image must exist even though there was no art to
        // fill it.
        EXPECT_NE(r.bob.frames[r.frames - 1], nullptr) << r.what;
    }
    EXPECT_EQ(craft.state, 1);
    EXPECT_EQ(teleport_pod.state, 0);
    EXPECT_EQ(teleport_beam.state, 0);
    EXPECT_EQ(quit_dialog.state, 0);
    EXPECT_EQ(options_dialog.state, 0);
    EXPECT_EQ(gate.state, 1);
    EXPECT_EQ(powerup_orb.state, 1);
    EXPECT_EQ(option_checkbox.frame, 1);
    EXPECT_EQ(hud_tray.anim_period, 1);

    // The ink clouds: copies sharing record 0's images, spread and asleep.
    for (int i = 0; i < INK_CLOUDS; ++i) {
        EXPECT_EQ(ink_clouds[i].state, 0) << i;
        EXPECT_EQ(ink_clouds[i].frames[5], ink_clouds[0].frames[5]) << i;
        EXPECT_GE(ink_clouds[i].x, 0);
        EXPECT_LT(ink_clouds[i].x, 640);
        EXPECT_GE(ink_clouds[i].y, 0);
        EXPECT_LT(ink_clouds[i].y, 480);
        EXPECT_LT(ink_clouds[i].frame, 4);
    }
    // Packs a position into one number, which is unambiguous because y stays below 480: (324, 200)
    // becomes 324200. Equal values would mean that the two clouds were not spread.
    EXPECT_NE(ink_clouds[1].x * 1000 + ink_clouds[1].y, ink_clouds[2].x * 1000 + ink_clouds[2].y);

    EXPECT_NE(display_clipper, nullptr);
    EXPECT_EQ(back_surface->clipper, display_clipper);
    EXPECT_DOUBLE_EQ(cos_table[0], 1.0);
    // The tables turn degrees into radians with the rounded factor 0.01745. The expected values
    // must use the same factor, since cos_table[360] is then not exactly 1.
    EXPECT_DOUBLE_EQ(sin_table[90], std::sin(90 * 0.01745));
    EXPECT_DOUBLE_EQ(cos_table[360], std::cos(360 * 0.01745));

    // Shows that there were images to release, without which the zero after shutdown would prove
    // nothing.
    EXPECT_GT(Surface_live_count(), 0);
    Game_shutdown();
    EXPECT_EQ(Surface_live_count(), 0);
    EXPECT_EQ(craft.frames[0], nullptr);
    // The copies share record 0's images, so each image may be freed only once, yet the pointers
    // in the copies must be cleared too.
    EXPECT_EQ(ink_clouds[7].frames[0], nullptr);
}

TEST_F(GameInit, FramesComeFromTheirCells)
{
    // Frames are taken row by row, so the number of columns decides the cell. On this sheet of
    // three columns craft frame 5 is column 2, row 1. The menu craft has six columns, which puts
    // frame 18 in column 0, row 3.
    Write_sheet(data + "/sub6.BMP", 73, 45, 3, 2);
    Write_sheet(data + "/gameover.BMP", 470, 159, 1, 12);
    Write_sheet(data + "/thrust2.BMP", 80, 24, 4, 3);
    Write_sheet(data + "/rotship.BMP", 79, 71, 6, 4);
    Write_sheet(data + "/gate2.BMP", 91, 81, 7, 2);
    Write_sheet(data + "/ink2.BMP", 22, 25, 3, 2);
    Game_init();
    struct CELL {
        const char* what;
        const BOB& bob;
        int frame, column, row;
    } cells[] = {
        {"craft", craft, 0, 0, 0},   {"craft", craft, 2, 2, 0},   {"craft", craft, 3, 0, 1},
        {"craft", craft, 5, 2, 1},   {"game over", gameover_sprite, 0, 0, 0},
        {"game over", gameover_sprite, 7, 0, 7}, {"game over", gameover_sprite, 11, 0, 11},
        {"flame", thrust_flame, 3, 3, 0}, {"flame", thrust_flame, 4, 0, 1}, {"flame", thrust_flame, 8, 0, 2},
        {"menu craft", menu_craft, 11, 5, 1}, {"menu craft", menu_craft, 18, 0, 3},
        {"menu craft", menu_craft, 20, 2, 3}, {"gate", gate, 6, 6, 0}, {"gate", gate, 10, 3, 1},
        {"ink copy", ink_clouds[9], 4, 1, 1},
    };
    // Works back from the fill colour to the cell: craft frame 5 must read 1 + 2 + 16 = 19, and
    // the last game over frame 1 + 16 * 11 = 177.
    for (const CELL& c : cells)
        EXPECT_EQ(Frame_colour(c.bob, c.frame), 1 + c.column + 16 * c.row) << c.what << " frame " << c.frame;
    EXPECT_EQ(Frame_colour(craft, 6), 0) << "the craft's seventh frame is never loaded";
    // The flame's tenth frame stays blank as well, although this sheet of 4 by 3 cells has a
    // filled cell at that place.
    EXPECT_EQ(Frame_colour(thrust_flame, 9), 0);
    // The craft's sheet set the palette that was saved as the game palette.
    EXPECT_EQ(game_palette[10].red, 10);
    EXPECT_EQ(game_palette[10].green, 245);
    Game_shutdown();
    EXPECT_EQ(Surface_live_count(), 0);
}

TEST_F(GameInit, LoadingIsOnTheScreenWhenTheLoadsRun)
{
    // Only the glyphs are supplied, so that text can be drawn while the sprite sheets are still
    // absent.
    std::filesystem::copy_file(std::string(BRINEFALL_DATA) + "/glyphs.dat", data + "/glyphs.dat");
    Game_init();
    // Counts the pixels that are not 0 in the area where the text is expected. It reads the
    // primary surface, since drawing to the back surface alone would put nothing on the screen.
    int lit = 0;
    for (int y = 125; y < 150; ++y)
        for (int x = 295; x < 400; ++x)
            lit += primary_surface->pixels[y * primary_surface->pitch + x] != 0;
    // Comes after the count because shutdown releases the surfaces that the loop reads.
    Game_shutdown();
    EXPECT_GT(lit, 20);
}
