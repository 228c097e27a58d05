// The fade from black: every step's colours, the black entries 0 and 255,
// and a whole picture shown from a file under the headless host.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/fade.h"
#include "frame/craft.h"
#include "shell/music.h"
#include "shell/options.h"
#include "shell/scores.h"
#include "shell/winmain.h"
#include "frontend_test_support.h"
#include "platform/bitmap.h"
#include "platform/clock.h"
#include "platform/display.h"

namespace {

// Takes any colour, not just greys. The tests read the result back through shadow_palette.
void Set_palette_gray(int index, uint8_t r, uint8_t g, uint8_t b)
{
    PALETTE_ENTRY e{r, g, b, PALETTE_FLAG_NOCOLLAPSE};
    Palette_set_entry(index, &e);
}

bool Black(int index)
{
    const PALETTE_ENTRY& e = shadow_palette[index];
    return e.red == 0 && e.green == 0 && e.blue == 0;
}

TEST(Fade, EveryChannelClimbsLinearlyAndEndsOnItsTarget)
{
    // Entry k holds the target k in red, 255 - k in green, k / 2 in blue.
    for (int k = 0; k < 256; ++k)
        Set_palette_gray(k, static_cast<uint8_t>(k), static_cast<uint8_t>(255 - k), static_cast<uint8_t>(k / 2));
    // The targets sit in the palette itself, so Fade_in_prepare has to take them before
    // Fade_in_black wipes them.
    Fade_in_prepare();
    Fade_in_black();
    std::vector<int> red200;
    for (int step = 1; step <= FADE_STEPS; ++step) {
        Fade_in_step(step);
        ASSERT_TRUE(Black(0) && Black(255)) << "step " << step;
        red200.push_back(shadow_palette[200].red);
        // Entries 0 and 255 are left out because they stay black whatever their targets, here (0,
        // 255, 0) and (255, 0, 127).
        for (int k = 1; k <= 254; ++k)
            ASSERT_LE(shadow_palette[k].red, k) << "no channel passes its target";
    }
    for (int k = 1; k <= 254; ++k) {
        EXPECT_EQ(shadow_palette[k].red, k) << "entry " << k;
        EXPECT_EQ(shadow_palette[k].green, 255 - k) << "entry " << k;
        EXPECT_EQ(shadow_palette[k].blue, k / 2) << "entry " << k;
    }
    // A target of 200 over 80 steps climbs 2.5 a step, cut to whole numbers: 2.5, 5, 7.5, 10 give
    // 2, 5, 7, 10. Index 78 is step 79, where 197.5 gives 197; rounding up or adding a whole step
    // each time would miss these values.
    const std::vector<int> first = {red200.begin(), red200.begin() + 4};
    EXPECT_EQ(first, (std::vector<int>{2, 5, 7, 10}));
    EXPECT_EQ(red200[78], 197);
    EXPECT_EQ(red200[79], 200);
}

TEST(Fade, WhiteReachesFullOnTheLastStepAndFifteenAfterTheFadeOut)
{
    HOST_CONFIG config;
    config.headless = true;
    ASSERT_EQ(Host_init(config), 1);
    Set_palette_gray(1, 255, 255, 255);
    Fade_in_prepare();
    Fade_in_black();
    // The loop stops one short of FADE_STEPS: after 79 of 80 steps white stands near 251.8, so
    // full white belongs to the last step alone.
    for (int step = 1; step < FADE_STEPS; ++step)
        Fade_in_step(step);
    EXPECT_LT(shadow_palette[1].red, 255);
    Fade_in_step(FADE_STEPS);
    EXPECT_EQ(shadow_palette[1].red, 255);
    Fade_to_black();
    // The fade out takes 240 off each channel in all, 3 a step over 80 steps, so 255 ends at 15
    // rather than black.
    EXPECT_EQ(shadow_palette[1].red, 15);
    EXPECT_EQ(shadow_palette[1].green, 15);
    EXPECT_EQ(shadow_palette[1].blue, 15);
}

// An 8-bit BMP of w by h whose pixel (x, y) is (x + y) % 254 + 1 and whose
// palette entry i is (i, 255 - i, 128); entries 0 and 255 bright.
void Write_bmp(const std::string& path, int w, int h)
{
    // BMP rows are padded to a multiple of 4 bytes: a width of 637 takes 640, and 640 stays as it
    // is.
    const int row = (w + 3) & ~3;
    // 54 bytes of headers and 256 palette entries of 4 bytes come before the pixels. The zero fill
    // also supplies the fields not written below, among them the compression field, where 0 means
    // plain pixels.
    std::vector<uint8_t> f(54 + 1024 + static_cast<size_t>(row) * h, 0);
    // Writes the low byte first, as BMP fields are stored, whatever the byte order of the machine.
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            f[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    f[0] = 'B';
    f[1] = 'M';
    put32(2, static_cast<uint32_t>(f.size()));
    put32(10, 54 + 1024);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(w));
    put32(22, static_cast<uint32_t>(h));
    // Planes and bits per pixel are 16-bit fields; their high bytes are already zero.
    f[26] = 1;
    f[28] = 8;
    put32(46, 256);
    for (int i = 0; i < 256; ++i) {
        uint8_t* p = &f[54 + 4 * i];
        p[0] = 128;                            // blue
        p[1] = static_cast<uint8_t>(255 - i);  // green
        p[2] = static_cast<uint8_t>(i);        // red
    }
    // Entry 0 is made a light grey, so a black entry 0 after the fade has to come from the fade
    // and not from the file.
    f[54 + 0] = f[54 + 1] = f[54 + 2] = 200;
    // BMP rows run from the bottom up, so picture row 0 goes last in the file. Pixel values stay
    // within 1 to 254, which lets a 0 on the screen mean that no picture pixel was put there.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            f[54 + 1024 + static_cast<size_t>(h - 1 - y) * row + x] = static_cast<uint8_t>((x + y) % 254 + 1);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // anything loads it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(f.data()), static_cast<std::streamsize>(f.size()));
}

class FadeFile : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override
    {
        // The process id in the name keeps test processes running side by side out of each other's
        // folder.
        dir = testing::TempDir() + "brinefall-fade-" + std::to_string(::getpid());
        std::filesystem::create_directories(dir);
        Write_bmp(dir + "/pic.bmp", 640, 480);
        Data_dir_set(dir.c_str());
        HOST_CONFIG config;
        config.headless = true;
        ASSERT_EQ(Host_init(config), 1);
        ASSERT_EQ(Display_init(SCREEN_WIDTH, SCREEN_HEIGHT, 8), 1);
    }
    void TearDown() override
    {
        Display_shutdown();
        std::filesystem::remove_all(dir);
    }
};

