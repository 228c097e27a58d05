// Full-screen pictures faded in from black and out again.
#include "frontend/fade.h"

#include <algorithm>

#include "frame/craft.h"
#include "shell/music.h"
#include "shell/options.h"
#include "shell/scores.h"
#include "shell/winmain.h"
#include "platform/clock.h"
#include "platform/host/host.h"
#include "platform/sound.h"
#include "shell/globals.h"

PICTURE fade_picture;

namespace {

constexpr int FADE_FIRST = 1, FADE_LAST = 254;  // entries 0 and 255 stay black
constexpr int FADE_PICTURE_WIDTH = 639, FADE_PICTURE_HEIGHT = 479;
constexpr uint32_t HOLD_POLL_MS = 20;

// Per entry and channel (red, green, blue) for the length of one fade-in.
double fade_target[256][3];
double fade_step[256][3];
double fade_accumulator[256][3];
PALETTE_ENTRY fade_work[256];

uint8_t* Channel(PALETTE_ENTRY& e, int c)
{
    return c == 0 ? &e.red : c == 1 ? &e.green : &e.blue;
}

// The hold, cut short when the program is asked to quit.
void Hold(uint32_t ms)
{
    const uint32_t start = Clock_get();
    for (;;) {
        const uint32_t elapsed = Clock_get() - start;
        if (elapsed >= ms || Host_quit_requested())
            return;
        Clock_sleep(std::min(HOLD_POLL_MS, ms - elapsed));
    }
}

}  // namespace

void Fade_in_prepare()
{
    for (int k = FADE_FIRST; k <= FADE_LAST; ++k) {
        PALETTE_ENTRY target{};
        Palette_get_entry(k, &target);
        for (int c = 0; c < 3; ++c) {
            fade_target[k][c] = *Channel(target, c);
            fade_step[k][c] = fade_target[k][c] * FADE_STEP_FRACTION;
            fade_accumulator[k][c] = 0.0;
        }
    }
}

void Fade_in_black()
{
    for (PALETTE_ENTRY& e : fade_work)
        e = PALETTE_ENTRY{0, 0, 0, PALETTE_FLAG_NOCOLLAPSE};
    Palette_set(fade_work);
}

void Fade_in_step(int step_number)
{
    for (int k = FADE_FIRST; k <= FADE_LAST; ++k) {
        Palette_get_entry(k, &fade_work[k]);
        for (int c = 0; c < 3; ++c) {
            uint8_t* value = Channel(fade_work[k], c);
            const double target = fade_target[k][c], step = fade_step[k][c];
            if (static_cast<double>(*value) > target - step) {
                *value = static_cast<uint8_t>(target);
            } else {
                fade_accumulator[k][c] += step;
                *value = static_cast<uint8_t>(static_cast<int>(fade_accumulator[k][c]));
            }
            // Eighty additions of an inexact step can fall just short of the
            // target, which left many colours one shade dark; the last step
            // lands on the picture's own colour.
            if (step_number >= FADE_STEPS)
                *value = static_cast<uint8_t>(target);
        }
    }
    Palette_set(fade_work);
}

void fade_from_black(const char* file_name, int hold_ms)
{
    Screen_clear(0);
    Bitmap_load(&work_bitmap, file_name);
    Palette_set(work_bitmap.palette);
    Picture_create(&fade_picture, 0, 0, FADE_PICTURE_WIDTH, FADE_PICTURE_HEIGHT);
    Picture_load(&fade_picture, &work_bitmap, 0, 0, 0);
    Fade_in_prepare();
    Fade_in_black();
    if (Primary_lock()) {
        Picture_draw(&fade_picture, primary_pixels, primary_pitch, 0);
        Display_mark_dirty();
    }
    Primary_unlock();
    for (int step = 1; step <= FADE_STEPS; ++step) {
        Fade_in_step(step);
        Clock_start();
        Clock_wait(FADE_STEP_MS);
        if (Host_quit_requested())
            break;
    }
    if (hold_ms > 0)
        Hold(static_cast<uint32_t>(hold_ms));
    Bitmap_unload(&work_bitmap);
    Picture_destroy(&fade_picture);
    Fade_to_black();
}

void Do_intro()
{
    if (!options.no_intro) {
        Sound_play(sound_thunder, SOUND_PLAY_ONCE);
        fade_from_black("vorlan8.bmp", 3000);
        Sound_play(sound_wind, SOUND_PLAY_ONCE);
        fade_from_black("quenby.bmp", 3000);
        Sound_play(sound_longrez, SOUND_PLAY_ONCE);
        fade_from_black("title.bmp", 4000);
    }
    Sound_play(sound_whale, SOUND_PLAY_ONCE);
    Screen_clear(0);
}
