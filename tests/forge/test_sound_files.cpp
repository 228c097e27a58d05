// The forged sound files, read back from the build's data folder: every file
// the game loads is there, at the rate the game plays it, audible, unclipped,
// and the looped ones join without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "forge/sound_measure.h"
#include "forge/sound_reader.h"

namespace {

struct Expected {
    const char* file;
    int rate;  // the rate the game plays it at
    bool loop;
    double min_seconds, max_seconds;
};

// The game's sound table, in slot order (the explosion is loaded eight
// times and the pulse duplicated, from one file each). Where the loader
// sets no frequency the buffer's own 11025 Hz holds; the start-up sets the
// first song to 22000 Hz.
const Expected expected[] = {
    {"pcatch.WAV", 44100, false, 0.1, 2},    {"valueed.WAV", 44100, false, 0.1, 2},
    {"sprthrst.WAV", 44100, false, 0.3, 3},  {"vortexarm.WAV", 44100, false, 0.1, 2},
    {"tracarm.WAV", 44100, false, 0.1, 2},   {"bombarm.WAV", 44100, false, 0.1, 2},
    {"thrarm.WAV", 44100, false, 0.1, 2},    {"powerup.WAV", 44100, false, 0.3, 3},
    {"whale.WAV", 22050, false, 1, 8},       {"wind.WAV", 22050, false, 2, 8},
    {"water2.WAV", 22050, false, 0.5, 5},    {"thunder.WAV", 22050, false, 2, 8},
    {"cantsee.WAV", 22050, false, 0.5, 3},   {"water.WAV", 44100, false, 0.2, 4},
    {"gate.WAV", 44100, false, 0.3, 4},      {"noise.WAV", 22050, true, 2, 20},
    {"blip2.WAV", 22050, false, 0.02, 0.3},  {"blip1.WAV", 22050, false, 0.02, 0.3},
    {"bonus.WAV", 22050, false, 0.2, 3},     {"longrez.WAV", 22050, false, 1, 8},
    {"ping2.WAV", 22050, false, 0.1, 1.5},   {"subatk.WAV", 22050, false, 0.2, 3},
    {"squidatk.WAV", 22050, false, 0.2, 3},  {"klax.WAV", 22050, false, 0.05, 0.5},
    {"bomb2.WAV", 22050, false, 0.5, 5},     {"cloak2.WAV", 22050, true, 0.5, 10},
    {"plasma.WAV", 11025, false, 0.05, 1},   {"asong.WAV", 22000, false, 60, 120},
    {"bsong.WAV", 22050, false, 60, 120},    {"csong.WAV", 22050, false, 60, 120},
    {"dsong.WAV", 22050, false, 60, 120},    {"trans.WAV", 16050, false, 0.5, 3},
    {"help.WAV", 22050, false, 0.3, 3},      {"dudedie.WAV", 22050, false, 0.3, 3},
    {"READY.WAV", 11025, false, 0.3, 3},     {"edrone1.WAV", 22050, true, 0.2, 5},
    {"fishlas2.WAV", 22050, false, 0.05, 1}, {"SCREAM.WAV", 11025, false, 0.3, 3},
    {"EXPL1.WAV", 11025, false, 0.3, 3},     {"PULSE.WAV", 11025, false, 0.03, 0.5},
};

// gtest prints a parameter with this rather than as raw bytes.
void PrintTo(const Expected& e, std::ostream* os) { *os << e.file; }

std::vector<Expected> Looped()
{
    std::vector<Expected> v;
    for (const Expected& e : expected)
        if (e.loop) v.push_back(e);
    return v;
}

std::string Test_name(const ::testing::TestParamInfo<Expected>& p)
{
    std::string n = p.param.file;
    return n.substr(0, n.find('.'));
}

std::string Data_path(const char* file) { return (std::filesystem::path(BRINEFALL_DATA) / file).string(); }

double Level(uint8_t s) { return (int(s) - 128) / 128.0; }

double Rms(const std::vector<uint8_t>& d, size_t from, size_t count)
{
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) sum += Level(d[i]) * Level(d[i]);
    return std::sqrt(sum / double(count));
}

class Forged_sound : public ::testing::TestWithParam<Expected> {};
class Forged_loop : public ::testing::TestWithParam<Expected> {};

