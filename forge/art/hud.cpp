#include "art/placeholder.h"
#include "art/sheets.h"

std::vector<Sheet_def> Hud_sheets()
{
    return {
        {"rbar.BMP", 640, 60, Cells_row(1), Paint_placeholder, Sheet_kind::plain},
        {"hudwep.BMP", 15, 28, Cells_row(4), Paint_placeholder, Sheet_kind::plain},
        {"hudblip2.BMP", 16, 16, Cells_row(3), Paint_placeholder, Sheet_kind::plain},
    };
}
