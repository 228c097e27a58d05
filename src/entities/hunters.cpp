/*
 * Runs the attack subs and the squids through a shared cycle: roam, sink onto a small diver, grab
 * it, climb to the surface line and roam again. The hunter stores its prey's index, in timer_a for
 * a sub and timer_b for a squid, and the grab writes the hunter's index and kind into the diver.
 * The state tests follow one another within an update, so a hunter can enter a state and act on it
 * in the same call. Subs also shoot at the craft and put out new divers after surfacing, while
 * squids dash and leave ink.
 */
#include "entities/hunters.h"

#include "frame/craft.h"
#include "world/world_scroll.h"
#include "entities/pools.h"
#include "entities/shooters.h"
#include "entities/small_divers.h"
#include "platform/sound.h"
#include "shell/random.h"
#include "shell/sprites.h"

namespace {

constexpr int SUB_TOP = -25;
constexpr int SUB_BOTTOM = 425;
// This has to lie below SUB_TOP on the screen, that is, be the larger number: a climbing sub must
// get past -20 before the clamp at -25 could hold it, or it would never surface.
constexpr int SURFACE_LINE = -20;
constexpr int BULLET_LIFE = 72;

void Face_course(BOB& s)
{
    if (s.vx > 0)
        s.frame = 1;
    if (s.vx < 0)
        s.frame = 0;
}

// Shoots only ahead, from the edge it faces, and not at all when the craft has the same x. The
// random draw is made only for a sub in or near the screen.
void Sub_fire(BOB& s)
{
    if (!(s.x > -100 && s.x < 780) || Rand_mod(40) != 2)
        return;
    int vx, vy;
    if (craft.x > s.x && s.frame == 1) {
        Aimed_velocity(craft.x - s.x, craft.y - s.y, &vx, &vy);
        Bullet_fire(s.x + s.width, s.y + 30, vx, vy, BULLET_LIFE);
    } else if (craft.x < s.x && s.frame == 0) {
        Aimed_velocity(craft.x - s.x, craft.y - s.y, &vx, &vy);
        Bullet_fire(s.x, s.y + 30, vx, vy, BULLET_LIFE);
    }
}

// The diver needs both values: the index alone would not tell a sub from a squid.
void Grab(BOB& hunter, BOB& diver, int hunter_index, int carrier, int attack_sound)
{
    hunter.state = HUNTER_CLIMBING;
    Sound_play(sound_ping2, SOUND_PLAY_ONCE);
    Sound_play(attack_sound, SOUND_PLAY_ONCE);
    diver.state = SMALL_DIVER_HELD;
    diver.timer_b = hunter_index;
    diver.limit_a = carrier;
}

// Sinking onto a chosen small diver: follow it down, facing the way it
// walks, give up when it stops walking, grab it when reached.
struct SINKING {
    // What differs between the two hunters; the sinking itself is shared.
    int32_t frame_walking_right, frame_walking_left;
    int32_t give_up_state;
    int32_t carrier;
    int32_t attack_sound;
};

void Sink_onto(BOB& hunter, int prey, int hunter_index, const SINKING& how)
{
    BOB& d = small_divers[prey >= 0 && prey < SMALL_DIVERS ? prey : 0];
    // Taking over the diver's x each call keeps the hunter right above it, so only the height is
    // left to close, 2 pixels at a time.
    hunter.x = d.x;
    hunter.y += 2;
    if (d.vx == WALKS_RIGHT)
        hunter.frame = how.frame_walking_right;
    if (d.vx == WALKS_LEFT)
        hunter.frame = how.frame_walking_left;
    // Tested before the reach, so of two hunters sinking onto one diver the second finds it
    // already held and gives up.
    if (d.state != SMALL_DIVER_WALKING)
        hunter.state = how.give_up_state;
    else if (hunter.y + hunter.height >= d.y)
        Grab(hunter, d, hunter_index, how.carrier, how.attack_sound);
}

// The turn at the top happens within one call, since the second test sees the new timer_a. From
// frame 0 the calls show 1, 2, 2, 1, 0, 0 and then repeat.
void Squid_swim(BOB& q)
{
    if (q.timer_a == 0 && ++q.frame > 2) {
        q.frame = 3;
        q.timer_a = 1;
    }
    if (q.timer_a == 1 && --q.frame < 0) {
        q.frame = 0;
        q.timer_a = 0;
    }
}

}  // namespace

