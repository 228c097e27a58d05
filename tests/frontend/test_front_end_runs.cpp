// The front end as a player uses it: whole passes of Front_end_frame under
// the headless host, driven by input scripts.
#include <gtest/gtest.h>

#include "frontend/controls.h"
#include "frontend/menu.h"
#include "frontend_test_support.h"
#include "platform/display.h"

namespace {

class FrontEndRun : public ::testing::Test {
protected:
    void Start(const char* script)
    {
        ASSERT_EQ(Display_init(SCREEN_WIDTH, SCREEN_HEIGHT, 8), 1);
        Menu_fixture();  // the pointer starts at (320, 240)
        Headless_with_script(script);
    }
    void TearDown() override { Display_shutdown(); }
    // Passes until a game starts (or the limit); the passes run.
    int Run_until_game_starts(int limit)
    {
        int passes = 0;
        while (game_state == GAME_STATE_FRONT_END && passes < limit) {
            Front_end_frame();
            ++passes;
        }
        return passes;
    }
    void Run(int passes)
    {
        for (int i = 0; i < passes; ++i)
            Front_end_frame();
    }
};

TEST_F(FrontEndRun, PointerOntoStartAndClickStartsAGame)
{
    Start("1 mouse -170 -115\n"   // onto the start button at (150, 125)
          "3 button 0 down\n");
    EXPECT_EQ(Run_until_game_starts(20), 4);
    EXPECT_EQ(game_state, GAME_STATE_PLAY);
    EXPECT_EQ(program_running, 1);
}

TEST_F(FrontEndRun, EscapeThenYesEndsTheProgram)
{
    Start("1 key ESCAPE down\n2 key ESCAPE up\n"
          "3 mouse -120 35\n"  // onto "yes" at (200, 275)
          "5 button 0 down\n");
    Run(3);
    EXPECT_EQ(quit_dialog.state, 1);
    EXPECT_EQ(Run_until_game_starts(20), 3);
    EXPECT_EQ(program_running, 0);
    EXPECT_EQ(quit_dialog.state, 0);
}

// Open the options, click the gun's key row while L is pressed, then press
// `leave_dx` to OK or Cancel.
std::string Rebind_script(int finish_dx)
{
    return "1 mouse -170 -60\n"                  // onto the options button at (150, 180)
           "2 button 0 down\n3 button 0 up\n"    // opens the dialog
           "4 mouse -70 60\n"                    // onto the gun's key row at (80, 240)
           "5 button 0 down\n5 key L down\n6 button 0 up\n6 key L up\n"
           "7 mouse " + std::to_string(finish_dx) + " 170\n"  // down to y 410
           "8 button 0 down\n9 button 0 up\n";
}

TEST_F(FrontEndRun, OptionsRebindTheGunAndOkKeepsIt)
{
    const std::string script = Rebind_script(350);  // OK at (430, 410)
    Start(script.c_str());
    Run(6);
    EXPECT_EQ(options_dialog.state, 1);
    EXPECT_EQ(controls_edit[CONTROL_KEY_GUN], DIK_L);
    EXPECT_EQ(controls[CONTROL_KEY_GUN], DIK_SPACE);
    Run(4);
    EXPECT_EQ(options_dialog.state, 0);
    EXPECT_EQ(controls[CONTROL_KEY_GUN], DIK_L);
    EXPECT_EQ(controls_edit[CONTROL_KEY_GUN], DIK_L);
    EXPECT_EQ(game_state, GAME_STATE_FRONT_END);
}

TEST_F(FrontEndRun, OptionsRebindThenCancelKeepsTheOldKey)
{
    const std::string script = Rebind_script(450);  // Cancel at (530, 410)
    Start(script.c_str());
    Run(10);
    EXPECT_EQ(options_dialog.state, 0);
    EXPECT_EQ(controls[CONTROL_KEY_GUN], DIK_SPACE);
    EXPECT_EQ(controls_edit[CONTROL_KEY_GUN], DIK_SPACE);
}

TEST_F(FrontEndRun, TheClickThatOpensTheOptionsWorksNoneOfItsControls)
{
    // The options button's left end lies over the turn key's row (x 65 to
    // 108, y 176 to 190): the opening click, with L down, binds nothing;
    // a click of its own on the row then captures the key pressed.
    struct { int x, y; } at[] = {{105, 176}, {108, 190}, {106, 183}};
    for (const auto& p : at) {
        const std::string script = "1 mouse " + std::to_string(p.x - 320) + " " + std::to_string(p.y - 240) +
                                   "\n3 button 0 down\n3 key L down\n5 button 0 up\n5 key L up\n"
                                   "8 button 0 down\n8 key K down\n9 button 0 up\n9 key K up\n";
        Start(script.c_str());
        Run(5);
        EXPECT_EQ(options_dialog.state, 1) << p.x << ", " << p.y;
        EXPECT_EQ(controls_edit[CONTROL_KEY_TURN], DIK_Z) << p.x << ", " << p.y << ": no capture ran";
        Run(4);
        EXPECT_EQ(controls_edit[CONTROL_KEY_TURN], DIK_K) << p.x << ", " << p.y;
        Input_script_clear();
        Display_shutdown();
    }
}

TEST_F(FrontEndRun, PanelsButtonRunsThePanelsScreenUntilEscape)
{
    Start("1 mouse -150 -15\n"  // onto the panels button at (170, 225)
          "2 button 0 down\n3 button 0 up\n"
          "6 key ESCAPE down\n10 key ESCAPE up\n"
          "12 key ESCAPE down\n");
    Run(3);  // the third pass runs the panels screen inside it
    EXPECT_EQ(Host_flip_count(), 8u);
    EXPECT_EQ(pointer.x, 370) << "moved 200 to the right";
    Run(3);
    EXPECT_EQ(quit_dialog.state, 0) << "the Escape that left the panels is not a quit request";
    EXPECT_EQ(pointer.x, 370);
    Run(2);
    EXPECT_EQ(quit_dialog.state, 1) << "a new Escape is";
    EXPECT_EQ(game_state, GAME_STATE_FRONT_END);
}

}  // namespace
