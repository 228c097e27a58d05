// The steps every pool loader shares.
#include "entities/loaders.h"

#include "shell/globals.h"

void Pool_first_record(BOB* first, const char* file_name, int x, int y, int width, int height, int frames,
                       std::initializer_list<CELL_RUN> runs)
{
    // The record is created even when the sheet fails, so its size and frame count are still set.
    const bool loaded = Bitmap_load(&work_bitmap, file_name) == 1;
    BOB_create(first, x, y, width, height, frames, BOB_ATTR_MULTI, BOB_MEMORY_SYSTEM);
    if (!loaded)
        return;
    // The frame number carries on across runs: {0, 0, 3}, {0, 1, 3} fills frames 0 to 2, then 3 to
    // 5.
    int frame = 0;
    for (const CELL_RUN& run : runs)
        for (int k = 0; k < run.count; ++k, ++frame)
            BOB_load_frame(first, &work_bitmap, frame, run.column + (run.down ? 0 : k), run.row + (run.down ? k : 0), 0);
}

void Pool_sheet_release()
{
    Bitmap_unload(&work_bitmap);
}
