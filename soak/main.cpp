// brinefall_soak: the whole program, headless, played by a seeded bot for a
// number of flips, with the invariants checked after every flip and every
// frame of play. A broken invariant prints "seed S frame F: what" and exits
// with status 1; "brinefall_soak --seed S --frames F" plays the same game up
// to that frame again.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "bot.h"
#include "entities/pools.h"
#include "invariants.h"
#include "platform/bitmap.h"
#include "platform/host/host.h"
#include "platform/mixer.h"
#include "platform/sound.h"
#include "shell/options.h"
#include "shell/winmain.h"

#ifndef BRINEFALL_SOAK_DATA
#define BRINEFALL_SOAK_DATA "data"
#endif

namespace {

uint64_t soak_seed = 1;
uint32_t plant_at;   // --plant-fault F: break an invariant at flip F (the checker's own test)
uint32_t checks;
bool levels_checked;
bool with_sound;     // --sound: the sounds are read and mixed, offline
uint32_t sound_ticks;     // the virtual clock when the mixer last caught up
uint64_t sound_frames;    // output frames mixed
int16_t sound_out[48000];
constexpr int SOAK_SOUND_RATE = 22050;
std::string save_folder;

void Usage(FILE* to)
{
    std::fprintf(to,
                 "usage: brinefall_soak [--seed S] [--frames N] [--data DIR] [--trace FILE] [--sound] [--intro] [--tour]\n"
                 "                      [--plant-fault F]\n"
                 "  Plays the game headless with a bot seeded by S (default 1) for N flips\n"
                 "  (default 20000), checking the invariants after every frame. --trace writes\n"
                 "  the game's trace; --plant-fault breaks an invariant at flip F on purpose.\n"
                 "  --sound reads the sound files and mixes them offline as the clock runs;\n"
                 "  --intro shows the title pictures at start-up; --tour has the bot page\n"
                 "  through the instruction panels and open the options before its first game.\n");
}

[[noreturn]] void Fail(uint32_t frame, const char* what)
{
    std::fprintf(stderr, "seed %llu frame %u: %s\n", static_cast<unsigned long long>(soak_seed), frame, what);
    std::fflush(stderr);
    std::error_code ec;
    std::filesystem::remove_all(save_folder, ec);
    std::_Exit(1);
}

void Check(uint32_t frame)
{
    char what[256];
    ++checks;
    if (!levels_checked) {
        levels_checked = true;
        if (!Invariants_check_levels(what, sizeof what)) Fail(frame, what);
    }
    if (!Invariants_check(what, sizeof what)) Fail(frame, what);
}

// The mixer is run on for as long as the virtual clock moved since the last
// flip, as a device would pull it.
void Sound_catch_up()
{
    const uint32_t now = Host_ticks();
    uint64_t frames = static_cast<uint64_t>(now - sound_ticks) * SOAK_SOUND_RATE / 1000;
    sound_ticks = now;
    while (frames > 0) {
        const int n = static_cast<int>(std::min<uint64_t>(frames, sizeof sound_out / sizeof sound_out[0]));
        Mixer_render(sound_out, n);
        sound_frames += static_cast<uint64_t>(n);
        frames -= static_cast<uint64_t>(n);
    }
}

void On_flip(uint32_t flip)
{
    if (with_sound) Sound_catch_up();
    if (plant_at != 0 && flip == plant_at) {
        bombs[0].state = 1;
        bombs[0].frame = 99;
    }
    Check(flip);
    Bot_flip(flip);
}

void On_frame() { Check(Host_flip_count()); }

bool Parse_number(const char* s, unsigned long long* out)
{
    if (!s || !*s) return false;
    char* end = nullptr;
    *out = std::strtoull(s, &end, 10);
    return *end == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    unsigned long long frames = 20000;
    const char* data = BRINEFALL_SOAK_DATA;
    const char* trace = "";
    bool intro = false, tour = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        unsigned long long v = 0;
        if (a == "--seed" && i + 1 < argc && Parse_number(argv[i + 1], &v)) {
            soak_seed = v;
            ++i;
        } else if (a == "--frames" && i + 1 < argc && Parse_number(argv[i + 1], &v) && v > 0 && v < 0xFFFFFFFFull) {
            frames = v;
            ++i;
        } else if (a == "--data" && i + 1 < argc) {
            data = argv[++i];
        } else if (a == "--trace" && i + 1 < argc) {
            trace = argv[++i];
        } else if (a == "--plant-fault" && i + 1 < argc && Parse_number(argv[i + 1], &v) && v > 0 && v < 0xFFFFFFFFull) {
            plant_at = static_cast<uint32_t>(v);
            ++i;
        } else if (a == "--sound") {
            with_sound = true;
        } else if (a == "--intro") {
            intro = true;
        } else if (a == "--tour") {
            tour = true;
        } else if (a == "--help") {
            Usage(stdout);
            return 0;
        } else {
            Usage(stderr);
            return 2;
        }
    }

    char folder[] = "/tmp/brinefall_soak.XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("brinefall_soak: mkdtemp");
        return 2;
    }
    save_folder = folder;

    options = OPTIONS{};
    options.no_intro = !intro;
    options.headless = true;
    options.mute = true;
    options.frames = static_cast<uint32_t>(frames);
    std::snprintf(options.data_dir, sizeof options.data_dir, "%s", data);
    std::snprintf(options.save_dir, sizeof options.save_dir, "%s", folder);
    std::snprintf(options.trace, sizeof options.trace, "%s", trace);
    Data_dir_set(options.data_dir);
    if (!Save_dir_set(options.save_dir)) return 2;

    HOST_CONFIG config;
    config.headless = true;
    config.mute = true;
    config.frames = options.frames;
    Host_init(config);
    // The game seeds itself from the clock at start-up: start the virtual
    // clock at a place of the seed's own, so that each seed plays other games.
    Host_set_virtual_ticks(static_cast<uint32_t>(soak_seed * 2654435761u));
    // The game's own sound start then keeps this mixer (it starts only once).
    if (with_sound && !Sound_init_offline(SOAK_SOUND_RATE)) return 2;
    sound_ticks = Host_ticks();
    Bot_start(soak_seed, tour);
    Host_set_flip_hook(On_flip);
    Frame_observer = On_frame;

    const auto started = std::chrono::steady_clock::now();
    const int status = WinMain();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    Host_set_flip_hook(nullptr);
    Frame_observer = nullptr;
    Host_shutdown();

    const BOT_STATS& s = Bot_stats();
    std::printf("seed %llu: %u frames clean (%u checks) in %.1f s; %u games, %u play frames, %u menu frames, %u waves, %u diver catches, %u name entries, "
                "highest level %d, %u levels past 98 started, %u level-skip frames, %u recordings, %u playbacks, %u pauses, %u teleports, "
                "%u smart bombs, %u bomb presses, %u panel visits, %u options visits, %.1f s of sound mixed\n",
                static_cast<unsigned long long>(soak_seed), Host_flip_count(), checks, seconds, s.games, s.play_frames, s.menu_flips, s.waves, s.catches, s.name_entries,
                s.highest_level, s.levels_past_table, s.level_skips, s.recordings, s.playbacks, s.pauses, s.teleports, s.smart_bombs,
                s.bombs, s.panel_visits, s.options_visits, static_cast<double>(sound_frames) / SOAK_SOUND_RATE);
    std::error_code ec;
    std::filesystem::remove_all(save_folder, ec);
    return status;
}
