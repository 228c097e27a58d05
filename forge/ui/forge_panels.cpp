// The panels of the user interface into their files' cells.
#include "scenes/scene_kit.h"
#include "ui/ui_pictures.h"

std::vector<Forged_picture> Forged_panels()
{
    std::vector<Forged_picture> out;
    out.push_back({"qdialog.BMP", Cell_sheet(Quit_dialog()), {}});
    out.push_back({"highscr.BMP", Cell_sheet(Highscore_panel()), {}});
    out.push_back({"opdialog.BMP", Cell_sheet(Options_dialog()), {}});
    // eight pages side by side in one row of cells
    const std::vector<Canvas> pages = Instruction_pages();
    Canvas sheet((8 * 320 + 1 + 3) & ~3, 479 + 2);
    for (size_t i = 0; i < pages.size() && i < 8; ++i) Blit(sheet, pages[i], int(i) * 320 + 1, 1, false);
    out.push_back({"panels.BMP", sheet, {}});
    return out;
}
