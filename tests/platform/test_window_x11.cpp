// The game's window on a virtual X server without a window manager, worked
// with real key presses: Alt+Enter sizes the window as start-up does, both
// ways. Skipped where the X tools are not installed.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

bool Have(const char* tool)
{
    const std::string command = std::string("command -v ") + tool + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// The output of a shell command.
std::string Output(const std::string& command)
{
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, p))
            out += buffer;
        pclose(p);
    }
    return out;
}

pid_t Spawn(const char* const* argv)
{
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
        return -1;
    return pid;
}

void Stop(pid_t pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

class WindowX11 : public ::testing::Test {
protected:
    std::string display, dir;
    pid_t server = -1, game = -1;
    void SetUp() override
    {
        for (const char* tool : {"Xvfb", "xdotool", "xwininfo"})
            if (!Have(tool))
                GTEST_SKIP() << tool << " is not installed";
        dir = testing::TempDir() + "brinefall-x11-" + std::to_string(::getpid());
        std::filesystem::create_directories(dir);
        // The server picks a free display itself and writes its number here.
        int numbered[2];
        ASSERT_EQ(::pipe(numbered), 0);
        const std::string fd = std::to_string(numbered[1]);
        const char* server_argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                                     "-nolisten", "tcp", nullptr};
        server = Spawn(server_argv);
        ::close(numbered[1]);
        char number[16] = "";
        const ssize_t got = server > 0 ? ::read(numbered[0], number, sizeof number - 1) : -1;
        ::close(numbered[0]);
        ASSERT_GT(got, 0) << "the X server did not start";
        display = ":" + std::to_string(std::atoi(number));
        setenv("DISPLAY", display.c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");   // the real X11 driver, not the dummy of the other tests
        for (int i = 0; i < 100 && Output("xwininfo -root 2>/dev/null").empty(); ++i)
            ::usleep(50000);
        ASSERT_FALSE(Output("xwininfo -root 2>/dev/null").empty()) << "the X server did not start";
    }
    void TearDown() override
    {
        Stop(game);
        Stop(server);
        if (!dir.empty())
            std::filesystem::remove_all(dir);
    }
    // Start the game in a window or full screen and wait for its window.
    bool Start(bool fullscreen)
    {
        const std::string save = dir + "/save";
        const char* argv[] = {BRINEFALL_GAME_EXE, fullscreen ? "--fullscreen" : "--window", "--no-intro", "--mute",
                              "--data", BRINEFALL_DATA, "--save-dir", save.c_str(), nullptr};
        game = Spawn(argv);
        for (int i = 0; i < 200 && Geometry().empty(); ++i)
            ::usleep(50000);
        ::usleep(1000000);   // the window shown, the game in its menu
        return !Geometry().empty();
    }
    // "WxH" of the game's window as the X server has it, or "".
    static std::string Geometry()
    {
        const std::string info = Output("xwininfo -name Brinefall 2>/dev/null");
        auto field = [&](const char* name) {
            const size_t at = info.find(name);
            return at == std::string::npos ? std::string() : std::to_string(std::atoi(info.c_str() + at + std::string(name).size()));
        };
        const std::string w = field("Width: "), h = field("Height: ");
        return w.empty() || h.empty() ? "" : w + "x" + h;
    }
    static std::string After_alt_enter()
    {
        EXPECT_EQ(std::system("xdotool search --name Brinefall windowfocus --sync key alt+Return >/dev/null 2>&1"), 0);
        ::usleep(600000);
        return Geometry();
    }
};

TEST_F(WindowX11, AltEnterSizesTheWindowBothWays)
{
    // 1280 by 1024: the window is the screen at 2x (1280 by 960 fits).
    for (bool full : {true, false}) {
        ASSERT_TRUE(Start(full)) << "no window";
        EXPECT_EQ(Geometry(), full ? "1280x1024" : "1280x960") << (full ? "full screen" : "window");
        for (int toggle = 0; toggle < 3; ++toggle) {
            full = !full;
            EXPECT_EQ(After_alt_enter(), full ? "1280x1024" : "1280x960") << "toggle " << toggle;
        }
        Stop(game);
        game = -1;
    }
}

}  // namespace
