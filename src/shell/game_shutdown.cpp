// Shutdown: the closing picture, then the sprites and every platform service.
#include "entities/pools.h"
#include "platform/bitmap.h"
#include "platform/bob.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "shell/demo.h"
#include "shell/game_start.h"
#include "shell/globals.h"
#include "shell/music.h"
#include "shell/options.h"
#include "frame/craft.h"
#include "frame/frame.h"
#include "frame/lit.h"
#include "world/world_scroll.h"
#include "frontend/controls.h"
#include "frontend/fade.h"
#include "frontend/menu.h"
#include "shell/shell.h"
#include "shell/sprites.h"
#include "shell/trace.h"

namespace {

// A pool goes whole, live records or not; its copies share record 0's frame
// images and only record 0 releases them.
template <int N>
void Pool_destroy(BOB (&pool)[N])
{
    for (BOB& record : pool)
        BOB_destroy(&record);
}

}  // namespace

int Game_shutdown()
{
    // --screenshot shows the last screen of the run, before the closing picture.
    Screenshot_at_exit();
    Music_stop();
    Sound_play(sound_water2, SOUND_PLAY_ONCE);
    fade_from_black("end.bmp", 5000);

    BOB_destroy(&craft);
    Pool_destroy(mines);
    Pool_destroy(sub_pods);
    Pool_destroy(jellyfish);
    Pool_destroy(baby_puffers);
    Pool_destroy(puffers);
    Pool_destroy(anglerfish);
    Pool_destroy(enemy_lasers);
    Pool_destroy(depth_charges);
    Pool_destroy(mini_subs);
    Pool_destroy(walkers);
    Pool_destroy(scuba_divers);
    Pool_destroy(divers);
    Pool_destroy(small_divers);
    Pool_destroy(squids);
    Pool_destroy(attack_subs);
    Pool_destroy(whales);
    Pool_destroy(laser_shots);
    BOB_destroy(&thrust_flame);
    BOB_destroy(&gate);
    BOB_destroy(&gate_light);
    Pool_destroy(enemy_bullets);
    Pool_destroy(explosions);
    BOB_destroy(&teleport_pod);
    Pool_destroy(bubbles);
    Pool_destroy(field_sprites);
    for (int i = 0; i < BONUS_TAGS; ++i) {
        BOB_destroy(&bonus_250[i]);
        BOB_destroy(&bonus_500[i]);
        BOB_destroy(&bonus_1000[i]);
    }
    BOB_destroy(&teleport_beam);
    Pool_destroy(ink_clouds);
    BOB_destroy(&hud_tray);
    Game_start_forget();   // what it kept points at the images just released

    // Streams a game left open (the program ended during it) are closed,
    // and the trace keeps every line.
    Demo_record_close();
    Demo_playback_close();
    Trace_close();

    Display_shutdown();
    Sound_delete_all();
    Sound_shutdown();
    Keyboard_release();
    Joystick_release();
    Mouse_release();
    Text_shutdown();
    Picture_destroy(&splitpan_picture);
    Picture_destroy(&menu_picture);
    Picture_destroy(&play_picture);
    return 1;
}
