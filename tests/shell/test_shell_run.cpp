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

// Start a later game of the run with the keys `keys` held (R records, E
// plays back): the pointer still lies on the start button, so Enter and a
// click at flip `click`, the keys held from 3 flips before the click to 2
// after it, as START_GAME holds them for the first game.
std::string Start_game_at(int click, const std::string& keys)
{
    std::string s;
    for (char k : keys)
        s += std::to_string(click - 3) + " key " + k + " down\n";
    s += std::to_string(click) + " key ENTER down\n" + std::to_string(click) + " button 0 down\n" +
         std::to_string(click + 2) + " key ENTER up\n" + std::to_string(click + 2) + " button 0 up\n";
    for (char k : keys)
        s += std::to_string(click + 2) + " key " + k + " up\n";
    return s;
}

// A fight that, begun with the first game of a run, loses lives, clears the
// first wave and dies on in level 2: the gun, thrust, climbs and dives,
// turns, smart bombs and teleports. Its flips count from the game's start
// click at flip `click` (START_GAME clicks at flip 3); Enter is held from
// the start, so the name entry after the game over ends at once.
std::string Fight_from(int click)
{
    const int shift = click - 3;
    std::string s;
    const auto at = [&](int flip, const std::string& event) {
        s += std::to_string(flip + shift) + " " + event + "\n";
    };
    at(10, "key ENTER down");
    for (int f = 100; f < 6000; f += 10) {
        at(f, "key SPACE down");
        at(f + 2, "key SPACE up");
        at(f + 3, "key X down");
        at(f + 7, "key X up");
        if (f % 300 == 100) {
            at(f + 8, "key Z down");
            at(f + 9, "key Z up");
            at(f + 1, "key J down");
            at(f + 2, "key J up");
        }
        if (f % 500 == 100) {
            at(f + 1, "key H down");
            at(f + 2, "key H up");
        }
        const std::string climb = (f / 100) % 2 ? "UP" : "DOWN";
        at(f + 4, "key " + climb + " down");
        at(f + 8, "key " + climb + " up");
    }
    return s;
}

// Another game before the one that matters: it thrusts into the enemies
// firing, turns and climbs, to its game over, so that it leaves bubbles,
// debris, shots, moved layers and a turned craft behind. Its keys are let go
// at flip 900, in the name entry, which a new Enter then ends (the Enter held
// from the game types nothing).
const std::string OTHER_GAME_FIRST = START_GAME +
                                     "8 key SPACE down\n"
                                     "10 key ENTER down\n"
                                     "10 key X down\n"
                                     "200 key Z down\n"
                                     "202 key Z up\n"
                                     "250 key UP down\n"
                                     "300 key UP up\n"
                                     "900 key SPACE up\n"
                                     "900 key X up\n"
                                     "900 key ENTER up\n"
                                     "905 key ENTER down\n"
                                     "906 key ENTER up\n";
constexpr int SECOND_GAME_CLICK = 1000;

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
    // The traced frames of each game of a run without their running frame
    // number; a game ends with the frame that returned to the front end.
    std::vector<std::vector<std::string>> Games(const std::string& name)
    {
        std::vector<std::vector<std::string>> games(1);
        const std::vector<std::string> lines = Lines(name);
        for (size_t i = 1; i < lines.size(); ++i) {
            const std::string frame = lines[i].substr(lines[i].find(' ') + 1);
            games.back().push_back(frame);
            if (frame.rfind("0 ", 0) == 0)
                games.emplace_back();
        }
        if (games.back().empty())
            games.pop_back();
        return games;
    }
};

// The replayed frames match the recorded ones, as many and one for one; a
// failure names the first frame that differs.
::testing::AssertionResult Same_frames(const std::vector<std::string>& recorded,
                                       const std::vector<std::string>& replayed)
{
    for (size_t i = 0; i < std::min(recorded.size(), replayed.size()); ++i)
        if (recorded[i] != replayed[i])
            return ::testing::AssertionFailure() << "frame " << i + 1 << " of the game differs:\n  recorded "
                                                 << recorded[i] << "\n  replayed " << replayed[i];
    if (recorded.size() != replayed.size())
        return ::testing::AssertionFailure() << recorded.size() << " frames recorded, " << replayed.size()
                                             << " replayed";
    return ::testing::AssertionSuccess();
}

// What a game went through: the lives it lost, whether a wave ended (the
// tally) and the highest level it reached.
struct GAME_COURSE {
    int lives_lost = 0;
    bool wave_ended = false;
    int top_level = 0;
};

