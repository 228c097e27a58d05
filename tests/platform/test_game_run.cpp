// The game binary end to end: a headless run, its screenshot and run log,
// a malformed input script, a bad command line.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Runs the built game as a separate process, with its files in a directory of the test's own. The
// test name and process id in the path keep tests that run side by side apart.
class GameRun : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = testing::TempDir() + "brinefall-run-" + info->name() + "-" + std::to_string(::getpid());
        // Process ids come round again, and a leftover runtime.log would upset the tests that look
        // for that file.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Run the game with arguments; its exit status, and stderr in *err.
    int run(const std::string& args, std::string* err = nullptr)
    {
        std::string err_file = dir + "/stderr.txt";
        // The command goes through the shell, so paths stand in single quotes here and in the
        // callers' arguments. The dummy drivers let SDL start without a screen or sound card.
        std::string command = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '" + std::string(BRINEFALL_GAME_EXE) +
                              "' " + args + " >/dev/null 2>'" + err_file + "'";
        int status = std::system(command.c_str());
        if (err) *err = slurp(err_file);
        // -1 marks a run that did not end by exiting, a value no test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A file that cannot be opened reads as an empty string, which png_size then reports as 0 x 0.
    static std::string slurp(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void write(const std::string& name, const std::string& text) { std::ofstream(dir + "/" + name) << text; }
};

// Width and height from a PNG's header, or 0 when it is not a PNG.
void png_size(const std::string& bytes, uint32_t* w, uint32_t* h)
{
    *w = *h = 0;
    // The 24 bytes are the 8-byte signature, the chunk's length and its type, then width and
    // height, 4 bytes each.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0) return;
    // Reads a big-endian number: 640 is 00 00 02 80, or 2 * 256 + 128. Without the casts to
    // uint8_t a byte such as 80 could be negative where char is signed.
    auto be = [&](size_t at) {
        return uint32_t{static_cast<uint8_t>(bytes[at])} << 24 | uint32_t{static_cast<uint8_t>(bytes[at + 1])} << 16 |
               uint32_t{static_cast<uint8_t>(bytes[at + 2])} << 8 | uint32_t{static_cast<uint8_t>(bytes[at + 3])};
    };
    *w = be(16);
    *h = be(20);
}

TEST_F(GameRun, HeadlessRunWritesTheScreenshotAndTheRunLog)
{
    std::string err;
    ASSERT_EQ(run("--headless --frames 30 --screenshot '" + dir + "/shot.png' --save-dir '" + dir + "/save'", &err), 0)
        << err;
    uint32_t w, h;
    png_size(slurp(dir + "/shot.png"), &w, &h);
    EXPECT_EQ(w, 640u);
    EXPECT_EQ(h, 480u);
    EXPECT_EQ(slurp(dir + "/save/runtime.log"), "File initialized\n\n");
}

TEST_F(GameRun, TheSameScriptGivesTheSameScreen)
{
    // The script quits at flip 20, so the limit of 40 frames is only a backstop.
    write("play.txt", "3 key ENTER down\n4 key ENTER up\n6 key RIGHT down\n9 joy y 16\n20 quit\n");
    std::string common = "--headless --frames 40 --input '" + dir + "/play.txt' --save-dir '" + dir + "/save' ";
    ASSERT_EQ(run(common + "--screenshot '" + dir + "/a.png'"), 0);
    ASSERT_EQ(run(common + "--screenshot '" + dir + "/b.png'"), 0);
    std::string a = slurp(dir + "/a.png");
    // Two missing screenshots would both read as empty and compare equal.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, slurp(dir + "/b.png"));
}

TEST_F(GameRun, MalformedScriptExitsWithStatus2NamingItsLine)
{
    write("bad.txt", "# fine\n0 key SPACE down\n5 key SPACE sideways\n");
    std::string err;
    EXPECT_EQ(run("--headless --frames 5 --input '" + dir + "/bad.txt' --save-dir '" + dir + "/save'", &err), 2);
    EXPECT_NE(err.find("line 3"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(dir + "/save/runtime.log")) << "the program did not start";
}

TEST_F(GameRun, BadCommandLineExitsWithStatus2AndTheUsage)
{
    const char* bad[] = {"--no-such-option", "--scale zero", "--frames"};
    for (const char* args : bad) {
        std::string err;
        // The tested option comes last, which leaves --frames without its value.
        EXPECT_EQ(run(std::string("--headless ") + args, &err), 2) << args;
        EXPECT_NE(err.find("usage: brinefall"), std::string::npos) << args << ": " << err;
    }
    std::string err;
    EXPECT_EQ(run("--help", &err), 0);
    EXPECT_EQ(run("--version", &err), 0);
}

TEST_F(GameRun, ASignalEndsTheProgramCleanly)
{
    // Without --frames a headless run goes on until asked to stop.
    std::string shot = dir + "/shot.png", save = dir + "/save";
    const char* argv[] = {BRINEFALL_GAME_EXE, "--headless", "--screenshot", shot.c_str(), "--save-dir", save.c_str(), nullptr};
    pid_t pid = 0;
    // Spawned directly and not through run(), because the test needs the game's own process id to
    // signal it while it is running.
    ASSERT_EQ(posix_spawn(&pid, BRINEFALL_GAME_EXE, nullptr, nullptr, const_cast<char* const*>(argv), environ), 0);
    // The run log shows that the game has started; the wait for it gives up after 500 * 10 ms = 5
    // seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(save + "/runtime.log"); i++) ::usleep(10000);
    ::usleep(100000);
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // SIGTERM's default action would kill the process and make this false, so the game has to
    // catch the signal and leave by a normal exit.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    uint32_t w, h;
    png_size(slurp(shot), &w, &h);
    EXPECT_EQ(w, 640u) << "the exit work was done";
}

}  // namespace
