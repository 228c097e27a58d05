// The background layers of the five sceneries: wide one-frame sprites that
// slide at fractions of the world's scroll, with speck bands between them.
#pragma once

#include <cstdint>

#include "platform/bob.h"

// The scenery numbers a level record names.
enum SCENERY : int32_t {
    SCENERY_CITY = 1,
    SCENERY_REEF = 3,
    SCENERY_CAVERNS = 5,
    SCENERY_UNDER = 6,
    SCENERY_CRYSTAL = 8,
};

// One record per layer, named after its bitmap.
extern BOB layer_refly3a, layer_refly1a, layer_refly1b, layer_refly2a, layer_refly2b;
extern BOB layer_cityly4, layer_cityly3b, layer_cityly2, layer_cityly1;
extern BOB layer_crysly3, layer_crysly2, layer_crysly1;
extern BOB layer_underly5, layer_underly4, layer_underly3, layer_underly1, layer_underly0;
extern BOB layer_cave3t, layer_cave3b, layer_cave2t, layer_cave2b, layer_cave1t, layer_cave1b, layer_cave0b;

// Loaders, called once at start-up in the order reef, caverns, underground
// city, city, crystal pyramid.
void Reef_layers_load();
void Caverns_layers_load();
void Under_layers_load();
void City_layers_load();
void Crystal_layers_load();

// Move and wrap every layer of every scenery by this frame's scroll_dx.
void Layers_scroll();
// Keep a layer wider than the screen covering it (with Layer_draw_3).
void Layer_clamp(BOB* layer);
// Draw the layers and speck bands 0 to 4 of current_scenery, back to front.
void Background_draw();

// The layers' share of a world shift and of a warp: each layer moves by the
// amount divided by its depth (truncated toward zero); a warp moves them
// horizontally only, and then clamps them as the frame's scroll does (the
// reef pairs rejoined), so that they cover the screen in the warp's frame.
void Layers_shift(int32_t dx, int32_t dy);
void Layers_warp(int32_t dx);

// Shared by the scenery files.
void Layer_load(BOB* layer, const char* file_name, int x, int y, int width, int height);
void Reef_layers_scroll(int32_t s);
void Caverns_layers_scroll(int32_t s);
void Under_layers_scroll(int32_t s);
void City_layers_scroll(int32_t s);
void Crystal_layers_scroll(int32_t s);
void Reef_layers_draw();
void Caverns_layers_draw();
void Under_layers_draw();
void City_layers_draw();
void Crystal_layers_draw();
