/*
 * Runs the walkers, divers and scuba divers that fire at the craft, along with their bullets and
 * beams. Walkers and divers shoot through Aimed_shot, which gets a velocity from Aimed_velocity
 * and passes it to Bullet_fire; Bullet_update then flies the bullet until its life runs out. Scuba
 * divers use beams instead, paired by index: Scuba_diver_update lines diver i up with the craft
 * and switches beam i on, and Scuba_beams_update charges it, draws it and tests it against the
 * craft.
 */
#include "entities/shooters.h"

#include <cmath>
#include <cstdlib>

#include "frame/craft.h"
#include "world/world_scroll.h"
#include "combat/collisions.h"
#include "entities/pools.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "shell/random.h"
#include "shell/sprites.h"

// Beam i belongs to scuba diver i. Each update loops over its own array's size and indexes the
// other, so SCUBA_BEAM_COUNT and SCUBA_DIVERS must stay equal.
SCUBA_BEAM scuba_beams[SCUBA_BEAM_COUNT];

namespace {

constexpr double SHOT_SPEED = 13.0;
constexpr int BULLET_LIFE = 72;
constexpr int BEAM_STEP = 30;
constexpr int BEAM_RECHARGE = 12;
constexpr int BEAM_FIRST_CHARGE = 20;
constexpr int SPARKS_PER_FRAME = 20;

// While this holds, no new bullet is fired; those already in flight carry on.
bool Craft_teleporting() { return craft.state == 30 || craft.state == 31; }

}  // namespace

void Aimed_velocity(int dx, int dy, int* vx, int* vy)
{
    // Straight up or down is handled apart, since the slope below would divide by zero. With dy
    // also 0 the shot goes up.
    if (dx == 0) {
        *vx = 0;
        *vy = dy > 0 ? 13 : -13;
        return;
    }
    // The angle is taken from absolute distances and the signs are put back afterwards. For dx 30
    // and dy -40 the parts are 7.8 and 10.4, cut to 7 and 10, giving (7, -10).
    const double a = std::atan(std::fabs(double(dy)) / std::fabs(double(dx)));
    const int ax = static_cast<int>(SHOT_SPEED * std::cos(a));
    const int ay = static_cast<int>(SHOT_SPEED * std::sin(a));
    *vx = dx > 0 ? ax : -ax;
    *vy = dy > 0 ? ay : -ay;
}

void Aimed_shot(const BOB* s, int x_offset)
{
    if (!s || Craft_teleporting())
        return;
    int vx, vy;
    // The aim runs between the two top left corners, though the bullet starts from the shooter's
    // middle plus x_offset.
    Aimed_velocity(craft.x - s->x, craft.y - s->y, &vx, &vy);
    Bullet_fire(s->x + s->width / 2 + x_offset, s->y, vx, vy, BULLET_LIFE);
}

void Bullet_fire(int x, int y, int vx, int vy, int life)
{
    if (Craft_teleporting())
        return;
    // The slot is taken whatever its state, so the 61st shot replaces the first even if that is
    // still flying.
    BOB& b = enemy_bullets[enemy_bullet_ring];
    b.state = 1;
    b.x = x;
    b.y = y;
    b.vx = vx;
    b.vy = vy;
    b.frame = 0;
    b.timer_a = life;
    enemy_bullet_ring = (enemy_bullet_ring + 1) % ENEMY_BULLETS;
    Sound_play(sound_plasma, SOUND_PLAY_ONCE);
}

void Bullet_update()
{
    for (BOB& b : enemy_bullets) {
        b.x += scroll_dx;
        World_wrap(&b);
        if (++b.frame >= 3)
            b.frame = 0;
        if (b.state != 1)
            continue;
        b.x += b.vx;
        b.y += b.vy;
        // The test comes after the move, so a life of 72 gives 73 moves.
        if (--b.timer_a < 0)
            b.state = 0;
    }
}

void Scuba_diver_start(int x, int y)
{
    // Takes the first free record; with all of them in use the call does nothing.
    for (BOB& s : scuba_divers) {
        if (s.state != 0)
            continue;
        s.x = x;
        s.y = y;
        s.vy = Rand_mod(5) + 2;
        s.vx = Rand_mod(10) - 5;
        s.state = 1;
        return;
    }
}

