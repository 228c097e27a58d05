// The high-score table: eleven best scores with names, kept in "scores.dat"
// (the 11 records back to back, 176 bytes, no header) in the save folder.
#pragma once

#include <cstdint>

struct SCORE_ENTRY {
    int32_t score;    // little-endian in the file
    char name[12];    // characters of scan_chars, padded with spaces, no terminator
};
static_assert(sizeof(SCORE_ENTRY) == 16);

constexpr int HIGH_SCORES = 11;
constexpr int SCORE_NAME_LENGTH = 12;
constexpr int SCORES_FILE_BYTES = HIGH_SCORES * 16;   // 176

extern SCORE_ENTRY high_scores[HIGH_SCORES];   // best first; all zero before loading

// Read whole 16-byte records from the first entry on, until the file ends or
// 11 are in; a missing file, a short or partial tail and anything past the
// eleventh record leave the rest of the table as it was. 1 when the file was read.
int Scores_load();
// Write the table to a new file beside "scores.dat", flush it to the disk
// and rename it over the old one, so that a failure at any point leaves the
// previous table whole. 1 on success; on failure a message and 0.
int Scores_save();

// A hook for tests: called before each record is written with its index;
// a non-zero result makes the write fail there (a full disk).
extern int (*scores_save_fault)(int record);

// Lowest scan code whose byte of key_state is non-zero, or -1.
int Key_first_pressed();
// After a game over: insert score if it beats an entry, let the player type
// a name on the live keyboard, save the table.
void Highscore_entry();
