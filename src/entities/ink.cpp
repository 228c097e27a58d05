// Squid ink and the blindness it brings: the screen darkens to black, holds,
// and fades back in to the game palette.
#include "entities/hunters.h"

#include "frame/craft.h"
#include "world/world_scroll.h"
#include "entities/pools.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "shell/globals.h"
#include "shell/random.h"
#include "shell/sprites.h"

// blind_counter counts Ink_update calls within the current phase. blind_fade_restart is a one-shot
// flag: Ink_update raises it and Palette_fade_in_step clears it after rebuilding its table.
int32_t blind_phase, blind_counter, blind_fade_restart;

namespace {

constexpr int INK_LIFE = 48;
constexpr int DARKEN_FRAMES = 30;
constexpr int RECOVER_FRAMES = 70;
constexpr int FADE_IN_FRAMES = 60;
constexpr int DARKEN_STEP = 20;

// The palette holds whole bytes, so the fraction gained per step has to be kept here. A target of
// 30 gains 0.5 a step and would stay at 0 if the sum were kept in the byte.
struct FADE_CHANNEL {
    int target;
    double increment, accumulator;
};
FADE_CHANNEL fade_in_table[256][3];

}  // namespace

void Ink_start(int x, int y)
{
    // The ring advances before use and ignores the slot's state, so the 129th start reuses the
    // first cloud's record.
    ink_cloud_ring = (ink_cloud_ring + 1) % INK_CLOUDS;
    BOB& c = ink_clouds[ink_cloud_ring];
    c.state = 1;
    c.x = x;
    c.y = y;
    c.timer_b = INK_LIFE;
    c.vx = 0;
    c.vy = Rand_mod(2) - 1;
}

void Ink_update()
{
    for (BOB& c : ink_clouds) {
        c.x += scroll_dx;
        World_wrap(&c);
        if (c.state != 1)
            continue;
        c.x += c.vx;
        c.y += c.vy;
        if (--c.timer_b < 0)
            c.state = 0;
        // timer_a is the animation's direction: frames climb from 0 to 5, then run back. Each end
        // shows for two updates, because the step past it is clamped as the direction flips.
        if (c.timer_a == 1) {
            if (--c.frame < 0) {
                c.frame = 0;
                c.timer_a = 0;
            }
        } else if (++c.frame > 5) {
            c.frame = 5;
            c.timer_a = 1;
        }
        // A hit during recovery goes back to darkening with a full count.
        if (BOB_collide(&craft, &c, 5, 5)) {
            blind_phase = BLIND_DARKENING;
            blind_counter = DARKEN_FRAMES;
            c.state = 0;
            Sound_play(sound_cantsee, SOUND_PLAY_ONCE);
        }
    }
    // Each step takes 20 from a channel, so even 255 is black after 13 steps; the rest of the 31
    // passes hold the black.
    if (blind_phase == BLIND_DARKENING) {
        if (--blind_counter < 0) {
            blind_phase = BLIND_RECOVERING;
            blind_counter = RECOVER_FRAMES;
        }
        Palette_darken_step(DARKEN_STEP);
    }
    // Not an else: the pass that ends the darkening also takes the first recovery step. Counts 69
    // to 60 stay black, and 59 to 0 make the 60 fade steps.
    if (blind_phase == BLIND_RECOVERING) {
        --blind_counter;
        if (blind_counter < FADE_IN_FRAMES) {
            if (blind_counter == FADE_IN_FRAMES - 1)
                blind_fade_restart = 1;
            Palette_fade_in_step();
            if (blind_counter <= 0) {
                Palette_set(game_palette);
                blind_phase = BLIND_NONE;
            }
        }
    }
}

void Blindness_cancel()
{
    // The palette is restored by the next Ink_update: the count drops to -1, which skips the
    // restart at 59 but meets the end test.
    blind_phase = BLIND_RECOVERING;
    blind_counter = 0;
}

void Palette_darken_step(int step)
{
    PALETTE_ENTRY p[256];
    Palette_get(p);
    for (int i = 1; i < 256; ++i) {
        uint8_t* c[3] = {&p[i].red, &p[i].green, &p[i].blue};
        // The test keeps the byte from wrapping below zero: 22 becomes 2, 21 becomes 0.
        for (uint8_t* v : c)
            *v = *v > step + 1 ? static_cast<uint8_t>(*v - step) : 0;
    }
    Palette_set(p);
}

void Palette_fade_in_step()
{
    if (blind_fade_restart) {
        PALETTE_ENTRY black[256] = {};
        for (int i = 0; i < 256; ++i) {
            const uint8_t t[3] = {game_palette[i].red, game_palette[i].green, game_palette[i].blue};
            for (int ch = 0; ch < 3; ++ch)
                fade_in_table[i][ch] = FADE_CHANNEL{t[ch], t[ch] * (1.0 / 60), 0.0};
            black[i].flags = game_palette[i].flags;
        }
        // The black palette must be set before the loop below, which reads its current values back
        // from the display.
        Palette_set(black);
        blind_fade_restart = 0;
    }
    PALETTE_ENTRY p[256];
    for (int i = 0; i < 256; ++i) {
        Palette_get_entry(i, &p[i]);
        uint8_t* c[3] = {&p[i].red, &p[i].green, &p[i].blue};
        for (int ch = 0; ch < 3; ++ch) {
            FADE_CHANNEL& f = fade_in_table[i][ch];
            // Close to the target the channel snaps to it, so further calls can't add past it.
            if (*c[ch] > f.target - f.increment) {
                *c[ch] = static_cast<uint8_t>(f.target);
            } else {
                f.accumulator += f.increment;
                *c[ch] = static_cast<uint8_t>(f.accumulator);
            }
        }
    }
    Palette_set(p);
}
