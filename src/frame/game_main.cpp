// Game_main: one frame of play, of the level intro or of the wave tally, from
// the clock start to the flip, the Escape test and the frame's pace.
#include <cstdlib>
#include <cstring>

#include "combat/teleport.h"
#include "entities/pools.h"
#include "frame/craft.h"
#include "frame/frame.h"
#include "frame/hud.h"
#include "frame/subsystems.h"
#include "world/world_scroll.h"
#include "platform/bitmap.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/host/host.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "shell/globals.h"
#include "shell/random.h"
#include "shell/sprites.h"

int32_t gameover_frames;
int32_t award_life = 1, award_pickup = 1, award_refill = 1;
int32_t blink_counter;
PALETTE_ENTRY blink_entry = {0, 0, 0, PALETTE_FLAG_NOCOLLAPSE};
int32_t fire_released = -1;

namespace {

constexpr uint32_t FRAME_MS = 33;

constexpr int AWARD_LIFE_POINTS = 40000;
constexpr int AWARD_PICKUP_POINTS = 10000;
constexpr int AWARD_REFILL_POINTS = 20000;
constexpr int SKIP_L = 0x26, SKIP_U = 0x16, SKIP_V = 0x2F;
constexpr int TALLY_MIN_DRIFT = 6;

void Hud_pictures_draw()
{
    BOB_draw(&hud_tray, back_surface);
    BOB_draw(&hud_weapon, back_surface);
}

void Wave_end_begin()
{
    game_state = GAME_STATE_WAVE_OVER;
    tally_saved = tally_shown = tally_frames = 0;
    Sound_play(sound_longrez, SOUND_PLAY_ONCE);
    // Keeps the scenery moving through the tally; a slow flight to the right, such as -4, becomes
    // a drift of 6 the other way.
    if (std::abs(scroll_dx) < TALLY_MIN_DRIFT)
        scroll_dx = TALLY_MIN_DRIFT;
    // Any state but 0 counts as saved, so divers falling or being carried count too.
    for (const BOB& d : small_divers)
        if (d.state != 0)
            ++tally_saved;
}

}  // namespace

int Live_key_down(int scan_code)
{
    uint8_t keys[256];
    Host_read_keyboard(keys);
    // The high bit of a key's byte means down; the mask keeps the scan code within the 256
    // entries.
    return (keys[scan_code & 255] & 0x80) != 0;
}

int Game_main()
{
    if (app_active == 0)
        return 0;
    Clock_start();
    explosion_sound_started = 0;
    if (new_game_pending) {
        new_game_pending = 0;
        game_state = GAME_STATE_LEVEL_INTRO;
    }
    Back_lock();
    Picture_draw(&play_picture, back_pixels, back_pitch, 0);
    Back_unlock();
    Keyboard_read();
    Mouse_read();
    Joystick_read();
    Demo_frame_input();

    // These are separate tests in this order, so a wave cleared in Play_frame starts its tally in
    // the same call, while a finished intro waits for the next call to play.
    if (game_state == GAME_STATE_PLAY)
        Play_frame();
    if (game_state == GAME_STATE_LEVEL_INTRO)
        Intro_frame();
    if (game_state == GAME_STATE_WAVE_OVER)
        Tally_frame();

    // The first intro frame has already flipped inside Intro_frame and leaves intro_frames at 1.
    if (intro_frames != 1)
        Display_flip();
    if (Live_key_down(DIK_ESCAPE) || key_state[DIK_ESCAPE] != 0) {
        game_state = GAME_STATE_FRONT_END;
        Demo_record_escape();
        Demo_close();
    }
    Clock_wait(FRAME_MS);
    return 1;
}

void Play_frame()
{
    // Controls set scroll_dx first, so the pool updates below move with this frame's speed.
    Craft_controls();
    Craft_life_cycle();
    Play_pool_updates();
    Score_awards();
    Background_draw();
    if (craft.state == CRAFT_TELEPORT_OUT || craft.state == CRAFT_TELEPORT_IN)
        Blindness_cancel();
    if (Live_key_down(DIK_P))
        Pause_box();
    // current_level rises once for each frame in which the three keys are down together.
    if (key_state[SKIP_L] && key_state[SKIP_U] && key_state[SKIP_V])
        ++current_level;
    Play_draw();
    Show_hud();
    if (Wave_cleared())
        Wave_end_begin();
}

void Play_pool_updates()
{
    Laser_shots_update();
    Jellyfish_update();
    Mini_sub_update();
    Puffer_update();
    Baby_puffer_update();
    Walker_update();
    Particles_update();
    Specks_update();
    Mine_update();
    // Runs before the updates of the attack subs and squids, so a diver they carry hangs at their
    // position from the frame before.
    Small_diver_update();
    Bonus_update();
    Bullet_update();
    Attack_sub_update();
    Squid_update();
    Powerup_update();
    Ink_update();
    Scuba_diver_update();
    Whale_update();
    Enemy_laser_update();
    Anglerfish_update();
    Depth_charge_update();
    Diver_update();
    Sub_pod_update();
    Gate_update();
    Bubble_update();
    Explosion_update();
    Dstfld_update();
    Thrust_flame_update();
    Blink_update();
    Bomb_update();
    Layers_scroll();
    Teleport_update();
    Super_thrust_update();
    Player_collisions();
    Music_update();
}

