// What start-up says on stderr: a summary of a wrong or empty data folder,
// a save folder that cannot be written, and no lines of the system's sound
// library where there is no sound card.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "shell_test_support.h"

namespace {

class StartUpMessages : public SaveDirTest {
protected:
    // Run the game for a few frames; its stderr.
    std::string Run(const std::string& env, const std::string& args)
    {
        const std::string command = env + " '" + std::string(BRINEFALL_GAME_EXE) + "' --no-intro --frames 5 " + args +
                                    " >/dev/null 2>'" + path("stderr.txt") + "'";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        return Slurp(path("stderr.txt"));
    }
    static int Count(const std::string& text, const std::string& what)
    {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
};

constexpr const char* HEADLESS = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy";

TEST_F(StartUpMessages, ADataFolderWithoutTheGamesFilesIsSummedUp)
{
    namespace fs = std::filesystem;
    const std::string empty = path("empty"), half = path("half");
    fs::create_directories(empty);
    fs::create_directories(half);
    int copied = 0;
    for (const auto& entry : fs::directory_iterator(BRINEFALL_DATA))
        if (entry.path().filename().string() < "d") {
            fs::copy_file(entry.path(), half + "/" + entry.path().filename().string());
            ++copied;
        }
    ASSERT_GT(copied, 0);
    struct { const char* what; std::string data; const char* summary; } cases[] = {
        {"empty", empty, "holds none of the game's files"},
        {"some files", half, "holds only "},
        {"all files", BRINEFALL_DATA, nullptr},
    };
    for (const auto& c : cases) {
        const std::string err = Run(HEADLESS, "--headless --save-dir '" + dir + "/save' --data '" + c.data + "'");
        EXPECT_EQ(Count(err, "the data folder"), c.summary ? 1 : 0) << c.what << ":\n" << err;
        if (c.summary) {
            EXPECT_EQ(Count(err, c.summary), 1) << c.what << ":\n" << err;
        }
    }
}

TEST_F(StartUpMessages, ASaveFolderThatCannotBeWrittenIsSaidOnceAtStartUp)
{
    // A folder nobody may write in, root included.
    const char* folder = "/proc/self/fdinfo";
    if (!std::filesystem::is_directory(folder))
        GTEST_SKIP() << "no " << folder;
    const std::string err = Run(HEADLESS, std::string("--headless --data '") + BRINEFALL_DATA + "' --save-dir " + folder);
    EXPECT_EQ(Count(err, "cannot be written"), 1) << err;
    EXPECT_EQ(Count(err, "brinefall: the save folder /proc/self/fdinfo cannot be written"), 1) << err;
    EXPECT_EQ(Count(Run(HEADLESS, std::string("--headless --data '") + BRINEFALL_DATA + "' --save-dir '" + dir + "'"),
                    "cannot be written"),
              0);
}

TEST_F(StartUpMessages, NoSoundCardIsSaidOnceInTheGamesWords)
{
    // The system's sound library, asked for a card that is not there.
    const std::string err =
        Run("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa AUDIODEV=hw:99",
            std::string("--window --data '") + BRINEFALL_DATA + "' --save-dir '" + dir + "'");
    if (err.find("no sound device") == std::string::npos)
        GTEST_SKIP() << "a sound device opened, or no such sound library: " << err;
    EXPECT_EQ(Count(err, "ALSA lib"), 0) << err;
    EXPECT_EQ(Count(err, "brinefall: no sound device"), 1) << err;
}

}  // namespace
