// The player's craft: controls in their fixed order, weapons, cloak, teleport
// request, engine flames and drone, the life cycle and the new-game reset.
#include "frame/craft.h"

#include <algorithm>

#include "combat/teleport.h"
#include "entities/pools.h"
#include "frame/frame.h"
#include "frame/subsystems.h"
#include "world/world_scroll.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "shell/globals.h"
#include "shell/random.h"
#include "shell/sprites.h"

// Flying right makes scroll_dx negative, because the world moves past the craft. turn_latch and
// the other latches are 1 while a control stays down, so one press acts once.
int32_t facing = FACING_RIGHT, player_vy, speed_boost, thrust_freq, turn_latch;
int32_t weapon = WEAPON_BOMBS, bomb_ammo, thrust_ammo, weapon_latch, change_latch;
int32_t lives, score, smart_bombs, bomb_flash;
int32_t cloak_energy, cloak_gauge = CLOAK_GAUGE_FULL, cloak_ticks, death_counter;
// With 1, the arrows and the stick turn the craft and thrust at once; otherwise only the thrust
// control drives it, toward the side it faces.
int32_t arrow_thrust = 1;

namespace {

// Entries of the control table.
enum CONTROL : int {
    CTRL_CLIMB = 0, CTRL_DIVE = 1, CTRL_TURN = 2, CTRL_THRUST = 3, CTRL_GUN = 4,
    CTRL_SMART_BOMB = 5, CTRL_CLOAK = 6, CTRL_TELEPORT = 7, CTRL_FIRE_WEAPON = 8,
    CTRL_CHANGE_WEAPON = 9,
};
constexpr int BUTTON_OFFSET = 10;  // the button entry of an action is its key entry + 10
constexpr int AXIS_DEAD = 4;
constexpr int RIGHT_ARROW = DIK_RIGHT, LEFT_ARROW = DIK_LEFT;
constexpr int FLASH_STEPS = 8, FLASH_ADD = 20, FLASH_MS = 12;

bool Key_held(int entry) { return key_state[controls[entry] & 255] != 0; }
bool Button_held(int entry)
{
    // The gun, entry 4, finds its button number in controls[14]; the mask keeps the index within 0
    // to 31.
    return joy_data.buttons[controls[entry + BUTTON_OFFSET] & 31] != 0;
}
bool Control_held(int entry) { return Key_held(entry) || Button_held(entry); }

bool Climb_held() { return Key_held(CTRL_CLIMB) || joy_data.y < -AXIS_DEAD; }
bool Dive_held() { return Key_held(CTRL_DIVE) || joy_data.y > AXIS_DEAD; }
bool No_vertical_input()
{
    // A stick at exactly 4 or -4 is neither a held direction nor a centred one; player_vy then
    // stays as it is.
    return !Key_held(CTRL_CLIMB) && !Key_held(CTRL_DIVE) && joy_data.y > -AXIS_DEAD &&
           joy_data.y < AXIS_DEAD;
}
bool No_horizontal_input()
{
    return !key_state[RIGHT_ARROW] && !key_state[LEFT_ARROW] && !Control_held(CTRL_THRUST) &&
           joy_data.x > -AXIS_DEAD && joy_data.x < AXIS_DEAD;
}

void Drone_freq_raise()
{
    thrust_freq = std::min(thrust_freq + 400, DRONE_MAX);
    Sound_set_freq(sound_edrone1, thrust_freq);
}

void Turn_step()
{
    if (Control_held(CTRL_TURN)) {
        if (turn_latch == 0) {
            if (facing == FACING_RIGHT) {
                facing = FACING_LEFT;
                craft.frame = CRAFT_LEFT_LEVEL;
            } else {
                facing = FACING_RIGHT;
                craft.frame = CRAFT_RIGHT_LEVEL;
            }
            turn_latch = 1;
        }
    } else {
        turn_latch = 0;
    }
}

void Thrust_steps()
{
    // speed_boost widens the limit during super thrust, and the clamp on entry pulls the speed
    // back as the boost runs down.
    const int32_t limit = SPEED_LIMIT + speed_boost;
    scroll_dx = std::clamp(scroll_dx, -limit, limit);
    const bool thrust = Control_held(CTRL_THRUST);
    if (((key_state[RIGHT_ARROW] || joy_data.x > AXIS_DEAD) && arrow_thrust == 1) ||
        (facing == FACING_RIGHT && thrust)) {
        if (facing == FACING_LEFT)
            craft.frame = CRAFT_RIGHT_LEVEL;
        facing = FACING_RIGHT;
        scroll_dx -= 3;
        Drone_freq_raise();
        // The craft eases right until its right edge reaches 320; from there to 338 neither test
        // applies, and past 338 World_shift is called.
        if (craft.x + craft.width < 320)
            craft.x += 3;
        if (craft.x + craft.width > 338)
            World_shift(-20);
        scroll_dx = std::max(scroll_dx, -limit);
    }
    // With both arrows held both blocks run: away from the limit the speed changes cancel, and the
    // craft ends up facing left.
    if (((key_state[LEFT_ARROW] || joy_data.x < -AXIS_DEAD) && arrow_thrust == 1) ||
        (facing == FACING_LEFT && thrust)) {
        if (facing == FACING_RIGHT)
            craft.frame = CRAFT_LEFT_LEVEL;
        facing = FACING_LEFT;
        scroll_dx += 3;
        Drone_freq_raise();
        if (craft.x > 320)
            craft.x -= 3;
        if (craft.x + 19 < 320)
            World_shift(20);
        scroll_dx = std::min(scroll_dx, limit);
    }
}

void Vertical_steps()
{
    const bool right = facing == FACING_RIGHT;
    if (Climb_held()) {
        player_vy -= 8;
        craft.frame = right ? CRAFT_RIGHT_CLIMB : CRAFT_LEFT_CLIMB;
    }
    if (Dive_held()) {
        player_vy += 8;
        craft.frame = right ? CRAFT_RIGHT_DIVE : CRAFT_LEFT_DIVE;
    }
    // The move comes before the clamp, so a held climb goes 8, 16 and then 24 pixels per frame
    // while player_vy is cut back to -16 each time. On release the craft glides 16 and then 8
    // more.
    craft.y += player_vy;
    player_vy = std::clamp(player_vy, -VY_LIMIT, VY_LIMIT);
    if (No_vertical_input()) {
        if (player_vy >= 8)
            player_vy -= 8;
        else if (player_vy <= -8)
            player_vy += 8;
        if (player_vy > -8 && player_vy < 8)
            player_vy = 0;
    }
}

void Cloak_steps()
{
    // The state test starts the loop just once per cloaking; Craft_controls stops it when the
    // control is released or the energy is gone.
    if (Control_held(CTRL_CLOAK) && craft.state == CRAFT_FLYING && cloak_energy > 0) {
        craft.state = CRAFT_CLOAKED;
        Sound_play(sound_cloak2, SOUND_PLAY_LOOPING);
    }
    if (craft.state == CRAFT_CLOAKED) {
        cloak_energy = std::max(cloak_energy - 1, 0);
        // The gauge drops by 1 every fifth cloaked frame, so spending all 240 units of CLOAK_FULL
        // takes it from 611 to 563.
        if (++cloak_ticks > 4) {
            cloak_ticks = 0;
            --cloak_gauge;
        }
    }
}

void Fire_weapon_step()
{
    const bool held = Control_held(CTRL_FIRE_WEAPON);
    if (!held && weapon_latch == 1)
        weapon_latch = 0;
    if (held && weapon_latch == 0) {
        if (weapon == WEAPON_BOMBS) {
            if (bomb_ammo > 0) {
                --bomb_ammo;
                Bomb_drop(craft.x + craft.width / 2, craft.y + craft.height);
            }
        } else if (weapon == WEAPON_SUPER_THRUST) {
            if (thrust_ammo > 0) {
                --thrust_ammo;
                Super_thrust_start();
            }
        }
        // Set even when the ammunition is out, so holding the control through a refill fires
        // nothing until it is pressed again.
        weapon_latch = 1;
    }
}

void Change_weapon_step()
{
    const bool held = Control_held(CTRL_CHANGE_WEAPON);
    if (change_latch == 0 && held) {
        if (weapon == WEAPON_SUPER_THRUST) {
            weapon = WEAPON_BOMBS;
            Sound_play(sound_bombarm, SOUND_PLAY_ONCE);
            hud_weapon.frame = 1;
        } else if (weapon == WEAPON_BOMBS) {
            weapon = WEAPON_SUPER_THRUST;
            Sound_play(sound_thrarm, SOUND_PLAY_ONCE);
            hud_weapon.frame = 3;
        }
        change_latch = 1;
    }
    if (!held)
        change_latch = 0;
}

void Teleport_step()
{
    // A cloaked craft cannot teleport. Once the state changes, Craft_controls returns early in the
    // next frames, and the smart bomb step of this frame no longer sees a flying craft.
    if (Control_held(CTRL_TELEPORT) && craft.state == CRAFT_FLYING && teleport_pod.state == 0) {
        teleport_pod.state = 1;
        craft.state = CRAFT_TELEPORT_OUT;
        Sound_play(sound_trans, SOUND_PLAY_ONCE);
        teleport_pod.timer_a = 0;
        teleport_pod.frame = 0;
        scroll_dx = 0;
        teleport_pod.vx = 36;
    }
}

void Smart_bomb_step()
{
    const bool held = Control_held(CTRL_SMART_BOMB);
    if (!held && bomb_flash == 1)
        bomb_flash = 0;
    if (held && craft.state == CRAFT_FLYING && smart_bombs > 0 && bomb_flash == 0) {
        Sound_play(sound_bomb2, SOUND_PLAY_ONCE);
        bomb_flash = 1;
        Smart_bomb_flash();
        Smart_bomb_blast();
    }
}

void Coasting_step()
{
    if (!No_horizontal_input())
        return;
    thrust_freq = std::max(thrust_freq - 400, DRONE_IDLE);
    Sound_set_freq(sound_edrone1, thrust_freq);
    if (scroll_dx >= 3)
        --scroll_dx;
    else if (scroll_dx <= -3)
        ++scroll_dx;
    // Speeds within 3 snap to a stop, so coasting down from 32 loses 1 per frame and stands still
    // on the 29th.
    if (scroll_dx >= -3 && scroll_dx <= 3) {
        scroll_dx = 0;
        thrust_freq = DRONE_IDLE;
        Sound_set_freq(sound_edrone1, thrust_freq);
    }
    Coasting_camera();
}

void Screen_bounds_step()
{
    if (craft.y < 0)
        craft.y = 0;
    if (craft.y + craft.height > SCREEN_HEIGHT)
        craft.y = SCREEN_HEIGHT - craft.height;
    const bool level = No_vertical_input();
    if (facing == FACING_RIGHT) {
        if (level)
            craft.frame = CRAFT_RIGHT_LEVEL;
        // The craft keeps 80 pixels clear behind it: on the left when facing right, on the right
        // of a 640 wide screen when facing left.
        if (craft.x < 80)
            craft.x = 80;
    } else {
        if (level)
            craft.frame = CRAFT_LEFT_LEVEL;
        if (craft.x + craft.width > 560)
            craft.x = 560 - craft.width;
    }
}

}  // namespace

