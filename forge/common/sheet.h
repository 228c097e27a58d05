// A sprite sheet: frames of one size laid out in the cell grid the game's
// loaders cut from (cell (c, r) of a w by h sprite starts at
// (c * (w + 1) + 1, r * (h + 1) + 1), one-pixel lines between cells). The
// game's sprite draw leaves out the last column and the last row of every
// frame, so keep nothing that matters there.
#pragma once

#include <string>
#include <vector>

#include "common/canvas.h"

struct Cell {
    int col, row;
};

enum class Sheet_kind {
    plain,     // drawn as it is
    light,     // a light map: values are intensities (about 80 keeps the colour)
    mask,      // drawn as a shimmer: any non-zero pixel counts
};

// Draws frame `index` (0-based, in the order of `cells`) into an empty canvas
// of the frame's size. rng is the sheet's own stream, shared by its frames in
// frame order.
using Frame_painter = void (*)(Canvas& frame, int index, Forge_rng& rng);

struct Sheet_def {
    const char* name;   // file name as the game opens it
    int w, h;           // frame size
    std::vector<Cell> cells;  // the cells holding frames, frame 0 first
    Frame_painter paint;
    Sheet_kind kind = Sheet_kind::plain;
};

// The colour of the one-pixel lines between cells: loud, so that a frame cut
// one pixel off shows at once.
uint8_t Sheet_grid_colour();

// Cells (0..n-1, row) and (col, 0..n-1).
std::vector<Cell> Cells_row(int n, int row = 0);
std::vector<Cell> Cells_column(int n, int col = 0);
std::vector<Cell> Cells_join(std::vector<Cell> a, const std::vector<Cell>& b);

// The frames of a sheet, each painted in its own canvas.
std::vector<Canvas> Sheet_frames(const Sheet_def& def);
// The whole sheet: the grid just large enough for its cells (its lines in
// the grid colour), its width rounded up to a multiple of 4 (the padding
// left 0), the frames in their cells.
Canvas Sheet_compose(const Sheet_def& def, const std::vector<Canvas>& frames);
// Paints and writes the sheet into dir; 1 on success, 0 with a message.
int Sheet_write(const Sheet_def& def, const std::string& dir);
// Any indexed picture in the game palette into dir/name.
int Canvas_write(const Canvas& c, const std::string& dir, const std::string& name);
