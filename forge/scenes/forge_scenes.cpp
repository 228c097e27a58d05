// Forge_scenes: the sceneries, the backgrounds, the full-screen pictures and
// the panels of the user interface.
#include <cstdio>

#include "forge.h"
#include "scenes/scene_kit.h"

// A number without a case gives an empty list here and in Scenery_draw_order, so Scenery_frame
// then returns the bare background.
std::vector<Layer_art> Scenery_layers(int scenery)
{
    switch (scenery) {
    case 1: return City_layers();
    case 3: return Reef_layers();
    case 5: return Caverns_layers();
    case 6: return Under_layers();
    case 8: return Crystal_layers();
    default: return {};
    }
}

// Back to front, matched to the layers by exact name: a step whose name fits no layer draws
// nothing. The flag asks for a copy on either side.
std::vector<Draw_step> Scenery_draw_order(int scenery)
{
    switch (scenery) {
    case 1: return {{"cityly4.BMP", true}, {"cityly3b.BMP", true}, {"cityly2.BMP", true}, {"cityly1.BMP", true}};
    case 3:
        // The halves 1a/1b and 2a/2b already meet at x 320 (-480 + 800), so they are drawn once.
        return {{"refly3a.BMP", true}, {"refly1a.BMP", false}, {"refly1b.BMP", false},
                {"refly2a.BMP", false}, {"refly2b.BMP", false}};
    case 5:
        return {{"cave3b.BMP", true}, {"cave3t.BMP", true}, {"cave2b.BMP", true}, {"cave2t.BMP", true},
                {"cave1b.BMP", true}, {"cave1t.BMP", true}, {"cave0b.BMP", true}};
    case 6:  // the last is the foreground, drawn in front of the play
        return {{"underly5.BMP", true}, {"underly4.BMP", true}, {"underly3.BMP", true},
                {"underly1.BMP", true}, {"underly0.BMP", true}};
    case 8: return {{"crysly3.BMP", true}, {"crysly2.BMP", true}, {"crysly1.BMP", true}};
    default: return {};
    }
}

Canvas Scenery_frame(int scenery, const std::vector<Layer_art>& layers, const Canvas& background)
{
    Canvas frame = background;
    // The steps form the outer loop because their order, not the list's, decides what covers what.
    for (const Draw_step& step : Scenery_draw_order(scenery))
        for (const Layer_art& l : layers)
            if (std::string(l.name) == step.name) {
                Blit(frame, l.picture, l.x, l.y);
                if (step.three) {
                    // The copies sit unevenly. With crysly3 at -180, 798 wide, the right one
                    // starts at 619, leaving column 618 open; the left one starts at -976 and
                    // overlaps two columns.
                    Blit(frame, l.picture, l.x + l.w + 1, l.y);
                    Blit(frame, l.picture, l.x - l.w + 2, l.y);
                }
            }
    return frame;
}

std::vector<Forged_picture> Forged_sceneries()
{
    std::vector<Forged_picture> out;
    for (int scenery : {3, 1, 8, 6, 5})
        for (Layer_art& l : Scenery_layers(scenery)) out.push_back({l.name, Cell_sheet(l.picture), {}});
    out.push_back({"bg3.BMP", Play_background(), {}});
    return out;
}

int Forge_scenes(const std::string& out_dir)
{
    int ok = 1;
    // A failed write clears ok but the remaining pictures are still written; each family is built
    // only when its turn comes.
    for (auto family : {Forged_sceneries, Forged_screens, Forged_panels})
        for (const Forged_picture& p : family()) ok &= Forged_write(p, out_dir);
    return ok;
}
