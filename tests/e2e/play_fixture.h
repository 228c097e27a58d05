// A whole game in process: start-up over the forged data, then frames of
// play whose input is given frame by frame through the replay path.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "combat/particles.h"
#include "entities/pools.h"
#include "frame/craft.h"
#include "frame/frame.h"
#include "platform/bitmap.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/screenshot.h"
#include "shell/demo.h"
#include "shell/globals.h"
#include "shell/options.h"
#include "shell/random.h"
#include "shell/shell.h"
#include "shell/sprites.h"
#include "world/levels.h"

class PlayFixture : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = ::testing::TempDir() + "brinefall-play-" + info->name() + "-" + std::to_string(::getpid());
        std::filesystem::create_directories(dir);
        Save_dir_set(dir.c_str());
        Data_dir_set(BRINEFALL_DATA);
        options.no_intro = true;
        Game_init();
    }
    void TearDown() override
    {
        Game_shutdown();
        std::filesystem::remove_all(dir);
    }
    // The shell's game start and play background, then a level of our choice.
    void Start(int level, uint32_t game_seed = 7)
    {
        Bitmap_load(&work_bitmap, "bg3.BMP");
        Palette_set(work_bitmap.palette);
        Blink_update();
        Palette_get(play_palette);
        Picture_create(&play_picture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        Picture_load(&play_picture, &work_bitmap, 0, 0, 1);
        Bitmap_unload(&work_bitmap);
        Random_seed(game_seed);
        Rand_warmup();
        New_game_reset();
        current_level = level;
        current_scenery = Level_record(level).scenery;  // as a wave end into this level sets it
        new_game_pending = 1;
        intro_frames = 0;
        game_state = GAME_STATE_PLAY;
        app_active = 1;
        recording = 0;
        playback = 1;  // demo.dat is not open: the input is what Frame puts in demo_frame
        std::memset(demo_frame, 0, sizeof demo_frame);
    }
    // One frame of the driver with these keys held.
    void Frame(std::initializer_list<int> keys = {})
    {
        std::memset(demo_frame, 0, 256);
        for (int k : keys)
            demo_frame[k] = 0x80;
        Game_main();
    }
    // Frames until play begins (the intro populates the level).
    void Until_play()
    {
        Frame();  // the first frame enters the level intro
        for (int i = 0; i < 200 && game_state != GAME_STATE_PLAY; ++i)
            Frame();
        ASSERT_EQ(game_state, GAME_STATE_PLAY);
    }
    static int Live(const BOB* pool, int n)
    {
        int live = 0;
        for (int i = 0; i < n; ++i)
            live += pool[i].state != 0;
        return live;
    }
    void Screenshot(const std::string& name) { Screenshot_write((dir + "/" + name).c_str()); }
};
