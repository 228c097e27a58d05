/*
 * Paints a sheet's frames one by one, copies them into a ruled grid and writes the grid as an
 * indexed bitmap. Sheet_write runs the whole chain: Sheet_frames, then Sheet_compose, then
 * Canvas_write. Frames and cells are paired by position, so frame i must stay in step with
 * def.cells[i].
 */
#include "common/sheet.h"

#include <algorithm>

#include "common/bmp_writer.h"

uint8_t Sheet_grid_colour() { return Shade(HUE_PINK, 6); }

std::vector<Cell> Cells_row(int n, int row)
{
    std::vector<Cell> v;
    for (int i = 0; i < n; ++i) v.push_back({i, row});
    return v;
}

std::vector<Cell> Cells_column(int n, int col)
{
    std::vector<Cell> v;
    for (int i = 0; i < n; ++i) v.push_back({col, i});
    return v;
}

std::vector<Cell> Cells_join(std::vector<Cell> a, const std::vector<Cell>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Canvas> Sheet_frames(const Sheet_def& def)
{
    // One generator runs through the whole loop: if a frame draws more or fewer numbers, the later
    // frames that use it change too.
    Forge_rng rng(Forge_seed(def.name));
    std::vector<Canvas> frames;
    for (size_t i = 0; i < def.cells.size(); ++i) {
        Canvas f(def.w, def.h);
        def.paint(f, int(i), rng);
        frames.push_back(std::move(f));
    }
    return frames;
}

Canvas Sheet_compose(const Sheet_def& def, const std::vector<Canvas>& frames)
{
    int cols = 1, rows = 1;
    for (const Cell& c : def.cells) {
        cols = std::max(cols, c.col + 1);
        rows = std::max(rows, c.row + 1);
    }
    // Three columns of 31-pixel frames need 3 * 32 + 1 = 97 pixels, rounded up to 100; the lines
    // stop at grid_w, 97.
    const int width = (cols * (def.w + 1) + 1 + 3) & ~3;
    const int height = rows * (def.h + 1) + 1;
    Canvas sheet(width, height);
    const int grid_w = cols * (def.w + 1) + 1;
    for (int c = 0; c <= cols; ++c) Fill_rect(sheet, c * (def.w + 1), 0, c * (def.w + 1) + 1, height, Sheet_grid_colour());
    for (int r = 0; r <= rows; ++r) Fill_rect(sheet, 0, r * (def.h + 1), grid_w, r * (def.h + 1) + 1, Sheet_grid_colour());
    // A cell without a frame stays empty, and a frame without a cell is dropped.
    for (size_t i = 0; i < def.cells.size() && i < frames.size(); ++i)
        Blit(sheet, frames[i], def.cells[i].col * (def.w + 1) + 1, def.cells[i].row * (def.h + 1) + 1, false);
    return sheet;
}

int Canvas_write(const Canvas& c, const std::string& dir, const std::string& name)
{
    return Bmp_write(dir + "/" + name, c.w, c.h, c.px.data(), Game_palette());
}

int Sheet_write(const Sheet_def& def, const std::string& dir)
{
    return Canvas_write(Sheet_compose(def, Sheet_frames(def)), dir, def.name);
}
