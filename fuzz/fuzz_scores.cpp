// The high-score reader on an arbitrary "scores.dat", then the table drawn
// as the front end shows it: each name ended after its 12 bytes, each score
// in its digits.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/display.h"
#include "frontend/menu.h"
#include "platform/text.h"
#include "shell/options.h"
#include "shell/scores.h"

namespace {
char fuzz_dir[] = "/tmp/brinefall-fuzz-scores-XXXXXX";
char path[sizeof fuzz_dir + 16];
SURFACE* page;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!mkdtemp(fuzz_dir) || !Save_dir_set(fuzz_dir))
        std::abort();
    std::snprintf(path, sizeof path, "%s/scores.dat", fuzz_dir);
    Text_init();
    page = Surface_create(640, 480);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(path, "wb");
    if (!f)
        std::abort();
    if (size)
        std::fwrite(data, 1, size, f);
    std::fclose(f);

    // A table that was there before: what the file does not hold whole stays.
    std::memset(high_scores, 0x5a, sizeof high_scores);
    Scores_load();
    const size_t whole = size / sizeof(SCORE_ENTRY) < HIGH_SCORES ? size / sizeof(SCORE_ENTRY) : HIGH_SCORES;
    if (std::memcmp(high_scores, data, whole * sizeof(SCORE_ENTRY)) != 0)
        __builtin_trap();
    for (size_t i = whole; i < HIGH_SCORES; ++i)
        for (size_t b = 0; b < sizeof(SCORE_ENTRY); ++b)
            if (reinterpret_cast<const uint8_t*>(&high_scores[i])[b] != 0x5a)
                __builtin_trap();

    char line[64];
    for (int i = 0; i < HIGH_SCORES; ++i) {
        std::memcpy(line, high_scores[i].name, SCORE_NAME_LENGTH);
        line[SCORE_NAME_LENGTH] = 0;
        Text_draw(line, 100, 390 + 15 * (i % 6), RGB(150, 200, 255), page);
        Highscore_digits(high_scores[i].score, line, sizeof line);
        Text_draw(line, 260, 390 + 15 * (i % 6), RGB(150, 200, 255), page);
    }
    return 0;
}