void Score_awards()
{
    // A score of 40000 is not enough; 40001 pays the life and the next is due above 80000. Each
    // award pays at most once per frame, so a large jump is paid over several frames.
    if (award_life * AWARD_LIFE_POINTS < score) {
        ++lives;
        Sound_play(sound_powerup, SOUND_PLAY_ONCE);
        ++award_life;
    }
    if (award_pickup * AWARD_PICKUP_POINTS < score) {
        const int y = 200 + Rand_mod(200);
        const int x = Rand_mod(640);
        Powerup_start(x, y);
        Sound_play(sound_powerup, SOUND_PLAY_ONCE);
        ++award_pickup;
    }
    if (award_refill * AWARD_REFILL_POINTS < score) {
        cloak_energy = CLOAK_FULL;
        cloak_gauge = CLOAK_GAUGE_FULL;
        cloak_ticks = 0;
        ++smart_bombs;
        Sound_play(sound_powerup, SOUND_PLAY_ONCE);
        Diver_revive();
        ++award_refill;
    }
}

void Intro_frame()
{
    Layers_scroll();
    Specks_update();
    Blindness_cancel();
    Background_draw();
    Hud_pictures_draw();
    Show_hud();
    Show_level_banner();
    // The finished picture is flipped before the fade so the colours rise on it, not on the
    // previous one.
    if (intro_frames == 0) {
        Display_flip();
        Intro_fade_in();
    }
    // Counting from 0, the test passes on the 61st call, which starts play with the craft arriving
    // in its pod.
    if (++intro_frames > INTRO_LAST_FRAME) {
        Process_level_start();
        game_state = GAME_STATE_PLAY;
        craft.x = 290;
        craft.y = 200;
        Craft_arrival_start();
        scroll_dx = 0;
        Sound_play(sound_edrone1, SOUND_PLAY_LOOPING);
    }
}

void Tally_frame()
{
    Layers_scroll();
    Specks_update();
    // Craft_controls does not run during the tally, so the engine and cloak loops are stopped
    // here.
    Sound_stop(sound_edrone1);
    Sound_stop(sound_cloak2);
    Background_draw();
    Hud_pictures_draw();
    Blindness_cancel();
    Show_hud();
    Wave_tally();
}

// The level's colours come up from black over 80 steps of 20 ms.
void Intro_fade_in()
{
    constexpr int STEPS = 80;
    constexpr double STEP_FRACTION = 0.0125;
    double target[256][3], step[256][3], acc[256][3];
    PALETTE_ENTRY work[256];
    for (int i = 0; i < 256; ++i) {
        const PALETTE_ENTRY& p = play_palette[i];
        const uint8_t channel[3] = {p.red, p.green, p.blue};
        for (int c = 0; c < 3; ++c) {
            target[i][c] = channel[c];
            // Fractions are kept in acc and cut off only when written: a channel of 200 rises by
            // 2.5, showing 2, 5, 7 and so on.
            step[i][c] = channel[c] * STEP_FRACTION;
            acc[i][c] = 0.0;
        }
        work[i] = PALETTE_ENTRY{0, 0, 0, PALETTE_FLAG_NOCOLLAPSE};
    }
    Palette_set(work);
    for (int n = 0; n < STEPS; ++n) {
        // Entries 0 and 255 keep the black set above.
        for (int i = 1; i <= 254; ++i) {
            Palette_get_entry(i, &work[i]);
            uint8_t* channel[3] = {&work[i].red, &work[i].green, &work[i].blue};
            for (int c = 0; c < 3; ++c) {
                // Within one step of its target a channel takes the exact value, so the sum cannot
                // run past it.
                if (*channel[c] > target[i][c] - step[i][c]) {
                    *channel[c] = static_cast<uint8_t>(target[i][c]);
                } else {
                    acc[i][c] += step[i][c];
                    *channel[c] = static_cast<uint8_t>(static_cast<int>(acc[i][c]));
                }
            }
        }
        Palette_set(work);
        Clock_start();
        Clock_wait(20);
        if (Host_quit_requested())
            return;
    }
}

void Blink_update()
{
    if (blink_counter == 0) {
        blink_counter = 8;
        blink_entry.red = 255;
    }
    // With the reset to 8 before the decrement, red is 255 for four frames (7 to 4) and 0 for four
    // (3 to 0).
    if (--blink_counter < 4)
        blink_entry.red = 0;
    // While blind_phase is not 0 the count goes on but the palette entry is left alone.
    if (blind_phase == 0)
        Palette_set_entry(BLINK_INDEX, &blink_entry);
}

void Layer_draw_3(BOB* layer)
{
    const int32_t x = layer->x;
    BOB_draw(layer, back_surface);
    // Copies to the right and left fill in beside the layer as it scrolls: at x 100 and width 640
    // the three are drawn at 100, 741 and -538. The stored x is put back at the end so that
    // drawing does not move the layer.
    layer->x = x + layer->width + 1;
    BOB_draw(layer, back_surface);
    layer->x = x - layer->width + 2;
    BOB_draw(layer, back_surface);
    layer->x = x;
}
