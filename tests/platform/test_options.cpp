// The command line and the save folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/options.h"

namespace {

// Checks the command line parser and the functions that find the save and data folders, by their
// return codes, their output buffers and the text of their messages. The parser tests go through
// one helper that puts a program name in front, because Options_parse takes an argv-style array
// whose first entry is not an option. The folder tests work on real folders under the test temp
// directory, with the process id in each name so that runs at the same time stay apart.
int parse(std::vector<const char*> args, OPTIONS* out, std::string* message = nullptr)
{
    args.insert(args.begin(), "brinefall");
    // Starts as an empty string, so a parse that writes no message hands back "" and not stray
    // stack bytes.
    char err[512] = "";
    int r = Options_parse(static_cast<int>(args.size()), args.data(), out, err, sizeof err);
    if (message) *message = err;
    return r;
}

TEST(Options, DefaultsWithoutArguments)
{
    OPTIONS o;
    ASSERT_EQ(parse({}, &o), OPTIONS_RUN);
    EXPECT_TRUE(o.fullscreen);
    // Zero stands for "no --scale given": it cannot be typed, since --scale 0 is refused. The same
    // holds for frames.
    EXPECT_EQ(o.scale, 0);
    EXPECT_FALSE(o.headless || o.mute || o.no_intro);
    EXPECT_EQ(o.frames, 0u);
    EXPECT_STREQ(o.data_dir, "");
    EXPECT_STREQ(o.save_dir, "");
    EXPECT_STREQ(o.screenshot, "");
}

TEST(Options, EveryOption)
{
    OPTIONS o;
    // Mixes the two ways to give a value: as the next argument, and joined with an equals sign as
    // in --save-dir=/s.
    ASSERT_EQ(parse({"--window", "--scale", "3", "--data", "/d", "--save-dir=/s", "--no-intro", "--mute",
                     "--headless", "--frames", "30", "--screenshot", "shot.png", "--input", "in.txt",
                     "--trace", "t.txt"}, &o), OPTIONS_RUN);
    EXPECT_FALSE(o.fullscreen);
    EXPECT_EQ(o.scale, 3);
    EXPECT_STREQ(o.data_dir, "/d");
    EXPECT_STREQ(o.save_dir, "/s");
    EXPECT_TRUE(o.no_intro && o.mute && o.headless);
    EXPECT_EQ(o.frames, 30u);
    EXPECT_STREQ(o.screenshot, "shot.png");
    EXPECT_STREQ(o.input, "in.txt");
    EXPECT_STREQ(o.trace, "t.txt");
    // The same struct is used again with fullscreen still false, so the true below has to come
    // from this second call.
    ASSERT_EQ(parse({"--window", "--fullscreen"}, &o), OPTIONS_RUN);
    EXPECT_TRUE(o.fullscreen) << "the last of the two wins";
}

TEST(Options, HelpAndVersion)
{
    OPTIONS o;
    EXPECT_EQ(parse({"--help"}, &o), OPTIONS_HELP);
    EXPECT_EQ(parse({"--headless", "--version"}, &o), OPTIONS_VERSION);
}

TEST(Options, BadArgumentsAreRefusedWithAReason)
{
    struct CASE {
        std::vector<const char*> args;
        // A fragment looked for anywhere in the message, so the wording around it may change.
        const char* says;
    };
    // One character too many for a buffer of OPTION_PATH_MAX once the ending null is counted. The
    // string must outlive the table, which keeps only its pointer.
    const std::string long_path(OPTION_PATH_MAX, 'x');
    // The numeric rows sit at the edges: 0 and 17 lie outside the scale range, 2x has text after a
    // valid digit, and twenty nines overflow even 64 bits.
    const std::vector<CASE> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-w"}, "unknown option"},
        {{"window"}, "unknown option"},
        {{"--scale"}, "needs a number"},
        {{"--scale", "0"}, "not a scale"},
        {{"--scale", "17"}, "not a scale"},
        {{"--scale", "2x"}, "not a scale"},
        {{"--frames", "-1"}, "not a count"},
        {{"--frames", "0"}, "not a count"},
        {{"--frames", "99999999999999999999"}, "not a count"},
        {{"--frames="}, "not a count"},
        {{"--data"}, "needs a folder"},
        {{"--screenshot"}, "needs a file"},
        {{"--input", ""}, "empty or too long"},
        {{"--save-dir", long_path.c_str()}, "empty or too long"},
        {{"--mute=yes"}, "takes no value"},
    };
    for (const CASE& c : cases) {
        OPTIONS o;
        std::string message;
        EXPECT_EQ(parse(c.args, &o, &message), OPTIONS_ERROR) << c.args[0];
        EXPECT_NE(message.find(c.says), std::string::npos) << c.args[0] << " -> " << message;
    }
}

