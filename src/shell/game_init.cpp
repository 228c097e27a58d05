// Start-up loading: the platform, every sound, the level table, the controls,
// the sprites of the shell, the craft and the front end, then every pool's
// loader, the clipper, the angle tables, the first song and the title.
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "combat/effects.h"
#include "combat/particles.h"
#include "entities/loaders.h"
#include "entities/pools.h"
#include "entities/shooters.h"
#include "platform/bitmap.h"
#include "platform/bob.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/host/host.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/text.h"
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
#include "shell/shell.h"
#include "shell/sprites.h"
#include "world/layers.h"
#include "world/levels.h"

namespace {

// Frames first .. first + count - 1 from consecutive cells starting at
// (column, row): along the row, or down the column.
struct FRAME_RUN {
    // The run {3, 0, 1, 3} fills frames 3, 4 and 5 from cells (0, 1), (1, 1) and (2, 1); with down
    // set, the row advances instead of the column.
    int first, column, row, count;
    bool down = false;
};

enum SHEET_PALETTE : bool { KEEP_PALETTE = false, SET_PALETTE = true };

// Load the sheet, create the sprite, copy its frames in cell addressing and
// unload the sheet. A sheet that cannot be read leaves the frames empty.
void Sprite_load(BOB* bob, const char* file_name, SHEET_PALETTE palette, int x, int y, int width, int height,
                 int frames, int attributes, std::initializer_list<FRAME_RUN> runs)
{
    // work_bitmap is one record shared by the sheets, so each sheet must be copied from and
    // unloaded before the next is loaded.
    Bitmap_load(&work_bitmap, file_name);
    if (palette)
        Palette_set(work_bitmap.palette);
    BOB_create(bob, x, y, width, height, frames, attributes, BOB_MEMORY_SYSTEM);
    // The runs, not the frame count, decide which frames receive an image: the craft is created
    // with 7 frames, and its runs fill 0 to 5.
    for (const FRAME_RUN& run : runs)
        for (int i = 0; i < run.count; ++i)
            BOB_load_frame(bob, &work_bitmap, run.first + i, run.column + (run.down ? 0 : i),
                           run.row + (run.down ? i : 0), 0);
    Bitmap_unload(&work_bitmap);
}

// The order of the sheets matters: each SET_PALETTE load replaces the palette set before it, and a
// KEEP_PALETTE sheet is loaded under whichever palette was set last.
void Shell_sprites_load()
{
    Sprite_load(&craft, "sub6.BMP", SET_PALETTE, 0, 0, 73, 45, 7, BOB_ATTR_MULTI, {{0, 0, 0, 3}, {3, 0, 1, 3}});
    BOB_set_pos(&craft, 280, 350);
    facing = 1;
    craft.state = 1;
    craft.frame = 0;
    BOB_set_anim_speed(&craft, 1);
    // Taken while the palette of the craft's sheet is the last one set, so game_palette holds the
    // craft's colours. Several sheets below set palettes of their own and would be captured
    // instead if this moved down. Highscore_entry later puts game_palette back.
    Palette_get(game_palette);
    Light_table_build();

    Sprite_load(&gameover_sprite, "gameover.BMP", KEEP_PALETTE, 100, 100, 470, 159, 12, BOB_ATTR_SINGLE,
                {{0, 0, 0, 12, true}});
    gameover_sprite.timer_a = gameover_sprite.timer_b = 0;

    Sprite_load(&thrust_flame, "thrust2.BMP", SET_PALETTE, 300, 300, 80, 24, 10, BOB_ATTR_MULTI,
                {{0, 0, 0, 4}, {4, 0, 1, 4}, {8, 0, 2, 1}});
    thrust_flame.frame = 0;
    Sprite_load(&super_flame, "thrust3.BMP", SET_PALETTE, 300, 300, 80, 24, 10, BOB_ATTR_MULTI,
                {{0, 0, 0, 4}, {4, 0, 1, 4}, {8, 0, 2, 1}});

    // Four runs take up to six cells from each row: 6 + 6 + 6 + 3 = 21 frames.
    Sprite_load(&menu_craft, "rotship.BMP", SET_PALETTE, 400, 180, 79, 71, 21, BOB_ATTR_MULTI,
                {{0, 0, 0, 6}, {6, 0, 1, 6}, {12, 0, 2, 6}, {18, 0, 3, 3}});
    Sprite_load(&menu_diver, "dudemm.BMP", KEEP_PALETTE, 367, 290, 29, 40, 5, BOB_ATTR_MULTI, {{0, 0, 0, 5}});
    Sprite_load(&menu_mine, "minemm.BMP", KEEP_PALETTE, 324, 130, 42, 44, 6, BOB_ATTR_MULTI, {{0, 0, 0, 5}});

    Sprite_load(&teleport_pod, "tpod2.BMP", KEEP_PALETTE, 324, 430, 88, 40, 3, BOB_ATTR_MULTI, {{0, 0, 0, 3}});
    teleport_pod.state = 0;
    Sprite_load(&teleport_beam, "teleray2.BMP", KEEP_PALETTE, 324, 25, 113, 450, 3, BOB_ATTR_MULTI,
                {{0, 0, 0, 3}});
    teleport_beam.state = 0;

    // Ink clouds: record 0 from the sheet, the others copies of it spread over
    // the screen (draws y, x, frame in that order for each record).
    Sprite_load(&ink_clouds[0], "ink2.BMP", KEEP_PALETTE, 324, 200, 22, 25, 6, BOB_ATTR_MULTI,
                {{0, 0, 0, 3}, {3, 0, 1, 3}});
    // Each copy takes record 0 whole, frame images included, so the sheet must be loaded first and
    // the images belong to record 0. Adding, removing or reordering Rand_mod calls changes which
    // draw each cloud gets.
    for (int i = 1; i < INK_CLOUDS; ++i) {
        ink_clouds[i] = ink_clouds[0];
        ink_clouds[i].y = Rand_mod(480);
        ink_clouds[i].x = Rand_mod(640);
        ink_clouds[i].state = 0;
        ink_clouds[i].frame = Rand_mod(4);
    }
    ink_clouds[0].state = 0;

    Sprite_load(&gate, "gate2.BMP", SET_PALETTE, 0, 0, 91, 81, 12, BOB_ATTR_MULTI, {{0, 0, 0, 7}, {7, 0, 1, 4}});
    gate.state = 1;
    gate.x = 500;
    gate.y = 200;
    Sprite_load(&gate_light, "gatelt.BMP", SET_PALETTE, 0, 0, 72, 77, 4, BOB_ATTR_MULTI, {{0, 0, 0, 4}});
    gate_light.state = 1;
    gate_light.x = 309;
    gate_light.y = 202;

    Sprite_load(&pointer, "pointer.BMP", SET_PALETTE, 0, 0, 64, 70, 4, BOB_ATTR_SINGLE, {{0, 0, 0, 4}});
    BOB_set_pos(&pointer, 320, 240);
    pointer.timer_a = 0;
    Sprite_load(&button_start, "sgame.BMP", SET_PALETTE, 120, 120, 170, 33, 5, BOB_ATTR_SINGLE, {{0, 0, 0, 5}});
    Sprite_load(&button_options, "options.BMP", SET_PALETTE, 120, 170, 170, 36, 5, BOB_ATTR_SINGLE,
                {{0, 0, 0, 5}});
    Sprite_load(&button_intro, "introt.BMP", KEEP_PALETTE, 120, 220, 220, 36, 5, BOB_ATTR_SINGLE, {{0, 0, 0, 5}});
    Sprite_load(&button_quit, "quit.BMP", KEEP_PALETTE, 120, 270, 150, 36, 5, BOB_ATTR_SINGLE, {{0, 0, 0, 5}});
    // Highscore_entry centres the score with its own PANEL_LEFT (150) and PANEL_WIDTH (325), which
    // repeat the x and width given here; change them together.
    Sprite_load(&highscore_panel, "highscr.BMP", SET_PALETTE, 150, 150, 325, 160, 1, BOB_ATTR_SINGLE,
                {{0, 0, 0, 1}});
    Sprite_load(&option_checkbox, "button.BMP", SET_PALETTE, 420, 114, 53, 34, 2, BOB_ATTR_SINGLE,
                {{0, 0, 0, 2}});
    option_checkbox.frame = 1;   // the arrow-key thrust setting starts on
    Sprite_load(&slider_knob, "slider.BMP", SET_PALETTE, 540, 40, 14, 25, 1, BOB_ATTR_SINGLE, {{0, 0, 0, 1}});
    Sprite_load(&quit_dialog, "qdialog.BMP", SET_PALETTE, 150, 150, 325, 160, 1, BOB_ATTR_SINGLE, {{0, 0, 0, 1}});
    quit_dialog.state = 0;
    Sprite_load(&options_dialog, "opdialog.BMP", SET_PALETTE, 30, 10, 600, 470, 1, BOB_ATTR_SINGLE,
                {{0, 0, 0, 1}});
    options_dialog.state = 0;
    Sprite_load(&powerup_orb, "balls.BMP", SET_PALETTE, 0, 0, 85, 75, 7, BOB_ATTR_SINGLE, {{0, 0, 0, 7}});
    powerup_orb.state = 1;
    Sprite_load(&hud_tray, "rbar.BMP", SET_PALETTE, 0, 0, 640, 60, 1, BOB_ATTR_SINGLE, {{0, 0, 0, 1}});
    BOB_set_pos(&hud_tray, 0, 0);
    BOB_set_anim_speed(&hud_tray, 1);
    Sprite_load(&hud_weapon, "hudwep.BMP", SET_PALETTE, 477, -5, 15, 28, 4, BOB_ATTR_SINGLE, {{0, 0, 0, 4}});
}

// Game_init calls this once, after the shell's sprites. A new pool needs its loader here, its
// release in Game_shutdown and, if play changes it, an entry in the GAME_GLOBALS list of
// game_start.cpp, or a later game would start with what the previous one left.
void Other_loaders()
{
    Bubble_load();
    Laser_shot_load();
    Diver_load();
    Reef_layers_load();
    Caverns_layers_load();
    Under_layers_load();
    City_layers_load();
    Crystal_layers_load();
    Mini_sub_load();
    Sub_pod_load();
    Jellyfish_load();
    Puffer_load();
    Bonus_tags_load();
    Baby_puffer_load();
    Bullet_load();
    Mine_load();
    Particles_init();
    Specks_init();
    Radar_blip_load();
    Small_diver_load();
    Scuba_diver_load();
    Scuba_beams_init();
    Walker_load();
    Attack_sub_load();
    Explosion_load();
    Dstfld_load();
    Depth_charge_load();
    Anglerfish_load();
    Enemy_laser_load();
    Whale_load();
    Squid_load();
    Bomb_load();
}

}  // namespace

