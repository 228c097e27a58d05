#include "art/placeholder.h"
#include "art/sheets.h"

std::vector<Sheet_def> Craft_sheets()
{
    return {
        {"sub6.BMP", 73, 45, Cells_join(Cells_row(3, 0), Cells_row(3, 1)), Paint_placeholder, Sheet_kind::plain},
        {"gameover.BMP", 470, 159, Cells_column(12), Paint_placeholder, Sheet_kind::plain},
        {"thrust2.BMP", 80, 24, Cells_join(Cells_join(Cells_row(4, 0), Cells_row(4, 1)), {{0, 2}}), Paint_placeholder, Sheet_kind::mask},
        {"thrust3.BMP", 80, 24, Cells_join(Cells_join(Cells_row(4, 0), Cells_row(4, 1)), {{0, 2}}), Paint_placeholder, Sheet_kind::plain},
    };
}
