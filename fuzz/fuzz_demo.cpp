// A recorded game played back from arbitrary files: the input's first 4
// bytes are "seed.dat", the rest "demo.dat". The game is started once with
// the forged data under the headless host; each input then starts a game
// in playback as the shell does and plays it through the frame driver for
// the level intro, every record of the file and some frames past its end
// (where the last whole record keeps being applied), or until the game ends.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/bitmap.h"
#include "platform/host/host.h"
#include "platform/host/input_script.h"
#include "shell/demo.h"
#include "shell/globals.h"
#include "shell/options.h"
#include "frame/craft.h"
#include "frame/frame.h"
#include "shell/random.h"
#include "shell/shell.h"

namespace {

char fuzz_dir[] = "/tmp/brinefall-fuzz-demo-XXXXXX";

constexpr size_t MAX_RECORDS = 24;
constexpr int INTRO_FRAMES = 64;  // the level intro, with a little to spare
constexpr int FRAMES_PAST_END = 8;

void Write_file(const char* name, const uint8_t* bytes, size_t size)
{
    char path[sizeof fuzz_dir + 16];
    std::snprintf(path, sizeof path, "%s/%s", fuzz_dir, name);
    FILE* f = std::fopen(path, "wb");
    if (!f)
        std::abort();
    if (size)
        std::fwrite(bytes, 1, size, f);
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!mkdtemp(fuzz_dir) || !Save_dir_set(fuzz_dir))
        std::abort();
    Data_dir_set(BRINEFALL_DATA);
    options.no_intro = true;
    options.mute = true;
    options.headless = true;
    HOST_CONFIG config;
    config.headless = true;
    config.mute = true;
    Host_init(config);
    // The name entry after a game over reads the live keyboard: Enter held
    // there ends it at once. Play reads the recorded keys instead.
    char err[128];
    std::vector<SCRIPT_EVENT> enter;
    if (!Input_script_parse("0 key ENTER down\n", "fuzz", &enter, err, sizeof err))
        std::abort();
    Input_script_set(enter);
    Game_init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const size_t seed_bytes = size < 4 ? size : 4;
    Write_file("seed.dat", data, seed_bytes);
    Write_file("demo.dat", data + seed_bytes, size - seed_bytes);
    const size_t records = (size - seed_bytes) / DEMO_FRAME_BYTES;

    // The game start of the shell, in playback.
    seed = 1;
    recording = 0;
    Demo_playback_open();
    Random_seed(static_cast<uint32_t>(seed));
    Rand_warmup();
    new_game_pending = 1;
    intro_frames = 0;
    game_state = GAME_STATE_PLAY;
    New_game_reset();

    const int frames = INTRO_FRAMES + static_cast<int>(records < MAX_RECORDS ? records : MAX_RECORDS) + FRAMES_PAST_END;
    app_active = 1;
    for (int i = 0; i < frames && game_state != GAME_STATE_FRONT_END && !Host_quit_requested(); ++i)
        Game_main();

    // A game still running ends as Escape ends it.
    Demo_close();
    game_state = GAME_STATE_FRONT_END;
    return 0;
}
