// "Under the City": four layers behind the play and underly0, which the
// frame driver draws in front of it.
#include "world/layers.h"
#include "world/scenery_draw.h"

// Loads, scrolls and draws five backdrop strips whose depth comes from their speed. A step of s
// moves the far strip by s / 6, the next two by s / 4 and s / 3, and the nearest two by the full
// s. Integer division drops the remainder, so a step of 5 leaves the far strip where it was.
BOB layer_underly5, layer_underly4, layer_underly3, layer_underly1, layer_underly0;

void Under_layers_load()
{
    Layer_load(&layer_underly0, "underly0.BMP", -480, 25, 1598, 478);
    Layer_load(&layer_underly1, "underly1.BMP", -480, 30, 1598, 478);
    Layer_load(&layer_underly3, "underly3.BMP", -680, 39, 1998, 410);
    Layer_load(&layer_underly4, "underly4.BMP", -430, 100, 1498, 115);
    Layer_load(&layer_underly5, "underly5.BMP", -280, 140, 1200, 254);
}

void Under_layers_scroll(int32_t s)
{
    layer_underly5.x += s / 6;
    layer_underly4.x += s / 4;
    layer_underly3.x += s / 3;
    layer_underly1.x += s;
    layer_underly0.x += s;
    Layer_clamp(&layer_underly1);
    Layer_clamp(&layer_underly0);
    Layer_clamp(&layer_underly3);
    Layer_clamp(&layer_underly4);
    Layer_clamp(&layer_underly5);
}

void Under_layers_draw()
{
    // Later draws paint over earlier ones, so the calls must run from far to near.
    Specks_draw(0);
    Layer_draw_3(&layer_underly5);
    Specks_draw(1);
    Layer_draw_3(&layer_underly4);
    Specks_draw(2);
    Layer_draw_3(&layer_underly3);
    Specks_draw(3);
    Specks_draw(4);
    Layer_draw_3(&layer_underly1);
}
