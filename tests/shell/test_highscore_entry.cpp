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
#include "shell/globals.h"
#include "shell/scores.h"
#include "shell/shell.h"
#include "shell_test_support.h"
#include "platform/sound_test_support.h"

namespace {

constexpr uint32_t SAFETY_QUIT_FLIP = 500;   // ends a runaway entry

struct KEY {
    uint32_t flip;
    int code;
    int down;
};

class HighscoreEntry : public SaveDirTest {
protected:
    void SetUp() override
    {
        SaveDirTest::SetUp();
        std::memset(high_scores, 0, sizeof high_scores);
        Scan_chars_init();
        Display_init(SCREEN_WIDTH, SCREEN_HEIGHT, 8);
        Input_init();
        Keyboard_init();
    }
    void TearDown() override
    {
        Input_script_clear();
        Display_shutdown();
        SaveDirTest::TearDown();
    }
    // Play the keys through the entry (flip n is seen by pass n).
    void Enter(int32_t final_score, std::vector<KEY> keys)
    {
        std::vector<SCRIPT_EVENT> events;
        for (const KEY& k : keys)
            events.push_back(SCRIPT_EVENT{Host_flip_count() + k.flip, SCRIPT_KEY, k.code, k.down, 0});
        events.push_back(SCRIPT_EVENT{Host_flip_count() + SAFETY_QUIT_FLIP, SCRIPT_QUIT, 0, 0, 0});
        Input_script_set(events);
        score = final_score;
        Highscore_entry();
        ASSERT_EQ(Host_quit_requested(), 0) << "the entry did not end by itself";
    }
    static std::string Name(int place) { return std::string(high_scores[place].name, SCORE_NAME_LENGTH); }
};

// Down at flip, up at the next.
std::vector<KEY> Taps(std::initializer_list<int> codes, uint32_t from = 0)
{
    std::vector<KEY> keys;
    for (int code : codes) {
        keys.push_back({from++, code, 1});
        keys.push_back({from++, code, 0});
    }
    return keys;
}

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
        bool blip = true;   // a typed character sounds blip2
    } cases[] = {
        {"letters then Enter", Taps({DIK_J, DIK_O, DIK_E}) + Taps({DIK_RETURN}, 6), "JOE         "},
        {"a held key types once", {{0, DIK_A, 1}, {20, DIK_A, 0}, {22, DIK_RETURN, 1}}, "A           "},
        {"the same key again after a pass without it", Taps({DIK_A, DIK_A, DIK_RETURN}), "AA          "},
        {"backspace takes the last character", Taps({DIK_A, DIK_B, DIK_BACK, DIK_C, DIK_RETURN}), "AC          "},
        {"backspace on an empty name does nothing", Taps({DIK_BACK, DIK_BACK, DIK_Z, DIK_RETURN}), "Z           "},
        {"backspace alone types nothing", Taps({DIK_BACK, DIK_RETURN}), "            ", false},
        {"Enter held when the entry begins", {{0, DIK_RETURN, 1}}, "            ", false},
        {"Escape types a tilde", Taps({DIK_ESCAPE, DIK_RETURN}), "~           "},
        {"Caps Lock types the zero byte", Taps({DIK_A, DIK_CAPITAL, DIK_RETURN}), std::string("A\0          ", 12)},
        {"eleven characters end the entry",
         Taps({DIK_Q, DIK_W, DIK_E, DIK_R, DIK_T, DIK_Y, DIK_U, DIK_I, DIK_O, DIK_P, DIK_1}), "QWERTYUIOP1 "},
        {"keys after the eleventh are not read",
         Taps({DIK_Q, DIK_W, DIK_E, DIK_R, DIK_T, DIK_Y, DIK_U, DIK_I, DIK_O, DIK_P, DIK_1, DIK_1 + 1, DIK_BACK}),
         "QWERTYUIOP1 "},
    };
    ASSERT_TRUE(Give_voices({&sound_blip2, &sound_ping2}));
    for (const CASE& c : cases) {
        std::memset(high_scores, 0, sizeof high_scores);
        Sound_stop_all();
        Enter(100, c.keys);
        EXPECT_EQ(high_scores[0].score, 100) << c.what;
        EXPECT_EQ(Name(0), c.name) << c.what;
        EXPECT_EQ(Sound_playing(sound_blip2), c.blip) << c.what;
        EXPECT_TRUE(Sound_playing(sound_ping2)) << c.what << ": the entry ends with ping2";
        // The table was saved as it now stands.
        EXPECT_EQ(Slurp(path("scores.dat")), std::string(reinterpret_cast<const char*>(high_scores), 176)) << c.what;
    }
    Sound_shutdown();
}

TEST_F(HighscoreEntry, ZeroNeverEntersAFreshTable)
{
    Enter(0, Taps({DIK_A, DIK_RETURN}));
    for (const SCORE_ENTRY& e : high_scores)
        EXPECT_EQ(e.score, 0);
    EXPECT_EQ(high_scores[0].name[0], 0);
    EXPECT_FALSE(std::filesystem::exists(path("scores.dat"))) << "nothing is saved";
    EXPECT_EQ(Host_flip_count(), 0u) << "no pass of the name loop ran";
}

TEST_F(HighscoreEntry, ScoreGoesBelowEqualsAndTheLastDropsOut)
{
    for (int i = 0; i < HIGH_SCORES; ++i) {
        high_scores[i].score = 1000 - 100 * i;   // 1000, 900, ..., 0
        std::memset(high_scores[i].name, 'a' + i, SCORE_NAME_LENGTH);
    }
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
    EXPECT_EQ(high_scores[10].score, 100);
    EXPECT_EQ(high_scores[10].name[0], 'j');
}

TEST_F(HighscoreEntry, ClosingTheWindowEndsTheEntryAndKeepsTheScore)
{
    std::vector<SCRIPT_EVENT> events = {{2, SCRIPT_KEY, DIK_A, 1, 0}, {6, SCRIPT_QUIT, 0, 0, 0}};
    Input_script_set(events);
    score = 55;
    Highscore_entry();
    EXPECT_EQ(Host_quit_requested(), 1);
    EXPECT_EQ(high_scores[0].score, 55);
    EXPECT_EQ(Name(0), "A           ");
    EXPECT_EQ(Slurp(path("scores.dat")).size(), 176u);
}
