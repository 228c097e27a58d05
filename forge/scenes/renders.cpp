// Forge_renders: PNG views of the sceneries as the game composes them over
// the play background, and of every screen and panel, for review.
#include <cstdio>

#include "forge.h"
#include "scenes/scene_kit.h"

int Forge_renders(const std::string& dir)
{
    int ok = 1;
    const Canvas bg = Play_background();
    ok &= Png_write(dir + "/bg3.png", bg);
    for (int scenery : {3, 1, 8, 6, 5}) {
        std::vector<Layer_art> layers = Scenery_layers(scenery);
        ok &= Png_write(dir + "/scenery" + std::to_string(scenery) + ".png", Scenery_frame(scenery, layers, bg));
        // and half a screen further on, each layer by its own share
        for (Layer_art& l : layers) l.x -= 320 * 2 / (l.w > 1400 ? 2 : 4);
        ok &= Png_write(dir + "/scenery" + std::to_string(scenery) + "b.png", Scenery_frame(scenery, layers, bg));
    }
    for (auto family : {Forged_screens, Forged_panels})
        for (const Forged_picture& p : family())
            ok &= Png_write(dir + "/" + p.name + ".png", p.sheet, p.palette.size() == 256 ? p.palette.data() : nullptr);
    return ok;
}
