// Writes every sound file the game loads, and the listening previews.
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "audio/effects.h"
#include "audio/songs.h"
#include "audio/sound_list.h"
#include "audio/voice.h"
#include "audio/wav_io.h"
#include "forge.h"

using synth::Buf;

namespace {

// Levels, as the loudest 100 ms of each: the big blasts loudest, the other
// effects and the voices a little under them, the sounds heard often or
// together (the pulse, the shots, the klaxon, the blips) lower still, the
// songs under the effects and the loops at the back. The songs (0 here) are
// set by their peak instead, near full scale: their loudness follows from
// their mix, and the whole of the 8 bits carries them.
const std::vector<SOUND_RECIPE> recipes = {
    {"pcatch.WAV", 44100, false, -10, fx::Catch_orb},
    {"valueed.WAV", 44100, false, -11, fx::Value_chime},
    {"sprthrst.WAV", 44100, false, -8, fx::Super_thrust},
    {"vortexarm.WAV", 44100, false, -11, fx::Vortex_arm},
    {"tracarm.WAV", 44100, false, -11, fx::Tractor_arm},
    {"bombarm.WAV", 44100, false, -10, fx::Bomb_arm},
    {"thrarm.WAV", 44100, false, -11, fx::Thrust_arm},
    {"powerup.WAV", 44100, false, -10, fx::Power_up},
    {"whale.WAV", 22050, false, -10, fx::Whale_song},
    {"wind.WAV", 22050, false, -11, fx::Wind},
    {"water2.WAV", 22050, false, -11, fx::Water_swirl},
    {"thunder.WAV", 22050, false, -7, fx::Thunder},
    {"cantsee.WAV", 22050, false, -9, fx::Voice_cant_see},
    {"water.WAV", 44100, false, -11, fx::Splash},
    {"gate.WAV", 44100, false, -10, fx::Gate_warp},
    {"noise.WAV", 22050, true, -17, fx::Ambient_loop},
    {"blip2.WAV", 22050, false, -15, fx::Hover_blip},
    {"blip1.WAV", 22050, false, -15, fx::Soft_blip},
    {"bonus.WAV", 22050, false, -10, fx::Bonus_tune},
    {"longrez.WAV", 22050, false, -10, fx::Long_resonance},
    {"ping2.WAV", 22050, false, -12, fx::Sonar_ping},
    {"subatk.WAV", 22050, false, -10, fx::Sub_attack},
    {"squidatk.WAV", 22050, false, -10, fx::Squid_attack},
    {"klax.WAV", 22050, false, -15, fx::Mini_sub_klaxon},
    {"bomb2.WAV", 22050, false, -6, fx::Smart_bomb},
    {"cloak2.WAV", 22050, true, -15, fx::Cloak_loop},
    {"plasma.WAV", 11025, false, -12, fx::Plasma_shot},
    {"asong.WAV", 22000, false, 0, fx::Song_action},
    {"bsong.WAV", 22050, false, 0, fx::Song_tension},
    {"csong.WAV", 22050, false, 0, fx::Song_heroic},
    {"dsong.WAV", 22050, false, 0, fx::Song_title},
    {"trans.WAV", 16050, false, -10, fx::Teleport},
    {"help.WAV", 22050, false, -9, fx::Voice_help},
    {"dudedie.WAV", 22050, false, -9, fx::Voice_diver_death},
    {"READY.WAV", 11025, false, -9, fx::Voice_ready},
    {"edrone1.WAV", 22050, true, -16, fx::Engine_drone},
    {"fishlas2.WAV", 22050, false, -12, fx::Fish_laser},
    {"SCREAM.WAV", 11025, false, -9, fx::Voice_scream},
    {"EXPL1.WAV", 11025, false, -7, fx::Explosion},
    {"PULSE.WAV", 11025, false, -12, fx::Laser_pulse},
};

// Each sound draws from its own generator, seeded from its name, so that
// one recipe's change leaves the others as they were.
uint64_t Seed_of(const char* name)
{
    uint64_t h = 1469598103934665603ull;
    for (const char* p = name; *p; ++p) h = (h ^ uint8_t(*p)) * 1099511628211ull;
    return h;
}

std::string Lower(std::string s)
{
    for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

const std::vector<SOUND_RECIPE>& Sound_recipes() { return recipes; }

const SOUND_RECIPE* Sound_find(const std::string& name)
{
    std::string want = Lower(name);
    for (const auto& r : recipes) {
        std::string file = Lower(r.file);
        if (want == file || want + ".wav" == file) return &r;
    }
    return nullptr;
}

std::vector<uint8_t> Sound_forge_one(const SOUND_RECIPE& recipe)
{
    synth::Rng rng(Seed_of(recipe.file));
    Buf b = recipe.make(recipe.rate, rng);
    if (b.empty()) return {};
    if (recipe.loud_db < 0)
        synth::Level(b, recipe.rate, recipe.loud_db, 0.97);
    else
        synth::Level_peak(b, 0.97);
    // The dither draws from a generator of its own, so that it stays the
    // same whatever the recipe drew.
    synth::Rng dither(Seed_of(recipe.file) ^ 0x5DEECE66Dull);
    std::vector<uint8_t> q = Wav_dither8(b, recipe.rate, dither);
    if (!recipe.loop) {
        // Drop the tail that 8 bits cannot tell from silence, keeping a few
        // milliseconds after the last audible sample.
        size_t last = q.size();
        while (last > 0 && std::abs(int(q[last - 1]) - 128) <= 1) --last;
        q.resize(std::min(q.size(), last + size_t(recipe.rate / 200)));
    }
    return q;
}

int Forge_sounds(const std::string& out_dir)
{
    // The recipes are independent (each has its own generator), so they
    // render side by side; the files are written in table order after.
    std::vector<std::vector<uint8_t>> rendered(recipes.size());
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i; (i = next++) < recipes.size();) rendered[i] = Sound_forge_one(recipes[i]);
    };
    unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < count; ++t) threads.emplace_back(worker);
    worker();
    for (auto& t : threads) t.join();

    int ok = 1;
    for (size_t i = 0; i < recipes.size(); ++i) {
        if (rendered[i].empty()) {
            std::fprintf(stderr, "forge: %s could not be made\n", recipes[i].file);
            ok = 0;
            continue;
        }
        std::string path = (std::filesystem::path(out_dir) / recipes[i].file).string();
        ok &= Wav_write8(path, recipes[i].rate, rendered[i]);
    }
    return ok;
}

int Forge_preview(const std::string& name, const std::string& out_wav)
{
    const SOUND_RECIPE* r = Sound_find(name);
    if (!r) {
        std::fprintf(stderr, "forge: no sound named %s\n", name.c_str());
        return 0;
    }
    std::vector<uint8_t> samples = Sound_forge_one(*r);
    if (samples.empty()) return 0;
    Buf heard(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) heard[i] = float((int(samples[i]) - 128) / 128.0);
    return Wav_write16(out_wav, 44100, synth::Resample(heard, r->rate, 44100));
}
