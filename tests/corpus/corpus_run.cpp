/*
 * Replays one recorded game through the real program and gathers what can be compared later.
 * Corpus_game_read takes the settings from the script's comment lines; Corpus_play sets up the
 * global watch, runs the program with a temporary save folder, then reads back the trace and
 * hashes the files left there. While the program runs, On_frame and On_flip note events, games and
 * screens through watch, so only one replay can be under way at a time. Frame numbers start at 1,
 * which leaves 0 to mean that an event was never reached.
 */
#include "corpus_run.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "entities/pools.h"
#include "entities/small_divers.h"
#include "frame/craft.h"
#include "frame/frame.h"
#include "platform/bitmap.h"
#include "platform/display.h"
#include "platform/host/host.h"
#include "platform/host/input_script.h"
#include "platform/screenshot.h"
#include "shell/demo.h"
#include "shell/globals.h"
#include "shell/options.h"
#include "shell/scores.h"
#include "shell/sprites.h"
#include "shell/winmain.h"
#include "world/layers.h"
#include "world/levels.h"

namespace {

// Indexed by event number, so the order must match the EVENT_ constants. Scripts and .expect files
// hold these words.
constexpr const char* EVENT_NAMES[CORPUS_EVENTS] = {
    "level_change", "level_skip", "death",    "game_over",     "name_entry",     "smart_bomb",
    "teleport",     "catch",      "rescue",   "record",        "playback",       "playback_exact", "scenery_reef",
    "scenery_city", "scenery_crystal", "scenery_under", "scenery_caverns",
};

constexpr uint32_t SHOT_EVERY = 1000;
constexpr uint64_t FNV_PRIME = 1099511628211ull;

// What the observers keep between calls: the run being filled and the state
// of the previous frame of play.
struct WATCH {
    CORPUS_RUN* run;
    // Points at a local of Corpus_play and is valid only during that call.
    const std::vector<uint32_t>* shot_flips;
    size_t next_shot;
    std::string shots_dir;
    bool in_front_end = true;
    bool started = false;
    int32_t level, game_state, craft_state, smart_bombs;
    bool held_by_craft[SMALL_DIVERS];
    SCORE_ENTRY table_at_game_over[HIGH_SCORES];
    bool table_pending;
};
WATCH watch;

uint32_t Frame_number() { return static_cast<uint32_t>(watch.run->trace_flip.size()); }

// Keeps the first frame at which an event happens; later calls change nothing. An event before the
// first frame is stored as 1, because 0 means never.
void Reach(int event)
{
    if (watch.run->event_frame[event] == 0)
        watch.run->event_frame[event] = Frame_number() ? Frame_number() : 1;
}

// A name entry shows as a new entry of the table with a name typed into it.
void Check_name_entry()
{
    if (!watch.table_pending) return;
    watch.table_pending = false;
    // Entries are compared byte by byte with the table saved at game over, so one that only moved
    // down a place is still known. A new one counts only if its name holds more than blanks and
    // zeros.
    for (const SCORE_ENTRY& now : high_scores) {
        bool known = false;
        for (const SCORE_ENTRY& was : watch.table_at_game_over)
            known |= std::memcmp(&now, &was, sizeof now) == 0;
        bool typed = false;
        for (char c : now.name)
            typed |= c != ' ' && c != 0;
        if (!known && typed) Reach(EVENT_NAME_ENTRY);
    }
}

void On_frame()
{
    watch.run->trace_flip.push_back(Host_flip_count());
    if (watch.in_front_end) {   // the first frame of a new game
        watch.in_front_end = false;
        watch.started = false;
        // A name is typed after the game is over, so it is looked for when the next game begins,
        // or in On_exit after the last one.
        Check_name_entry();
        if (recording) Reach(EVENT_RECORD);
        if (playback) Reach(EVENT_PLAYBACK);
        watch.run->games.push_back({Frame_number(), recording != 0, playback != 0});
    }
    if (watch.started) {
        // A wave played out passes through WAVE_OVER before the next intro; a level that rises
        // straight out of play is a skip.
        if (watch.game_state == GAME_STATE_WAVE_OVER && game_state == GAME_STATE_LEVEL_INTRO) Reach(EVENT_LEVEL_CHANGE);
        if (watch.game_state == GAME_STATE_PLAY && current_level > watch.level) Reach(EVENT_LEVEL_SKIP);
        if (watch.craft_state != CRAFT_EXPLODING && craft.state == CRAFT_EXPLODING) Reach(EVENT_DEATH);
        if (watch.craft_state != CRAFT_TELEPORT_OUT && craft.state == CRAFT_TELEPORT_OUT) Reach(EVENT_TELEPORT);
        if (smart_bombs < watch.smart_bombs) Reach(EVENT_SMART_BOMB);
    }
    if (craft.state == CRAFT_GAME_OVER && watch.craft_state != CRAFT_GAME_OVER) {
        Reach(EVENT_GAME_OVER);
        std::memcpy(watch.table_at_game_over, high_scores, sizeof high_scores);
        watch.table_pending = true;
    }
    if (game_state == GAME_STATE_PLAY)
        switch (current_scenery) {
        case SCENERY_REEF: Reach(EVENT_SCENERY_REEF); break;
        case SCENERY_CITY: Reach(EVENT_SCENERY_CITY); break;
        case SCENERY_CRYSTAL: Reach(EVENT_SCENERY_CRYSTAL); break;
        case SCENERY_UNDER: Reach(EVENT_SCENERY_UNDER); break;
        case SCENERY_CAVERNS: Reach(EVENT_SCENERY_CAVERNS); break;
        default: break;
        }
    for (int i = 0; i < SMALL_DIVERS; ++i) {
        const BOB& d = small_divers[i];
        // timer_b tells who carries a held diver. Catch is the step into the craft's hold; rescue
        // is the step from there straight to walking, so a diver lost in any other way counts as
        // neither.
        const bool held = d.state == SMALL_DIVER_HELD && d.timer_b == CARRIER_CRAFT;
        if (held && !watch.held_by_craft[i]) Reach(EVENT_CATCH);
        if (watch.held_by_craft[i] && d.state == SMALL_DIVER_WALKING) Reach(EVENT_RESCUE);
        watch.held_by_craft[i] = held;
    }
    // Must stay after the comparisons above, or they would see no change.
    watch.started = true;
    watch.level = current_level;
    watch.game_state = game_state;
    watch.craft_state = craft.state;
    watch.smart_bombs = smart_bombs;
}

// At the end of the run, while the host still counts.
void On_exit()
{
    Check_name_entry();
    watch.run->flips = Host_flip_count();
}

uint64_t Screen_hash()
{
    static uint8_t rgb[SCREEN_WIDTH * SCREEN_HEIGHT * 3];
    Display_snapshot_rgb(rgb);
    return Corpus_hash(rgb, sizeof rgb);
}

void On_flip(uint32_t flip)
{
    // Tells On_frame that its next frame opens a new game.
    if (game_state == GAME_STATE_FRONT_END)
        watch.in_front_end = true;
    const std::vector<uint32_t>& wanted = *watch.shot_flips;
    if (watch.next_shot < wanted.size() && wanted[watch.next_shot] == flip) {
        ++watch.next_shot;
        watch.run->shots.push_back({flip, Screen_hash()});
        if (!watch.shots_dir.empty())
            Screenshot_write((watch.shots_dir + "/flip" + std::to_string(flip) + ".png").c_str());
    }
}

// A trace line without its frame number.
std::string Without_number(const std::string& line)
{
    const size_t space = line.find(' ');
    return space == std::string::npos ? "" : line.substr(space);
}

// A played-back game against the last game recorded before it: every frame
// of the recording but its last (the one that ended it) must come again.
void Check_playbacks(CORPUS_RUN* run)
{
    const uint32_t frames = static_cast<uint32_t>(run->trace.size()) - 1;
    for (size_t g = 0; g < run->games.size(); ++g) {
        if (!run->games[g].playback) continue;
        // Walks back to the nearest recorded game. r ends one past it, so games[r - 1] is the
        // recording and games[r], the game after it, marks where it ends; 0 means there was none.
        size_t r = g;
        while (r > 0 && !run->games[r - 1].recording) --r;
        if (r == 0) continue;
        const uint32_t rec_first = run->games[r - 1].frame, rec_end = run->games[r].frame;
        const uint32_t play_first = run->games[g].frame;
        // A recording from frame 1 with the next game at 501 has 500 frames and compares 499.
        // Played back from 501, frames 501 to 999 must match 1 to 499, and the trace must reach at
        // least frame 1000.
        const uint32_t length = rec_end - rec_first - 1;
        bool same = length > 0 && play_first + length <= frames;
        for (uint32_t k = 0; same && k < length; ++k)
            same = Without_number(run->trace[rec_first + k]) == Without_number(run->trace[play_first + k]);
        // Set directly, since Reach would store the last frame of the finished run.
        if (same && !run->event_frame[EVENT_PLAYBACK_EXACT]) run->event_frame[EVENT_PLAYBACK_EXACT] = play_first;
    }
}

uint64_t File_hash(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A missing file hashes as 0, so its absence is compared like any other value.
    if (!in) return 0;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string s = bytes.str();
    return Corpus_hash(s.data(), s.size());
}

}  // namespace

