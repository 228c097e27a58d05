// The name entry: where a score goes, and what the keys type.
#include <cstring>
#include <vector>

#include "platform/display.h"
#include "frame/craft.h"
#include "frame/frame.h"
#include "frame/lit.h"
#include "world/world_scroll.h"
#include "frontend/controls.h"
#include "frontend/fade.h"
#include "frontend/menu.h"
#include "platform/host/host.h"
#include "platform/host/input_script.h"
#include "platform/input.h"
#include "platform/clock.h"
#include "platform/bitmap.h"
#include "platform/text.h"
#include "shell/globals.h"
#include "shell/scores.h"
#include "shell/shell.h"
#include "shell_test_support.h"
#include "platform/sound_test_support.h"

namespace {

// Counted from the flip at which Enter builds its script, so it must lie beyond the keys of any
// case; the latest key event given to Enter in these tests is at flip 41.
constexpr uint32_t SAFETY_QUIT_FLIP = 500;   // ends a runaway entry

// One key change: down is 1 for a press and 0 for a release, and flip is an offset that Enter
// turns into an absolute flip number.
struct KEY {
    uint32_t flip;
    int code;
    int down;
};

// Runs the real entry loop on a scripted keyboard. The loop blocks until the name is finished, so
// the keys have to be queued before it is called, and the results are read afterwards from the
// global table.
class HighscoreEntry : public SaveDirTest {
protected:
    void SetUp() override
    {
        SaveDirTest::SetUp();
        // With an all-zero table a positive score lands in place 0, which is where the tests look
        // for it.
        std::memset(high_scores, 0, sizeof high_scores);
        Scan_chars_init();
        Display_init(SCREEN_WIDTH, SCREEN_HEIGHT, 8);
        Input_init();
        Keyboard_init();
    }
    void TearDown() override
    {
        // The script is global, so events not yet consumed must not reach the next test.
        Input_script_clear();
        Display_shutdown();
        SaveDirTest::TearDown();
    }
    // Play the keys through the entry (flip n is seen by pass n).
    void Enter(int32_t final_score, std::vector<KEY> keys)
    {
        std::vector<SCRIPT_EVENT> events;
        // Script events carry absolute flip numbers, and the count keeps rising from one call to
        // the next: a key at flip 3 is queued as 203 if 200 flips have gone by.
        for (const KEY& k : keys)
            events.push_back(SCRIPT_EVENT{Host_flip_count() + k.flip, SCRIPT_KEY, k.code, k.down, 0});
        events.push_back(SCRIPT_EVENT{Host_flip_count() + SAFETY_QUIT_FLIP, SCRIPT_QUIT, 0, 0, 0});
        Input_script_set(events);
        // Highscore_entry takes no argument; it reads the score of the finished game from this
        // global.
        score = final_score;
        Highscore_entry();
        // A failed ASSERT leaves just this helper, so the calling test still goes on to its own
        // checks.
        ASSERT_EQ(Host_quit_requested(), 0) << "the entry did not end by itself";
    }
    // A stored name is padded with spaces and has no terminating zero, so the length is passed
    // explicitly.
    static std::string Name(int place) { return std::string(high_scores[place].name, SCORE_NAME_LENGTH); }
};

// Down at flip, up at the next; from flip 1 on, after the entry opened
// (a key down at flip 0 is already held when it opens).
std::vector<KEY> Taps(std::initializer_list<int> codes, uint32_t from = 1)
{
    std::vector<KEY> keys;
    // Each code uses two flips: codes J, O, E from flip 1 go down at 1, 3, 5 and up at 2, 4, 6, so
    // a list joined after them starts at 7.
    for (int code : codes) {
        keys.push_back({from++, code, 1});
        keys.push_back({from++, code, 0});
    }
    return keys;
}

// Joins the lists as they stand, without sorting or shifting, so the second list must be given
// flips later than those of the first.
std::vector<KEY> operator+(std::vector<KEY> a, const std::vector<KEY>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST_F(HighscoreEntry, WhatTheKeysType)
{
    struct CASE {
        const char* what;
        std::vector<KEY> keys;
        std::string name;
        // A default, so that just the case without a typed character has to spell out false.
        bool blip = true;   // a typed character sounds blip2
    } cases[] = {
        {"letters then Enter", Taps({DIK_J, DIK_O, DIK_E}) + Taps({DIK_RETURN}, 7), "JOE         "},
        {"a held key types once", {{1, DIK_A, 1}, {20, DIK_A, 0}, {22, DIK_RETURN, 1}}, "A           "},
        {"the same key again after a pass without it", Taps({DIK_A, DIK_A, DIK_RETURN}), "AA          "},
        {"a key pressed while another is held",
         {{1, DIK_A, 1}, {3, DIK_B, 1}, {5, DIK_B, 0}, {6, DIK_A, 0}, {8, DIK_RETURN, 1}}, "AB          "},
        {"backspace takes the last character", Taps({DIK_A, DIK_B, DIK_BACK, DIK_C, DIK_RETURN}), "AC          "},
        {"backspace on an empty name does nothing", Taps({DIK_BACK, DIK_BACK, DIK_Z, DIK_RETURN}), "Z           "},
        {"backspace alone types nothing", Taps({DIK_BACK, DIK_RETURN}), "            ", false},
        {"the space bar types a space", Taps({DIK_A, DIK_SPACE, DIK_B, DIK_RETURN}), "A B         "},
        // Keys held from the game when the entry opens count only once let go.
        {"Enter held when the entry begins", std::vector<KEY>{{0, DIK_RETURN, 1}, {10, DIK_RETURN, 0}} + Taps({DIK_A, DIK_RETURN}, 12),
         "A           "},
        {"fire held when the entry begins", std::vector<KEY>{{0, DIK_SPACE, 1}, {0, DIK_X, 1}, {9, DIK_X, 0}} + Taps({DIK_Q, DIK_RETURN}, 12),
         "Q           "},
        {"a key held from the game types after it was let go", std::vector<KEY>{{0, DIK_M, 1}, {3, DIK_M, 0}} + Taps({DIK_M, DIK_RETURN}, 5),
         "M           "},
        // Keys without a character type nothing and use up no place.
        {"Escape, Caps Lock, Tab, the shifts, Ctrl and Alt",
         Taps({DIK_A, DIK_ESCAPE, DIK_CAPITAL, DIK_TAB, DIK_LSHIFT, DIK_RSHIFT, DIK_LCONTROL, DIK_LMENU, DIK_B,
               DIK_RETURN}),
         "AB          "},
        {"arrows, function keys and the keys of the editing block",
         Taps({DIK_UP, DIK_DOWN, DIK_LEFT, DIK_RIGHT, DIK_F1, DIK_HOME, DIK_END, DIK_INSERT, DIK_DELETE, DIK_PRIOR,
               DIK_NEXT, DIK_RCONTROL, DIK_RMENU, DIK_C, DIK_RETURN}),
         "C           "},
        {"eleven characters end the entry",
         Taps({DIK_Q, DIK_W, DIK_E, DIK_R, DIK_T, DIK_Y, DIK_U, DIK_I, DIK_O, DIK_P, DIK_1}), "QWERTYUIOP1 "},
        {"keys after the eleventh are not read",
         Taps({DIK_Q, DIK_W, DIK_E, DIK_R, DIK_T, DIK_Y, DIK_U, DIK_I, DIK_O, DIK_P, DIK_1, DIK_1 + 1, DIK_BACK}),
         "QWERTYUIOP1 "},
    };
    ASSERT_TRUE(Give_voices({&sound_blip2, &sound_ping2}));
    for (const CASE& c : cases) {
        // An entry of 100 left by the previous case would push this one down to place 1, because
        // equal scores go below.
        std::memset(high_scores, 0, sizeof high_scores);
        // A sound still playing from the previous case would satisfy the checks below, or break
        // the case that expects no blip.
        Sound_stop_all();
        Enter(100, c.keys);
        EXPECT_EQ(high_scores[0].score, 100) << c.what;
        EXPECT_EQ(Name(0), c.name) << c.what;
        EXPECT_EQ(Sound_playing(sound_blip2), c.blip) << c.what;
        EXPECT_TRUE(Sound_playing(sound_ping2)) << c.what << ": the entry ends with ping2";
        // The table was saved as it now stands.
        EXPECT_EQ(Slurp(path("scores.dat")), std::string(reinterpret_cast<const char*>(high_scores), 176)) << c.what;
    }
    // The voices were set up in this test and not in SetUp, so TearDown does not release them.
    Sound_shutdown();
}

TEST_F(HighscoreEntry, ZeroNeverEntersAFreshTable)
{
    // Zero equals all the entries of an empty table, and a score goes below its equals, so no
    // place is left for it.
    Enter(0, Taps({DIK_A, DIK_RETURN}));
    for (const SCORE_ENTRY& e : high_scores)
        EXPECT_EQ(e.score, 0);
    EXPECT_EQ(high_scores[0].name[0], 0);
    EXPECT_FALSE(std::filesystem::exists(path("scores.dat"))) << "nothing is saved";
    // Compares with zero outright, so it also relies on the set-up having made no flip.
    EXPECT_EQ(Host_flip_count(), 0u) << "no pass of the name loop ran";
}

TEST_F(HighscoreEntry, ScoreGoesBelowEqualsAndTheLastDropsOut)
{
    // Each entry gets its own letter, 'a' to 'k', so that the name shows which old entry stands in
    // a place after the shift.
    for (int i = 0; i < HIGH_SCORES; ++i) {
        high_scores[i].score = 1000 - 100 * i;   // 1000, 900, ..., 0
        std::memset(high_scores[i].name, 'a' + i, SCORE_NAME_LENGTH);
    }
    // 800 ties with place 2 and goes into place 3; the old places 3 to 9 (700 down to 100) each
    // move down one.
    Enter(800, Taps({DIK_N, DIK_RETURN}));
    EXPECT_EQ(high_scores[2].score, 800);
    EXPECT_EQ(high_scores[2].name[0], 'c');   // the old 800 stays above
    EXPECT_EQ(high_scores[3].score, 800);
    EXPECT_EQ(Name(3), "N           ");
    EXPECT_EQ(high_scores[4].score, 700);
    EXPECT_EQ(high_scores[4].name[0], 'd');
    EXPECT_EQ(high_scores[10].score, 100);    // the old last place (0) dropped out
    EXPECT_EQ(high_scores[10].name[0], 'j');

    // A score no better than the last entry changes nothing.
    Enter(100, Taps({DIK_N, DIK_RETURN}));
    // The last place now holds 100, and an equal score would have to go below it, off the table.
    EXPECT_EQ(high_scores[10].score, 100);
    EXPECT_EQ(high_scores[10].name[0], 'j');
}

TEST_F(HighscoreEntry, ClosingTheWindowEndsTheEntryAndKeepsTheScore)
{
    // Built by hand because Enter asserts that no quit was requested. The flips are absolute here,
    // and A is still held when the window closes at flip 6.
    std::vector<SCRIPT_EVENT> events = {{2, SCRIPT_KEY, DIK_A, 1, 0}, {6, SCRIPT_QUIT, 0, 0, 0}};
    Input_script_set(events);
    score = 55;
    Highscore_entry();
    EXPECT_EQ(Host_quit_requested(), 1);
    EXPECT_EQ(high_scores[0].score, 55);
    EXPECT_EQ(Name(0), "A           ");
    // Being closed early must not skip the save: the full table of 11 entries of 16 bytes is on
    // disk.
    EXPECT_EQ(Slurp(path("scores.dat")).size(), 176u);
}

namespace {

// What each pass of the entry showed: where the cursor bar stood (-1: not
// drawn) and whether the score's row holds text.
struct SHOWN {
    int cursor_x;
    bool score_text;
};
// Filled by Note_pass, one element per flip, so shown[n] is the screen of pass n. The flip hook
// gets nothing but a number, hence the globals.
std::vector<SHOWN> shown;
// Palette index of the name's colour; the test sets it before it installs the hook.
int text_index;

// Looks for one palette index in columns from_x up to but not including to_x. first_x is written
// only when a pixel is found.
bool Row_has(int y, int from_x, int to_x, int index, int* first_x = nullptr)
{
    // Rows are pitch bytes apart, which may be more than the visible width.
    const uint8_t* row = primary_surface->pixels + static_cast<size_t>(y) * primary_surface->pitch;
    for (int x = from_x; x < to_x; ++x)
        if (row[x] == index) {
            if (first_x)
                *first_x = x;
            return true;
        }
    return false;
}

void Note_pass(uint32_t)
{
    // The cursor is a bar of rows 260 .. 276 in the name's colour, right of
    // the letters: the rightmost column of the colour all the way down.
    int cursor = -1;
    // Runs from right to left, so the first column filled over all 17 rows is the rightmost. One
    // differing pixel rules a column out, and -1 remains if none is filled.
    for (int x = 460; x >= 215 && cursor < 0; --x) {
        bool bar = true;
        for (int y = 260; y < 277 && bar; ++y)
            bar = primary_surface->pixels[static_cast<size_t>(y) * primary_surface->pitch + x] == text_index;
        if (bar)
            cursor = x;
    }
    // A single pixel of the colour in rows 222 to 239 is enough to count as text.
    bool score = false;
    for (int y = 222; y < 240 && !score; ++y)
        score = Row_has(y, 150, 475, text_index);
    shown.push_back({cursor, score});
}

}  // namespace

TEST_F(HighscoreEntry, PassesArePacedLikeFramesAndShowTheScoreAndTheCursor)
{
    Data_dir_set(BRINEFALL_DATA);
    ASSERT_EQ(Text_init(), 1) << "the forged glyph atlas is read";
    // A grey ramp, so that the name's colour has an entry of its own.
    for (int i = 0; i < 256; ++i)
        game_palette[i] = PALETTE_ENTRY{static_cast<uint8_t>(i / 2), static_cast<uint8_t>(i * 3 / 4),
                                        static_cast<uint8_t>(i), PALETTE_FLAG_NOCOLLAPSE};
    Palette_set(game_palette);
    // The ramp ends in (127, 191, 255), the entry closest to this colour.
    text_index = Palette_nearest(RGB(150, 200, 255));
    Picture_create(&play_picture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);   // each pass starts from it
    play_picture.flags |= PICTURE_LOADED;
    shown.clear();
    Host_set_flip_hook(Note_pass);
    // Read just before the entry, so that the loading above does not count towards its time.
    const uint32_t start = Clock_get(), first_flip = Host_flip_count();
    // W goes down at flip 26, between the blink samples at 0, 9 and 17 and the moved cursor at 33;
    // Enter at 40 gives at least 40 passes.
    Enter(1234, Taps({DIK_W}, 26) + Taps({DIK_RETURN}, 40));
    const uint32_t passes = Host_flip_count() - first_flip;
    const uint32_t took = Clock_get() - start;
    // Taken out before the clean-up, so that no later flip is noted.
    Host_set_flip_hook(nullptr);
    Text_shutdown();
    Picture_destroy(&play_picture);

    ASSERT_GE(passes, 40u);
    // At 33 per pass, 40 passes must take at least 1320 and less than 1420.
    EXPECT_GE(took, passes * 33) << "each pass lasts a frame";
    EXPECT_LT(took, passes * 33 + 100);
    ASSERT_GE(shown.size(), 40u);
    EXPECT_TRUE(shown[0].score_text) << "the score is shown";
    // The bar covers columns 220 and 221, and Note_pass reports the right one.
    EXPECT_EQ(shown[0].cursor_x, 220 + 1) << "the cursor (two columns) starts at the name's first place";
    EXPECT_EQ(shown[9].cursor_x, -1) << "the cursor blinks";
    EXPECT_EQ(shown[17].cursor_x, 220 + 1);
    EXPECT_GT(shown[33].cursor_x, 230) << "after the W the cursor moved right";
    EXPECT_EQ(Name(0), "W           ");
}
