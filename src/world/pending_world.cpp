// Stand-in for the frame driver's three-copy layer drawing that the
// sceneries use; it goes when the frame driver lands.
#include "platform/display.h"
#include "world/scenery_draw.h"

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