// FNV-1a in 64 bits: xor first, then multiply, with overflow wrapping. Passing an earlier result
// as h continues it, so hashing "a" and then "b" equals hashing "ab".
uint64_t Corpus_hash(const void* data, size_t size, uint64_t h)
{
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= FNV_PRIME;
    }
    return h;
}

const char* Corpus_event_name(int event) { return event >= 0 && event < CORPUS_EVENTS ? EVENT_NAMES[event] : "?"; }

int Corpus_event_of(const std::string& name)
{
    for (int e = 0; e < CORPUS_EVENTS; ++e)
        if (name == EVENT_NAMES[e]) return e;
    return -1;
}

int Corpus_game_read(const std::string& script, CORPUS_GAME* game)
{
    std::ifstream in(script);
    if (!in) {
        std::fprintf(stderr, "corpus: cannot read %s\n", script.c_str());
        return 0;
    }
    game->script = script;
    game->name = std::filesystem::path(script).stem().string();
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string hash, corpus, key;
        // Only lines of the form "# corpus KEY ..." count, such as "# corpus flips 5000"; input
        // lines and other comments are passed over. Claims and plan words add up over several
        // lines.
        if (!(words >> hash >> corpus >> key) || hash != "#" || corpus != "corpus") continue;
        if (key == "flips") {
            words >> game->flips;
        } else if (key == "claims") {
            for (std::string name; words >> name;) {
                const int e = Corpus_event_of(name);
                if (e < 0) {
                    std::fprintf(stderr, "corpus: %s claims an unknown event \"%s\"\n", script.c_str(), name.c_str());
                    return 0;
                }
                game->claims.push_back(e);
            }
        } else if (key == "plan") {
            for (std::string word; words >> word;) game->plan.push_back(word);
        }
    }
    if (game->flips == 0) {
        std::fprintf(stderr, "corpus: %s has no \"# corpus flips N\" line\n", script.c_str());
        return 0;
    }
    return 1;
}

