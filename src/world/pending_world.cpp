// Stand-ins for routines of the frame driver and of the speck layer that the
// sceneries use; they go when their own files land.
#include "platform/display.h"
#include "world/scenery_draw.h"

int32_t scroll_dx;

void Layer_draw_3(BOB* layer)
{
    const int32_t x = layer->x;
    BOB_draw(layer, back_surface);
    layer->x = x + layer->width + 1;
    BOB_draw(layer, back_surface);
    layer->x = x - layer->width + 2;
    BOB_draw(layer, back_surface);
    layer->x = x;
}

void Specks_draw(int band) { (void)band; }
