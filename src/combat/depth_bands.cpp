// The drifting points in six depth bands between the scenery layers.
#include "combat/particles.h"

#include "frame/craft.h"
#include "world/world_scroll.h"
#include "platform/display.h"
#include "shell/random.h"

PARTICLE specks[SPECKS];

namespace {

struct BAND {
    int first, last, colour;
};
constexpr BAND bands[6] = {
    {0, 9, 150}, {10, 39, 148}, {40, 89, 146}, {90, 159, 144}, {160, 249, 142}, {250, 349, 140},
};

// Keyed by the colour rather than the band index, so a colour in the table that has no case here
// would stand still. Division truncates toward zero: a step of 5 moves colour 150 by 0, colour 148
// by 1 and colour 140 by 10.
int Drift(int colour, int step)
{
    switch (colour) {
    case 150: return step / 6;
    case 148: return step / 5;
    case 146: return step / 4;
    case 144: return step / 3;
    case 142: return step / 2;
    case 140: return step * 2;
    default: return 0;
    }
}

// A remainder that takes the sign of the (never negative) draw.
int Draw_mod(int step)
{
    int r = Random_next();
    int m = step < 0 ? -step : step;
    // A step of 0 must not reach the remainder, which would divide by zero.
    return m ? r % m : 0;
}

void Move(int step)
{
    for (PARTICLE& s : specks) {
        s.x += Drift(s.colour, step);
        // A point that leaves re-enters at the other edge, scattered over as many columns as the
        // step is wide, so that points wrapping together do not form a line. A step of -10 gives x
        // from 630 to 639.
        if (s.x <= 0) {
            s.x = 639 - Draw_mod(step);
            s.y = Rand_mod(450) + 20;
        } else if (s.x >= 640) {
            s.x = Draw_mod(step) + 1;
            s.y = Rand_mod(450) + 20;
        }
    }
}

}  // namespace

void Specks_init()
{
    for (const BAND& b : bands)
        for (int i = b.first; i <= b.last; ++i) {
            PARTICLE& s = specks[i];
            s.alive = 1;
            s.colour = b.colour;
            s.x = Rand_mod(630) + 1;
            s.y = Rand_mod(450) + 20;
            s.vx = s.vy = 0;
        }
}

void Specks_update() { Move(scroll_dx); }

void Specks_shift(int amount) { Move(amount); }

int Speck_visible(const PARTICLE* s)
{
    return s && s->x > 0 && s->x < 640 && s->y > 0 && s->y < 480;
}

void Specks_draw(int band)
{
    // A band outside 0..5 draws all the points.
    int first = 0, last = SPECKS - 1;
    if (band >= 0 && band <= 5) {
        first = bands[band].first;
        last = bands[band].last;
    }
    uint8_t* px = Back_lock();
    if (!px)
        return;
    for (int i = first; i <= last; ++i)
        if (Speck_visible(&specks[i]))
            Pixel_draw(specks[i].x, specks[i].y, specks[i].colour, px, back_pitch);
    Back_unlock();
}
