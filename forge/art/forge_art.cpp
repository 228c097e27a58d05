// Forge_art: every sprite sheet into the output folder.
#include <cstdio>

#include "art/sheets.h"
#include "forge.h"

std::vector<Sheet_def> All_sheets()
{
    std::vector<Sheet_def> all;
    // Sheets come out, and are written, in the order the families are listed here.
    for (auto family : {Craft_sheets, Frontend_sprite_sheets, Hud_sheets, Weapon_sheets, Effect_sheets,
                        Sea_creature_sheets, Machine_sheets, People_sheets}) {
        std::vector<Sheet_def> some = family();
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

int Forge_art(const std::string& out_dir)
{
    int ok = 1;
    // The call is made even when ok is already 0, so a failed sheet doesn't stop the rest, and no
    // later success can restore ok.
    for (const Sheet_def& def : All_sheets()) ok &= Sheet_write(def, out_dir);
    ok &= Forge_scenes(out_dir);
    return ok;
}
