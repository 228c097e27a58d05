#include "art/placeholder.h"
#include "art/sheets.h"

std::vector<Sheet_def> Effect_sheets()
{
    return {
        {"bubble.BMP", 19, 33, Cells_row(4), Paint_placeholder, Sheet_kind::plain},
        {"exp2.BMP", 44, 34, Cells_join(Cells_row(6, 0), Cells_row(6, 1)), Paint_placeholder, Sheet_kind::plain},
        {"250bonus.BMP", 50, 32, Cells_row(7), Paint_placeholder, Sheet_kind::plain},
        {"500bonus.BMP", 50, 32, Cells_row(7), Paint_placeholder, Sheet_kind::plain},
        {"1kbonus.BMP", 50, 32, Cells_row(7), Paint_placeholder, Sheet_kind::plain},
        {"dstfld.BMP", 138, 138, Cells_row(5), Paint_placeholder, Sheet_kind::plain},
        {"tpod2.BMP", 88, 40, Cells_row(3), Paint_placeholder, Sheet_kind::plain},
        {"teleray2.BMP", 113, 450, Cells_row(3), Paint_placeholder, Sheet_kind::light},
        {"ink2.BMP", 22, 25, Cells_join(Cells_row(3, 0), Cells_row(3, 1)), Paint_placeholder, Sheet_kind::light},
    };
}
