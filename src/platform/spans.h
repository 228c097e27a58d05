// The opaque runs of a frame image, found once when it is loaded: for each
// row, the column ranges whose pixels are not the key (0). A keyed blit of
// the image copies the runs whole and skips what lies between them.
#pragma once

#include <cstdint>

struct SURFACE;

struct SPAN {
    uint16_t begin, end;  // columns [begin, end), all opaque
};

struct SPAN_TABLE {
    int32_t rows;
    const uint32_t* row_first;  // rows + 1 entries: row r's runs are spans[row_first[r]] up to spans[row_first[r + 1]]
    const SPAN* spans;
};

// The runs of the image as its pixels are now, replacing any it had; an image
// wider than a run's columns can count is left without (its blits test every
// pixel instead). Whoever changes a loaded image's pixels calls it again.
void Surface_find_spans(SURFACE* image);
void Span_table_free(const SPAN_TABLE* table);
