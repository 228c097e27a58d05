#include "art/placeholder.h"
#include "art/sheets.h"

std::vector<Sheet_def> Sea_creature_sheets()
{
    return {
        {"whale3.BMP", 114, 40, Cells_join(Cells_column(5, 0), Cells_column(5, 1)), Paint_placeholder, Sheet_kind::plain},
        {"jelly3.BMP", 52, 31, Cells_join(Cells_row(2, 0), Cells_row(2, 1)), Paint_placeholder, Sheet_kind::plain},
        {"puffer.BMP", 76, 76, Cells_join(Cells_row(3, 0), Cells_row(3, 1)), Paint_placeholder, Sheet_kind::plain},
        {"babypuf2.BMP", 18, 16, Cells_row(2), Paint_placeholder, Sheet_kind::plain},
        {"angler3.BMP", 70, 40, Cells_column(2), Paint_placeholder, Sheet_kind::plain},
        {"squidan3.BMP", 95, 62, Cells_join(Cells_join(Cells_row(3, 0), {{0, 1}}), Cells_join(Cells_row(3, 2), {{0, 3}})), Paint_placeholder, Sheet_kind::plain},
    };
}
