// "The Reef": a far ridge, and two pairs of halves that are kept joined.
#include "platform/display.h"
#include "world/layers.h"
#include "world/scenery_draw.h"

BOB layer_refly3a, layer_refly1a, layer_refly1b, layer_refly2a, layer_refly2b;

void Reef_layers_load()
{
    Layer_load(&layer_refly3a, "refly3a.BMP", -160, 224, 960, 160);
    Layer_load(&layer_refly1a, "refly1a.BMP", -480, 294, 800, 186);
    Layer_load(&layer_refly1b, "refly1b.BMP", 320, 294, 800, 186);
    Layer_load(&layer_refly2a, "refly2a.BMP", -2078, 450, 2400, 32);
    Layer_load(&layer_refly2b, "refly2b.BMP", 320, 450, 2400, 32);
}

// Two halves drawn once each: whichever leaves a gap on the screen is put
// back against the other, overlapping it by one pixel.
static void Reef_pair_join(BOB* a, BOB* b)
{
    if (a->x > 0)
        b->x = a->x - b->width + 1;
    if (b->x > 0)
        a->x = b->x - b->width + 1;
    if (a->x + a->width < 640)
        b->x = a->x + a->width - 1;
    if (b->x + b->width < 640)
        a->x = b->x + b->width - 1;
}

void Reef_layers_scroll(int32_t s)
{
    layer_refly3a.x += s / 5;
    layer_refly1a.x += s / 3;
    layer_refly1b.x += s / 3;
    layer_refly2a.x += s;
    layer_refly2b.x += s;
    Reef_pair_join(&layer_refly1a, &layer_refly1b);
    Reef_pair_join(&layer_refly2a, &layer_refly2b);
    if (layer_refly3a.x > layer_refly3a.width)
        layer_refly3a.x = -layer_refly3a.width;
    if (layer_refly3a.x < -layer_refly3a.width)
        layer_refly3a.x = layer_refly3a.width;
}

void Reef_layers_draw()
{
    Specks_draw(0);
    Layer_draw_3(&layer_refly3a);
    Specks_draw(1);
    Specks_draw(2);
    BOB_draw(&layer_refly1a, back_surface);
    BOB_draw(&layer_refly1b, back_surface);
    Specks_draw(3);
    Specks_draw(4);
    BOB_draw(&layer_refly2a, back_surface);
    BOB_draw(&layer_refly2b, back_surface);
}