void Scuba_diver_update()
{
    for (int i = 0; i < SCUBA_DIVERS; ++i) {
        BOB& s = scuba_divers[i];
        SCUBA_BEAM& beam = scuba_beams[i];
        if (s.state != 1) {
            // Only state 0 switches the beam off; any other state but 1 leaves it as it was.
            if (s.state == 0)
                beam.active = 0;
            continue;
        }
        s.x += scroll_dx;
        s.y += s.vy;
        s.x += s.vx;
        // Turns back near the bottom and top, testing the direction so that a diver already
        // returning keeps its speed.
        if (s.vy > 0 && s.y > 460)
            s.vy = -2 - Rand_mod(5);
        if (s.vy < 0 && s.y < 10)
            s.vy = Rand_mod(5) + 2;
        // Divers chase the craft only on or near the screen; elsewhere they keep drifting.
        if (s.x > -20 && s.x < 660) {
            // A new speed is drawn only when the diver has to turn or start, so a chase runs at a
            // steady pace.
            if (s.x < craft.x && s.vx <= 0)
                s.vx = Rand_mod(5) + 2;
            if (craft.x < s.x && s.vx >= 0)
                s.vx = -2 - Rand_mod(5);
            const int ty = craft.y + 15;
            if (ty > s.y && s.vy <= 0)
                s.vy = Rand_mod(5) + 2;
            if (ty < s.y && s.vy >= 0)
                s.vy = -2 - Rand_mod(5);
            // Within 15 pixels of the craft's line the diver closes in one pixel an update. The
            // zero vy cancels any speed just drawn above, which would carry it off the line.
            if (std::abs(s.y - ty) < 15) {
                if (s.y < ty)
                    ++s.y;
                else if (s.y > ty)
                    --s.y;
                s.vy = 0;
                beam.y = s.y + 16;
                beam.active = 1;
                // While charging, the beam's tip is pinned to the gun. Once the charge runs out it
                // is left alone, so Scuba_beams_update can push it outward.
                if (beam.charge > 0)
                    beam.x = s.frame < 4 ? s.x + 5 : s.x + 67;
            } else {
                // Leaving the line cuts the beam and restarts the charge.
                beam.active = 0;
                beam.charge = BEAM_RECHARGE;
            }
            if (std::abs(s.x - craft.x) < 10)
                s.vx = 0;
        }
        // timer_a is the animation's direction, within frames 0 to 3 going left or 4 to 7
        // otherwise. A step past the top sets it to 1, and the block below brings the frame back
        // in range in the same update, so 8 is not left in the record.
        if (s.timer_a == 0) {
            if (s.vx >= 0) {
                if (s.frame < 4)
                    s.frame = 4;
                if (++s.frame > 7)
                    s.timer_a = 1;
            } else if (++s.frame > 3) {
                s.timer_a = 1;
            }
        }
        if (s.timer_a == 1) {
            if (s.vx >= 0) {
                if (--s.frame < 4) {
                    s.frame = 4;
                    s.timer_a = 0;
                }
            } else {
                if (s.frame > 3)
                    s.frame = 3;
                if (--s.frame < 0) {
                    s.frame = 0;
                    s.timer_a = 0;
                }
            }
        }
        World_wrap(&s);
    }
}

void Scuba_beams_init()
{
    // The first charge is 20; later ones start from the shorter BEAM_RECHARGE.
    for (SCUBA_BEAM& b : scuba_beams)
        b = SCUBA_BEAM{BEAM_COLOUR, 0, 0, 0, 0, BEAM_FIRST_CHARGE, 0};
}

