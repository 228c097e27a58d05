// The sound forge itself: deterministic output, the listening preview and
// the building blocks whose faults would not show in a finished file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "audio/espeak.h"
#include "audio/sound_list.h"
#include "audio/synth.h"
#include "audio/wav_io.h"
#include "forge.h"
#include "forge/sound_reader.h"

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

fs::path Temp_dir(const char* name)
{
    fs::path dir = fs::temp_directory_path() / (std::string("brinefall_") + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

TEST(Sound_forge, ForgingAgainGivesTheSameBytesAsTheBuild)
{
    // The build's data folder was forged by another process; forging here
    // again must give the same bytes, file for file.
    fs::path dir = Temp_dir("sound_forge");
    ASSERT_EQ(Forge_sounds(dir.string()), 1);
    for (const auto& r : Sound_recipes()) {
        std::string again = Slurp(dir / r.file);
        std::string built = Slurp(fs::path(BRINEFALL_DATA) / r.file);
        ASSERT_FALSE(again.empty()) << r.file;
        EXPECT_TRUE(again == built) << r.file << " differs between two forgings";
    }
    fs::remove_all(dir);
}

TEST(Sound_forge, PreviewIsTheSoundAt44100HzWithItsLengthAsPlayed)
{
    fs::path dir = Temp_dir("sound_preview");
    struct Case {
        const char* name;
        const char* file;
    } cases[] = {{"pulse", "PULSE.WAV"}, {"trans.wav", "trans.WAV"}, {"READY", "READY.WAV"}};
    for (const auto& c : cases) {
        fs::path out = dir / "preview.wav";
        ASSERT_EQ(Forge_preview(c.name, out.string()), 1) << c.name;
        Test_wav p = Test_read_wav(out.string());
        Test_wav f = Test_read_wav((fs::path(BRINEFALL_DATA) / c.file).string());
        ASSERT_TRUE(p.ok && f.ok) << c.name;
        EXPECT_EQ(p.rate, 44100);
        EXPECT_EQ(p.bits, 16);
        double played = double(f.data.size()) / f.rate;
        double heard = double(p.data.size() / 2) / 44100.0;
        EXPECT_NEAR(heard, played, 0.001) << c.name;
    }
    EXPECT_EQ(Forge_preview("no such sound", (dir / "x.wav").string()), 0);
    EXPECT_FALSE(fs::exists(dir / "x.wav"));
    fs::remove_all(dir);
}

TEST(Sound_forge, VoicesAreRepeatableWithAndWithoutEspeak)
{
    // The spoken lines come from espeak-ng when it is installed, else from
    // the formant voice; each way, two forgings agree and are audible.
    for (const char* name : {"help", "cantsee", "READY"}) {
        const SOUND_RECIPE* r = Sound_find(name);
        ASSERT_NE(r, nullptr) << name;
        setenv("BRINEFALL_FORGE_NO_ESPEAK", "1", 1);
        std::vector<uint8_t> formant = Sound_forge_one(*r);
        EXPECT_EQ(formant, Sound_forge_one(*r)) << name;
        unsetenv("BRINEFALL_FORGE_NO_ESPEAK");
        std::vector<uint8_t> spoken = Sound_forge_one(*r);
        EXPECT_EQ(spoken, Sound_forge_one(*r)) << name;
        for (const auto* v : {&formant, &spoken}) {
            int peak = 0;
            for (uint8_t s : *v) peak = std::max(peak, std::abs(int(s) - 128));
            EXPECT_GE(peak, 32) << name;
        }
        if (Espeak_available()) {
            EXPECT_NE(formant, spoken) << name << ": espeak-ng is installed but unused";
        }
    }
}

TEST(Sound_forge, WriterReportsAFolderItCannotWrite)
{
    EXPECT_EQ(Wav_write8("/nonexistent-folder/x.WAV", 11025, {128, 128}), 0);
}

TEST(Sound_forge, OddLengthDataIsPaddedAndTheRiffSizeCoversIt)
{
    fs::path dir = Temp_dir("sound_odd");
    fs::path out = dir / "odd.WAV";
    ASSERT_EQ(Wav_write8(out.string(), 22050, {1, 2, 3}), 1);
    Test_wav w = Test_read_wav(out.string());
    ASSERT_TRUE(w.ok) << w.error;
    EXPECT_EQ(w.data, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(uint64_t(w.riff_size) + 8, w.file_size);
    EXPECT_EQ(w.file_size % 2, 0u);
    fs::remove_all(dir);
}

TEST(Sound_synth, QuantizeMapsFullScaleAndClampsBeyondIt)
{
    auto q = Wav_quantize8({0.0f, 1.0f, -1.0f, 2.0f, -2.0f, 0.5f});
    EXPECT_EQ(q, (std::vector<uint8_t>{128, 255, 1, 255, 0, 192}));
}

TEST(Sound_synth, MakeLoopJoinsTheEndToTheStart)
{
    // A ramp made into a loop: the cross-fade leaves the last sample next to
    // the first in value, where a plain cut would jump the whole ramp.
    synth::Buf b(1200);
    for (size_t i = 0; i < b.size(); ++i) b[i] = float(i) / 1200.0f;
    synth::Make_loop(b, 200);
    ASSERT_EQ(b.size(), 1000u);
    EXPECT_NEAR(b.front(), 1000.0f / 1200.0f, 0.01);
    EXPECT_NEAR(b.back(), 999.0f / 1200.0f, 0.001);
}

TEST(Sound_synth, LevelSetsTheLoudestWindowButKeepsThePeakUnderTheCap)
{
    const int rate = 1000;
    synth::Buf tone(2000);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = float(0.1 * std::sin(2 * synth::PI * 50 * double(i) / rate));
    synth::Level(tone, rate, -20.0, 0.97);
    EXPECT_NEAR(synth::Loudest(tone, rate), 0.1, 0.002);

    synth::Buf spike(2000, 0.0f);
    spike[1000] = 0.5f;  // all peak, little power: the cap decides
    spike[1001] = 0.1f;
    synth::Level(spike, rate, -3.0, 0.9);
    EXPECT_LT(synth::Peak(spike), 0.9);   // limited under the cap ...
    EXPECT_GT(synth::Peak(spike), 0.85);  // ... but not far under it
    EXPECT_NEAR(spike[1001], 0.1 * 1.6 * 0.9 / 0.5, 1e-5);  // below the knee: plain gain
}

TEST(Sound_synth, FiltersStayStableAtTheTopOfTheBand)
{
    synth::Rng rng(7);
    synth::Buf noise = synth::White(11025, rng);
    for (auto mode : {synth::Mode::Low, synth::Mode::Band, synth::Mode::High}) {
        synth::Buf b = noise;
        synth::Filter(b, 11025, mode, 9000.0, 8.0);  // above the band: clamped, not blown up
        EXPECT_LT(synth::Peak(b), 20.0);
        EXPECT_TRUE(std::isfinite(synth::Rms(b)));
    }
}

TEST(Sound_synth, GeneratorIsSeededAndRepeatable)
{
    synth::Rng a(42), b(42), c(43);
    for (int i = 0; i < 100; ++i) {
        uint64_t x = a.next();
        EXPECT_EQ(x, b.next());
        EXPECT_NE(x, c.next());
    }
}

}  // namespace
