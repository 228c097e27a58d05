/*
 * Moves the pools of sea creatures and their lasers by one frame per call. Every update adds
 * scroll_dx, so that positions follow the scrolling world, and passes the record through
 * World_wrap. The fields timer_a, timer_b and vx serve different purposes in different species: a
 * countdown, a speed, a facing or an owner. Puffers release babies and anglerfish fire lasers
 * through start routines that fill rings, replacing whatever the next record held. A laser keeps
 * the index of its anglerfish, because its range is measured from that fish.
 */
#include "entities/creatures.h"

#include <algorithm>
#include <cstdlib>

#include "frame/craft.h"
#include "world/world_scroll.h"
#include "entities/pools.h"
#include "platform/sound.h"
#include "shell/random.h"
#include "shell/sprites.h"

namespace {

constexpr int32_t CRAFT_TELEPORT_OUT = 30;
constexpr int32_t CRAFT_TELEPORT_IN = 31;
constexpr int ENEMY_LASER_SPEED = 16;
constexpr int ENEMY_LASER_RANGE = 680;

bool Craft_hidden() { return craft.state == CRAFT_TELEPORT_OUT || craft.state == CRAFT_TELEPORT_IN; }

// The vertical speed becomes a twelfth of the height difference, so a craft 120 pixels lower gives
// 10. The update then wears it down to 2, not 0, which keeps the jellyfish drifting. While the
// craft is hidden the old speed stays.
void Jellyfish_aim(BOB& j)
{
    if (!Craft_hidden())
        j.timer_a = std::clamp((craft.y - j.y) / 12, -32, 32);
}

// The sign is set outright rather than flipped, so a puffer still beyond the edge on the next call
// is not sent back out.
void Bounce_vertically(BOB& p)
{
    if (p.y > 440)
        p.vy = -1 - Rand_mod(2);
    if (p.y < 30)
        p.vy = Rand_mod(2) + 1;
}

}  // namespace

void Whale_update()
{
    for (BOB& w : whales) {
        if (w.state != 1)
            continue;
        World_wrap(&w);
        w.x += scroll_dx + w.vx - 5;
        // The whale surges and rests. From frame 0 it moves by -5, -6, -7, -8 and -9 while the
        // frame climbs, then by -5 for five calls while the frame falls back: 60 pixels in ten
        // calls, before scrolling.
        if (w.timer_a == 0) {
            --w.vx;
            if (++w.frame > 4)
                w.timer_a = 1;
        }
        if (w.timer_a == 1) {
            w.vx = 0;
            if (--w.frame < 0) {
                w.frame = 0;
                w.timer_a = 0;
            }
        }
    }
}

void Jellyfish_update()
{
    for (BOB& j : jellyfish) {
        // timer_b is both the horizontal speed and the countdown. A pulse to the right moves 32,
        // 31 and so on down to 4, then hands over to a glide that starts at 6 in the same call,
        // because the glide is tested next.
        if (j.state == JELLY_PULSE_RIGHT) {
            j.x += j.timer_b--;
            if (j.timer_b < 4) {
                j.state = JELLY_GLIDE_RIGHT;
                j.frame = 1;
                j.timer_b = 6;
            }
        }
        if (j.state == JELLY_GLIDE_RIGHT) {
            j.x += j.timer_b--;
            if (j.timer_b < 0) {
                // At the end of a glide the jellyfish pulses again only if the craft is still
                // ahead; otherwise it first glides the other way. With equal x neither side counts
                // as ahead, so it glides to and fro.
                if (craft.x > j.x) {
                    j.state = JELLY_PULSE_RIGHT;
                    j.frame = 0;
                    j.timer_b = 32;
                    Jellyfish_aim(j);
                } else {
                    j.state = JELLY_GLIDE_LEFT;
                    j.frame = 2;
                    j.timer_b = -6;
                }
            }
        }
        if (j.state == JELLY_PULSE_LEFT) {
            j.x += j.timer_b++;
            if (j.timer_b > -4) {
                j.state = JELLY_GLIDE_LEFT;
                j.frame = 2;
                j.timer_b = -6;
            }
        }
        if (j.state == JELLY_GLIDE_LEFT) {
            j.x += j.timer_b++;
            if (j.timer_b > 0) {
                if (craft.x < j.x) {
                    j.state = JELLY_PULSE_LEFT;
                    j.frame = 3;
                    j.timer_b = -32;
                    Jellyfish_aim(j);
                } else {
                    j.state = JELLY_GLIDE_RIGHT;
                    j.frame = 1;
                    j.timer_b = 6;
                }
            }
        }
        j.y += j.timer_a;
        if (j.timer_a > 2)
            --j.timer_a;
        if (j.timer_a < -2)
            ++j.timer_a;
        j.x += scroll_dx;
        World_wrap(&j);
    }
}

