// Bubbles: a ring of 300 rising sprites, each drawn at its own size.
#include "combat/effects.h"
#include "combat/motion.h"

#include "frame/craft.h"
#include "world/world_scroll.h"
#include "shell/globals.h"
#include "shell/random.h"

// Indexed like bubbles: the drawn size of each slot, apart from the record's own width and height.
int32_t bubble_draw_width[BUBBLES];
int32_t bubble_draw_height[BUBBLES];

void Bubble_load()
{
    Bitmap_load(&work_bitmap, "bubble.BMP");
    BOB_create(&bubbles[0], 0, 0, 19, 33, 4, BOB_ATTR_MULTI, BOB_MEMORY_SYSTEM);
    for (int f = 0; f < 4; ++f)
        BOB_load_frame(&bubbles[0], &work_bitmap, f, f, 0, 0);
    // The frames must be loaded before this loop, since each copy takes the first record as it
    // stands.
    for (int i = 1; i < BUBBLES; ++i) {
        bubbles[i] = bubbles[0];
        bubbles[i].timer_a = Rand_mod(6) + 1;
        bubbles[i].state = 0;
    }
    bubbles[0].state = 0;
    bubbles[0].timer_a = Rand_mod(6) + 1;
    Bitmap_unload(&work_bitmap);
}

void Bubble_start(int x, int y, int width_range, int height_range, int vx, int vy)
{
    // Refused before the ring moves, so an empty range neither uses up a slot nor reaches
    // Rand_mod.
    if (width_range < 1 || height_range < 1)
        return;
    // The next slot is taken even if its bubble is still rising.
    bubble_ring = (bubble_ring + 1) % BUBBLES;
    BOB& b = bubbles[bubble_ring];
    b.timer_a = Rand_mod(6) + 3;
    b.y = y;
    b.x = x;
    bubble_draw_width[bubble_ring] = Rand_mod(width_range) + 5;
    bubble_draw_height[bubble_ring] = Rand_mod(height_range) + 10;
    b.state = 1;
    b.vx = vx;
    b.vy = vy;
}

void Bubble_update()
{
    for (BOB& b : bubbles) {
        if (b.state != 1)
            continue;
        b.x += scroll_dx;
        b.x += b.vx;
        b.y += b.vy;
        b.vx = Toward_zero(b.vx);
        b.vy = Toward_zero(b.vy);
        // timer_a is the steady climb, 3 to 8 pixels per update, separate from the push in vy that
        // Toward_zero works on.
        b.y -= b.timer_a;
        b.frame = b.frame >= 3 ? 0 : b.frame + 1;
        if (b.y + b.height < 0)
            b.state = 0;
    }
}