TEST(SaveDir, IsCreatedAndJoinedToFileNames)
{
    // Neither a nor b exists yet, so the call has to create the parents as well as the last
    // folder.
    std::string dir = testing::TempDir() + "brinefall-save-" + std::to_string(::getpid()) + "/a/b";
    std::filesystem::remove_all(dir);
    ASSERT_EQ(Save_dir_set(dir.c_str()), 1);
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    // The 32 spare bytes leave room for "/scores.dat", which is 11 characters plus the ending
    // null.
    char path[OPTION_PATH_MAX + 32];
    ASSERT_NE(Save_path("scores.dat", path, sizeof path), nullptr);
    EXPECT_EQ(std::string(path), dir + "/scores.dat");
    // Too small for the ten letters of the file name alone, so the refusal does not depend on how
    // long the temp path is.
    char tiny[8];
    EXPECT_EQ(Save_path("scores.dat", tiny, sizeof tiny), nullptr) << "a name that does not fit is refused, not cut";
    EXPECT_STREQ(tiny, "");
    // Removes the top folder of the tree; dir names only the innermost one.
    std::filesystem::remove_all(testing::TempDir() + "brinefall-save-" + std::to_string(::getpid()));
}

TEST(SaveDir, AFileInTheWayIsRefused)
{
    // A plain file takes the name, so it exists but cannot be used as a folder.
    std::string file = testing::TempDir() + "brinefall-not-a-dir-" + std::to_string(::getpid());
    { FILE* f = std::fopen(file.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
    EXPECT_EQ(Save_dir_set(file.c_str()), 0);
    std::filesystem::remove(file);
}

// The data folder is found without --data in a build tree (beside the
// program), in an installed prefix (PREFIX/share/brinefall/data from
// PREFIX/bin/brinefall) and in a distribution's game layout
// (PREFIX/share/games/brinefall/data from PREFIX/games/brinefall); the first
// place that exists wins.
TEST(DataDir, FoundBesideTheProgramOrInItsPrefix)
{
    namespace fs = std::filesystem;
    const fs::path root = testing::TempDir() + "brinefall-prefix-" + std::to_string(::getpid());
    struct CASE {
        const char* name;
        const char* bin;  // the program's folder under root
        bool beside_dir, beside_file, installed_dir, games_dir;
        int found;
        const char* want;  // "beside", "installed" or "games"
    };
    // Rows that find nothing still expect "beside": the result is 0, but out receives the first
    // candidate anyway.
    const CASE cases[] = {
        {"build tree", "bin", true, false, false, false, 1, "beside"},
        {"installed prefix", "bin", false, false, true, false, 1, "installed"},
        {"both: the build tree wins", "bin", true, false, true, false, 1, "beside"},
        {"a file named data is not a folder", "bin", false, true, true, false, 1, "installed"},
        {"neither", "bin", false, false, false, false, 0, "beside"},
        {"a packaged game", "games", false, false, false, true, 1, "games"},
        {"a packaged game beside a prefix install", "games", false, false, true, true, 1, "installed"},
        {"neither, from games", "games", false, false, false, false, 0, "beside"},
    };
    for (const CASE& c : cases) {
        const fs::path exe = root / c.bin / "brinefall";
        const fs::path beside = root / c.bin / "data", installed = root / "share" / "brinefall" / "data",
                       games = root / "share" / "games" / "brinefall" / "data";
        // Each row starts from an empty tree, or a folder made for an earlier row could be found
        // in its place.
        fs::remove_all(root);
        // No file is ever made at exe, so the search has to work from the path alone.
        fs::create_directories(root / c.bin);
        if (c.beside_dir) fs::create_directories(beside);
        if (c.beside_file) { FILE* f = std::fopen(beside.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
        if (c.installed_dir) fs::create_directories(installed);
        if (c.games_dir) fs::create_directories(games);
        char out[OPTION_PATH_MAX], tried[3 * OPTION_PATH_MAX];
        EXPECT_EQ(Find_data_dir(exe.c_str(), out, sizeof out, tried, sizeof tried), c.found) << c.name;
        const std::string want = c.want;
        EXPECT_EQ(fs::path(out), want == "beside" ? beside : want == "installed" ? installed : games) << c.name;
        // The list names all three candidates in search order, even when the first one was already
        // a match.
        EXPECT_EQ(std::string(tried), beside.string() + ", " + installed.string() + ", " + games.string()) << c.name;
    }
    fs::remove_all(root);

    const fs::path exe = root / "bin" / "brinefall", installed = root / "share" / "brinefall" / "data";
    char tiny[8];
    fs::create_directories(installed);
    // The installed folder does exist here, so only the eight-byte buffer can cause the 0. A null
    // list of size 0 is accepted.
    EXPECT_EQ(Find_data_dir(exe.c_str(), tiny, sizeof tiny, nullptr, 0), 0) << "a path that does not fit is not cut";
    EXPECT_STREQ(tiny, "");
    fs::remove_all(root);
}

}  // namespace
