// The pause: a modal box drawn in the game's own picture, so that it works in
// full screen. A click on OK, the Enter key or P again closes it.
#include <algorithm>
#include <cstring>

#include "frame/frame.h"
#include "platform/bob.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/host/host.h"
#include "platform/input.h"
#include "platform/text.h"
#include "shell/sprites.h"

namespace {

constexpr int BOX_LEFT = 200, BOX_TOP = 180, BOX_RIGHT = 440, BOX_BOTTOM = 300;
constexpr int CAPTION_HEIGHT = 22;
constexpr int OK_LEFT = 285, OK_TOP = 260, OK_RIGHT = 355, OK_BOTTOM = 288;
constexpr uint32_t PAUSE_STEP_MS = 33;
// The pointer starts right of OK, clear of its label.
constexpr int POINTER_START_X = OK_RIGHT + 12, POINTER_START_Y = OK_TOP + 4;

// The two pages as they were when the box opened: the picture on screen is
// the box's backdrop, the half-drawn frame is given back to the frame.
uint8_t saved_front[SCREEN_WIDTH * SCREEN_HEIGHT];
uint8_t saved_back[SCREEN_WIDTH * SCREEN_HEIGHT];

void Page_copy(uint8_t* to, int to_pitch, const uint8_t* from, int from_pitch)
{
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        std::memcpy(to + static_cast<size_t>(y) * to_pitch, from + static_cast<size_t>(y) * from_pitch,
                    SCREEN_WIDTH);
}

bool Surface_is_screen(const SURFACE* s)
{
    return s && s->pixels && s->width >= SCREEN_WIDTH && s->height >= SCREEN_HEIGHT;
}

void Centred_text(const char* text, int left, int right, int y, uint32_t colour, SURFACE* s)
{
    const int width = Text_width(text);
    Text_draw(text, left + (right - left - width) / 2, y, colour, s);
}

void Box_draw(SURFACE* s, int pointer_x, int pointer_y, bool ok_pressed)
{
    const int grey = Palette_nearest(RGB(192, 192, 192));
    const int dark = Palette_nearest(RGB(96, 96, 96));
    const int white = Palette_nearest(RGB(255, 255, 255));
    const int blue = Palette_nearest(RGB(0, 0, 160));
    Rect_fill(BOX_LEFT - 2, BOX_TOP - 2, BOX_RIGHT + 2, BOX_BOTTOM + 2, dark, s);
    Rect_fill(BOX_LEFT, BOX_TOP, BOX_RIGHT, BOX_BOTTOM, grey, s);
    Rect_fill(BOX_LEFT, BOX_TOP, BOX_RIGHT, BOX_TOP + CAPTION_HEIGHT, blue, s);
    Text_draw("GAME PAUSED", BOX_LEFT + 8, BOX_TOP + 3, RGB(255, 255, 255), s);
    Centred_text("Click OK to Continue", BOX_LEFT, BOX_RIGHT, BOX_TOP + 42, RGB(0, 0, 0), s);
    Rect_fill(OK_LEFT - 1, OK_TOP - 1, OK_RIGHT + 1, OK_BOTTOM + 1, ok_pressed ? white : dark, s);
    Rect_fill(OK_LEFT, OK_TOP, OK_RIGHT, OK_BOTTOM, grey, s);
    Centred_text("OK", OK_LEFT, OK_RIGHT, OK_TOP + 4, RGB(0, 0, 0), s);
    pointer.x = pointer_x;
    pointer.y = pointer_y;
    BOB_draw(&pointer, s);
}

bool Inside_ok(int x, int y) { return x >= OK_LEFT && x < OK_RIGHT && y >= OK_TOP && y < OK_BOTTOM; }

}  // namespace

void Pause_box()
{
    if (!Surface_is_screen(primary_surface) || !Surface_is_screen(back_surface))
        return;
    Page_copy(saved_front, SCREEN_WIDTH, primary_surface->pixels, primary_surface->pitch);
    Page_copy(saved_back, SCREEN_WIDTH, back_surface->pixels, back_surface->pitch);
    int px = POINTER_START_X, py = POINTER_START_Y;
    bool button_was_down = true;  // a click must start inside the box's life
    bool enter_was_down = true;
    bool pressed_on_ok = false;
    // P closes the box when a press made inside it is let go, so that the
    // next frame does not find P down and pause again.
    bool p_was_down = true;
    bool p_pressed = false;
    for (;;) {
        Clock_start();
        Host_poll_event();
        if (Host_quit_requested())
            break;
        uint8_t keys[256];
        Host_read_keyboard(keys);
        int32_t dx = 0, dy = 0, wheel = 0;
        uint8_t buttons[4] = {};
        Host_read_mouse(&dx, &dy, &wheel, buttons);
        px = std::clamp(px + dx, 0, SCREEN_WIDTH - 1);
        py = std::clamp(py + dy, 0, SCREEN_HEIGHT - 1);
        const bool enter_down = (keys[DIK_RETURN] & 0x80) != 0;
        if (enter_down && !enter_was_down)
            break;
        enter_was_down = enter_down;
        const bool p_down = (keys[DIK_P] & 0x80) != 0;
        if (p_down && !p_was_down)
            p_pressed = true;
        if (!p_down && p_pressed)
            break;
        p_was_down = p_down;
        const bool button_down = (buttons[0] & 0x80) != 0;
        if (button_down && !button_was_down)
            pressed_on_ok = Inside_ok(px, py);
        if (!button_down && button_was_down && pressed_on_ok && Inside_ok(px, py))
            break;
        if (!button_down)
            pressed_on_ok = pressed_on_ok && button_down;
        button_was_down = button_down;
        Page_copy(back_surface->pixels, back_surface->pitch, saved_front, SCREEN_WIDTH);
        Box_draw(back_surface, px, py, pressed_on_ok && button_down);
        Display_flip();
        Clock_wait(PAUSE_STEP_MS);
    }
    Page_copy(back_surface->pixels, back_surface->pitch, saved_back, SCREEN_WIDTH);
}
