// The pause box under the headless host, closed by the scripted input.
#include <gtest/gtest.h>

#include <vector>

#include "frame_fixture.h"
#include "platform/host/host.h"
#include "platform/host/input_script.h"
#include "shell/globals.h"

namespace {

void Start(const char* script)
{
    std::vector<SCRIPT_EVENT> ev;
    char err[256] = "";
    ASSERT_EQ(Input_script_parse(script, "pause", &ev, err, sizeof err), 1) << err;
    Input_script_set(ev);
    HOST_CONFIG config;
    config.headless = true;
    config.frames = 400;  // a box that never closed would end here, not hang
    ASSERT_EQ(Host_init(config), 1);
    Frame_fixture_setup();
    app_active = 1;
    new_game_pending = 0;
    game_state = GAME_STATE_PLAY;
    intro_frames = 61;
    mines[0].state = 1;  // keeps the wave open
    mines[0].y = 2000;
}

// The flips the box made while it was open.
uint32_t Paused_flips()
{
    const uint32_t before = Host_flip_count();
    Game_main();
    return Host_flip_count() - before - 1;  // less the frame's own flip
}

TEST(Pause, EnterClosesTheBox)
{
    Start("0 key P down\n2 key P up\n5 key ENTER down\n");
    const uint32_t flips = Paused_flips();
    EXPECT_GE(flips, 5u);
    EXPECT_LT(flips, 10u);
    EXPECT_FALSE(Host_quit_requested());
    EXPECT_EQ(game_state, GAME_STATE_PLAY);
    Host_shutdown();
}

TEST(Pause, ClickOnOkClosesTheBoxAClickElsewhereDoesNot)
{
    Start("0 key P down\n1 key P up\n"
          "3 button 0 down\n4 button 0 up\n"       // where the pointer starts, right of OK: not OK
          "6 mouse -40 0\n8 button 0 down\n9 button 0 up\n");
    const uint32_t flips = Paused_flips();
    EXPECT_GE(flips, 9u);
    EXPECT_LT(flips, 14u);
    EXPECT_FALSE(Host_quit_requested());
    Host_shutdown();
}

TEST(Pause, PAgainClosesTheBoxAndPlayGoesOn)
{
    // The P that opened the box is let go; a second P closes it when let go,
    // so the next frames do not pause again.
    Start("0 key P down\n2 key P up\n5 key P down\n7 key P up\n");
    const uint32_t flips = Paused_flips();
    EXPECT_GE(flips, 6u);
    EXPECT_LT(flips, 10u);
    EXPECT_EQ(Paused_flips(), 0u) << "the next frame plays";
    EXPECT_EQ(game_state, GAME_STATE_PLAY);
    Host_shutdown();
}

TEST(Pause, HeldPBringsTheBoxBackEachFrame)
{
    Start("0 key P down\n3 key ENTER down\n4 key ENTER up\n7 key ENTER down\n");
    EXPECT_GE(Paused_flips(), 3u);
    EXPECT_GE(Paused_flips(), 1u);  // P still down: the box opens again
    Host_shutdown();
}

}  // namespace
