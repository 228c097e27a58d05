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
#include "platform/input.h"
#include "platform/sound.h"
#include "shell/globals.h"

PICTURE fade_picture;
int32_t fade_skipped;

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

// What was down when the picture began: keys, mouse buttons, joystick
// buttons. Only a press made after that skips it.
constexpr int SKIP_INPUTS = 256 + 4 + 32;
uint8_t skip_was_down[SKIP_INPUTS];

// The inputs as the program last read them (the held click on "yes" before
// the closing picture), or as read now.
void Skip_inputs(uint8_t out[SKIP_INPUTS])
{
    for (int i = 0; i < 256; ++i)
        out[i] = Key_down(i);
    for (int i = 0; i < 4; ++i)
        out[256 + i] = (mouse_data.buttons[i] & 0x80) != 0;
    for (int i = 0; i < 32; ++i)
        out[260 + i] = (joy_data.buttons[i] & 0x80) != 0;
}

// A key or a click pressed since the picture began (the devices are read).
bool Skip_pressed()
{
    Keyboard_read();
    Mouse_read();
    Joystick_read();
    uint8_t now[SKIP_INPUTS];
    Skip_inputs(now);
    bool pressed = false;
    for (int i = 0; i < SKIP_INPUTS; ++i) {
        if (now[i] && !skip_was_down[i])
            pressed = true;
        skip_was_down[i] = now[i];
    }
    if (pressed)
        fade_skipped = 1;
    return pressed;
}

// The picture's end comes early: the program is leaving or a press skipped it.
bool Cut_short() { return Host_quit_requested() || Skip_pressed(); }

// The hold, cut short like the fade.
void Hold(uint32_t ms)
{
    const uint32_t start = Clock_get();
    for (;;) {
        const uint32_t elapsed = Clock_get() - start;
        if (elapsed >= ms || Cut_short())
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
    fade_skipped = 0;
    Skip_inputs(skip_was_down);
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
    bool cut = false;
    for (int step = 1; step <= FADE_STEPS && !cut; ++step) {
        Fade_in_step(step);
        Clock_start();
        Clock_wait(FADE_STEP_MS);
        cut = Cut_short();
    }
    if (hold_ms > 0 && !cut)
        Hold(static_cast<uint32_t>(hold_ms));
    Bitmap_unload(&work_bitmap);
    Picture_destroy(&fade_picture);
    // A skipped picture goes at once.
    if (fade_skipped)
        Fade_in_black();
    else
        Fade_to_black();
}

void Do_intro()
{
    struct TITLE_PICTURE {
        const int32_t* sound;
        const char* file;
        int hold_ms;
    };
    const TITLE_PICTURE pictures[] = {
        {&sound_thunder, "vorlan8.bmp", 3000}, {&sound_wind, "quenby.bmp", 3000}, {&sound_longrez, "title.bmp", 4000}};
    if (!options.no_intro) {
        // A key or a click skips the rest of the sequence, its sound too.
        for (const TITLE_PICTURE& p : pictures) {
            Sound_play(*p.sound, SOUND_PLAY_ONCE);
            fade_from_black(p.file, p.hold_ms);
            if (fade_skipped) {
                Sound_stop(*p.sound);
                break;
            }
        }
    }
    Sound_play(sound_whale, SOUND_PLAY_ONCE);
    Screen_clear(0);
}