void Scuba_beams_update()
{
    for (int i = 0; i < SCUBA_BEAM_COUNT; ++i) {
        SCUBA_BEAM& b = scuba_beams[i];
        const BOB& d = scuba_divers[i];
        if (b.active != 1)
            continue;
        // The charge is also the firing clock: sparks down to 0, then the beam from -1. From 12
        // that is 12 updates of sparks.
        --b.charge;
        if (b.charge >= 0) {
            uint8_t* px = Back_lock();
            for (int n = 0; n < SPARKS_PER_FRAME; ++n) {
                // The random draws below are skipped as well for a diver away from the screen.
                if (!(d.x > -20 && d.x < 660))
                    continue;
                const int k = b.colour + Rand_mod(BEAM_COLOURS);
                const int py = d.y + 6 + Rand_mod(16);
                const int px_x = d.frame < 4 ? d.x - 3 + Rand_mod(16) : d.x + 59 + Rand_mod(16);
                // Sparks beside the gun may stand past the screen's edges.
                if (px && px_x >= 0 && px_x < display_width && py >= 0 && py < display_height)
                    Pixel_draw(px_x, py, k, px, back_pitch);
            }
            // Unlocks only what was locked; with a null px the sparks are simply not drawn.
            if (px)
                Back_unlock();
            continue;
        }
        // The pass that reaches -21 still draws and tests the beam, so it grows for 21 updates, to
        // 630 pixels. Scuba_diver_update switches it on again if the diver is still lined up.
        if (b.charge < -20) {
            b.charge = BEAM_RECHARGE;
            b.active = 0;
        }
        b.thickness = 2;
        if (d.frame < 4) {
            b.x -= BEAM_STEP;
            b.colour = BEAM_COLOUR + Rand_mod(BEAM_COLOURS);
            Rect_fill(b.x, b.y, d.x + 5, b.y + b.thickness, b.colour, back_surface);
            // A hit needs the craft to overlap the stretch between tip and diver, with the beam's
            // top line strictly inside its height. It repeats on each update the overlap lasts.
            if (craft.x + craft.width > b.x && craft.x < d.x && craft.y < b.y && craft.y + craft.height > b.y)
                Craft_hit();
        } else {
            b.x += BEAM_STEP;
            b.colour = BEAM_COLOUR + Rand_mod(BEAM_COLOURS);
            Rect_fill(d.x + 67, b.y, b.x, b.y + b.thickness, b.colour, back_surface);
            if (craft.x < b.x && craft.x + craft.width > d.x && craft.y < b.y && craft.y + craft.height > b.y)
                Craft_hit();
        }
    }
}

void Diver_start(int x, int y)
{
    for (BOB& d : divers) {
        if (d.state != 0)
            continue;
        d.x = x;
        d.y = y;
        // State 14 is falling; Diver_update turns it into 1 on landing.
        d.state = 14;
        return;
    }
}

void Diver_update()
{
    for (BOB& d : divers) {
        if (d.state == 14) {
            // The height is tested before the step: from 425 a diver drops to 428, and the next
            // update sets it on 430.
            if (d.y > 427) {
                d.y = 430;
                d.state = 1;
            } else {
                d.y += 3;
            }
        }
        d.x += scroll_dx;
        World_wrap(&d);
        // Only a landed diver on the screen turns and fires, with a chance of about 1 in 30 an
        // update. The offsets 16 and -19 move the shot to the side it faces.
        if (d.state == 1 && d.x > 0 && d.x < 640) {
            if (d.x < craft.x) {
                d.frame = 1;
                if (Rand_mod(30) == 1)
                    Aimed_shot(&d, 16);
            } else if (craft.x < d.x) {
                d.frame = 0;
                if (Rand_mod(30) == 1)
                    Aimed_shot(&d, -19);
            }
        }
    }
}

void Walker_update()
{
    for (BOB& w : walkers) {
        w.x += scroll_dx;
        World_wrap(&w);
        if (w.state == 1) {
            // The step uses the speed chosen in the previous update; the tests below set the next
            // one.
            w.x += w.vx;
            if (w.x > -20 && w.x < 660) {
                if (w.x > craft.x)
                    w.vx = -5;
                if (craft.x > w.x)
                    w.vx = 5;
                // Must follow the two direction tests, whose speed it overrides to stop the walker
                // near the craft.
                if (std::abs(w.x - craft.x) < 20)
                    w.vx = 0;
                if (Rand_mod(30) == 1)
                    Aimed_shot(&w, 0);
            }
            // Frames 0 to 7 walk left and 8 to 15 right; a standing walker keeps its frame.
            if (w.vx < 0 && ++w.frame >= 8)
                w.frame = 0;
            if (w.vx > 0 && ++w.frame >= 16)
                w.frame = 8;
        }
        // A falling walker drops 4 an update and is set exactly on 416, then walks from the next
        // update.
        if (w.state == 14) {
            w.y += 4;
            if (w.y > 416) {
                w.y = 416;
                w.state = 1;
            }
        }
    }
}