// The craft materializes in its pod: a new life, or a level's start.
void Craft_arrival_start()
{
    craft.state = CRAFT_TELEPORT_IN;
    teleport_pod.state = 1;
    Sound_play(sound_trans, SOUND_PLAY_ONCE);
    teleport_pod.timer_a = 0;
    teleport_pod.frame = 0;
    teleport_pod.timer_b = POD_ARRIVAL_BEAM;
    teleport_pod.vx = POD_LIFE;
}

void Smart_bomb_flash()
{
    PALETTE_ENTRY kept[256], work[256];
    Palette_get(kept);
    for (int step = 0; step < FLASH_STEPS; ++step) {
        // Reads back what the last step set, so the steps add up to 160: a channel at 50 ends at
        // 210 and one at 100 stops at 255. The saved palette returns after the last wait.
        Palette_get(work);
        for (PALETTE_ENTRY& e : work) {
            e.red = static_cast<uint8_t>(std::min(e.red + FLASH_ADD, 255));
            e.green = static_cast<uint8_t>(std::min(e.green + FLASH_ADD, 255));
            e.blue = static_cast<uint8_t>(std::min(e.blue + FLASH_ADD, 255));
        }
        Palette_set(work);
        Clock_start();
        Clock_wait(FLASH_MS);
    }
    Palette_set(kept);
}