GAME_COURSE Course(const std::vector<std::string>& frames)
{
    GAME_COURSE c;
    int first_lives = -100, last_lives = 0;
    for (const std::string& frame : frames) {
        std::istringstream line(frame);
        int state, level, score, lives;
        line >> state >> level >> score >> lives;
        if (first_lives == -100)
            first_lives = lives;
        last_lives = lives;
        c.wave_ended |= state == 27;
        c.top_level = std::max(c.top_level, level);
    }
    c.lives_lost = first_lives - last_lives;
    return c;
}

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

// A recording replays whatever was played before it in the run: the second
// game of a run, recorded through lost lives, a wave end and level 2 to its
// game over, replays frame for frame as the first game of a new run; and a
// recording made as the first game replays the same way as the second game
// of a run. Every game start begins from the state the first game began from.
TEST_F(ShellRun, RecordingsReplayAsAnyGameOfTheRun)
{
    const std::string fight = Fight_from(SECOND_GAME_CLICK);
    struct RUN {
        const char* name;
        std::string script;
        size_t game;  // the game of the run that records or plays back
    };
    const RUN second_recorded = {"second_recorded",
                                 OTHER_GAME_FIRST + Start_game_at(SECOND_GAME_CLICK, "R") + fight + "9000 quit\n", 1};
    const RUN first_played = {"first_played", "0 key E down\n" + START_GAME + "5 key E up\n9000 quit\n", 0};
    const RUN first_recorded = {"first_recorded", "0 key R down\n" + START_GAME + "5 key R up\n" + Fight_from(3) +
                                                      "9000 quit\n",
                                0};
    const RUN second_played = {"second_played",
                               OTHER_GAME_FIRST + Start_game_at(SECOND_GAME_CLICK, "E") + "9000 quit\n", 1};
    const RUN* pairs[][2] = {{&second_recorded, &first_played}, {&first_recorded, &second_played}};
    for (const auto& pair : pairs) {
        std::vector<std::string> games[2];
        for (int i = 0; i < 2; ++i) {
            const RUN& run = *pair[i];
            Spit(path(std::string(run.name) + ".txt"), run.script);
            ASSERT_EQ(Run("--input '" + path(std::string(run.name) + ".txt") + "' --trace '" +
                          path(std::string(run.name) + ".trace") + "'"),
                      0)
                << Slurp(path("stderr.txt"));
            const auto run_games = Games(std::string(run.name) + ".trace");
            ASSERT_GT(run_games.size(), run.game) << run.name;
            games[i] = run_games[run.game];
        }
        const GAME_COURSE course = Course(games[0]);
        EXPECT_GE(course.lives_lost, 1) << pair[0]->name;
        EXPECT_TRUE(course.wave_ended) << pair[0]->name;
        EXPECT_GE(course.top_level, 2) << pair[0]->name;
        EXPECT_TRUE(Same_frames(games[0], games[1])) << pair[0]->name << " played back as " << pair[1]->name;
    }
}

// A recording ended by Escape, through lost lives and a wave end into level
// 2: the frame whose Escape test ended the game has Escape in its record,
// so the file holds one record per frame and the playback ends on that same
// frame, trace for trace.
TEST_F(ShellRun, RecordingEndedByEscapeEndsItsPlaybackOnTheSameFrame)
{
    const std::string record = "0 key R down\n" + START_GAME + "5 key R up\n" + Fight_from(3);
    // Where the fight reaches play in level 2; Escape comes 100 flips later.
    Spit(path("probe.txt"), record + "9000 quit\n");
    ASSERT_EQ(Run("--input '" + path("probe.txt") + "' --trace '" + path("probe.trace") + "'"), 0)
        << Slurp(path("stderr.txt"));
    const std::vector<std::string> probe = Lines("probe.trace");
    size_t level_two = 0;
    for (size_t i = 1; i < probe.size() && !level_two; ++i) {
        std::istringstream line(probe[i]);
        int n, state, level;
        line >> n >> state >> level;
        if (state == 1 && level == 2)
            level_two = i;
    }
    ASSERT_GT(level_two, 0u) << "the fight reaches level 2";
    Spit(path("record.txt"), record + std::to_string(level_two + 100) + " key ESCAPE down\n" +
                                 std::to_string(level_two + 101) + " key ESCAPE up\n9000 quit\n");
    Spit(path("replay.txt"), "0 key E down\n" + START_GAME + "5 key E up\n9000 quit\n");
    ASSERT_EQ(Run("--input '" + path("record.txt") + "' --trace '" + path("recorded.trace") + "'"), 0)
        << Slurp(path("stderr.txt"));
    const auto recorded = Games("recorded.trace");
    ASSERT_EQ(recorded.size(), 1u);
    const GAME_COURSE course = Course(recorded[0]);
    EXPECT_GE(course.lives_lost, 1);
    EXPECT_TRUE(course.wave_ended);
    std::istringstream last(recorded[0].back());
    int state, level, score, lives, craft_state;
    last >> state >> level >> score >> lives >> craft_state;
    ASSERT_EQ(state, 0);
    EXPECT_EQ(level, 2);
    EXPECT_NE(craft_state, 26) << "ended by Escape, not by the game over";
    EXPECT_EQ(Slurp(path("demo.dat")).size(), recorded[0].size() * 336) << "one record per frame";

    ASSERT_EQ(Run("--input '" + path("replay.txt") + "' --trace '" + path("replayed.trace") + "'"), 0)
        << Slurp(path("stderr.txt"));
    const auto replayed = Games("replayed.trace");
    ASSERT_EQ(replayed.size(), 1u);
    EXPECT_TRUE(Same_frames(recorded[0], replayed[0]));
}

