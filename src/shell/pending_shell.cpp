// Stand-ins for the frame driver and the craft until they land: a game lasts
// one frame.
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
