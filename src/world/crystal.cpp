// "The Crystal Pyramid": three layers.
#include "world/layers.h"
#include "world/scenery_draw.h"

// Three layers are loaded, slid by a sixth, a third and the whole of the step, and painted from
// the slowest to the fastest.
BOB layer_crysly3, layer_crysly2, layer_crysly1;

void Crystal_layers_load()
{
    Layer_load(&layer_crysly1, "crysly1.BMP", -879, 334, 1498, 196);
    Layer_load(&layer_crysly2, "crysly2.BMP", -580, 132, 1210, 246);
    Layer_load(&layer_crysly3, "crysly3.BMP", -180, 50, 798, 243);
}

void Crystal_layers_scroll(int32_t s)
{
    layer_crysly3.x += s / 6;
    layer_crysly2.x += s / 3;
    layer_crysly1.x += s;
    // At its starting x of -879 crysly1 ends at 619, so a clamp there sets x to 640 and the left
    // copy of Layer_draw_3, at -856, spans the screen.
    Layer_clamp(&layer_crysly1);
    Layer_clamp(&layer_crysly2);
    Layer_clamp(&layer_crysly3);
}

void Crystal_layers_draw()
{
    Specks_draw(0);
    Layer_draw_3(&layer_crysly3);
    Specks_draw(1);
    Layer_draw_3(&layer_crysly2);
    Specks_draw(2);
    Specks_draw(3);
    Specks_draw(4);
    Layer_draw_3(&layer_crysly1);
}