void Attack_sub_update()
{
    for (int i = 0; i < ATTACK_SUBS; ++i) {
        BOB& s = attack_subs[i];
        s.x += scroll_dx;
        World_wrap(&s);
        if (s.y < SUB_TOP)
            s.y = SUB_TOP;
        if (s.y > SUB_BOTTOM)
            s.y = SUB_BOTTOM;
        if (s.state == HUNTER_SURFACED) {
            const bool diver = Rand_mod(10) >= 5;
            const int above = Rand_mod(100);
            if (diver)
                Diver_start(s.x, s.y - above);
            else
                Scuba_diver_start(s.x, s.y - above);
            s.state = HUNTER_PATROLLING;
        }
        if (s.state != 0)
            Sub_fire(s);
        if (s.state == HUNTER_PATROLLING) {
            s.x += s.vx;
            s.y += s.vy;
            // The random speed may come out as 0; the one-pixel nudge still brings the sub back
            // toward its band, and the next call draws again while it is outside.
            if (s.y > 420) {
                s.y -= 1;
                s.vy = -Rand_mod(8);
            }
            if (s.y < 90) {
                s.y += 1;
                s.vy = Rand_mod(8);
            }
            Face_course(s);
            for (int j = 0; j < SMALL_DIVERS; ++j) {
                // Any diver in use in exactly this column is chosen, walking or not. The sinking
                // step below runs in the same call and returns the sub to patrol if the diver is
                // not walking.
                if (small_divers[j].x == s.x && small_divers[j].state != 0) {
                    s.timer_a = j;
                    s.state = HUNTER_SINKING;
                    break;
                }
            }
            // The course is kept until the countdown runs out, which happens only on patrol. A new
            // vx of 0 leaves the facing as it was.
            if (--s.timer_b < 0) {
                s.vx = Rand_mod(16) - 8;
                s.vy = Rand_mod(8) - 4;
                s.timer_b = Rand_mod(500) + 50;
                Face_course(s);
            }
        }
        if (s.state == HUNTER_SINKING) {
            const SINKING sub_sinking{1, 0, HUNTER_PATROLLING, CARRIER_ATTACK_SUB, sound_subatk};
            Sink_onto(s, s.timer_a, i, sub_sinking);
        }
        if (s.state == HUNTER_CLIMBING) {
            s.y -= 2;
            if (s.y < SURFACE_LINE)
                s.state = HUNTER_SURFACED;
        }
    }
}

void Squid_update()
{
    for (int i = 0; i < SQUIDS; ++i) {
        BOB& q = squids[i];
        q.x += scroll_dx;
        World_wrap(&q);
        // Surfacing is set at the end of a climb and cleared only here, so the state can be seen
        // between two calls.
        if (q.state == HUNTER_SURFACED)
            q.state = HUNTER_HOVERING;
        if (q.state == HUNTER_HOVERING) {
            if (q.y < 90)
                q.y += 1;
            if (q.y > 420)
                q.y -= 1;
            Squid_swim(q);
            for (int j = 0; j < SMALL_DIVERS; ++j) {
                const BOB& d = small_divers[j];
                // The draw comes last, so it is made only for a walking diver within the squid's
                // width.
                if (q.x < d.x && d.x < q.x + q.width && d.state == SMALL_DIVER_WALKING && Rand_mod(30) == 2) {
                    q.timer_b = j;
                    q.state = HUNTER_SINKING;
                    break;
                }
            }
            // A dash can start anywhere on a rare draw, or on a likelier one when the horizontal
            // and vertical distances to the craft add up to less than 200. It overrides a diver
            // chosen just above.
            bool dash = Rand_mod(200) == 50;
            if (!dash) {
                int distance = (q.x > craft.x ? q.x - craft.x : craft.x - q.x) +
                               (q.y > craft.y ? q.y - craft.y : craft.y - q.y);
                dash = distance < 200 && Rand_mod(20) == 5;
            }
            if (dash) {
                q.state = HUNTER_DASHING;
                q.frame = 3;
                q.vx = -24;
            }
        }
        if (q.state == HUNTER_SINKING) {
            Squid_swim(q);
            const SINKING squid_sinking{0, 5, HUNTER_HOVERING, CARRIER_SQUID, sound_squidatk};
            Sink_onto(q, q.timer_b, i, squid_sinking);
        }
        if (q.state == HUNTER_CLIMBING) {
            q.y -= 2;
            // Swim on the band of the current frame: 0..2 or 4..6.
            if (q.frame < 4) {
                // Sinking sets frame 0 or 5 by the diver's direction, so the climb stays in the
                // matching band.
                if (++q.frame >= 3)
                    q.frame = 0;
            } else if (++q.frame >= 7) {
                q.frame = 4;
            }
            if (q.y < SURFACE_LINE) {
                q.state = HUNTER_SURFACED;
                continue;
            }
        }
        // The dash starts in the call that chose it and slows by one each time: moves of -24 up to
        // 0 take 25 calls and cover 300 pixels to the left, with ink started at each step.
        if (q.state == HUNTER_DASHING) {
            q.x += q.vx;
            Ink_start(q.x + q.width, q.y + q.height / 2);
            if (++q.vx > 0) {
                q.state = HUNTER_HOVERING;
                q.frame = 0;
            }
        }
    }
}
