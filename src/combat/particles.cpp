// Particle bursts: rings of points that fly out, slow down and vanish.
#include "combat/particles.h"
#include "combat/motion.h"

#include "frame/craft.h"
#include "world/world_scroll.h"
#include "platform/display.h"
#include "platform/input.h"
#include "shell/globals.h"
#include "shell/random.h"

PARTICLE particles[PARTICLES];
int32_t particle_ring;

// The colour is fixed here for good, since starting a burst leaves it alone. The keyboard is read
// again for each record.
void Particles_init()
{
    for (PARTICLE& p : particles) {
        Keyboard_read();
        p = PARTICLE{Key_down(DIK_R) ? PARTICLE_COLOUR_R_HELD : PARTICLE_COLOUR, 0, 0, 0, 0, 0};
    }
}

void Particles_start(int count, int speed, int base_vx, int base_vy, int x, int y)
{
    if (count < 1)
        return;
    const int step = 360 / count;
    // A burst occupies consecutive records, so one that would not fit below the limit starts again
    // at 0 and overwrites what is there. With the ring at 950, a count of 50 reaches 1000 and
    // wraps.
    if (particle_ring + count >= PARTICLE_RING_LIMIT)
        particle_ring = 0;
    if (count > PARTICLE_RING_LIMIT)
        count = PARTICLE_RING_LIMIT;
    for (int k = 1; k <= count; ++k) {
        PARTICLE& p = particles[particle_ring + k - 1];
        // The points are spread evenly round the circle: a count of 8 gives a step of 45 and
        // angles 45 to 360. The remainder by 361 lets 360 itself through as an index.
        const int angle = (k * step) % 361;
        p.alive = 1;
        p.x = x;
        p.y = y;
        const int jitter_x = Rand_mod(4) - 2;
        p.vx = static_cast<int32_t>(base_vx + jitter_x + speed * cos_table[angle]);
        const int jitter_y = Rand_mod(4) - 2;
        p.vy = static_cast<int32_t>(base_vy + jitter_y + speed * sin_table[angle]);
    }
    particle_ring += count;
}

void Particles_update()
{
    for (PARTICLE& p : particles) {
        if (!p.alive)
            continue;
        p.x += scroll_dx;
        p.x += p.vx;
        p.y += p.vy;
        p.vy = Toward_zero(p.vy);
        p.vx = Toward_zero(p.vx);
        // The faster axis decides the lifetime: speeds of 5 and -3 last five updates.
        if (p.vx == 0 && p.vy == 0)
            p.alive = 0;
    }
}

void Particles_draw()
{
    for (const PARTICLE& p : particles)
        if (p.alive && p.x > 0 && p.x < 640 && p.y > 0 && p.y < 480)
            Rect_fill(p.x, p.y, p.x + 2, p.y + 2, p.colour, back_surface);
}

int Particles_alive_count()
{
    int n = 0;
    for (const PARTICLE& p : particles)
        n += p.alive != 0;
    return n;
}
