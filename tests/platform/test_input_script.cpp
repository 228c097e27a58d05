// The input script: its key names, every verb, malformed lines, and when
// its events reach the program.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/input_script.h"

namespace {

// Follows a script from text to effect. Input_script_parse turns the text into a list of events
// sorted by flip, or refuses it with the number of the bad line. Input_script_set hands such a
// list to the player, and Input_script_apply brings script_state and the host's events up to a
// given flip; Input_script_load does the first two steps from a file. A token the key lookup
// refuses is expected as -1.
struct KEY_CASE {
    const char* token;
    int code;
};

TEST(InputScript, KeyTokens)
{
    // A number from 0 to 255 is the code itself, so "1" means code 1 (Escape) and not the digit
    // key, whose code is 2. Names ignore case. "1x" is refused whole instead of being read as 1.
    const KEY_CASE cases[] = {
        {"57", 57},     {"0", 0},         {"255", 255},     {"1", 1},        {"SPACE", 57},
        {"space", 57},  {"UP", 200},      {"ENTER", 28},    {"ESCAPE", 1},   {"Z", 44},
        {"r", 19},      {"Q", 16},        {"M", 50},        {"L", 38},       {"/", 53},
        {"-", 12},      {"[", 26},        {",", 51},        {"PG_UP", 201},  {"PGDWN", 209},
        {"NPAD_2", 80}, {"NPAD_.", 83},   {"R-CTRL", 157},  {"L-SHIFT", 42}, {"DEL", 211},
        {"F12", 88},    {"256", -1},      {"FOO", -1},      {"-1", -1},      {"", -1},
        {"1x", -1},     {"@", -1},
    };
    for (const KEY_CASE& c : cases) EXPECT_EQ(Input_script_key_code(c.token), c.code) << c.token;
}

TEST(InputScript, ParsesEveryVerbWithCommentsAndBlankLines)
{
    const char* text =
        "# a whole session\n"
        "\n"
        "0 key SPACE down   # fire\n"
        "3 key 200 up\n"
        "4 mouse -7 12\n"
        "5 button 1 down\n"
        "6 joy y -16\n"
        "7 joybutton 31 up\n"
        "8 focus out\n"
        "9 quit\n";
    std::vector<SCRIPT_EVENT> ev;
    char err[256] = "";
    ASSERT_EQ(Input_script_parse(text, "s.txt", &ev, err, sizeof err), 1) << err;
    // Must hold before the loop, which uses the parsed size to index the expected table.
    ASSERT_EQ(ev.size(), 8u);
    const SCRIPT_EVENT want[] = {
        {0, SCRIPT_KEY, 57, 1, 3},        {3, SCRIPT_KEY, 200, 0, 4},  {4, SCRIPT_MOUSE, -7, 12, 5},
        {5, SCRIPT_BUTTON, 1, 1, 6},      {6, SCRIPT_JOY, 1, -16, 7},  {7, SCRIPT_JOYBUTTON, 31, 0, 8},
        {8, SCRIPT_FOCUS, 0, 0, 9},       {9, SCRIPT_QUIT, 0, 0, 10},
    };
    for (size_t i = 0; i < ev.size(); i++) {
        EXPECT_EQ(ev[i].flip, want[i].flip) << i;
        EXPECT_EQ(ev[i].verb, want[i].verb) << i;
        EXPECT_EQ(ev[i].a, want[i].a) << i;
        EXPECT_EQ(ev[i].b, want[i].b) << i;
        EXPECT_EQ(ev[i].line, want[i].line) << i;
    }
}

TEST(InputScript, MalformedLineIsReportedWithItsNumber)
{
    // Many entries sit just past a limit: button 4, axis 17, joystick button 32, and flip
    // 4294967296, which needs 33 bits. Verbs must be lower case although key names need not be,
    // and extra words or a leading plus sign are refused.
    const char* bad[] = {
        "x key A down",      "5",                  "5 jump",            "5 key A",
        "5 key A sideways",  "5 key QQ down",      "5 key 300 down",    "5 mouse 1",
        "5 mouse a b",       "5 mouse 1 2 3",      "5 button 4 down",   "5 button -1 down",
        "5 joy z 3",         "5 joy x 17",         "5 joy x -17",       "5 joybutton 32 down",
        "5 focus maybe",     "5 quit now",         "-1 quit",           "4294967296 quit",
        "5 key A down now",  "5 KEY A down",       "+5 quit",
    };
    for (const char* line : bad) {
        // A good event and a comment come first, so the bad line is number 3 and something has
        // already been parsed when it is met.
        std::string text = std::string("0 key A down\n# note\n") + line + "\n9 quit\n";
        std::vector<SCRIPT_EVENT> ev;
        char err[256] = "";
        EXPECT_EQ(Input_script_parse(text.c_str(), "play.txt", &ev, err, sizeof err), 0) << line;
        EXPECT_NE(std::string(err).find("play.txt line 3:"), std::string::npos) << line << " -> " << err;
        EXPECT_TRUE(ev.empty()) << line;
    }
}

TEST(InputScript, EventsAreOrderedByFlipKeepingFileOrderWithinOne)
{
    std::vector<SCRIPT_EVENT> ev;
    char err[256] = "";
    // The order within a flip matters: if the two A events traded places, the key would stay down
    // after flip 5.
    ASSERT_EQ(Input_script_parse("5 key A down\n2 key B down\n5 key A up\n2 key C down\n", "s", &ev, err, sizeof err), 1);
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_EQ(ev[0].a, 48);  // B at flip 2
    EXPECT_EQ(ev[1].a, 46);  // C at flip 2
    EXPECT_EQ(ev[2].b, 1);   // A down before A up at flip 5
    EXPECT_EQ(ev[3].b, 0);
}

TEST(InputScript, EventsApplyOnceTheirFlipIsReached)
{
    std::vector<SCRIPT_EVENT> ev;
    char err[256] = "";
    ASSERT_EQ(Input_script_parse("2 key A down\n2 mouse 3 4\n2 mouse 1 1\n4 key A up\n4 focus out\n6 quit\n", "s",
                                 &ev, err, sizeof err), 1);
    Input_script_set(ev);
    Input_script_apply(1);
    EXPECT_EQ(script_state.keys[30], 0);
    Input_script_apply(2);
    EXPECT_EQ(script_state.keys[30], 0x80);
    // Motions that fall due together add up: 3 + 1 across and 4 + 1 down.
    EXPECT_EQ(script_state.mouse_dx, 4);
    EXPECT_EQ(script_state.mouse_dy, 5);
    Input_script_apply(5);  // a late read applies everything due
    EXPECT_EQ(script_state.keys[30], 0);
    EXPECT_EQ(Host_poll_event(), HOST_EVENT_FOCUS_OUT);
    // The focus change due at flip 4 has arrived, but the quit waits for flip 6.
    EXPECT_FALSE(Host_quit_requested());
    Input_script_apply(6);
    EXPECT_TRUE(Host_quit_requested());
}

TEST(InputScript, LoadReportsAMissingFile)
{
    char err[512] = "";
    std::string path = testing::TempDir() + "no-such-script.txt";
    EXPECT_EQ(Input_script_load(path.c_str(), err, sizeof err), 0);
    EXPECT_NE(std::string(err).find("no-such-script.txt"), std::string::npos) << err;
    // A failed load leaves no script in place.
    EXPECT_FALSE(Input_script_loaded());
}

// A zero byte would end the text early: the whole file is refused instead,
// naming the line it is on.
TEST(InputScript, LoadRefusesAZeroByte)
{
    std::string path = testing::TempDir() + "script-zero-test.txt";
    // The length is given because a plain C string would end at the zero byte: 17 + 16 + 7 makes
    // 40 bytes. The temporary stream is closed at the end of the statement, so the file is
    // complete before it is loaded.
    std::ofstream(path, std::ios::binary) << std::string("1 key space down\n2 key sp\0ace up\n3 quit\n", 40);
    char err[512] = "";
    EXPECT_EQ(Input_script_load(path.c_str(), err, sizeof err), 0);
    EXPECT_NE(std::string(err).find("script-zero-test.txt:2: a zero byte"), std::string::npos) << err;
    EXPECT_FALSE(Input_script_loaded());
}

TEST(InputScript, LoadReadsAFile)
{
    std::string path = testing::TempDir() + "script-load-test.txt";
    // The first line ends in a carriage return and a line feed, the second in a line feed alone.
    // Both endings must be read.
    std::ofstream(path) << "1 joy x 16\r\n2 joybutton 6 down\n";
    char err[512] = "";
    ASSERT_EQ(Input_script_load(path.c_str(), err, sizeof err), 1) << err;
    EXPECT_TRUE(Input_script_loaded());
    // Known as soon as the file is loaded, before any event has been applied.
    EXPECT_TRUE(script_state.uses_joystick);
    Input_script_apply(2);
    EXPECT_EQ(script_state.joy_x, 16);
    EXPECT_EQ(script_state.joy_buttons[6], 0x80);
}

TEST(InputScript, GarbageNeverBreaksTheReader)
{
    // Random bytes and random mixes of real tokens: every text is either read
    // or refused with a line number, and nothing is read out of bounds.
    const char* words[] = {"0", "7", "4294967295", "key", "mouse", "button", "joy", "joybutton", "focus",
                           "quit", "down", "up", "x", "y", "SPACE", "-16", "16", "#", "\t", "in", "out", "\r"};
    // The fixed seed makes each run try the same texts, so a failure can be repeated.
    uint32_t state = 12345;
    // The low bits of such a generator repeat after a short period, so the upper half is used.
    auto next = [&] { return (state = state * 1103515245u + 12345u) >> 16; };
    for (int round = 0; round < 2000; round++) {
        std::string text;
        int n = static_cast<int>(next() % 40);
        for (int i = 0; i < n; i++) {
            // Odd rounds use raw bytes and even rounds use tokens. A zero byte among the raw ones
            // ends the text early, because the parser is given a C string.
            if (round % 2) text += static_cast<char>(next() & 255);
            else text += std::string(words[next() % std::size(words)]) + (next() % 4 ? " " : "\n");
        }
        std::vector<SCRIPT_EVENT> ev;
        // Small on purpose of the check: a long message must be cut to fit, yet still begin with
        // the name and the line.
        char err[64];
        err[0] = 0;
        int ok = Input_script_parse(text.c_str(), "garbage", &ev, err, sizeof err);
        if (!ok) {
            EXPECT_NE(std::string(err).find("garbage line "), std::string::npos) << err;
        }
        for (const SCRIPT_EVENT& e : ev) {
            EXPECT_GE(e.verb, SCRIPT_KEY);
            EXPECT_LE(e.verb, SCRIPT_QUIT);
        }
    }
}

}  // namespace
