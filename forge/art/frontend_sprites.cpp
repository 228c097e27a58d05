#include "art/placeholder.h"
#include "art/sheets.h"

std::vector<Sheet_def> Frontend_sprite_sheets()
{
    return {
        {"rotship.BMP", 79, 71, Cells_join(Cells_join(Cells_row(6, 0), Cells_row(6, 1)), Cells_join(Cells_row(6, 2), Cells_row(3, 3))), Paint_placeholder, Sheet_kind::plain},
        {"dudemm.BMP", 29, 40, Cells_row(5), Paint_placeholder, Sheet_kind::plain},
        {"minemm.BMP", 42, 44, Cells_row(5), Paint_placeholder, Sheet_kind::plain},
        {"pointer.BMP", 64, 70, Cells_row(4), Paint_placeholder, Sheet_kind::plain},
        {"sgame.BMP", 170, 33, Cells_row(5), Paint_placeholder, Sheet_kind::plain},
        {"options.BMP", 170, 36, Cells_row(5), Paint_placeholder, Sheet_kind::plain},
        {"introt.BMP", 220, 36, Cells_row(5), Paint_placeholder, Sheet_kind::plain},
        {"quit.BMP", 150, 36, Cells_row(5), Paint_placeholder, Sheet_kind::plain},
        {"button.BMP", 53, 34, Cells_row(2), Paint_placeholder, Sheet_kind::plain},
        {"slider.BMP", 14, 25, Cells_row(1), Paint_placeholder, Sheet_kind::plain},
    };
}
