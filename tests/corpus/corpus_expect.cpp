#include "corpus_expect.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

uint64_t Line_hash(const std::string& line)
{
    const uint64_t h = Corpus_hash(line.data(), line.size());
    return Corpus_hash("\n", 1, h);
}

std::string Hex(uint64_t v, int digits)
{
    char s[24];
    std::snprintf(s, sizeof s, "%0*" PRIx64, digits, v);
    return s;
}

// The trace's frame lines: its lines after the header.
size_t Frames_of(const CORPUS_RUN& run) { return run.trace.empty() ? 0 : run.trace.size() - 1; }
const std::string& Frame_line(const CORPUS_RUN& run, uint32_t frame) { return run.trace[frame]; }

std::string Flip_of(const CORPUS_RUN& run, uint32_t frame)
{
    if (frame == 0 || frame > run.trace_flip.size()) return "";
    return " (flip " + std::to_string(run.trace_flip[frame - 1]) + ")";
}

// A hexadecimal hash of up to 16 digits; false when the word is not one.
bool Hex_of(const std::string& word, uint64_t* out)
{
    if (word.empty() || word.size() > 16) return false;
    char* end = nullptr;
    *out = std::strtoull(word.c_str(), &end, 16);
    return *end == '\0';
}

}  // namespace

std::string Corpus_events_line(const uint32_t event_frame[CORPUS_EVENTS])
{
    std::string out;
    for (int e = 0; e < CORPUS_EVENTS; ++e)
        if (event_frame[e]) {
            if (!out.empty()) out += ' ';
            out += std::string(Corpus_event_name(e)) + "@" + std::to_string(event_frame[e]);
        }
    return out.empty() ? "none" : out;
}

CORPUS_EXPECT Corpus_expect_of(const CORPUS_RUN& run)
{
    CORPUS_EXPECT e;
    e.flips = run.flips;
    e.header_hash = run.trace.empty() ? 0 : Line_hash(run.trace[0]);
    e.frames = static_cast<uint32_t>(Frames_of(run));
    for (uint32_t first = 1; first <= e.frames; first += CORPUS_BLOCK) {
        CORPUS_BLOCK_EXPECT b{first, 14695981039346656037ull, "", Frame_line(run, first)};
        for (uint32_t f = first; f < first + CORPUS_BLOCK && f <= e.frames; ++f) {
            const std::string& line = Frame_line(run, f);
            b.hash = Corpus_hash("\n", 1, Corpus_hash(line.data(), line.size(), b.hash));
            b.checks += Hex(Line_hash(line) & 0xFFFF, 4);
        }
        e.blocks.push_back(b);
    }
    e.shots = run.shots;
    e.scores_hash = run.scores_hash;
    e.seed_hash = run.seed_hash;
    e.demo_hash = run.demo_hash;
    for (int i = 0; i < CORPUS_EVENTS; ++i) e.event_frame[i] = run.event_frame[i];
    return e;
}

int Corpus_expect_write(const std::string& file, const std::string& game_name, const CORPUS_EXPECT& e)
{
    std::ofstream out(file);
    if (!out) {
        std::fprintf(stderr, "corpus: cannot write %s\n", file.c_str());
        return 0;
    }
    out << "# The expected replay of " << game_name << ".input, written by tests/corpus/regenerate: do not edit.\n"
        << "# events " << Corpus_events_line(e.event_frame) << "\n"
        << "flips " << e.flips << "\n"
        << "header " << Hex(e.header_hash, 16) << "\n"
        << "frames " << e.frames << "\n";
    for (const CORPUS_SHOT& s : e.shots) out << "shot " << s.flip << " " << Hex(s.hash, 16) << "\n";
    out << "file scores.dat " << Hex(e.scores_hash, 16) << "\n"
        << "file seed.dat " << Hex(e.seed_hash, 16) << "\n"
        << "file demo.dat " << Hex(e.demo_hash, 16) << "\n";
    for (int i = 0; i < CORPUS_EVENTS; ++i)
        if (e.event_frame[i]) out << "event " << Corpus_event_name(i) << " " << e.event_frame[i] << "\n";
    for (const CORPUS_BLOCK_EXPECT& b : e.blocks)
        out << "block " << b.first << " " << Hex(b.hash, 16) << " " << b.checks << "\n"
            << "line " << b.first_line << "\n";
    return out.good() ? 1 : 0;
}

int Corpus_expect_read(const std::string& file, CORPUS_EXPECT* e)
{
    *e = CORPUS_EXPECT{};
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "corpus: no expected replay %s (tests/corpus/regenerate writes it)\n", file.c_str());
        return 0;
    }
    int line_number = 0;
    for (std::string line; std::getline(in, line);) {
        ++line_number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream w(line);
        std::string key, name, hex;
        w >> key;
        bool ok = true;
        if (key == "flips") ok = static_cast<bool>(w >> e->flips);
        else if (key == "frames") ok = static_cast<bool>(w >> e->frames);
        else if (key == "header") ok = w >> hex && Hex_of(hex, &e->header_hash);
        else if (key == "shot") {
            CORPUS_SHOT s{};
            ok = w >> s.flip >> hex && Hex_of(hex, &s.hash);
            if (ok) e->shots.push_back(s);
        } else if (key == "file") {
            uint64_t h = 0;
            ok = w >> name >> hex && Hex_of(hex, &h);
            if (!ok) {
            } else if (name == "scores.dat") e->scores_hash = h;
            else if (name == "seed.dat") e->seed_hash = h;
            else if (name == "demo.dat") e->demo_hash = h;
            else ok = false;
        } else if (key == "event") {
            uint32_t frame = 0;
            ok = static_cast<bool>(w >> name >> frame);
            const int ev = Corpus_event_of(name);
            if (ev >= 0) e->event_frame[ev] = frame;
            else ok = false;
        } else if (key == "block") {
            CORPUS_BLOCK_EXPECT b{};
            ok = w >> b.first >> hex >> b.checks && Hex_of(hex, &b.hash) && b.checks.size() % 4 == 0;
            if (ok) e->blocks.push_back(b);
        } else if (key == "line") {
            ok = !e->blocks.empty();
            if (ok) e->blocks.back().first_line = line.size() > 5 ? line.substr(5) : "";
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "corpus: %s line %d is not understood: %s\n", file.c_str(), line_number, line.c_str());
            return 0;
        }
    }
    return 1;
}