// A screen every 1000 flips and one at the end: 2500 gives 1000, 2000, 2500. The strict bound
// keeps 2000 from being listed twice when the run has 2000 flips.
std::vector<uint32_t> Corpus_shot_flips(uint32_t flips)
{
    std::vector<uint32_t> out;
    for (uint32_t f = SHOT_EVERY; f < flips; f += SHOT_EVERY)
        out.push_back(f);
    out.push_back(flips);
    return out;
}

std::string Corpus_temp_folder()
{
    // mkdtemp writes the chosen name over the X's, so this must be a writable array. The caller
    // removes the folder.
    char folder[] = "/tmp/brinefall_corpus.XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("corpus: mkdtemp");
        return "";
    }
    return folder;
}

int Corpus_run_program(const CORPUS_PROGRAM& p)
{
    const std::string frames = std::to_string(p.flips);
    // The program's own command line, as a player would give it.
    std::vector<const char*> argv = {"brinefall", "--headless", "--no-intro", "--data", p.data_dir,
                                     "--save-dir", p.save_dir, "--frames", frames.c_str()};
    if (p.script) argv.insert(argv.end(), {"--input", p.script});
    if (p.trace) argv.insert(argv.end(), {"--trace", p.trace});
    char err[OPTION_PATH_MAX + 256];
    if (Options_parse(static_cast<int>(argv.size()), argv.data(), &options, err, sizeof err) != OPTIONS_RUN) {
        std::fprintf(stderr, "corpus: %s\n", err);
        return 0;
    }
    // Drops a script left by an earlier run, which matters when this one has none.
    Input_script_clear();
    if (p.script && !Input_script_load(options.input, err, sizeof err)) {
        std::fprintf(stderr, "corpus: input script %s\n", err);
        return 0;
    }
    Data_dir_set(options.data_dir);
    if (!Save_dir_set(options.save_dir)) return 0;
    HOST_CONFIG config;
    config.headless = true;
    config.mute = true;
    config.frames = options.frames;
    if (!Host_init(config)) return 0;
    // The hooks go in before WinMain, which runs the whole game, and come out afterwards so that a
    // later run does not call them. The after callback comes before the shutdown because it may
    // still ask the host for its flip count.
    Host_set_flip_hook(p.flip_hook);
    Frame_observer = p.observer;
    WinMain();
    if (p.after) p.after();
    Host_set_flip_hook(nullptr);
    Frame_observer = nullptr;
    Host_shutdown();
    return 1;
}

int Corpus_play(const CORPUS_GAME& game, const char* data_dir, const std::string& shots_dir, CORPUS_RUN* run)
{
    *run = CORPUS_RUN{};
    const std::string save = Corpus_temp_folder(), trace = save + "/trace.txt";
    if (save.empty()) return 0;
    const std::vector<uint32_t> shot_flips = Corpus_shot_flips(game.flips);
    watch = WATCH{};
    watch.run = run;
    watch.shot_flips = &shot_flips;
    watch.shots_dir = shots_dir;
    const CORPUS_PROGRAM program{data_dir, save.c_str(), game.flips, game.script.c_str(), trace.c_str(),
                                 On_flip, On_frame, On_exit};
    const int ran = Corpus_run_program(program);
    if (ran) {
        std::ifstream in(trace);
        for (std::string line; std::getline(in, line);)
            run->trace.push_back(line);
        if (!run->trace.empty()) Check_playbacks(run);
        run->scores_hash = File_hash(save + "/scores.dat");
        run->seed_hash = File_hash(save + "/seed.dat");
        run->demo_hash = File_hash(save + "/demo.dat");
    }
    std::error_code ec;
    // Done for failed runs too; everything wanted from the folder has been read by now.
    std::filesystem::remove_all(save, ec);
    return ran;
}
