// The instruction panels: eight pages of "panels.BMP" beside the left-hand
// picture, one page a press.
#include "frontend/menu.h"

#include "frame/craft.h"
#include "shell/music.h"
#include "shell/options.h"
#include "shell/scores.h"
#include "shell/winmain.h"
#include "platform/bob.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/host/host.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "shell/globals.h"
#include "shell/sprites.h"

namespace {

constexpr int PANEL_PAGES = 8;
constexpr int PANEL_X = 320, PANEL_Y = 0, PANEL_WIDTH = 319, PANEL_HEIGHT = 479;
constexpr uint32_t PANELS_PASS_MS = 33;
constexpr int POINTER_SHIFT_ON_LEAVING = 200;

BOB panel_sprite;

// The palette the panels are shown in: the play background's, or, before
// any game has loaded it (all black then), that of the left-hand picture
// drawn beside them.
const PALETTE_ENTRY* Panels_palette()
{
    for (const PALETTE_ENTRY& e : play_palette)
        if (e.red || e.green || e.blue)
            return play_palette;
    return splitpan_palette;
}

}  // namespace

int Panels_pass(PANELS_PAGER* pager)
{
    const bool pressed = Key_down(DIK_SPACE) || (joy_data.buttons[0] & 0x80) || (mouse_data.buttons[0] & 0x80);
    if (pressed) {
        if (!pager->latch) {
            Sound_play(sound_ping2, SOUND_PLAY_ONCE);
            pager->latch = 1;
            ++pager->page;
        }
    } else {
        pager->latch = 0;
    }
    return Key_down(DIK_ESCAPE) || pager->page >= PANEL_PAGES;
}

void Show_panels()
{
    Screen_clear(0);
    Bitmap_load(&work_bitmap, "panels.BMP");
    Palette_set(work_bitmap.palette);
    BOB_create(&panel_sprite, PANEL_X, PANEL_Y, PANEL_WIDTH, PANEL_HEIGHT, PANEL_PAGES, BOB_ATTR_SINGLE,
               BOB_MEMORY_SYSTEM);
    for (int i = 0; i < PANEL_PAGES; ++i)
        BOB_load_frame(&panel_sprite, &work_bitmap, i, i, 0, 0);
    Bitmap_unload(&work_bitmap);
    Palette_set(Panels_palette());

    // The click that opened the screen is still held.
    PANELS_PAGER pager{0, 1};
    for (;;) {
        Clock_start();
        Keyboard_read();
        Mouse_read();
        Joystick_read();
        if (Back_lock())
            Picture_draw(&splitpan_picture, back_pixels, back_pitch, 0);
        Back_unlock();
        if (pager.page < PANEL_PAGES)
            panel_sprite.frame = pager.page;
        const int leave = Panels_pass(&pager);
        BOB_draw(&panel_sprite, back_surface);
        Display_flip();
        Music_update();
        Clock_wait(PANELS_PASS_MS);
        if (leave || Host_quit_requested())
            break;
    }

    // The screen is made on every visit, so its frames go with it.
    BOB_destroy(&panel_sprite);
    pointer.x += POINTER_SHIFT_ON_LEAVING;
    Screen_clear(0);
    Palette_set(menu_palette);
}
