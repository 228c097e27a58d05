// The game binary under the headless host, the front end played through
// input scripts: a game starts from the start button, the quit dialog ends
// the program, the panels screen lets the menu go on only when it is left.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// These runs go through the shell's outer loop, which calls the front end.

namespace {

class FrontEndGame : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = testing::TempDir() + "brinefall-frontend-" + info->name() + "-" + std::to_string(::getpid());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Run the game on a script for at most `frames` flips; its exit status.
    int Run(const std::string& script, int frames)
    {
        std::ofstream(dir + "/input.txt") << script;
        const std::string command = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '" + std::string(BRINEFALL_GAME_EXE) +
                                    "' --headless --no-intro --data '" + std::string(BRINEFALL_DATA) +
                                    "' --save-dir '" + dir + "/save' --trace '" + dir + "/trace.txt' --input '" +
                                    dir + "/input.txt' --frames " + std::to_string(frames) + " >/dev/null 2>'" +
                                    dir + "/stderr.txt'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Frames of play the trace holds (the header line aside).
    int Play_frames()
    {
        std::ifstream in(dir + "/trace.txt");
        int lines = 0;
        for (std::string line; std::getline(in, line);)
            ++lines;
        return lines > 0 ? lines - 1 : 0;
    }
    std::string Errors()
    {
        std::ifstream in(dir + "/stderr.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// From the pointer's start at (320, 240) onto the start button and a click,
// from flip `at` on.
std::string Start_game_at(int at)
{
    return std::to_string(at) + " mouse -170 -115\n" + std::to_string(at + 3) + " button 0 down\n" +
           std::to_string(at + 5) + " button 0 up\n";
}

TEST_F(FrontEndGame, ThePointerOnStartAndAClickStartAGame)
{
    ASSERT_EQ(Run(Start_game_at(2), 60), 0) << Errors();
    EXPECT_GT(Play_frames(), 0) << Errors();
}

TEST_F(FrontEndGame, NoClickNoGame)
{
    ASSERT_EQ(Run("2 mouse -170 -115\n", 60), 0) << Errors();
    EXPECT_EQ(Play_frames(), 0);
}

TEST_F(FrontEndGame, EscapeAndYesEndTheProgramWithStatusZero)
{
    // R held while "yes" is clicked: the quit passes through the game start,
    // which opens no recording when the program is leaving, and the program
    // ends without playing. The start click scripted later would start a
    // game if the program were still in the front end.
    const std::string script = "2 key ESCAPE down\n3 key ESCAPE up\n"
                               "4 mouse -120 35\n"  // onto "yes" at (200, 275)
                               "5 key R down\n6 button 0 down\n8 button 0 up\n9 key R up\n"
                               "12 mouse 120 -35\n" +
                               Start_game_at(30);
    ASSERT_EQ(Run(script, 200), 0) << Errors();
    EXPECT_FALSE(std::filesystem::exists(dir + "/save/seed.dat")) << "no recording is opened on the way out";
    EXPECT_EQ(Play_frames(), 0);
}

TEST_F(FrontEndGame, WithoutYesTheQuitDialogStaysOpen)
{
    const std::string script = "2 key ESCAPE down\n3 key ESCAPE up\n"
                               "4 mouse -120 10\n"  // below "yes" at (200, 250)
                               "5 key R down\n6 button 0 down\n8 button 0 up\n9 key R up\n" +
                               Start_game_at(30);
    ASSERT_EQ(Run(script, 200), 0) << Errors();
    EXPECT_FALSE(std::filesystem::exists(dir + "/save/seed.dat"));
    EXPECT_EQ(Play_frames(), 0);
}

TEST_F(FrontEndGame, EscapeAndNoGoBackToTheMenu)
{
    const std::string script = "2 key ESCAPE down\n3 key ESCAPE up\n"
                               "4 mouse 20 35\n"  // onto "no" at (340, 275)
                               "6 button 0 down\n8 button 0 up\n"
                               "10 mouse -20 -35\n" +  // back to the start
                               Start_game_at(12);
    ASSERT_EQ(Run(script, 200), 0) << Errors();
    EXPECT_GT(Play_frames(), 0);
}

TEST_F(FrontEndGame, EscapeInPlayGoesBackToTheMenuWithoutTheQuitBox)
{
    // A game, ended by an Escape held for one, two or ten frames; then a click
    // where the pointer still stands, on the start button: a second game
    // starts only if the quit box did not open.
    for (int held : {1, 2, 10}) {
        const int escape_at = 120, second_click = escape_at + held + 20;
        const std::string script = Start_game_at(2) + std::to_string(escape_at) + " key ESCAPE down\n" +
                                   std::to_string(escape_at + held) + " key ESCAPE up\n" +
                                   std::to_string(second_click) + " button 0 down\n" +
                                   std::to_string(second_click + 2) + " button 0 up\n";
        ASSERT_EQ(Run(script, 400), 0) << Errors();
        const int first_game = escape_at - 5;
        EXPECT_GT(Play_frames(), first_game + 100) << "Escape held " << held << " frames: a second game ran";
    }
}

TEST_F(FrontEndGame, PanelsScreenIsLeftAfterEightPressesOrEscape)
{
    struct { int presses; bool escape; bool left; } cases[] = {
        {7, false, false}, {8, false, true}, {0, true, true},
    };
    for (const auto& c : cases) {
        // Onto the panels button at (170, 225) and a click; presses of Space
        // two flips apart; then back to the start button (the pointer was
        // moved 200 to the right on leaving) and a click.
        std::string script = "2 mouse -150 -15\n4 button 0 down\n6 button 0 up\n";
        int flip = 10;
        for (int i = 0; i < c.presses; ++i, flip += 2)
            script += std::to_string(flip) + " key SPACE down\n" + std::to_string(flip + 1) + " key SPACE up\n";
        if (c.escape) {
            script += std::to_string(flip) + " key ESCAPE down\n" + std::to_string(flip + 1) + " key ESCAPE up\n";
            flip += 2;
        }
        script += std::to_string(flip + 4) + " mouse -220 -100\n" + std::to_string(flip + 7) + " button 0 down\n" +
                  std::to_string(flip + 9) + " button 0 up\n";
        ASSERT_EQ(Run(script, 120), 0) << Errors();
        EXPECT_EQ(Play_frames() > 0, c.left) << c.presses << " presses" << (c.escape ? " and Escape" : "");
    }
}

}  // namespace


