// Stand-ins for what the shell calls before their owners land. The front end
// here starts a game on Enter and quits on Escape; a game lasts one frame.
#include "shell/pending_shell.h"

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input.h"
#include "shell/demo.h"
#include "shell/globals.h"
#include "shell/music.h"
#include "world/levels.h"

#if !__has_include("frame/frame.h")
int32_t lives;

int Game_main()
{
    if (!app_active)
        return 0;
    Clock_start();
    if (new_game_pending) {
        new_game_pending = 0;
        game_state = GAME_STATE_LEVEL_INTRO;
    }
    Keyboard_read();
    Mouse_read();
    Joystick_read();
    Demo_frame_input();
    Display_flip();
    game_state = GAME_STATE_FRONT_END;
    Demo_close();
    Clock_wait(33);
    return 1;
}

void New_game_reset() { current_level = 1; }
void Blink_update() {}
void Light_table_build() {}
#endif

#if !__has_include("frontend/menu.h")
int32_t controls[CONTROL_ENTRIES];
int32_t controls_edit[CONTROL_ENTRIES];

void Controls_default() {}

int Front_end_frame()
{
    Clock_start();
    Keyboard_read();
    Mouse_read();
    Joystick_read();
    Music_update();
    Display_flip();
    if (Key_down(DIK_RETURN))
        game_state = GAME_STATE_PLAY;
    if (Key_down(DIK_ESCAPE)) {
        game_state = GAME_STATE_PLAY;
        program_running = 0;
    }
    Clock_wait(50);
    return 1;
}

void Do_intro() {}
void fade_from_black(const char*, int) {}
#endif
