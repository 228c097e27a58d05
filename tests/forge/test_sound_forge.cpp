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
#include "forge/sound_measure.h"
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

TEST(Sound_forge, EspeakSpeaksALineTheSameEveryTime)
{
    // espeak-ng is run afresh for each line: what it says must not vary
    // from one run to the next, or the voices would differ between builds.
    ESPEAK_LINE line = {"Ready.", "en-us+m1", 38, 130};
    synth::Buf once = Espeak_say(line, 22050), again = Espeak_say(line, 22050);
    ASSERT_FALSE(once.empty());
    EXPECT_EQ(once, again);
    EXPECT_GT(synth::Peak(once), 0.1);
}

TEST(Sound_forge, VoicesAreForgedTheSameEveryTime)
{
    for (const char* name : {"help", "cantsee", "READY", "dudedie", "SCREAM"}) {
        const SOUND_RECIPE* r = Sound_find(name);
        ASSERT_NE(r, nullptr) << name;
        std::vector<uint8_t> spoken = Sound_forge_one(*r);
        ASSERT_FALSE(spoken.empty()) << name;
        EXPECT_EQ(spoken, Sound_forge_one(*r)) << name;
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

TEST(Sound_dither, SilenceStaysExactlySilentAndFullScaleReachesTheEnds)
{
    synth::Rng rng(1);
    synth::Buf b(4000, 0.0f);
    b[2000] = 1.0f;
    b[2001] = -1.0f;
    b[2002] = 2.0f;  // beyond full scale: held at the end, not wrapped
    std::vector<uint8_t> q = Wav_dither8(b, 22050, rng);
    ASSERT_EQ(q.size(), b.size());
    for (size_t i : {size_t(0), size_t(1000), size_t(3999)}) EXPECT_EQ(q[i], 128) << i;
    EXPECT_GE(q[2000], 252);
    EXPECT_LE(q[2001], 4);
    EXPECT_GE(q[2002], 252);
}

TEST(Sound_dither, LevelsBetweenStepsComeThroughOnAverage)
{
    // A steady 2.25 steps: plain rounding gives 2 every time, dither gives
    // 2 and 3 (and a little more) averaging 2.25.
    synth::Rng rng(2);
    synth::Buf b(20000, float(2.25 / 127.0));
    std::vector<uint8_t> q = Wav_dither8(b, 22050, rng);
    double sum = 0;
    for (size_t i = 1000; i < 19000; ++i) sum += int(q[i]) - 128;
    EXPECT_NEAR(sum / 18000.0, 2.25, 0.05);
}

TEST(Sound_dither, NoiseIsMovedAboveTheMiddleOfTheBandAndRepeatsForASeed)
{
    const int rate = 22050;
    synth::Buf b(16384);
    for (size_t i = 0; i < b.size(); ++i) b[i] = float(0.3 * std::sin(2 * synth::PI * 440 * double(i) / rate));
    synth::Rng r1(3), r2(3), r3(4);
    std::vector<uint8_t> q = Wav_dither8(b, rate, r1);
    EXPECT_EQ(q, Wav_dither8(b, rate, r2));
    EXPECT_NE(q, Wav_dither8(b, rate, r3));
    std::vector<double> error(b.size());
    for (size_t i = 0; i < b.size(); ++i) error[i] = (int(q[i]) - 128) - double(b[i]) * 127.0;
    double low = Test_band_share(error, rate, 0, rate / 8.0);
    double high = Test_band_share(error, rate, rate * 3 / 8.0, rate / 2.0);
    EXPECT_LT(low, high / 4) << "the quantising noise is not shaped";
}

TEST(Sound_synth, LevelPeakLetsAStrayPeakPastWithoutLoweringTheRest)
{
    synth::Buf b(40000);
    for (size_t i = 0; i < b.size(); ++i) b[i] = float(0.2 * std::sin(double(i) * 0.05));
    b[20000] = 0.238f;  // 1.5 dB over the rest
    synth::Level_peak(b, 0.97);
    EXPECT_LE(synth::Peak(b), 0.97);
    // Scaled by the spike, the rest would peak at 0.82; it reaches near the cap.
    EXPECT_GT(synth::Peak(synth::Buf(b.begin(), b.begin() + 19000)), 0.9);
    synth::Buf quiet(1000, 0.0f);
    synth::Level_peak(quiet, 0.97);  // nothing to scale: left as it is
    EXPECT_EQ(synth::Peak(quiet), 0.0);
}

TEST(Sound_synth, ConvertRateDownDoesNotFoldHighTonesBack)
{
    // An 8 kHz tone cannot live at 11025 Hz; resampled plainly it would
    // fold back to 3 kHz at nearly full level.
    synth::Buf tone(44100);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = float(0.8 * std::sin(2 * synth::PI * 8000 * double(i) / 44100));
    synth::Buf down = synth::Convert_rate(tone, 44100, 11025);
    EXPECT_NEAR(double(down.size()), 11025, 1);
    EXPECT_LT(synth::Rms(down), 0.03);
    synth::Buf low(44100);
    for (size_t i = 0; i < low.size(); ++i) low[i] = float(0.8 * std::sin(2 * synth::PI * 500 * double(i) / 44100));
    EXPECT_NEAR(synth::Rms(synth::Convert_rate(low, 44100, 11025)), 0.8 / std::sqrt(2.0), 0.05);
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
