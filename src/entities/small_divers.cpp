/*
 * Runs the small divers once a frame as a state machine: walking on the floor, falling, hanging
 * from a carrier, or lost. Small_diver_update scrolls each one with the world and then acts on its
 * state, and Walk, Fall and Carried move it and set the state for later frames. While a diver is
 * held, timer_b names the craft or an index into the pool that limit_a selects. A diver and its
 * entry in radar_blips share one index.
 */
#include "entities/small_divers.h"

#include "combat/effects.h"
#include "combat/particles.h"
#include "frame/craft.h"
#include "world/world_scroll.h"
#include "entities/pools.h"
#include "platform/sound.h"
#include "shell/random.h"
#include "shell/sprites.h"

namespace {

constexpr int32_t CARRIER_CLIMBING = 15;
constexpr int32_t CARRIER_SURFACED = 16;
constexpr int32_t CRAFT_FLYING = 1;
constexpr int32_t CRAFT_CLOAKED = 11;
constexpr int TURN_CHANCE = 12;  // in 1000 per frame
constexpr int WALK_STEP = 3;
// Fall speeds are in tenths of a pixel, so 90 moves a diver 9 pixels per frame.
constexpr int MAX_FALL_SPEED = 90;
constexpr int SET_DOWN_POINTS = 500;

bool Craft_can_carry() { return craft.state == CRAFT_FLYING || craft.state == CRAFT_CLOAKED; }

void Start_falling(BOB& d)
{
    d.state = SMALL_DIVER_FALLING;
    d.vy = 0;
    Sound_play(sound_help, SOUND_PLAY_ONCE);
}

void Lost(BOB& d)
{
    d.state = SMALL_DIVER_LOST;
    Sound_play(sound_dudedie, SOUND_PLAY_ONCE);
}

void Crash(BOB& d)
{
    d.state = SMALL_DIVER_LOST;
    Sound_play(sound_dudedie, SOUND_PLAY_ONCE);
    Particles_start(60, 10, 0, d.vy / 10, d.x + d.width / 2, d.y + d.height / 2);
    const int w = d.width > 0 ? d.width : 1, h = d.height > 0 ? d.height : 1;
    for (int v = 0; v < 2; ++v) {
        int f = Rand_mod(4);
        int dy = Rand_mod(h);
        int dx = Rand_mod(w);
        Explosion_start(d.x + dx / 2, d.y + dy / 2, 55, 45, f);
        int bvy = 15 - Rand_mod(30);
        int bvx = 25 - Rand_mod(50);
        dy = Rand_mod(h);
        dx = Rand_mod(w);
        Bubble_start(d.x + dx / 2, d.y + dy / 2, 5, 9, bvx, bvy);
    }
}

// Here vx is a direction code, not a speed; frames 0 to 4 walk right and 5 to 9 walk left. A diver
// that turns left also runs the second block in the same frame, so its 3 pixels right and 3 left
// cancel out.
void Walk(BOB& d)
{
    if (d.vx == WALKS_RIGHT) {
        if (Rand_mod(1000) < TURN_CHANCE)
            d.vx = WALKS_LEFT;
        if (++d.frame >= 5)
            d.frame = 0;
        d.x += WALK_STEP;
    }
    if (d.vx == WALKS_LEFT) {
        if (Rand_mod(1000) < TURN_CHANCE)
            d.vx = WALKS_RIGHT;
        if (d.frame < 5)
            d.frame = 5;
        if (++d.frame >= 10)
            d.frame = 5;
        d.x -= WALK_STEP;
    }
}

// Falling; returns false when the diver was lost on landing.
bool Fall(BOB& d, int i)
{
    radar_blips[i].state = 1;
    d.vy = d.vy + 1 > MAX_FALL_SPEED ? MAX_FALL_SPEED : d.vy + 1;
    d.y += d.vy / 10;
    if (d.y >= SMALL_DIVER_FLOOR) {
        d.y = SMALL_DIVER_FLOOR;
        // A diver dropped from rest at y 216 lands with vy 71 and lives; from y 215 it needs one
        // more frame, reaches 72 and is lost.
        if (d.vy >= FATAL_FALL_SPEED) {
            Crash(d);
            return false;
        }
        d.state = SMALL_DIVER_WALKING;
        Bonus_start(250, i);
    }
    // Tested after the landing too, so a diver that survived touching down this frame can still be
    // caught. limit_a keeps its old value, which is why Carried looks at timer_b first.
    if (BOB_collide(&d, &craft, 0, 0) && Craft_can_carry()) {
        d.state = SMALL_DIVER_HELD;
        d.timer_b = CARRIER_CRAFT;
        Bonus_start(d.vy < 30 ? 250 : d.vy < 80 ? 500 : 1000, i);
    }
    return true;
}

void Carried(BOB& d, int i)
{
    if (d.timer_b == CARRIER_CRAFT) {
        // The dropped diver still takes the craft's position below, so its fall starts there.
        if (!Craft_can_carry())
            Start_falling(d);
        d.y = craft.y + craft.height - 30;
        d.x = craft.x + craft.width / 2;
        radar_blips[i].state = 0;
        // Only a diver still held is set down: one just dropped falls.
        if (d.state == SMALL_DIVER_HELD && d.y > SMALL_DIVER_FLOOR) {
            d.state = SMALL_DIVER_WALKING;
            d.y = SMALL_DIVER_FLOOR;
            score += SET_DOWN_POINTS;
            Bonus_start(500, i);
        }
        return;
    }
    const int k = d.timer_b;
    if (d.limit_a == CARRIER_ATTACK_SUB && k >= 0 && k < ATTACK_SUBS) {
        radar_blips[i].state = 1;
        const BOB& sub = attack_subs[k];
        // The carrier's state drives the diver: it follows a climbing one, falls when the slot
        // goes to state 0 and is lost once the carrier has surfaced.
        if (sub.state == CARRIER_CLIMBING) {
            d.y = sub.y + sub.height - 10;
            d.x = sub.x + sub.width / 2;
        }
        if (sub.state == 0)
            Start_falling(d);
        else if (sub.state == CARRIER_SURFACED)
            Lost(d);
    } else if (d.limit_a == CARRIER_SQUID && k >= 0 && k < SQUIDS) {
        radar_blips[i].state = 1;
        const BOB& squid = squids[k];
        if (squid.state == CARRIER_CLIMBING) {
            d.y = squid.y + 10;
            // The diver hangs at the right side in frames below 3 and at the left side from frame
            // 4; frame 3 leaves x alone.
            if (squid.frame < 3)
                d.x = squid.x + squid.width - 30;
            if (squid.frame >= 4)
                d.x = squid.x + 30;
        }
        if (squid.state == 0)
            Start_falling(d);
        else if (squid.state == CARRIER_SURFACED)
            Lost(d);
    }
}

}  // namespace

void Small_diver_update()
{
    for (int i = 0; i < SMALL_DIVERS; ++i) {
        BOB& d = small_divers[i];
        World_wrap(&d);
        d.x += scroll_dx;
        switch (d.state) {
        case SMALL_DIVER_LOST:
            radar_blips[i].state = 0;
            break;
        case SMALL_DIVER_WALKING:
            radar_blips[i].state = 0;
            Walk(d);
            if (d.y < SMALL_DIVER_FLOOR) {
                d.state = SMALL_DIVER_FALLING;
                Fall(d, i);
            }
            break;
        case SMALL_DIVER_FALLING:
            Fall(d, i);
            break;
        case SMALL_DIVER_HELD:
            Carried(d, i);
            break;
        default:
            break;
        }
    }
}