TEST_P(Forged_sound, IsEightBitMonoPcmAtThePlaybackRateAudibleAndUnclipped)
{
    const Expected& e = GetParam();
    Test_wav w = Test_read_wav(Data_path(e.file));
    ASSERT_TRUE(w.ok) << e.file << ": " << w.error;
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 8);
    EXPECT_EQ(w.rate, e.rate) << "authored at the wrong rate plays at the wrong pitch";
    // The game's loader takes 18 bytes of format record.
    EXPECT_GE(w.fmt_size, 18u);
    EXPECT_EQ(uint64_t(w.riff_size) + 8, w.file_size);

    double seconds = double(w.data.size()) / e.rate;
    EXPECT_GE(seconds, e.min_seconds);
    EXPECT_LE(seconds, e.max_seconds);

    int peak = 0, clipped = 0;
    for (uint8_t s : w.data) {
        peak = std::max(peak, std::abs(int(s) - 128));
        clipped += s == 0 || s == 255;
    }
    EXPECT_GE(peak, 32) << "nearly silent";
    EXPECT_LE(clipped, 4);

    if (!e.loop) {
        // A one-shot starts and ends at rest, or it clicks.
        EXPECT_LE(std::abs(int(w.data.front()) - 128), 3);
        EXPECT_LE(std::abs(int(w.data.back()) - 128), 3);
    }
}

TEST_P(Forged_loop, JoinsWithoutAStepOrALevelJump)
{
    const Expected& e = GetParam();
    Test_wav w = Test_read_wav(Data_path(e.file));
    ASSERT_TRUE(w.ok) << w.error;
    const auto& d = w.data;
    // Roughness: how far a sample lies from the straight line through the
    // two before it. Across the seam it must be no worse than the sound's
    // own roughest one per cent (plus quantisation), or the loop clicks.
    auto rough = [&](size_t i) {
        auto at = [&](size_t k) { return int(d[k % d.size()]); };
        return std::abs(at(i) - (2 * at(i - 1) - at(i - 2)));
    };
    std::vector<int> inner;
    for (size_t i = 2; i < d.size(); ++i) inner.push_back(rough(i));
    std::sort(inner.begin(), inner.end());
    int p99 = inner[inner.size() * 99 / 100];
    EXPECT_LE(std::max(rough(d.size()), rough(d.size() + 1)), p99 + 2) << "the loop clicks at its seam";

    size_t window = size_t(e.rate) / 10;  // 100 ms each side of the seam
    ASSERT_GT(d.size(), 4 * window);
    double whole = Rms(d, 0, d.size());
    double head = Rms(d, 0, window), tail = Rms(d, d.size() - window, window);
    EXPECT_GT(head, whole / 2.5);
    EXPECT_GT(tail, whole / 2.5);
    EXPECT_LT(head, whole * 2.5);
    EXPECT_LT(tail, whole * 2.5);
}

INSTANTIATE_TEST_SUITE_P(AllFiles, Forged_sound, ::testing::ValuesIn(expected), Test_name);
INSTANTIATE_TEST_SUITE_P(Loops, Forged_loop, ::testing::ValuesIn(Looped()), Test_name);

TEST(Forged_sounds, SongsAreQuieterThanTheBlastsAndLouderThanTheLoops)
{
    auto loudness = [](const char* file) {
        Test_wav w = Test_read_wav(Data_path(file));
        return w.ok ? Rms(w.data, 0, w.data.size()) : 0.0;
    };
    double expl = 0;
    {
        Test_wav w = Test_read_wav(Data_path("EXPL1.WAV"));
        ASSERT_TRUE(w.ok);
        // The explosion's loudest 100 ms against a song's average.
        size_t win = size_t(w.rate) / 10;
        for (size_t i = 0; i + win <= w.data.size(); i += win / 2) expl = std::max(expl, Rms(w.data, i, win));
    }
    for (const char* song : {"asong.WAV", "bsong.WAV", "csong.WAV", "dsong.WAV"}) {
        double s = loudness(song);
        EXPECT_LT(s, expl * 0.8) << song;
        EXPECT_GT(s, loudness("noise.WAV")) << song;
    }
}

// Where a sound's energy must lie for it to do its job.
struct Band_case {
    const char* file;
    double lo, hi;  // Hz
    double min_share, max_share;
    const char* why;
};

