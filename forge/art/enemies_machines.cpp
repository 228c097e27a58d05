#include "art/placeholder.h"
#include "art/sheets.h"

std::vector<Sheet_def> Machine_sheets()
{
    return {
        {"atksub3.BMP", 81, 35, Cells_row(2), Paint_placeholder, Sheet_kind::plain},
        {"minisub2.BMP", 24, 15, Cells_join(Cells_row(8, 0), Cells_row(8, 1)), Paint_placeholder, Sheet_kind::plain},
        {"subpod.BMP", 33, 30, Cells_row(8), Paint_placeholder, Sheet_kind::plain},
        {"mine3.BMP", 42, 44, Cells_row(5), Paint_placeholder, Sheet_kind::plain},
        {"dcharge4.BMP", 53, 29, Cells_row(1), Paint_placeholder, Sheet_kind::plain},
        {"walker2.BMP", 63, 56, Cells_join(Cells_row(8, 0), Cells_row(8, 1)), Paint_placeholder, Sheet_kind::plain},
        {"alaser.BMP", 48, 18, Cells_row(3), Paint_placeholder, Sheet_kind::plain},
        {"bullet.BMP", 7, 7, Cells_row(3), Paint_placeholder, Sheet_kind::plain},
    };
}
