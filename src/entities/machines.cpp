/*
 * Moves the sub pods, mini subs, mines and depth charges, one pool per update function, in world
 * places that shift with scroll_dx and wrap at the strip's ends. State 0 marks a record as out of
 * play. Mini_sub_start puts a sub into play, and Mini_sub_update then homes it on the craft by
 * changing its speed a little at a time. A depth charge sinks, trailing bubbles, until it passes
 * the floor; there it kills the small divers it touches and bursts into explosions and bubbles.
 */
#include "entities/machines.h"

#include <cstdlib>

#include "combat/effects.h"
#include "combat/particles.h"
#include "frame/craft.h"
#include "world/world_scroll.h"
#include "entities/pools.h"
#include "platform/sound.h"
#include "shell/random.h"
#include "shell/sprites.h"

constexpr int POD_TOP = 40;
constexpr int POD_BOTTOM = 440;
constexpr int MINI_SUB_TOP_SPEED = 20;
constexpr int MINI_SUB_PING_RANGE = 700;
constexpr int DEPTH_CHARGE_FLOOR = 470;
constexpr int DEPTH_CHARGE_VOLLEYS = 7;

void Sub_pod_update()
{
    for (BOB& p : sub_pods) {
        p.x += scroll_dx;
        World_wrap(&p);
        if (!p.state)
            continue;
        if (++p.frame >= 8)
            p.frame = 0;
        // timer_a counts down to the next change of drift, 50 to 549 updates away, with each speed
        // from -6 to 5.
        if (--p.timer_a < 0) {
            p.vx = Rand_mod(12) - 6;
            p.vy = Rand_mod(12) - 6;
            p.timer_a = Rand_mod(500) + 50;
        }
        // The limit is tested before the step, so a pod at 439 moving by 5 stops at 444 and waits
        // there for an upward draw.
        if (p.vy > 0 && p.y < POD_BOTTOM)
            p.y += p.vy;
        if (p.vy < 0 && p.y > POD_TOP)
            p.y += p.vy;
        p.x += p.vx;
    }
}

void Mini_sub_start(int x, int y)
{
    // If the slot is still in play the start is dropped, but the ring moves on, so the next call
    // tries another record.
    BOB& m = mini_subs[mini_sub_ring];
    if (m.state == 0) {
        m.x = x;
        m.y = y;
        m.state = 1;
    }
    mini_sub_ring = (mini_sub_ring + 1) % MINI_SUBS;
}

void Mini_sub_update()
{
    for (BOB& m : mini_subs) {
        m.x += scroll_dx;
        World_wrap(&m);
        if (!m.state)
            continue;
        // For mini subs timer_b is the vertical speed and timer_a the horizontal one.
        m.y += m.timer_b;
        m.x += m.timer_a;
        if ((m.frame == 6 || m.frame == 13) && std::abs(m.x - craft.x) < MINI_SUB_PING_RANGE)
            Sound_play(sound_klax, SOUND_PLAY_ONCE);
        // At exactly craft.y + 20 neither branch runs, so the frame and vertical speed hold.
        if (craft.y + 20 > m.y) {
            // The craft is lower: animate forward, turn downward.
            if (craft.x > m.x) {
                if (++m.frame >= 8)
                    m.frame = 0;
            } else {
                // A sub that was facing right jumps into the left-facing frames, 8 to 15.
                if (m.frame < 8)
                    m.frame = 8;
                if (++m.frame >= 16)
                    m.frame = 8;
            }
            if (m.timer_b < MINI_SUB_TOP_SPEED)
                ++m.timer_b;
            // A sub still moving the wrong way brakes twice as fast: -10 becomes -8 in one update.
            if (m.timer_b < 0)
                ++m.timer_b;
        }
        if (craft.y + 20 < m.y) {
            // The craft is higher: animate backward, turn upward.
            if (craft.x > m.x) {
                if (m.frame > 7)
                    m.frame = 7;
                if (--m.frame < 0)
                    m.frame = 7;
            } else {
                if (--m.frame < 8)
                    m.frame = 15;
            }
            if (m.timer_b > -MINI_SUB_TOP_SPEED)
                --m.timer_b;
            if (m.timer_b > 0)
                --m.timer_b;
        }
        // Sideways there is no double braking, so a sub at full speed needs 20 updates to stop and
        // swings past the craft.
        if (craft.x > m.x && m.timer_a < MINI_SUB_TOP_SPEED)
            ++m.timer_a;
        if (craft.x < m.x && m.timer_a > -MINI_SUB_TOP_SPEED)
            --m.timer_a;
    }
}

void Mine_update()
{
    for (BOB& m : mines) {
        m.x += scroll_dx;
        World_wrap(&m);
        if (m.state && ++m.frame >= 5)
            m.frame = 0;
    }
}

static void Depth_charge_go_off(BOB& c)
{
    c.state = 0;
    for (BOB& d : small_divers) {
        // The state test keeps a diver already gone from dying again.
        if (BOB_collide(&d, &c, -10, -10) && d.state != 0) {
            d.state = 0;
            Sound_play(sound_dudedie, SOUND_PLAY_ONCE);
            Particles_start(60, 10, 0, d.vy / 10, d.x + d.width / 2, d.y + d.height / 2);
        }
    }
    // At least 1, so Rand_mod is not given an empty range.
    const int w = c.width > 0 ? c.width : 1, h = c.height > 0 ? c.height : 1;
    for (int v = 0; v < DEPTH_CHARGE_VOLLEYS; ++v) {
        int f = Rand_mod(3);
        int dy = Rand_mod(h);
        int dx = Rand_mod(w);
        Explosion_start(c.x + dx, c.y + dy, 60, 50, f);
        int bvy = 20 - Rand_mod(40);
        int bvx = 30 - Rand_mod(60);
        dy = Rand_mod(h);
        dx = Rand_mod(w);
        Bubble_start(c.x + dx, c.y + dy, 10, 18, bvx, bvy);
    }
}

void Depth_charge_update()
{
    for (BOB& c : depth_charges) {
        if (c.state != 1)
            continue;
        // Unlike the other pools here, a charge out of play is not scrolled.
        c.x += scroll_dx;
        c.y += c.vy;
        World_wrap(&c);
        if (c.y > DEPTH_CHARGE_FLOOR)
            Depth_charge_go_off(c);
        else
            Bubble_start(c.x + Rand_mod(c.width > 0 ? c.width : 1), c.y + c.height - 16, 10, 18, 0, 0);
    }
}