// Both tables are indexed by whole degrees from 0 to 360 inclusive, hence 361 entries. The factor
// 0.01745 is slightly below pi/180, so the ends do not meet exactly: sin_table[0] is 0 and
// sin_table[360] about -0.0012. Replacing it with a finer value would shift every angle-based
// movement a little, including that of recorded games.
void Angle_tables_init()
{
    for (int d = 0; d <= 360; ++d) {
        cos_table[d] = std::cos(d * 0.01745);
        sin_table[d] = std::sin(d * 0.01745);
    }
}

// Each step leans on earlier ones: the display exists before anything is drawn, the font before
// the loading text, the sounds before the song table, and the sprites and angle tables before the
// title. The only return value is 1.
int Game_init()
{
    // Set before Shell_sprites_load makes its random draws for the ink clouds. Demo_record_open
    // later saves whatever seed holds at that moment, and Demo_playback_open may replace it.
    seed = static_cast<int32_t>(Clock_start());
    Display_init(SCREEN_WIDTH, SCREEN_HEIGHT, 8);
    Sound_init();
    Input_init();
    Keyboard_init();
    Joystick_init(-16, 16, -16, 16);
    Mouse_init();

    Text_init();
    std::snprintf(text_buffer, sizeof text_buffer, "LOADING...");
    Text_draw(text_buffer, 300, 130, RGB(0, 255, 0), primary_surface);
    Display_mark_dirty();
    Display_present_if_dirty();   // on screen at once, before the long loads

    Load_sounds();
    // The ids are copied by value, so Load_sounds has to come first; until here the entries hold
    // -1.
    songs[1] = sound_asong;
    songs[2] = sound_bsong;
    songs[3] = sound_csong;
    songs[4] = sound_dsong;
    Level_table_init();
    Controls_default();
    Game_font_create();

    Shell_sprites_load();
    Other_loaders();

    const CLIP_RECT screen{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    display_clipper = Clipper_attach(back_surface, 1, &screen);
    Host_show_cursor(0);
    Angle_tables_init();

    Sound_set_freq(songs[1], 22000);
    // song_index is initialised to 4, so unless a step above changed it, the first song is
    // songs[4], which is sound_dsong.
    Sound_play(songs[song_index], SOUND_PLAY_ONCE);
    if (!options.no_intro)
        Do_intro();
    return 1;
}
