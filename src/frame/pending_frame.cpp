// Stand-ins for routines and globals of other subsystems that the frame
// driver calls, until their own files land. They are weak, so a real
// definition takes their place; each pool update only scrolls and wraps its
// live records, as the real one will besides its behaviour.
#include <cstring>
#include <span>

#include "entities/pools.h"
#include "frame/craft.h"
#include "frame/pending_frame.h"
#include "frame/world_scroll.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/host/host.h"
#include "platform/input.h"
#include "platform/text.h"
#include "shell/sprites.h"

#define PENDING __attribute__((weak))

namespace {
void Scroll_live(std::span<BOB> pool)
{
    for (BOB& b : pool) {
        if (b.state == 0)
            continue;
        b.x += scroll_dx;
        World_wrap(&b);
    }
}
}  // namespace

// Enemy, weapon and pickup behaviours.
PENDING void Walker_update() { Scroll_live(walkers); }
PENDING void Small_diver_update() { Scroll_live(small_divers); }
PENDING void Bullet_update() { Scroll_live(enemy_bullets); }
PENDING void Attack_sub_update() { Scroll_live(attack_subs); }
PENDING void Squid_update() { Scroll_live(squids); }
PENDING void Ink_update() { Scroll_live(ink_clouds); }
PENDING void Scuba_diver_update() { Scroll_live(scuba_divers); }
PENDING void Diver_update() { Scroll_live(divers); }
PENDING int32_t blind_phase;
PENDING void Blindness_cancel() {}
PENDING SCUBA_BEAM scuba_beams[SCUBA_BEAMS];
PENDING void Scuba_beams_update() {}

// Collisions.

// Levels and sceneries.
PENDING LEVEL_RECORD level_table[LEVEL_TABLE_SIZE];
PENDING int32_t current_level;
PENDING int32_t current_scenery;
PENDING const LEVEL_RECORD& Level_record(int32_t level)
{
    if (level < 1)
        level = 1;
    if (level >= LEVEL_TABLE_SIZE)
        level = 16 + (level - 16) % (LEVEL_TABLE_SIZE - 16);
    return level_table[level];
}
PENDING void Process_level_start() {}
PENDING int Wave_cleared()
{
    for (std::span<const BOB> pool :
         {std::span<const BOB>(mini_subs), std::span<const BOB>(attack_subs),
          std::span<const BOB>(sub_pods), std::span<const BOB>(squids), std::span<const BOB>(whales),
          std::span<const BOB>(anglerfish), std::span<const BOB>(mines), std::span<const BOB>(walkers),
          std::span<const BOB>(puffers), std::span<const BOB>(jellyfish),
          std::span<const BOB>(scuba_divers), std::span<const BOB>(divers)})
        for (const BOB& b : pool)
            if (b.state != 0)
                return 0;
    const int s = craft.state;
    return s == 0 || s == 25 || s == 30 || s == 31 ? 0 : 1;
}
PENDING BOB layer_underly0;
PENDING void Layers_scroll() {}
PENDING void Background_draw() {}
PENDING void Layers_shift(int32_t, int32_t) {}
PENDING void Layers_warp(int32_t) {}

// Shell.
PENDING void Music_update() {}
PENDING void Screen_clear(int colour) { Rect_fill(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, colour, primary_surface); }
PENDING void Highscore_entry() {}
PENDING int32_t recording, playback;
PENDING uint8_t demo_frame[336];
PENDING void Demo_write_frame() {}
PENDING int Demo_read_frame() { return 0; }
PENDING void Demo_record_close() {}
PENDING void Demo_playback_close() {}

// The control table with its defaults.
PENDING int32_t controls[21] = {200, 208, 44, 45, 57, 36, 50, 35, 22, 23, 0, 0, 7, 6, 0, 1, 2, 3, 4, 5, 0};

// Platform: clock, input, text and the host's device reads.
PENDING uint32_t clock_start_ticks;
PENDING uint32_t Clock_get() { return 0; }
PENDING uint32_t Clock_start() { return 0; }
PENDING uint32_t Clock_wait(uint32_t) { return 0; }
PENDING void Clock_sleep(uint32_t) {}
PENDING uint8_t key_state[256];
PENDING JOY_STATE joy_data;
PENDING MOUSE_STATE mouse_data;
PENDING int Keyboard_read() { return 1; }
PENDING int Mouse_read() { return 1; }
PENDING int Joystick_read() { return 1; }
PENDING int Text_draw(const char*, int, int, uint32_t, SURFACE*) { return 1; }
PENDING int Text_draw_font(const char*, int, int, uint32_t) { return 1; }
PENDING int Text_width(const char*) { return 0; }
PENDING int Palette_nearest(uint32_t) { return 0; }
PENDING void Host_present(const uint8_t*, int, const PALETTE_ENTRY*) {}
PENDING void Host_note_flip() {}
PENDING uint32_t Host_flip_count() { return 0; }
PENDING int Host_quit_requested() { return 0; }
PENDING int Host_poll_event() { return HOST_EVENT_NONE; }
PENDING void Host_read_keyboard(uint8_t keys[256]) { std::memset(keys, 0, 256); }
PENDING void Host_read_mouse(int32_t* dx, int32_t* dy, int32_t* wheel, uint8_t buttons[4])
{
    *dx = *dy = *wheel = 0;
    std::memset(buttons, 0, 4);
}
