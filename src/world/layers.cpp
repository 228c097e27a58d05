// Layer loading, the clamp, the per-frame scroll of every scenery, the
// scenery drawing and the layers' share of the world's jumps.
#include "world/layers.h"

#include "shell/globals.h"
#include "world/levels.h"
#include "world/scenery_draw.h"

void Layer_load(BOB* layer, const char* file_name, int x, int y, int width, int height)
{
    // A sheet that cannot be read leaves the layer created but empty.
    const bool loaded = Bitmap_load(&work_bitmap, file_name) == 1;
    BOB_create(layer, x, y, width, height, 1, BOB_ATTR_SINGLE, BOB_MEMORY_SYSTEM);
    if (loaded)
        BOB_load_frame(layer, &work_bitmap, 0, 0, 0, 0);
    Bitmap_unload(&work_bitmap);
}

void Layer_clamp(BOB* layer)
{
    if (layer->x > 640)
        layer->x = 640 - layer->width;
    if (layer->x + layer->width < 640)
        layer->x = 640;
}

// Move every layer by its fraction of a step s, then keep each covering the
// screen: the clamps, the reef pairs rejoined, the ridge wrapped.
static void Layers_step(int32_t s)
{
    Caverns_layers_scroll(s);
    City_layers_scroll(s);
    Crystal_layers_scroll(s);
    Under_layers_scroll(s);
    Reef_layers_scroll(s);
}

void Layers_scroll()
{
    Layers_step(scroll_dx);
}

void Background_draw()
{
    switch (current_scenery) {
    case SCENERY_CITY: City_layers_draw(); break;
    case SCENERY_REEF: Reef_layers_draw(); break;
    case SCENERY_CAVERNS: Caverns_layers_draw(); break;
    case SCENERY_UNDER: Under_layers_draw(); break;
    case SCENERY_CRYSTAL: Crystal_layers_draw(); break;
    default: break;
    }
}

namespace {

struct LAYER_DEPTH {
    BOB* layer;
    int32_t depth;
};

// The depth of each layer in the world's jumps. It matches the per-frame
// fraction except for cave2t, cave2b and crysly2, which a jump moves by a
// quarter.
const LAYER_DEPTH layer_depths[] = {
    {&layer_refly2a, 1}, {&layer_refly2b, 1}, {&layer_cave0b, 1}, {&layer_underly0, 1},
    {&layer_underly1, 1}, {&layer_cityly1, 1}, {&layer_crysly1, 1},
    {&layer_cave1t, 2}, {&layer_cave1b, 2}, {&layer_cityly2, 2},
    {&layer_refly1a, 3}, {&layer_refly1b, 3}, {&layer_underly3, 3},
    {&layer_cave2t, 4}, {&layer_cave2b, 4}, {&layer_underly4, 4}, {&layer_cityly3b, 4},
    {&layer_crysly2, 4},
    {&layer_refly3a, 5},
    {&layer_cave3t, 6}, {&layer_cave3b, 6}, {&layer_underly5, 6}, {&layer_cityly4, 6},
    {&layer_crysly3, 6},
};

}  // namespace

void Layers_shift(int32_t dx, int32_t dy)
{
    for (const LAYER_DEPTH& l : layer_depths) {
        l.layer->x += dx / l.depth;
        l.layer->y += dy / l.depth;
    }
}

void Layers_warp(int32_t dx)
{
    for (const LAYER_DEPTH& l : layer_depths)
        l.layer->x += dx / l.depth;
    // A teleport warps after the frame's scroll: the layers are put back on
    // the screen here, or the frame would show the floor missing.
    Layers_step(0);
}