// Quitting from the quit box passes through the game start; with R or E
// held it neither empties the saved recording nor reads it.
TEST_F(ShellRun, QuittingWithROrEHeldKeepsTheSavedRecording)
{
    const std::string old_demo(3 * 336, '\x55');
    for (const char* keys : {"R", "E", "RE"}) {
        Spit(path("demo.dat"), old_demo);
        Spit(path("seed.dat"), "\x01\x02\x03\x04");
        std::string script = "2 key ESCAPE down\n3 key ESCAPE up\n4 mouse -120 35\n";  // onto "yes"
        for (const char* k = keys; *k; ++k)
            script += std::string("5 key ") + *k + " down\n";
        script += "6 button 0 down\n8 button 0 up\n";
        Spit(path("quit.txt"), script + "200 quit\n");
        ASSERT_EQ(Run("--input '" + path("quit.txt") + "' --trace '" + path("q.trace") + "'"), 0)
            << Slurp(path("stderr.txt"));
        EXPECT_EQ(Lines("q.trace").size(), 1u) << keys << ": no frame of play";
        EXPECT_EQ(Slurp(path("demo.dat")), old_demo) << keys;
        EXPECT_EQ(Slurp(path("seed.dat")), "\x01\x02\x03\x04") << keys;
    }
}

// A game recorded with a joystick (the script's joystick), flown by its axis
// and its gun button and ended by Escape, played back on a machine without
// one: once the playback ends, the next game is not flown by the recorded
// joystick. It plays frame for frame as a first game left alone.
TEST_F(ShellRun, AfterAPlaybackWithoutAJoystickTheNextGameIsLeftAlone)
{
    Spit(path("record.txt"), "0 key R down\n" + START_GAME +
                                 "5 key R up\n"
                                 "80 joy x 16\n"
                                 "80 joybutton 0 down\n"
                                 "200 key ESCAPE down\n"
                                 "201 key ESCAPE up\n"
                                 "300 quit\n");
    ASSERT_EQ(Run("--input '" + path("record.txt") + "'"), 0) << Slurp(path("stderr.txt"));
    constexpr int CLICK = 300;
    Spit(path("replay.txt"),
         "0 key E down\n" + START_GAME + "5 key E up\n" + Start_game_at(CLICK, "") + std::to_string(CLICK + 200) + " quit\n");
    Spit(path("alone.txt"), START_GAME + "203 quit\n");
    ASSERT_EQ(Run("--input '" + path("replay.txt") + "' --trace '" + path("replayed.trace") + "'"), 0)
        << Slurp(path("stderr.txt"));
    ASSERT_EQ(Run("--input '" + path("alone.txt") + "' --trace '" + path("alone.trace") + "'"), 0)
        << Slurp(path("stderr.txt"));
    const auto replayed = Games("replayed.trace");
    const auto alone = Games("alone.trace");
    ASSERT_EQ(replayed.size(), 2u) << "the playback ended by its Escape, then a game";
    ASSERT_EQ(alone.size(), 1u);
    std::vector<std::string> next = replayed[1], first = alone[0];
    const size_t frames = std::min(next.size(), first.size());
    ASSERT_GT(frames, 150u);
    next.resize(frames);
    first.resize(frames);
    EXPECT_TRUE(Same_frames(first, next));
}
