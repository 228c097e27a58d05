// One recorded game of the corpus played through the whole program, headless
// and in process: its trace, the flip of each trace line, the screens at
// chosen flips, the files it left and the events it reached.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/host.h"

// What the game reached, named as the fixtures' claims name them.
enum CORPUS_EVENT : int {
    EVENT_LEVEL_CHANGE,   // a wave tally led into the next level's intro
    EVENT_LEVEL_SKIP,     // L, U and V held in play moved the level on
    EVENT_DEATH,          // the craft began to explode
    EVENT_GAME_OVER,      // the last life was lost
    EVENT_NAME_ENTRY,     // a game over put a name into the high-score table
    EVENT_SMART_BOMB,     // a smart bomb went off
    EVENT_TELEPORT,       // the craft teleported
    EVENT_CATCH,          // the craft caught a falling small diver
    EVENT_RESCUE,         // and set it down on the floor
    EVENT_RECORD,         // a game was recorded (R held at its start)
    EVENT_PLAYBACK,       // a game was played back (E held at its start)
    EVENT_PLAYBACK_EXACT, // and its trace, but for the frame number, was the recorded game's
                          // for every frame the recording held
    EVENT_SCENERY_REEF,   // play in each of the five sceneries
    EVENT_SCENERY_CITY,
    EVENT_SCENERY_CRYSTAL,
    EVENT_SCENERY_UNDER,
    EVENT_SCENERY_CAVERNS,
    CORPUS_EVENTS
};

const char* Corpus_event_name(int event);
// The event of a name, or -1.
int Corpus_event_of(const std::string& name);

struct CORPUS_SHOT {
    uint32_t flip;
    uint64_t hash;   // FNV-1a of the 640x480 RGB screen
};

struct CORPUS_RUN {
    std::vector<std::string> trace;    // the trace file's lines, its header first
    std::vector<uint32_t> trace_flip;  // the flip count after each frame line
    std::vector<CORPUS_SHOT> shots;
    uint32_t event_frame[CORPUS_EVENTS];   // the first trace frame that showed it, 0: never
    uint64_t scores_hash, seed_hash, demo_hash;   // the files left in the save folder, 0: none
    uint32_t flips;
    struct GAME_START {
        uint32_t frame;          // its first trace frame
        bool recording, playback;
    };
    std::vector<GAME_START> games;
};

// The fixture's settings, from its script's leading comments:
//   # corpus flips N          play N flips (required)
//   # corpus claims E E ...   the events the fixture is there to reach
//   # corpus plan P P ...     the corpus player's plan of each game, by which
//                             the script was made (director.h)
struct CORPUS_GAME {
    std::string name;     // the script's base name
    std::string script;   // path of the .input file
    uint32_t flips = 0;
    std::vector<int> claims;
    std::vector<std::string> plan;
};

// 0 with a message on stderr when the script's corpus lines are missing or wrong.
int Corpus_game_read(const std::string& script, CORPUS_GAME* game);

// The flips whose screens are hashed: every 1000th and the last.
std::vector<uint32_t> Corpus_shot_flips(uint32_t flips);

// The whole program in process, headless, as
//   brinefall --headless --no-intro --data D --save-dir S --frames N [--input F] [--trace T]
// runs it, with the host's flip hook, the frame observer and a call at the
// end of the run (before the host shuts down) set for the run; null ones are
// not called. 0 and a message when it could not start.
struct CORPUS_PROGRAM {
    const char* data_dir;
    const char* save_dir;
    uint32_t flips;
    const char* script;   // null: no input script
    const char* trace;    // null: no trace
    HOST_FLIP_HOOK flip_hook;
    void (*observer)();
    void (*after)();
};
int Corpus_run_program(const CORPUS_PROGRAM& program);
// A new empty folder under /tmp; empty (and a message) on failure.
std::string Corpus_temp_folder();

// Play the game once; the process can run only one game. 0 (and a message)
// when the program could not be started. shots_dir, when not empty, gets a
// PNG of every hashed screen.
int Corpus_play(const CORPUS_GAME& game, const char* data_dir, const std::string& shots_dir, CORPUS_RUN* run);

uint64_t Corpus_hash(const void* data, size_t size, uint64_t h = 14695981039346656037ull);
