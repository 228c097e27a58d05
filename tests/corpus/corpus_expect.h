// The expected replay of a corpus game (its .expect file): the trace as a
// hash per block of frames with a short check of every line, the screens'
// hashes, the files left behind and the events reached.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "corpus_run.h"

constexpr int CORPUS_BLOCK = 100;   // trace frames a block

struct CORPUS_BLOCK_EXPECT {
    uint32_t first;         // its first trace frame (1-based)
    uint64_t hash;          // FNV-1a of its lines, each with its newline
    std::string checks;     // four hex digits per line: the low 16 bits of the line's own hash
    std::string first_line; // the text of its first line
};

struct CORPUS_EXPECT {
    uint32_t flips = 0;
    uint64_t header_hash = 0;
    uint32_t frames = 0;
    std::vector<CORPUS_BLOCK_EXPECT> blocks;
    std::vector<CORPUS_SHOT> shots;
    uint64_t scores_hash = 0, seed_hash = 0, demo_hash = 0;
    uint32_t event_frame[CORPUS_EVENTS] = {};
};

CORPUS_EXPECT Corpus_expect_of(const CORPUS_RUN& run);
int Corpus_expect_write(const std::string& file, const std::string& game_name, const CORPUS_EXPECT& e);
// 0 with a message when the file is missing or malformed.
int Corpus_expect_read(const std::string& file, CORPUS_EXPECT* e);

// The first trace frame at which a run's trace parts from the expected one:
// 0 when the traces agree. `report` gets what differs, in lines a reader can
// act on (the frame, its flip, the last frame that agreed, the new line).
uint32_t Corpus_first_difference(const CORPUS_EXPECT& want, const CORPUS_RUN& run, std::string* report);

// Every other difference (screens, files, events), one line each; and the
// claims no longer reached. 0 when there is none.
int Corpus_other_differences(const CORPUS_EXPECT& want, const CORPUS_EXPECT& got, std::string* report);
int Corpus_claims_missed(const CORPUS_GAME& game, const CORPUS_EXPECT& got, std::string* report);

// "death@812 game_over@2200 ...": the events reached and their first frames.
std::string Corpus_events_line(const uint32_t event_frame[CORPUS_EVENTS]);