void Craft_controls()
{
    // Runs before the state test so that letting go of the gun counts even while the craft cannot
    // be steered. A shot raises fire_released to 0, which allows one shot per press.
    if (!Control_held(CTRL_GUN))
        fire_released = -1;
    if (craft.state != CRAFT_FLYING && craft.state != CRAFT_CLOAKED)
        return;
    Turn_step();
    Thrust_steps();
    Vertical_steps();
    Cloak_steps();
    Fire_weapon_step();
    Change_weapon_step();
    Teleport_step();
    Smart_bomb_step();
    // Follows Cloak_steps, so the frame that spends the last energy also ends the cloak.
    if (craft.state == CRAFT_CLOAKED && (!Control_held(CTRL_CLOAK) || cloak_energy == 0)) {
        craft.state = CRAFT_FLYING;
        Sound_stop(sound_cloak2);
    }
    Coasting_step();
    if (Control_held(CTRL_GUN) && fire_released < 0) {
        Laser_shot_fire(craft.x, craft.y, facing);
        ++fire_released;
    }
    Screen_bounds_step();
}

void Craft_life_cycle()
{
    // The blocks run in this order so that the last frame of the explosion goes straight on to the
    // next life or to game over. A death_counter of 30 gives 31 frames of bursts.
    if (craft.state == CRAFT_EXPLODING) {
        Sound_stop(sound_edrone1);
        Blindness_cancel();
        for (int i = 0; i < 3; ++i) {
            const int f = Rand_mod(4);
            const int ey = Rand_mod(craft.height);
            const int ex = Rand_mod(craft.width);
            Explosion_start(craft.x + ex / 2, craft.y + ey / 2, 55, 45, f);
            const int bvy = 15 - Rand_mod(30);
            const int bvx = 25 - Rand_mod(50);
            const int by = Rand_mod(craft.height);
            const int bx = Rand_mod(craft.width);
            Bubble_start(craft.x + bx / 2, craft.y + by / 2, 5, 9, bvx, bvy);
        }
        if (--death_counter < 0) {
            craft.state = CRAFT_BETWEEN_LIVES;
            Sound_play(sound_longrez, SOUND_PLAY_ONCE);
        }
    }
    if (craft.state == CRAFT_GAME_OVER) {
        BOB& g = gameover_sprite;
        // The sprite cycles through frames 0 to 11 until both timers are full, then rests on frame
        // 0; meanwhile x slides from 315 to 85.
        if (++g.frame > 11 || (g.timer_a == 47 && g.timer_b == 32))
            g.frame = 0;
        g.timer_a = std::min(g.timer_a + 1, 47);
        g.timer_b = std::min(g.timer_b + 1, 32);
        g.x = 320 - 5 * g.timer_a;
        g.y = 100;
        if (++gameover_frames > 90) {
            game_state = GAME_STATE_FRONT_END;
            Highscore_entry();
            Demo_close();
            Fade_to_black();
        }
    }
    if (craft.state == CRAFT_BETWEEN_LIVES) {
        // lives counts the spare craft: a game starting with 3 gives four craft if no life is
        // awarded, the fourth loss taking it to -1.
        if (--lives < 0) {
            craft.state = CRAFT_GAME_OVER;
        } else {
            Fade_to_black();
            Palette_set(game_palette);
            scroll_dx = 0;
            Weapons_reset();
            Teleport_random();
            Craft_arrival_start();
            scroll_dx = 0;
        }
    }
}

