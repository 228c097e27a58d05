// The forged game, started once per process for the benchmarks that need it.
#include "game_data.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "entities/pools.h"
#include "frame/craft.h"
#include "frame/frame.h"
#include "platform/bitmap.h"
#include "platform/display.h"
#include "platform/host/host.h"
#include "platform/host/input_script.h"
#include "shell/globals.h"
#include "shell/options.h"
#include "shell/shell.h"
#include "shell/sprites.h"
#include "world/levels.h"

bool Game_ready()
{
    // -1 means not tried yet, 0 failed, 1 in play. It becomes 0 before the first step, so an early
    // return is remembered and later calls fail at once without a second attempt.
    static int ready = -1;
    if (ready >= 0)
        return ready == 1;
    ready = 0;
    // A writable array, since mkdtemp puts the real name over the X's. The folder holds both the
    // input script and the saves.
    char folder[] = "/tmp/brinefall_bench_XXXXXX";
    if (!mkdtemp(folder))
        return false;
    // Thrust right all the way; the gun fires on each press, every 6 flips.
    const std::string script = std::string(folder) + "/fly.input";
    if (FILE* f = std::fopen(script.c_str(), "w")) {
        std::fprintf(f, "1 key RIGHT down\n");
        // SPACE goes down at flip 2, up at 5 and down again at 8; RIGHT is never released.
        for (int flip = 2; flip < 200000; flip += 6)
            std::fprintf(f, "%d key SPACE down\n%d key SPACE up\n", flip, flip + 3);
        std::fclose(f);
    } else {
        return false;
    }
    char err[512];
    if (!Input_script_load(script.c_str(), err, sizeof err))
        return false;
    options.no_intro = true;
    options.headless = true;
    options.mute = true;
    Data_dir_set(BRINEFALL_DATA);
    if (!Save_dir_set(folder))
        return false;
    HOST_CONFIG config;
    config.headless = true;
    config.mute = true;
    if (!Host_init(config))
        return false;
    Game_init();
    // The work bitmap supplies both the palette and the picture's pixels, so it is unloaded only
    // after both are taken.
    Bitmap_load(&work_bitmap, "bg3.BMP");
    Palette_set(work_bitmap.palette);
    Palette_get(play_palette);
    Picture_create(&play_picture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    Picture_load(&play_picture, &work_bitmap, 0, 0, 1);
    Bitmap_unload(&work_bitmap);
    New_game_reset();
    current_level = GAME_LEVEL;
    current_scenery = Level_record(GAME_LEVEL).scenery;
    game_state = GAME_STATE_LEVEL_INTRO;
    // The intro is played through by the game's own passes; the limit of 1000 turns a level that
    // never starts into a failure instead of a hang.
    for (int i = 0; i < 1000 && game_state != GAME_STATE_PLAY; ++i)
        Game_main();
    ready = game_state == GAME_STATE_PLAY ? 1 : 0;
    return ready == 1;
}

void Game_level_restart()
{
    current_level = GAME_LEVEL;
    current_scenery = Level_record(GAME_LEVEL).scenery;
    // Needs the level and scenery set above. The state and the craft's place are written after it,
    // so they hold whatever the level start does.
    Process_level_start();
    game_state = GAME_STATE_PLAY;
    craft.state = CRAFT_FLYING;
    craft.x = 290;
    craft.y = 200;
}

// On false the benchmark is already marked as skipped and the caller must return before its timing
// loop.
bool Game_level_or_skip(benchmark::State& state)
{
    if (!Game_ready()) {
        state.SkipWithError("the forged data could not be loaded");
        return false;
    }
    Game_level_restart();
    return true;
}

// Undoes a death or a finished wave without a restart: the level, its records and the craft's
// position stay as they are.
void Game_back_in_play()
{
    craft.state = CRAFT_FLYING;
    lives = 3;
    game_state = GAME_STATE_PLAY;
}