TEST_F(FadeFile, PictureFromPixelOneOneLeavesTheLastColumnAndRowBlank)
{
    const uint32_t start = Clock_get();
    fade_from_black("pic.bmp", 0);
    const uint32_t took = Clock_get() - start;
    const uint8_t* px = primary_surface->pixels;
    const int pitch = primary_surface->pitch;
    // The picture is shown one pixel up and to the left, so screen (638, 478) takes the file's
    // last pixel (639, 479): 1118 % 254 + 1 = 103. Nothing is left for column 639 and row 479.
    EXPECT_EQ(px[0], (1 + 1) % 254 + 1) << "screen (0, 0) is file pixel (1, 1)";
    EXPECT_EQ(px[10 * pitch + 20], (21 + 11) % 254 + 1);
    EXPECT_EQ(px[638 + 478 * pitch], (639 + 479) % 254 + 1);
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        ASSERT_EQ(px[639 + y * pitch], 0) << "column 639, row " << y;
    for (int x = 0; x < SCREEN_WIDTH; ++x)
        ASSERT_EQ(px[x + 479 * pitch], 0) << "row 479, column " << x;
    // Faded out: bright entries near black, entries 0 and 255 black.
    EXPECT_TRUE(Black(0));
    EXPECT_TRUE(Black(255));
    EXPECT_EQ(shadow_palette[254].red, 14);  // 254 - 240
    // Taking 240 from 100 must stop at 0 and not wrap round to a bright value.
    EXPECT_EQ(shadow_palette[100].red, 0);
    // 80 steps in and 80 out of 12 ms each, no hold.
    EXPECT_GE(took, 2u * FADE_STEPS * FADE_STEP_MS);
    EXPECT_LT(took, 2u * FADE_STEPS * FADE_STEP_MS + 100);
}

TEST_F(FadeFile, TheHoldAddsItsTime)
{
    const uint32_t start = Clock_get();
    fade_from_black("pic.bmp", 3000);
    // The two fades take 2 * 80 * 12 = 1920 ms, so with the hold the call lasts at least 4920 ms.
    EXPECT_GE(Clock_get() - start, 2u * FADE_STEPS * FADE_STEP_MS + 3000);
}

TEST_F(FadeFile, AMissingFileFadesOverWhatTheBitmapHeld)
{
    fade_from_black("no such picture.bmp", 0);
    EXPECT_TRUE(Black(0));
    EXPECT_EQ(primary_surface->pixels[0], 0);
}

TEST_F(FadeFile, AQuitRequestCutsTheFadeAndTheHoldShort)
{
    // The request is already pending when the fade starts, so neither the 1920 ms of fading nor
    // the 5000 ms hold may run its course.
    Host_request_quit();
    const uint32_t start = Clock_get();
    fade_from_black("pic.bmp", 5000);
    EXPECT_LT(Clock_get() - start, 200u);
}

}  // namespace

