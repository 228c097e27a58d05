// "City Center": four layers of towers, the nearest fixed to the world.
#include "world/layers.h"
#include "world/scenery_draw.h"

// Four layers are loaded, slid by a sixth, a quarter, a half and the whole of the step, and
// painted in that order, so the faster ones cover the slower.
BOB layer_cityly4, layer_cityly3b, layer_cityly2, layer_cityly1;

void City_layers_load()
{
    Layer_load(&layer_cityly4, "cityly4.BMP", -80, 143, 950, 190);
    Layer_load(&layer_cityly3b, "cityly3b.BMP", -280, 126, 1254, 216);
    Layer_load(&layer_cityly2, "cityly2.BMP", -280, 274, 1766, 97);
    Layer_load(&layer_cityly1, "cityly1.BMP", -280, 310, 3166, 194);
}

void City_layers_scroll(int32_t s)
{
    layer_cityly4.x += s / 6;
    layer_cityly3b.x += s / 4;
    layer_cityly2.x += s / 2;
    layer_cityly1.x += s;
    // The clamps follow the moves because they wrap on the new x: cityly1, 3166 wide, goes to 640
    // once x falls below -2526.
    Layer_clamp(&layer_cityly1);
    Layer_clamp(&layer_cityly2);
    Layer_clamp(&layer_cityly3b);
    Layer_clamp(&layer_cityly4);
}

void City_layers_draw()
{
    Specks_draw(0);
    Layer_draw_3(&layer_cityly4);
    Specks_draw(1);
    Layer_draw_3(&layer_cityly3b);
    Specks_draw(2);
    Layer_draw_3(&layer_cityly2);
    Specks_draw(3);
    Specks_draw(4);
    Layer_draw_3(&layer_cityly1);
}
