// The outer loop: the front-end loop, the game start (record, play back or
// play), the play loop, and back; each inner loop pumps at most one window
// message per pass.
#include "shell/winmain.h"

#include "platform/bitmap.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/host/host.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "shell/demo.h"
#include "shell/game_start.h"
#include "shell/globals.h"
#include "shell/options.h"
#include "frame/craft.h"
#include "frame/frame.h"
#include "frame/lit.h"
#include "world/world_scroll.h"
#include "frontend/controls.h"
#include "frontend/fade.h"
#include "frontend/menu.h"
#include "shell/random.h"
#include "shell/scores.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "shell/trace.h"

#include <cstring>

void (*Frame_observer)();

int Window_pump()
{
    int fullscreen = 0;
    if (Host_take_mode_change(&fullscreen))
        Settings_window_mode(fullscreen);
    switch (Host_poll_event()) {
    case HOST_EVENT_QUIT: return 0;
    case HOST_EVENT_FOCUS_IN: app_active = 1; break;
    case HOST_EVENT_FOCUS_OUT: app_active = 0; break;
    default: break;
    }
    return !Host_quit_requested();
}

namespace {

// While the program is not in front, play waits this long between passes.
constexpr uint32_t INACTIVE_SLEEP_MS = 10;

// Load a full-screen background with its palette; the screen keeps that palette.
void Background_load(const char* file_name, PICTURE* picture, PALETTE_ENTRY* palette, bool blink)
{
    // A file that cannot be read leaves the sheet's last palette and an empty picture.
    Bitmap_load(&work_bitmap, file_name);
    Palette_set(work_bitmap.palette);
    if (blink)
        Blink_update();
    Palette_get(palette);
    Picture_create(picture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    Picture_load(picture, &work_bitmap, 0, 0, 1);
    Bitmap_unload(&work_bitmap);
}

// R records (also with E), E alone plays back, unless the program is
// leaving; the seed and the ten discarded draws are the same in all three
// modes.
void Game_start()
{
    Fade_to_black();
    Game_start_reset();
    if (!program_running) {
        // The quit choice passes through here: a held R or E must not
        // empty or read the saved recording.
        recording = 0;
        playback = 0;
    } else if (Key_down(DIK_R)) {
        Demo_record_open();
        recording = 1;
        playback = 0;
    } else {
        recording = 0;
        if (Key_down(DIK_E))
            Demo_playback_open();
        else
            playback = 0;
    }
    Random_seed(static_cast<uint32_t>(seed));
    Rand_warmup();
    Screen_clear(0);
    new_game_pending = 1;
    intro_frames = 0;
}

}  // namespace

int WinMain()
{
    Run_log_init();
    if (options.trace[0])
        Trace_open(options.trace);
    Game_init();
    Data_files_report();
    Settings_apply();
    Scores_load();
    Scores_save();   // creates the file with the table as loaded
    Scan_chars_init();

    while (program_running) {
        Background_load("splitpan.BMP", &splitpan_picture, splitpan_palette, false);
        Background_load("mainmenv.BMP", &menu_picture, menu_palette, false);
        std::memcpy(controls_edit, controls, sizeof controls_edit);
        Sound_play(sound_noise, SOUND_PLAY_LOOPING);
        // The Escape that ended a game (or one typed into the name entry)
        // is still down on the menu's first pass: it is not a quit request.
        escape_latch = 1;

        while (game_state != GAME_STATE_PLAY) {
            if (!Window_pump())
                goto quit;
            Front_end_frame();
        }

        Game_start();
        Sound_stop(sound_noise);
        Background_load("bg3.BMP", &play_picture, play_palette, true);
        if (!program_running)
            break;
        New_game_reset();

        while (game_state != GAME_STATE_FRONT_END) {
            if (!Window_pump())
                goto quit;
            if (Game_main() == 1) {
                Trace_frame();
                if (Frame_observer)
                    Frame_observer();
            } else
                Clock_sleep(INACTIVE_SLEEP_MS);   // in the background: no busy spin
        }
    }
quit:
    Game_shutdown();
    return 0;
}