void New_game_reset()
{
    scroll_dx = 0;
    turn_latch = 0;
    fire_released = -1;
    weapon = WEAPON_BOMBS;
    bomb_ammo = 0;
    thrust_ammo = 0;
    lives = 3;
    score = 0;
    smart_bombs = 5;
    cloak_energy = CLOAK_FULL;
    cloak_gauge = CLOAK_GAUGE_FULL;
    cloak_ticks = 0;
    death_counter = 0;
    current_level = 1;
    current_scenery = Level_record(1).scenery;
    gameover_sprite.timer_a = 0;
    gameover_sprite.timer_b = 0;
    gameover_frames = 0;
    // The next award is due above multiplier times its points, so 1 puts each back to its first
    // threshold.
    award_life = award_pickup = award_refill = 1;
    craft.state = CRAFT_FLYING;
    hud_weapon.frame = 1;
    // Clears the whole pool first, so just the first ten divers walk at the start whatever the
    // last game left.
    for (BOB& d : small_divers)
        d.state = 0;
    for (int i = 0; i < 10; ++i)
        small_divers[i].state = 1;
    Sound_play(sound_edrone1, SOUND_PLAY_LOOPING);
}

void Super_thrust_start()
{
    super_flame.state = 1;
    super_flame.timer_a = 100;
    // The push is far over SPEED_LIMIT; it survives the next clamp because Super_thrust_update
    // sets speed_boost later in the same frame.
    scroll_dx += facing == FACING_LEFT ? 100 : -100;
    Sound_play(sound_sprthrst, SOUND_PLAY_ONCE);
}