const Band_case band_cases[] = {
    {"EXPL1.WAV", 150, 600, 0.25, 1.0, "the explosion's punch sits in the low mids"},
    {"EXPL1.WAV", 2000, 6000, 0.0, 0.12, "heard at every kill, it has no lasting hiss"},
    {"thunder.WAV", 150, 11025, 0.35, 1.0, "the thunder carries on small speakers"},
    {"thunder.WAV", 0, 80, 0.0, 0.6, "the thunder is more than sub-bass"},
    {"klax.WAV", 1000, 11025, 0.3, 1.0, "the klaxon is rich in harmonics"},
    {"help.WAV", 1000, 4000, 0.2, 1.0, "the consonants of a voice are heard"},
    {"cantsee.WAV", 1000, 4000, 0.2, 1.0, "the consonants of a voice are heard"},
    {"READY.WAV", 1000, 4000, 0.2, 1.0, "the consonants of a voice are heard"},
    {"dudedie.WAV", 1000, 4000, 0.2, 1.0, "a cry is heard over the game"},
    {"SCREAM.WAV", 1000, 4000, 0.2, 1.0, "a cry is heard over the game"},
};

TEST(Forged_sounds, EnergyLiesInTheBandsEachSoundNeeds)
{
    for (const Band_case& c : band_cases) {
        Test_wav w = Test_read_wav(Data_path(c.file));
        ASSERT_TRUE(w.ok) << c.file;
        double share = Test_band_share(Test_levels(w.data), w.rate, c.lo, c.hi);
        EXPECT_GE(share, c.min_share) << c.file << " " << c.lo << "-" << c.hi << " Hz: " << c.why;
        EXPECT_LE(share, c.max_share) << c.file << " " << c.lo << "-" << c.hi << " Hz: " << c.why;
    }
}

TEST(Forged_sounds, KlaxonAlternatesTwoTones)
{
    Test_wav w = Test_read_wav(Data_path("klax.WAV"));
    ASSERT_TRUE(w.ok);
    std::vector<double> x = Test_levels(w.data);
    size_t n = x.size(), win = size_t(w.rate) / 20;  // 50 ms inside each half
    ASSERT_GT(n, 4 * win);
    double first = Test_pitch(x, n / 4 - win / 2, win, w.rate);
    double second = Test_pitch(x, 3 * n / 4 - win / 2, win, w.rate);
    ASSERT_GT(first, 0.0);
    ASSERT_GT(second, 0.0);
    // At least three semitones apart: two tones, not one beep.
    EXPECT_GT(std::fabs(std::log2(first / second)) * 12, 3.0) << first << " Hz then " << second << " Hz";
}

TEST(Forged_sounds, SongsUseTheWholeEightBitsAtASaneLoudness)
{
    for (const char* song : {"asong.WAV", "bsong.WAV", "csong.WAV", "dsong.WAV"}) {
        Test_wav w = Test_read_wav(Data_path(song));
        ASSERT_TRUE(w.ok) << song;
        auto [lo, hi] = std::minmax_element(w.data.begin(), w.data.end());
        // The peak near full scale and most of the 256 steps spanned ...
        EXPECT_GE(std::max(int(*hi) - 128, 128 - int(*lo)), 122) << song;
        EXPECT_GE(int(*hi) - int(*lo), 220) << song;
        // ... from a mix that still breathes: its average well under them.
        double rms_db = 20 * std::log10(Test_rms(Test_levels(w.data)));
        EXPECT_GT(rms_db, -20.0) << song;
        EXPECT_LT(rms_db, -10.0) << song;
    }
}

}  // namespace

#include "platform/bitmap.h"
#include "platform/mixer.h"
#include "platform/sound.h"

TEST(Forged_sounds, GameLoadsTheWholeFolderAndEachPlaysAtTheRateItWasMadeFor)
{
    Data_dir_set(BRINEFALL_DATA);
    ASSERT_EQ(Sound_init_offline(44100), 1);
    EXPECT_EQ(Load_sounds(), 1);
    for (int slot = 0; slot <= 53; ++slot) {
        const SOUND_SLOT& s = sound_slots[slot];
        ASSERT_NE(s.buffer, nullptr) << "slot " << slot;
        // The loader leaves the first song at the buffer's own rate; the
        // start-up then sets the 22000 Hz it was made for.
        int32_t plays_at = slot == sound_asong ? 22000 : s.buffer->frequency;
        EXPECT_EQ(s.file_rate, plays_at) << "slot " << slot;
    }
    Sound_shutdown();
}