void Puffer_update()
{
    for (BOB& p : puffers) {
        p.x += scroll_dx;
        if (p.state == PUFFER_ROAMING) {
            p.x += p.vx;
            p.y += p.vy;
            // timer_a remembers the facing and selects the frame range: a roaming puffer climbs to
            // 5 or 2, a puffed one falls to 3 or 0.
            if (p.vx > 0)
                p.timer_a = 1;
            if (p.vx < 0)
                p.timer_a = 2;
            Bounce_vertically(p);
            if (p.timer_a == 1)
                p.frame = std::min(p.frame + 1, 5);
            if (p.timer_a == 2)
                p.frame = std::min(p.frame + 1, 2);
            // Both distance tests are strict, so at exactly 150 pixels a puffer keeps its present
            // state. The height changes together with the state.
            if (std::abs(p.x - craft.x) < PUFFER_REACH) {
                p.state = PUFFER_PUFFED;
                p.height = PUFFER_PUFFED_HEIGHT;
            }
            if (p.x > -40 && p.x < 680 && Rand_mod(40) == 4) {
                int r1 = Random_next();
                int r2 = Random_next();
                Baby_puffer_start(p.x, p.y, r2 % 4 - 2, r1 % 4 - 2);
            }
        }
        if (p.state == PUFFER_PUFFED) {
            p.x += p.vx;
            p.y += p.vy;
            Bounce_vertically(p);
            if (p.timer_a == 1)
                p.frame = std::max(p.frame - 1, 3);
            if (p.timer_a == 2)
                p.frame = std::max(p.frame - 1, 0);
            if (std::abs(p.x - craft.x) > PUFFER_REACH) {
                p.state = PUFFER_ROAMING;
                p.height = PUFFER_ROAMING_HEIGHT;
            }
        }
        World_wrap(&p);
    }
}

void Baby_puffer_start(int x, int y, int vx, int vy)
{
    // The record is taken even if its baby is still alive. The frame is not set here, so a baby
    // with vx 0 shows the one left by the previous user.
    BOB& b = baby_puffers[baby_puffer_ring];
    b.x = x;
    b.y = y;
    b.vx = vx;
    b.vy = vy;
    b.state = 1;
    baby_puffer_ring = (baby_puffer_ring + 1) % BABY_PUFFERS;
}

void Baby_puffer_update()
{
    for (BOB& b : baby_puffers) {
        if (b.state != 1)
            continue;
        b.x += scroll_dx + b.vx;
        b.y += b.vy;
        World_wrap(&b);
        if (b.vx > 0)
            b.frame = 1;
        if (b.vx < 0)
            b.frame = 0;
    }
}

void Anglerfish_update()
{
    for (int i = 0; i < ANGLERFISH; ++i) {
        BOB& a = anglerfish[i];
        a.x += scroll_dx;
        World_wrap(&a);
        a.x += a.vx;
        a.y += a.vy;
        if (a.y < 30) {
            a.vy = Rand_mod(3) + 1;
            a.y = 30;
        } else if (a.y > 460) {
            a.vy = -1 - Rand_mod(3);
            a.y = 460;
        }
        // Fish in any state drift and bounce above, but only live ones on the screen chase and
        // fire.
        if (a.state != 1 || a.x <= 0 || a.x >= 640)
            continue;
        // A draw of 0 passes this test again on the next call, so the fish keeps drawing until it
        // gets a speed toward the craft.
        if (a.x < craft.x && a.vx <= 0) {
            a.vx = Rand_mod(5);
            a.vy = 3 - Rand_mod(6);
        }
        if (craft.x < a.x && a.vx >= 0) {
            a.vx = -Rand_mod(5);
            a.vy = 3 - Rand_mod(6);
        }
        // Close to the craft the fish stops sideways and keeps its frame, which avoids flickering
        // between the two facings.
        if (std::abs(craft.x - a.x) < 20) {
            a.vx = 0;
        } else {
            if (a.vx > 0)
                a.frame = 1;
            if (a.vx < 0)
                a.frame = 0;
        }
        if (a.y < craft.y + 20 && craft.y + 20 < a.y + a.height && Rand_mod(10) == 1) {
            if (a.x > craft.x)
                Enemy_laser_fire(a.x - 34, a.y - 3, -1, i);
            else
                Enemy_laser_fire(a.x + 60, a.y - 3, 1, i);
        }
    }
}

void Enemy_laser_fire(int x, int y, int direction, int owner)
{
    if (Craft_hidden())
        return;
    BOB& l = enemy_lasers[enemy_laser_ring];
    l.x = x;
    l.y = y;
    l.vx = direction * ENEMY_LASER_SPEED;
    l.state = 1;
    l.timer_a = owner;
    l.frame = direction > 0 ? 0 : 2;
    Sound_play(sound_fishlas2, SOUND_PLAY_ONCE);
    enemy_laser_ring = (enemy_laser_ring + 1) % ENEMY_LASERS;
}

void Enemy_laser_update()
{
    for (BOB& l : enemy_lasers) {
        if (l.state != 1)
            continue;
        l.x += scroll_dx;
        World_wrap(&l);
        l.x += l.vx;
        // The frame chosen at firing lasts only until the first update.
        l.frame = 1;
        // An owner out of range falls back to fish 0, which keeps the index valid. The distance is
        // taken to where the fish is now, not to where it fired.
        const int owner = l.timer_a >= 0 && l.timer_a < ANGLERFISH ? l.timer_a : 0;
        if (std::abs(l.x - anglerfish[owner].x) > ENEMY_LASER_RANGE)
            l.state = 0;
    }
}
