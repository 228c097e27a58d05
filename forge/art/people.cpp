#include "art/placeholder.h"
#include "art/sheets.h"

std::vector<Sheet_def> People_sheets()
{
    return {
        {"lildude3.BMP", 29, 40, Cells_join(Cells_row(5, 0), Cells_row(5, 1)), Paint_placeholder, Sheet_kind::plain},
        {"scuba3.BMP", 70, 21, Cells_join(Cells_row(4, 0), Cells_row(4, 1)), Paint_placeholder, Sheet_kind::plain},
        {"diver3.BMP", 38, 44, Cells_row(2), Paint_placeholder, Sheet_kind::plain},
    };
}