void Super_thrust_update()
{
    BOB& f = super_flame;
    f.y = craft.y + 5;
    if (f.state == 1) {
        // The boost is 100 after the first update and falls by 6 each time; the 17th update ends
        // it and the limit is 32 again.
        speed_boost = f.timer_a;
        f.timer_a -= 6;
        if (f.timer_a < 0) {
            f.state = 0;
            speed_boost = 0;
        }
    }
    if (facing == FACING_LEFT) {
        if (++f.frame > 3)
            f.frame = 0;
        f.x = craft.x + craft.width - 6;
    } else {
        if (++f.frame > 7)
            f.frame = 4;
        f.x = craft.x - f.width + 6;
    }
}

void Thrust_flame_update()
{
    BOB& f = thrust_flame;
    const int32_t d = scroll_dx;
    f.y = craft.y + 5;
    if (facing == FACING_LEFT) {
        f.x = craft.x + craft.width - 12;
        // The flame grows with each 8 units of speed: a scroll_dx of 20 shows frame 1. Over 32, as
        // under super thrust, the last frame stays. A craft that stands or drifts backward gets
        // FLAME_NONE.
        if (d <= 0)
            f.frame = FLAME_NONE;
        else if (d < 8)
            f.frame = 3;
        else if (d < 16)
            f.frame = 2;
        else if (d < 24)
            f.frame = 1;
        else if (d <= 32)
            f.frame = 0;
    } else {
        f.x = craft.x - f.width + 12;
        if (d >= 0)
            f.frame = FLAME_NONE;
        else if (d > -8)
            f.frame = 4;
        else if (d > -16)
            f.frame = 5;
        else if (d > -24)
            f.frame = 6;
        else if (d >= -32)
            f.frame = 7;
    }
}

void Weapons_reset()
{
    for (BOB& e : explosions)
        e.state = 0;
    for (BOB& b : bombs)
        b.state = 0;
    thrust_freq = DRONE_IDLE;
    Sound_set_freq(sound_edrone1, thrust_freq);
    // Craft_life_cycle stopped the drone during the explosion, so it is started again here.
    Sound_play(sound_edrone1, SOUND_PLAY_LOOPING);
}

void Diver_revive()
{
    for (BOB& d : small_divers) {
        // Revives one diver at most, and none if no slot is in state 0. Its x and walking
        // direction are kept, and y puts it at the bottom of the screen by the height of slot 0.
        if (d.state == 0) {
            d.state = 1;
            d.y = SCREEN_HEIGHT - small_divers[0].height;
            return;
        }
    }
}
