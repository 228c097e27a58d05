/*
 * Keeps the high-score table as a raw memory image: loading and saving move SCORE_ENTRY records as
 * they lie in memory, so the struct's layout and byte order are the file format. Scores_save hands
 * Write_records to Save_file_replace, which calls it with an open descriptor.
 */
#include "shell/scores.h"

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/input.h"
#include "shell/options.h"
#include "shell/save_file.h"

static_assert(std::endian::native == std::endian::little, "the score file is little-endian");

SCORE_ENTRY high_scores[HIGH_SCORES];
int (*scores_save_fault)(int record) = nullptr;

int Scores_load()
{
    char path[OPTION_PATH_MAX + 32];
    if (!Save_path("scores.dat", path, sizeof path))
        return 0;
    FILE* f = std::fopen(path, "rb");
    if (!f)
        return 0;
    int whole = 0;
    for (SCORE_ENTRY& entry : high_scores) {
        // Reading into next first keeps a partial record out of the table: a 40-byte file fills
        // entries 0 and 1, and its last 8 bytes are dropped.
        SCORE_ENTRY next;
        if (std::fread(&next, 1, sizeof next, f) != sizeof next)
            break;
        entry = next;
        ++whole;
    }
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0)
        size = std::ftell(f);
    std::fclose(f);
    if (size != static_cast<long>(sizeof high_scores))
        std::fprintf(stderr, "brinefall: %s holds %ld bytes, not %zu; %d whole entries of it are used\n", path, size,
                     sizeof high_scores, whole);
    return 1;
}

namespace {

// The eleven records, or the errno of the first that could not be written.
int Write_records(int fd)
{
    for (int i = 0; i < HIGH_SCORES; ++i) {
        if (scores_save_fault && scores_save_fault(i))
            return ENOSPC;
        // Save_file_replace takes 0 as success, so a failure that left no errno becomes EIO.
        if (!Write_all(fd, &high_scores[i], sizeof high_scores[i]))
            return errno ? errno : EIO;
    }
    return 0;
}

}  // namespace

int Scores_save() { return Save_file_replace("scores.dat", "the high scores", Write_records); }

int Key_first_pressed()
{
    for (int code = 0; code < 256; ++code)
        if (key_state[code])
            return code;
    return -1;
}