uint32_t Corpus_first_difference(const CORPUS_EXPECT& want, const CORPUS_RUN& run, std::string* report)
{
    const CORPUS_EXPECT got = Corpus_expect_of(run);
    uint32_t first = 0;
    std::string expected_line;
    for (size_t i = 0; i < want.blocks.size() && !first; ++i) {
        const CORPUS_BLOCK_EXPECT& w = want.blocks[i];
        if (i < got.blocks.size() && got.blocks[i].hash == w.hash && got.blocks[i].checks == w.checks) continue;
        // The first line of the block whose check differs, or that is missing.
        const std::string none;
        const std::string& checks = i < got.blocks.size() ? got.blocks[i].checks : none;
        uint32_t k = 0;
        while (4 * k + 4 <= w.checks.size() && 4 * k + 4 <= checks.size() &&
               w.checks.compare(4 * k, 4, checks, 4 * k, 4) == 0)
            ++k;
        first = w.first + k;
        if (k == 0) expected_line = w.first_line;
    }
    if (!first && got.frames > want.frames) first = want.frames + 1;
    if (!first) {
        if (got.header_hash != want.header_hash && report)
            *report += "the trace's header line differs: " + (run.trace.empty() ? "(no trace)" : run.trace[0]) + "\n";
        return got.header_hash != want.header_hash ? 1 : 0;
    }
    if (report) {
        std::ostringstream r;
        r << "first differing trace frame: " << first << Flip_of(run, first) << " (its block starts at frame "
          << ((first - 1) / CORPUS_BLOCK * CORPUS_BLOCK + 1) << "; " << want.frames << " frames expected, "
          << got.frames << " played)\n";
        if (first > 1 && first - 1 <= got.frames)
            r << "  last frame alike " << (first - 1) << Flip_of(run, first - 1) << ": " << Frame_line(run, first - 1)
              << "\n";
        r << "  expected: " << (first > want.frames ? std::string("(the trace ends here)")
                                : !expected_line.empty() ? expected_line
                                : std::string("(a line whose check differs; the block's first line: ") +
                                      want.blocks[(first - 1) / CORPUS_BLOCK].first_line + ")")
          << "\n";
        r << "  now:      " << (first <= got.frames ? Frame_line(run, first) : std::string("(the trace ends here)"))
          << "\n";
        if (run.trace.size() > 0) r << "  columns:  " << run.trace[0] << "\n";
        *report += r.str();
    }
    return first;
}

int Corpus_other_differences(const CORPUS_EXPECT& want, const CORPUS_EXPECT& got, std::string* report)
{
    int n = 0;
    auto differ = [&](const std::string& what) {
        ++n;
        *report += what + "\n";
    };
    if (want.flips != got.flips)
        differ("the run ended after " + std::to_string(got.flips) + " flips, not " + std::to_string(want.flips));
    for (const CORPUS_SHOT& w : want.shots) {
        bool found = false;
        for (const CORPUS_SHOT& g : got.shots)
            if (g.flip == w.flip) {
                found = true;
                if (g.hash != w.hash)
                    differ("the screen at flip " + std::to_string(w.flip) + " differs (hash " + Hex(g.hash, 16) +
                           ", expected " + Hex(w.hash, 16) + ")");
            }
        if (!found) differ("no screen at flip " + std::to_string(w.flip));
    }
    const struct { const char* name; uint64_t want, got; } files[] = {
        {"scores.dat", want.scores_hash, got.scores_hash},
        {"seed.dat", want.seed_hash, got.seed_hash},
        {"demo.dat", want.demo_hash, got.demo_hash},
    };
    for (const auto& f : files)
        if (f.want != f.got) differ(std::string("the ") + f.name + " left behind differs");
    for (int e = 0; e < CORPUS_EVENTS; ++e)
        if (want.event_frame[e] != got.event_frame[e])
            differ(std::string("event ") + Corpus_event_name(e) + ": first at frame " + std::to_string(got.event_frame[e]) +
                   ", expected " + std::to_string(want.event_frame[e]) + " (0: never)");
    return n;
}

int Corpus_claims_missed(const CORPUS_GAME& game, const CORPUS_EXPECT& got, std::string* report)
{
    int n = 0;
    for (int e : game.claims)
        if (!got.event_frame[e]) {
            ++n;
            *report += std::string("claimed but no longer reached: ") + Corpus_event_name(e) + "\n";
        }
    return n;
}
