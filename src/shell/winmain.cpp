// The program's entry and outer loop. For now the front end and the play
// loop are empty stand-ins that only prove the display, input and clock.
#include "shell/winmain.h"

#include <cstdio>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/host/host.h"
#include "platform/input.h"
#include "platform/text.h"
#include "shell/globals.h"
#include "shell/options.h"

void Run_log_init()
{
    char path[OPTION_PATH_MAX + 32];
    if (!Save_path("runtime.log", path, sizeof path)) return;
    FILE* log = std::fopen(path, "w");
    if (!log) return;
    std::fputs("File initialized\n\n", log);
    std::fclose(log);
}

void Screen_clear(int colour) { Rect_fill(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, colour, primary_surface); }

int Window_pump()
{
    switch (Host_poll_event()) {
    case HOST_EVENT_QUIT: return 0;
    case HOST_EVENT_FOCUS_IN: app_active = 1; break;
    case HOST_EVENT_FOCUS_OUT: app_active = 0; break;
    default: break;
    }
    return 1;
}

namespace {

// The empty front end: Enter starts a game, Escape quits.
void Skeleton_front_end_frame()
{
    Clock_start();
    Keyboard_read();
    Mouse_read();
    Joystick_read();
    Rect_fill(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 128 + 20, back_surface);
    int bar = static_cast<int>(Host_flip_count() % 64) * 10;
    Rect_fill(bar, 300, bar + 40, 320, 192 + 63, back_surface);
    Text_draw("Brinefall", 270, 200, RGB(255, 255, 255), back_surface);
    Text_draw("Enter: play    Escape: quit", 220, 240, RGB(0, 255, 0), back_surface);
    Display_flip();
    if (Key_down(DIK_RETURN)) game_state = GAME_STATE_PLAY;
    if (Key_down(DIK_ESCAPE)) {
        game_state = GAME_STATE_PLAY;
        program_running = 0;
    }
    Clock_wait(50);
}

// The empty play loop: a square that the arrows move; Escape ends the game.
void Skeleton_play_frame()
{
    static int x = 300, y = 220;
    Clock_start();
    Keyboard_read();
    Mouse_read();
    Joystick_read();
    if (app_active) {
        x += (Key_down(DIK_RIGHT) - Key_down(DIK_LEFT)) * 4 + joy_data.x / 4;
        y += (Key_down(DIK_DOWN) - Key_down(DIK_UP)) * 4 + joy_data.y / 4;
        x = x < 0 ? 0 : x > SCREEN_WIDTH - 40 ? SCREEN_WIDTH - 40 : x;
        y = y < 0 ? 0 : y > SCREEN_HEIGHT - 40 ? SCREEN_HEIGHT - 40 : y;
        Rect_fill(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 0, back_surface);
        Rect_fill(x, y, x + 40, y + 40, 63, back_surface);
        Text_draw_font("Escape ends the game", 10, 10, RGB(255, 255, 0));
        Display_flip();
        if (Key_down(DIK_ESCAPE)) game_state = GAME_STATE_FRONT_END;
    }
    Clock_wait(33);
}

void Skeleton_shutdown()
{
    Screenshot_at_exit();
    Text_shutdown();
    Display_shutdown();
    Keyboard_release();
    Joystick_release();
    Mouse_release();
}

}  // namespace

int WinMain()
{
    Run_log_init();
    Display_init(SCREEN_WIDTH, SCREEN_HEIGHT, 8);
    Text_init();
    Game_font_create();
    Input_init();
    Keyboard_init();
    Joystick_init(-16, 16, -16, 16);
    Mouse_init();
    Screen_clear(0);

    while (program_running) {
        while (game_state == GAME_STATE_FRONT_END) {
            if (!Window_pump()) goto quit;
            Skeleton_front_end_frame();
        }
        if (!program_running) break;
        while (game_state != GAME_STATE_FRONT_END) {
            if (!Window_pump()) goto quit;
            Skeleton_play_frame();
        }
    }
quit:
    Skeleton_shutdown();
    return 0;
}
