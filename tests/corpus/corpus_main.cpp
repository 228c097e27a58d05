// brinefall_corpus: the corpus of recorded games.
//   check  SCRIPT   replay the game and compare it with SCRIPT's .expect file;
//                   exit 1 naming the first differing trace frame
//   record SCRIPT   replay the game and write its .expect file, saying how
//                   the new replay differs from the old one
//   make   SCRIPT --flips N [--game PLAN]... [--claims "EVENT ..."]
//                   play N flips with the corpus's player and write what it
//                   pressed as SCRIPT (director.h lists the plan's words)
//   remake SCRIPT   make SCRIPT again from the flips, claims and plan it holds
// Each runs one game; tests/corpus/regenerate records every game.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "corpus_expect.h"
#include "corpus_run.h"
#include "director.h"

#ifndef BRINEFALL_CORPUS_DATA
// Fallback for a build that does not define the data folder itself; --data overrides it either
// way.
#define BRINEFALL_CORPUS_DATA "data"
#endif

namespace {

void Usage(FILE* to)
{
    std::fprintf(to,
                 "usage: brinefall_corpus check|record SCRIPT [--data DIR] [--shots DIR] [--expect FILE]\n"
                 "       brinefall_corpus make SCRIPT --flips N [--game PLAN]... [--claims \"EVENT ...\"] [--data DIR]\n"
                 "       brinefall_corpus remake SCRIPT [--data DIR]\n"
                 "  check:  replay SCRIPT headless and compare it with its .expect file\n"
                 "  record: replay SCRIPT and write its .expect file, showing what changed\n"
                 "  make:   play N flips with the corpus's player and write SCRIPT\n"
                 "  remake: make SCRIPT again from its own flips, claims and plan\n"
                 "  --shots DIR writes the hashed screens as PNG files into DIR\n"
                 "  --expect FILE reads or writes FILE instead of SCRIPT's .expect file\n");
}

// Swaps the script's extension and keeps its folder: games/reef.input gives games/reef.expect.
std::string Expect_path(const std::string& script)
{
    return std::filesystem::path(script).replace_extension(".expect").string();
}

// Prints each line of the text behind the game's name, so the output of several games can be told
// apart. A newline at the end of the text adds no blank line, and empty text prints nothing.
void Print_block(const std::string& name, const std::string& text)
{
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        std::printf("corpus %s: %s\n", name.c_str(), text.substr(start, end - start).c_str());
        // The last line may lack its newline. Without this break, npos + 1 would wrap to 0 and the
        // loop would print the text again for ever.
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

// Compares the finished run with the expected file and returns the exit code: 0 when trace,
// screens, files, events and claims all agree, 1 otherwise or when the expected file cannot be
// read.
int Check(const CORPUS_GAME& game, const CORPUS_RUN& run, const std::string& file, const std::string& shots)
{
    CORPUS_EXPECT want;
    if (!Corpus_expect_read(file, &want)) return 1;
    const CORPUS_EXPECT got = Corpus_expect_of(run);
    std::string trace, other, claims;
    // All three comparisons run before the verdict, so one failing replay reports its trace,
    // screen and claim differences together.
    const uint32_t first = Corpus_first_difference(want, run, &trace);
    const int others = Corpus_other_differences(want, got, &other);
    const int missed = Corpus_claims_missed(game, got, &claims);
    Print_block(game.name, "events " + Corpus_events_line(got.event_frame));
    if (!first && !others && !missed) {
        std::printf("corpus %s: %u trace frames and %zu screens as expected\n", game.name.c_str(), got.frames,
                    got.shots.size());
        return 0;
    }
    Print_block(game.name, trace + other + claims);
    if (!shots.empty())
        std::printf("corpus %s: this replay's screens are in %s\n", game.name.c_str(), shots.c_str());
    std::printf("corpus %s: the replay differs from %s. If the change is meant to alter play, run "
                "tests/corpus/regenerate and say in the commit which change and why.\n",
                game.name.c_str(), file.c_str());
    return 1;
}

// Replaces the expected file with this run's results. Returns 1 when it cannot be written, and 3
// when it was written but a claimed event is no longer reached.
int Record(const CORPUS_GAME& game, const CORPUS_RUN& run, const std::string& file)
{
    const CORPUS_EXPECT got = Corpus_expect_of(run);
    std::error_code ec;
    // The old file must be read before the write below replaces it. Asking whether it exists keeps
    // a first recording free of the missing-file message; an old file that cannot be parsed is
    // reported, then overwritten without a comparison.
    if (std::filesystem::exists(file, ec)) {
        CORPUS_EXPECT old;
        std::string trace, other;
        if (Corpus_expect_read(file, &old)) {
            const uint32_t first = Corpus_first_difference(old, run, &trace);
            Corpus_other_differences(old, got, &other);
            if (!first && other.empty())
                Print_block(game.name, "unchanged");
            else
                Print_block(game.name, (first ? trace : std::string("the trace is unchanged\n")) + other);
        }
    }
    if (!Corpus_expect_write(file, game.name, got)) return 1;
    std::printf("corpus %s: wrote %s: %u flips, %u trace frames, %zu screens\n", game.name.c_str(), file.c_str(),
                got.flips, got.frames, got.shots.size());
    Print_block(game.name, "events " + Corpus_events_line(got.event_frame));
    std::string claims;
    if (Corpus_claims_missed(game, got, &claims)) {
        Print_block(game.name, claims + "edit the script so that it reaches them again");
        return 3;
    }
    return 0;
}

}  // namespace

// Exit codes: 0 for success, 1 for a differing replay or when making, reading or writing its files
// fails, 2 for a bad command line, an unreadable script or a replay that could not start, 3 for a
// recording that lost a claimed event.
int main(int argc, char** argv)
{
    if (argc < 3) {
        Usage(stderr);
        return 2;
    }
    const std::string command = argv[1], script = argv[2];
    std::string data = BRINEFALL_CORPUS_DATA, shots, claims, expect;
    uint32_t flips = 0;
    std::vector<std::string> plan;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given as the last word has no value to take, so it falls through to the usage
        // text.
        const bool more = i + 1 < argc;
        if (arg == "--data" && more) data = argv[++i];
        else if (arg == "--shots" && more) shots = argv[++i];
        else if (arg == "--expect" && more) expect = argv[++i];
        else if (arg == "--flips" && more) flips = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--claims" && more) claims = argv[++i];
        else if (arg == "--game" && more) plan.push_back(argv[++i]);
        else {
            Usage(stderr);
            return 2;
        }
    }
    if (command == "make") {
        // Also catches a --flips value that is not a number, since strtoul gives 0 for it.
        if (flips == 0) {
            Usage(stderr);
            return 2;
        }
        return Director_make(script, flips, plan, claims, data.c_str()) ? 0 : 1;
    }
    if (command != "check" && command != "record" && command != "remake") {
        Usage(stderr);
        return 2;
    }
    CORPUS_GAME game;
    if (!Corpus_game_read(script, &game)) return 2;
    if (command == "remake") {
        // Director_make takes the claims as one string, so the event numbers are turned back into
        // names with a space between them, the form --claims takes: "death catch".
        std::string claimed;
        for (int e : game.claims) claimed += std::string(claimed.empty() ? "" : " ") + Corpus_event_name(e);
        return Director_make(script, game.flips, game.plan, claimed, data.c_str()) ? 0 : 1;
    }
    if (!shots.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(shots, ec);
    }
    CORPUS_RUN run;
    if (!Corpus_play(game, data.c_str(), shots, &run)) return 2;
    if (expect.empty()) expect = Expect_path(script);
    return command == "check" ? Check(game, run, expect, shots) : Record(game, run, expect);
}
