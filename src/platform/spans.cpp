// Finding the opaque runs of a frame image (see spans.h).
#include "platform/spans.h"

#include <cstdlib>
#include <new>

#include "platform/display.h"
#include "platform/pixel_rows.h"

namespace {

// Scans an image twice with Row_runs, first to count its runs and size one allocation, then to
// fill it in. The limit exists because a run's end can equal the width and is kept in 16 bits:
// 65536 would wrap to 0.
constexpr int SPAN_MAX_WIDTH = 65535;

// Calls run(begin, end) for every opaque run of one row, left to right.
template <typename RUN>
void Row_runs(const uint8_t* row, int width, RUN run)
{
    // The row 0 5 5 0 7 gives the runs [1, 3) and [4, 5).
    int x = Next_pixel(row, 0, width, true);
    while (x < width) {
        const int end = Next_pixel(row, x, width, false);
        run(x, end);
        x = Next_pixel(row, end, width, true);
    }
}

}  // namespace

void Span_table_free(const SPAN_TABLE* table) { std::free(const_cast<SPAN_TABLE*>(table)); }

void Surface_find_spans(SURFACE* image)
{
    if (!image)
        return;
    Span_table_free(image->spans);
    // Cleared before the checks, so that an early return leaves no pointer to the freed table.
    image->spans = nullptr;
    if (!image->pixels || image->width > SPAN_MAX_WIDTH || image->height <= 0)
        return;
    size_t count = 0;
    for (int y = 0; y < image->height; ++y)
        Row_runs(image->pixels + static_cast<size_t>(y) * image->pitch, image->width, [&](int, int) { ++count; });
    // One block: the table, the rows' first runs, the runs.
    const size_t rows_bytes = (static_cast<size_t>(image->height) + 1) * sizeof(uint32_t);
    // The parts lie in falling order of alignment, so no padding is needed, and one free releases
    // them all.
    const size_t bytes = sizeof(SPAN_TABLE) + rows_bytes + count * sizeof(SPAN);
    void* block = std::malloc(bytes);
    if (!block)
        return;  // drawn without runs
    auto* table = static_cast<SPAN_TABLE*>(block);
    auto* row_first = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(block) + sizeof(SPAN_TABLE));
    auto* spans = reinterpret_cast<SPAN*>(reinterpret_cast<uint8_t*>(row_first) + rows_bytes);
    uint32_t n = 0;
    for (int y = 0; y < image->height; ++y) {
        // Rows with 2 and 1 runs give 0, 2, 3; an empty row repeats its start in the next entry.
        row_first[y] = n;
        Row_runs(image->pixels + static_cast<size_t>(y) * image->pitch, image->width, [&](int begin, int end) {
            spans[n++] = SPAN{static_cast<uint16_t>(begin), static_cast<uint16_t>(end)};
        });
    }
    row_first[image->height] = n;
    table->rows = image->height;
    table->row_first = row_first;
    table->spans = spans;
    image->spans = table;
}
