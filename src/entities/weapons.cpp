/*
 * Starts the craft's laser shots and bombs, moves the bombs and the power-up orb, and runs the
 * teleport gate. Shots and bombs live in fixed pools where state 0 marks a free slot, and a
 * request that finds no slot is dropped. The updates add scroll_dx so that objects keep their
 * place in the world as the view moves. Powerup_start releases the orb, Powerup_update lets it
 * rise, and touching the craft leads to Powerup_grant.
 */
#include "entities/weapons.h"

#include "combat/collisions.h"
#include "combat/effects.h"
#include "frame/craft.h"
#include "world/world_scroll.h"
#include "entities/pools.h"
#include "platform/sound.h"
#include "shell/random.h"
#include "shell/sprites.h"

// The last frame of each cycling sheet that holds a drawing.
constexpr int BOMB_LAST_FRAME = 4;
constexpr int GATE_LAST_FRAME = 10;
constexpr int GATE_LIGHT_LAST_FRAME = 3;
constexpr int ORB_LAST_FRAME = 6;
constexpr int BOMB_FLOOR = 470;
constexpr int BOMB_MAX_FALL = 9;
constexpr int HUD_SHOWS_BOMBS = 1;
constexpr int HUD_SHOWS_SUPER_THRUST = 3;

void Laser_shot_fire(int x, int y, int shot_facing)
{
    for (BOB& s : laser_shots) {
        if (s.state != 0)
            continue;
        s.state = 1;
        s.y = y + 15;
        if (shot_facing == 2) {
            s.frame = 3;
            s.vx = -LASER_SHOT_SPEED;
            s.x = x - 20;
        } else if (shot_facing == 1) {
            s.frame = 0;
            s.vx = LASER_SHOT_SPEED;
            s.x = x + 20;
        }
        // Takes the first pulse voice that is not playing, so quick shots overlap instead of
        // cutting each other off; with all voices busy the shot is silent.
        for (int id : sound_pulse) {
            if (id >= 0 && !(Sound_status(id) & SOUND_STATUS_PLAYING)) {
                Sound_play(id, SOUND_PLAY_ONCE);
                break;
            }
        }
        return;
    }
}

void Bomb_drop(int x, int y)
{
    // Only the slot at bomb_ring is tested: while it is in use no bomb drops, even if others are
    // free.
    BOB& b = bombs[bomb_ring];
    if (b.state != 0)
        return;
    b.x = x;
    b.y = y;
    b.vy = 0;
    // The bomb inherits the craft's motion: at scroll_dx -20 it gets vx 20, which Bomb_update cuts
    // to 17 before the first move, so on screen it slips back 3 pixels.
    b.vx = -scroll_dx;
    b.state = 1;
    bomb_ring = (bomb_ring + 1) % BOMBS;
}

void Bomb_update()
{
    for (BOB& b : bombs) {
        if (b.state != 1)
            continue;
        b.x += scroll_dx;
        if (b.vx >= 3)
            b.vx -= 3;
        if (b.vx <= -3)
            b.vx += 3;
        b.vy = b.vy + 1 > BOMB_MAX_FALL ? BOMB_MAX_FALL : b.vy + 1;
        b.y += b.vy;
        b.x += b.vx;
        b.frame = b.frame >= BOMB_LAST_FRAME ? 0 : b.frame + 1;
        if (b.y > BOMB_FLOOR) {
            b.state = 0;
            int f = Rand_mod(4);
            int dy = Rand_mod(15);
            int dx = Rand_mod(b.width > 0 ? b.width : 1);
            Explosion_start(b.x + dx / 2, b.y - 15 - dy, 55, 45, f);
        }
    }
    Bomb_collisions();
}

void Powerup_start(int x, int y)
{
    powerup_orb.x = x;
    powerup_orb.y = y;
    powerup_orb.state = 1;
    powerup_orb.frame = 0;
}

void Powerup_update()
{
    BOB& o = powerup_orb;
    if (o.state != 1)
        return;
    if (BOB_collide(&craft, &o, 5, 5)) {
        o.state = 0;
        Sound_play(sound_pcatch, SOUND_PLAY_ONCE);
        Powerup_grant();
    }
    o.x += scroll_dx;
    o.y -= 3;
    if (Rand_mod(20) == 5)
        o.timer_b = Rand_mod(10) - 5;
    o.x += o.timer_b;
    if (o.y < 0)
        o.state = 0;
    // timer_a is the direction of the frames: 0 counts up to ORB_LAST_FRAME, 1 counts back to 0.
    if (o.timer_a == 0) {
        if (++o.frame > ORB_LAST_FRAME) {
            o.frame = ORB_LAST_FRAME;
            o.timer_a = 1;
        }
    } else if (--o.frame < 0) {
        o.frame = 0;
        o.timer_a = 0;
    }
}

void Powerup_grant()
{
    if (Rand_mod(2) == 0) {
        bomb_ammo += BOMB_REFILL;
        Sound_play(sound_bombarm, SOUND_PLAY_ONCE);
        hud_weapon.frame = HUD_SHOWS_BOMBS;
        weapon = WEAPON_BOMBS_KIND;
    } else {
        thrust_ammo += SUPER_THRUST_REFILL;
        Sound_play(sound_thrarm, SOUND_PLAY_ONCE);
        hud_weapon.frame = HUD_SHOWS_SUPER_THRUST;
        weapon = WEAPON_SUPER_THRUST_KIND;
    }
}

void Gate_update()
{
    gate.frame = gate.frame >= GATE_LAST_FRAME ? 0 : gate.frame + 1;
    if (BOB_collide(&gate, &craft, 5, 5))
        Gate_teleport();
    gate.x += scroll_dx;
    World_wrap(&gate);
    gate_light.frame = gate_light.frame >= GATE_LIGHT_LAST_FRAME ? 0 : gate_light.frame + 1;
    gate_light.x += scroll_dx;
    World_wrap(&gate_light);
    // Set after both wraps, so the light stays 9 pixels right of the gate's x whichever side the
    // gate wrapped to.
    gate_light.x = gate.x + 9;
}
