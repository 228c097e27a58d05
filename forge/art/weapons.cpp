#include "art/placeholder.h"
#include "art/sheets.h"

std::vector<Sheet_def> Weapon_sheets()
{
    return {
        {"sonlas.BMP", 120, 10, Cells_join(Cells_row(3, 0), Cells_row(3, 1)), Paint_placeholder, Sheet_kind::plain},
        {"bomb.BMP", 8, 18, Cells_row(5), Paint_placeholder, Sheet_kind::plain},
        {"balls.BMP", 85, 75, Cells_row(7), Paint_placeholder, Sheet_kind::plain},
        {"gate2.BMP", 91, 81, Cells_join(Cells_row(7, 0), Cells_row(4, 1)), Paint_placeholder, Sheet_kind::plain},
        {"gatelt.BMP", 72, 77, Cells_row(4), Paint_placeholder, Sheet_kind::light},
    };
}
