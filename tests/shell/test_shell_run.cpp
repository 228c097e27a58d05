// The game binary end to end, headless: the files of the save folder, and a
// recorded game replayed frame for frame.
#include <sys/wait.h>

#include <cstdlib>
#include <set>
#include <cstring>
#include <vector>

#include "shell_test_support.h"

namespace {

// Start a game from the front end: Enter, and a click on the start button
// (the pointer starts at (320, 240), the button lies at (120, 120)).
const std::string START_GAME =
    "1 mouse -180 -110\n"
    "3 key ENTER down\n"
    "3 button 0 down\n"
    "5 key ENTER up\n"
    "5 button 0 up\n";

class ShellRun : public SaveDirTest {
protected:
    int Run(const std::string& args)
    {
        const std::string command = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '" + std::string(BRINEFALL_GAME_EXE) +
                                    "' --headless --no-intro --data '" + std::string(BRINEFALL_DATA) +
                                    "' --save-dir '" + dir + "' " + args + " >/dev/null 2>>'" + dir + "/stderr.txt'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::vector<std::string> Lines(const std::string& name)
    {
        std::vector<std::string> lines;
        std::istringstream in(Slurp(path(name)));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

}  // namespace

TEST_F(ShellRun, StartUpWritesTheRunLogAndTheEmptyScoreTable)
{
    ASSERT_FALSE(std::filesystem::exists(path("scores.dat")));
    ASSERT_EQ(Run("--frames 5"), 0) << Slurp(path("stderr.txt"));
    EXPECT_EQ(Slurp(path("scores.dat")), std::string(176, '\0'));
    EXPECT_EQ(Slurp(path("runtime.log")), "File initialized\n\n");
    EXPECT_FALSE(std::filesystem::exists(path("demo.dat"))) << "no game was recorded";
}

TEST_F(ShellRun, StartUpWritesBackTheTableItLoaded)
{
    std::string table(176, '\0');
    table[0] = '\x10';
    table.replace(4, 12, "NEMO        ");
    Spit(path("scores.dat"), table + "trailing bytes");
    ASSERT_EQ(Run("--frames 5"), 0) << Slurp(path("stderr.txt"));
    EXPECT_EQ(Slurp(path("scores.dat")), table);
}

// R held when the game starts records it; E held plays it back with no
// other input. The recording ends when the window closes during play, so
// every recorded frame is whole; the replay must trace the same frames and
// then go on with the last record held.
TEST_F(ShellRun, ReplayTracesTheSameFramesAsTheRecording)
{
    Spit(path("record.txt"), "0 key R down\n" + START_GAME +
                                 "5 key R up\n"
                                 "8 key SPACE down\n"
                                 "30 key SPACE up\n"
                                 "30 key UP down\n"
                                 "60 key UP up\n"
                                 "70 joy x 16\n"
                                 "90 joy x 0\n"
                                 "90 key Z down\n"
                                 "95 key Z up\n"
                                 "240 quit\n");
    Spit(path("replay.txt"), "0 key E down\n" + START_GAME + "5 key E up\n400 quit\n");
    ASSERT_EQ(Run("--input '" + path("record.txt") + "' --trace '" + path("recorded.trace") + "'"), 0)
        << Slurp(path("stderr.txt"));
    const std::vector<std::string> recorded = Lines("recorded.trace");
    ASSERT_GE(recorded.size(), 2u) << "the header and at least one frame";
    EXPECT_EQ(recorded[0].substr(0, 13), "# n game_stat");
    EXPECT_EQ(Slurp(path("demo.dat")).size(), (recorded.size() - 1) * 336) << "one record per traced frame";
    ASSERT_EQ(Slurp(path("seed.dat")).size(), 4u);

    ASSERT_EQ(Run("--input '" + path("replay.txt") + "' --trace '" + path("replayed.trace") + "'"), 0)
        << Slurp(path("stderr.txt"));
    std::vector<std::string> replayed = Lines("replayed.trace");
    ASSERT_GE(replayed.size(), recorded.size());
    replayed.resize(recorded.size());
    EXPECT_EQ(replayed, recorded);
}

// A whole recorded game, firing and never steering, through level starts and
// lost lives to the game over; Enter is held throughout, which the name
// entry (it takes only keys pressed after it opened) leaves untyped until the
// window closes. The replay must reach the same game over on the same frame;
// its name entry too waits on the live keyboard until the window closes.
TEST_F(ShellRun, ReplayReachesTheSameGameOver)
{
    Spit(path("record.txt"), "0 key R down\n" + START_GAME +
                                 "5 key R up\n"
                                 "8 key SPACE down\n"
                                 "10 key ENTER down\n"
                                 "6000 quit\n");
    Spit(path("replay.txt"), "0 key E down\n" + START_GAME + "5 key E up\n6000 quit\n");
    ASSERT_EQ(Run("--input '" + path("record.txt") + "' --trace '" + path("recorded.trace") + "'"), 0)
        << Slurp(path("stderr.txt"));
    const std::vector<std::string> recorded = Lines("recorded.trace");
    ASSERT_GE(recorded.size(), 2u);
    // The last frame is the game over: the front end's state, the craft in its
    // game-over state.
    std::istringstream last(recorded.back());
    int n, state, level, final_score, lives, craft_state;
    last >> n >> state >> level >> final_score >> lives >> craft_state;
    ASSERT_EQ(state, 0) << recorded.back();
    ASSERT_EQ(craft_state, 26) << recorded.back();
    ASSERT_GT(final_score, 0) << "the gun scored";
    EXPECT_EQ(Slurp(path("demo.dat")).size(), (recorded.size() - 1) * 336);
    std::string scores = Slurp(path("scores.dat"));
    ASSERT_EQ(scores.size(), 176u);
    EXPECT_EQ(std::memcmp(scores.data(), &final_score, 4), 0) << "the score took the first place";
    EXPECT_EQ(scores.substr(4, 12), std::string(12, ' ')) << "Enter held from the game: a name of spaces";

    ASSERT_EQ(Run("--input '" + path("replay.txt") + "' --trace '" + path("replayed.trace") + "'"), 0)
        << Slurp(path("stderr.txt"));
    EXPECT_EQ(Lines("replayed.trace"), recorded);
    scores = Slurp(path("scores.dat"));
    EXPECT_EQ(std::memcmp(scores.data() + 16, &final_score, 4), 0) << "the equal score went below the first";
}

// A longer recorded game: thrusting both ways, the gun, smart bombs, the
// level skip (L, U and V held) several times, deaths, to its game over; the
// replay traces every frame the same, across every level it passed.
TEST_F(ShellRun, ReplayOfAGameThroughSeveralLevels)
{
    std::string script = "0 key R down\n" + START_GAME + "5 key R up\n10 key ENTER down\n";
    for (int f = 100; f < 5000; f += 40) {
        script += std::to_string(f) + " key SPACE down\n" + std::to_string(f + 2) + " key SPACE up\n";
        script += std::to_string(f + 5) + " key X down\n" + std::to_string(f + 25) + " key X up\n";
        if (f % 200 == 100)
            script += std::to_string(f + 30) + " key Z down\n" + std::to_string(f + 31) + " key Z up\n";
        if (f % 600 == 100)
            script += std::to_string(f + 33) + " key J down\n" + std::to_string(f + 34) + " key J up\n";
        if (f % 400 == 300) {
            for (const char* k : {"L", "U", "V"})
                script += std::to_string(f + 10) + " key " + k + " down\n";
            for (const char* k : {"L", "U", "V"})
                script += std::to_string(f + 12) + " key " + k + " up\n";
        }
    }
    Spit(path("record.txt"), script + "9000 quit\n");
    Spit(path("replay.txt"), "0 key E down\n" + START_GAME + "5 key E up\n9000 quit\n");
    ASSERT_EQ(Run("--input '" + path("record.txt") + "' --trace '" + path("recorded.trace") + "'"), 0)
        << Slurp(path("stderr.txt"));
    const std::vector<std::string> recorded = Lines("recorded.trace");
    std::set<int> levels;
    for (size_t i = 1; i < recorded.size(); ++i) {
        std::istringstream line(recorded[i]);
        int n, state, level;
        line >> n >> state >> level;
        levels.insert(level);
    }
    EXPECT_GE(levels.size(), 3u) << "the game passed several levels";
    ASSERT_EQ(Run("--input '" + path("replay.txt") + "' --trace '" + path("replayed.trace") + "'"), 0)
        << Slurp(path("stderr.txt"));
    EXPECT_EQ(Lines("replayed.trace"), recorded);
}

TEST_F(ShellRun, PlayingWithoutRAndEWritesNoDemoFiles)
{
    Spit(path("play.txt"), START_GAME + "60 quit\n");
    ASSERT_EQ(Run("--input '" + path("play.txt") + "' --trace '" + path("t.trace") + "'"), 0)
        << Slurp(path("stderr.txt"));
    EXPECT_GE(Lines("t.trace").size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(path("demo.dat")));
    EXPECT_FALSE(std::filesystem::exists(path("seed.dat")));
}

// The keys held when the game starts choose the mode: R records (also with
// E), E alone plays back and leaves the files as they were.
TEST_F(ShellRun, RRecordsEPlaysBackBothRecord)
{
    const struct {
        const char* keys;
        bool records;
    } cases[] = {{"R", true}, {"E", false}, {"R E", true}, {"", false}};
    const std::string old_demo(1000, '\x55');
    for (const auto& c : cases) {
        Spit(path("demo.dat"), old_demo);
        Spit(path("seed.dat"), "\x01\x02\x03\x04");
        std::string script;
        for (const char* k = c.keys; *k; ++k)
            if (*k != ' ')
                script += std::string("0 key ") + *k + " down\n";
        script += START_GAME + "40 quit\n";
        Spit(path("keys.txt"), script);
        ASSERT_EQ(Run("--input '" + path("keys.txt") + "' --trace '" + path("k.trace") + "'"), 0)
            << Slurp(path("stderr.txt"));
        const std::string demo = Slurp(path("demo.dat"));
        if (c.records) {
            EXPECT_NE(demo, old_demo) << c.keys;
            EXPECT_EQ(demo.size() % 336, 0u) << c.keys;
            EXPECT_NE(Slurp(path("seed.dat")), "\x01\x02\x03\x04") << c.keys;
        } else {
            EXPECT_EQ(demo, old_demo) << c.keys;
            EXPECT_EQ(Slurp(path("seed.dat")), "\x01\x02\x03\x04") << c.keys;
        }
    }
}
