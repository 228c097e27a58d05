// "The Caverns": rock above and below in four depths, and the floor.
#include "world/layers.h"
#include "world/scenery_draw.h"

// Seven layers make up this scenery: they are loaded at fixed places, moved and wrapped by the
// scroll, and painted from the slowest to the fastest with specks in between.
BOB layer_cave3t, layer_cave3b, layer_cave2t, layer_cave2b, layer_cave1t, layer_cave1b, layer_cave0b;

void Caverns_layers_load()
{
    Layer_load(&layer_cave0b, "cave0b.BMP", -280, 463, 1200, 20);
    Layer_load(&layer_cave1b, "cave1b.BMP", -280, 300, 1200, 164);
    Layer_load(&layer_cave1t, "cave1t.BMP", -280, 0, 1200, 154);
    Layer_load(&layer_cave2b, "cave2b.BMP", -280, 317, 1200, 108);
    Layer_load(&layer_cave2t, "cave2t.BMP", -280, 26, 1200, 97);
    Layer_load(&layer_cave3b, "cave3b.BMP", -80, 331, 800, 53);
    Layer_load(&layer_cave3t, "cave3t.BMP", -80, 59, 800, 53);
}

// Division drops the remainder: a step of 5 moves the cave3 pair by 0, cave2 by 1, cave1 by 2 and
// cave0b by 5. Both halves of a pair share start x, width and divisor, so they wrap together.
void Caverns_layers_scroll(int32_t s)
{
    layer_cave3t.x += s / 6;
    layer_cave3b.x += s / 6;
    layer_cave2t.x += s / 3;
    layer_cave2b.x += s / 3;
    layer_cave1t.x += s / 2;
    layer_cave1b.x += s / 2;
    layer_cave0b.x += s;
    Layer_clamp(&layer_cave0b);
    Layer_clamp(&layer_cave1b);
    Layer_clamp(&layer_cave1t);
    Layer_clamp(&layer_cave2b);
    Layer_clamp(&layer_cave2t);
    Layer_clamp(&layer_cave3t);
    Layer_clamp(&layer_cave3b);
}

void Caverns_layers_draw()
{
    Specks_draw(0);
    Layer_draw_3(&layer_cave3b);
    Layer_draw_3(&layer_cave3t);
    Specks_draw(1);
    Specks_draw(2);
    Layer_draw_3(&layer_cave2b);
    Layer_draw_3(&layer_cave2t);
    Specks_draw(3);
    Specks_draw(4);
    Layer_draw_3(&layer_cave1b);
    Layer_draw_3(&layer_cave1t);
    // Painted last because its top row, 463, overlaps the bottom row of cave1b (300 + 164 - 1).
    Layer_draw_3(&layer_cave0b);
}
