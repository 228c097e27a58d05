// Stand-ins for what the shell calls before their owners land. The front end
// here starts a game on Enter and quits on Escape; a game lasts one frame.
#include "shell/pending_shell.h"

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input.h"
#include "shell/demo.h"
#include "shell/globals.h"
#include "shell/music.h"

int32_t lives;
int32_t current_level;
int32_t controls[CONTROL_ENTRIES];
int32_t controls_edit[CONTROL_ENTRIES];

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
void Level_table_init() {}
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

void Laser_shot_load() {}
void Diver_load() {}
void Reef_layers_load() {}
void Caverns_layers_load() {}
void Under_layers_load() {}
void City_layers_load() {}
void Crystal_layers_load() {}
void Mini_sub_load() {}
void Sub_pod_load() {}
void Jellyfish_load() {}
void Puffer_load() {}
void Bonus_tags_load() {}
void Baby_puffer_load() {}
void Bullet_load() {}
void Mine_load() {}
void Radar_blip_load() {}
void Small_diver_load() {}
void Scuba_diver_load() {}
void Scuba_beams_init() {}
void Walker_load() {}
void Attack_sub_load() {}
void Depth_charge_load() {}
void Anglerfish_load() {}
void Enemy_laser_load() {}
void Whale_load() {}
void Squid_load() {}
void Bomb_load() {}