namespace {

void Skip_intro(bool skip)
{
    options.no_intro = skip;
}

TEST_F(FadeFile, TitleSequenceShowsThreePicturesUnlessSkipped)
{
    // Three pictures at 1920 ms of fading each make 5760 ms; holds of 3000, 3000 and 4000 bring
    // the total to 15760 ms.
    struct { bool skip; uint32_t at_least, below; } cases[] = {
        {false, 3 * 2 * FADE_STEPS * FADE_STEP_MS + 3000 + 3000 + 4000, 3 * 2 * FADE_STEPS * FADE_STEP_MS + 10000 + 300},
        {true, 0, 50},
    };
    for (const auto& c : cases) {
        Skip_intro(c.skip);
        // Colour 7 covers the screen first, so the 0 read at the end shows that Do_intro clears
        // it, in the skipped case too.
        Rect_fill(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 7, primary_surface);
        const uint32_t start = Clock_get();
        Do_intro();
        const uint32_t took = Clock_get() - start;
        EXPECT_GE(took, c.at_least) << (c.skip ? "skipped" : "shown");
        EXPECT_LT(took, c.below) << (c.skip ? "skipped" : "shown");
        EXPECT_EQ(primary_surface->pixels[320 * primary_surface->pitch + 200], 0) << "the screen ends cleared";
    }
}

}  // namespace

namespace {

// The title and closing pictures under a script: a key or a click made while
// they show skips the rest; one already down when they began does not.
class FadeSkip : public FadeFile {
protected:
    void Script(const char* text)
    {
        std::vector<SCRIPT_EVENT> events;
        char err[256] = "";
        ASSERT_EQ(Input_script_parse(text, "skip", &events, err, sizeof err), 1) << err;
        Input_script_set(events);
        Input_init();
        Keyboard_init();
        Joystick_init(-16, 16, -16, 16);
        Mouse_init();
        // The records are cleared last, so a key the script holds from its start is seen as newly
        // pressed at the first read, not as one already down.
        Input_clear();
    }
    void TearDown() override
    {
        // The script goes before the base class shuts the display down, so its events do not carry
        // over into another test.
        Input_script_clear();
        Input_clear();
        FadeFile::TearDown();
    }
};

constexpr uint32_t WHOLE_TITLES = 3 * 2 * FADE_STEPS * FADE_STEP_MS + 10000;

TEST_F(FadeSkip, AKeyOrAClickSkipsTheRestOfTheTitles)
{
    struct {
        const char* what;
        const char* script;
        bool held_before;   // the program last read it down (before the titles)
        bool skipped;
    } cases[] = {
        {"untouched", "", false, false},
        {"a key", "0 key SPACE down\n", false, true},
        {"Escape", "0 key ESCAPE down\n", false, true},
        {"a mouse click", "0 button 0 down\n", false, true},
        {"a joystick button", "0 joybutton 3 down\n", false, true},
        {"a key held from before", "0 key SPACE down\n", true, false},
        {"the mouse moved", "0 mouse 30 20\n", false, false},
    };
    // The option is a global that another test may have left set, and then Do_intro would show no
    // pictures.
    options.no_intro = false;
    for (const auto& c : cases) {
        Script(c.script);
        // Marks the key as down in the last read, after Script has cleared the records. The script
        // still holds it, so no new press appears and the titles run in full.
        if (c.held_before)
            key_state[DIK_SPACE] = 0x80;
        const uint32_t start = Clock_get();
        Do_intro();
        const uint32_t took = Clock_get() - start;
        if (c.skipped) {
            EXPECT_LT(took, 200u) << c.what;
            EXPECT_TRUE(Black(100)) << c.what << ": the palette is black at once";
        } else {
            EXPECT_GE(took, WHOLE_TITLES) << c.what;
        }
        // The held key comes after cases that were skipped, so the flag must be back at 0 by then
        // and not keep their 1.
        EXPECT_EQ(fade_skipped, c.skipped ? 1 : 0) << c.what;
        Input_script_clear();
    }
}

TEST_F(FadeSkip, TheClickThatQuitDoesNotSkipTheClosingPictureANewOneDoes)
{
    struct {
        const char* what;
        const char* script;
        bool skipped;
    } cases[] = {
        {"the click on yes still held", "0 button 0 down\n", false},
        {"a key pressed", "0 button 0 down\n0 key RETURN down\n", true},
    };
    for (const auto& c : cases) {
        Script(c.script);
        // With the button already down in the last read, the scripted click is not new and the
        // picture runs its full 6920 ms. In the second case RETURN is new and ends it early.
        mouse_data.buttons[0] = 0x80;  // the front end's last read
        const uint32_t start = Clock_get();
        fade_from_black("pic.bmp", 5000);
        const uint32_t took = Clock_get() - start;
        EXPECT_EQ(took < 200u, c.skipped) << c.what << ": took " << took;
        Input_script_clear();
    }
}

}  // namespace
