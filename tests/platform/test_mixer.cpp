// The mixer, rendered offline: speed, volume, looping, replay, duplicates,
// interpolation and clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "sound_test_support.h"

namespace {

// Sound time passes here only when a test renders frames, so results can be counted to the frame.
// Tests on the Mixer fixture go through the Sound_ calls with slot ids and WAV fixtures, at this
// output rate unless they start the sound again. The MixerVoice tests work one layer lower, on
// buffers they create from bytes, and start and end the mixer themselves. Several checks compare
// one render with another of the same sound, so no recorded output is needed.
constexpr int RATE = 44100;

class Mixer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The directory must be set before a test calls Load, which finds its file by name there.
        Data_dir_set(Wav_fixture_dir().c_str());
        ASSERT_EQ(Sound_init_offline(RATE), 1);
    }
    void TearDown() override { Sound_shutdown(); }
    int Load(const char* name)
    {
        const int id = Sound_load_wav(name, 224);
        // An ASSERT cannot be used in a function that returns a value. A failed load is therefore
        // recorded and the negative id still goes back to the caller.
        EXPECT_GE(id, 0) << name;
        return id;
    }
    // The whole sound played once, from a fresh start.
    std::vector<int16_t> Play_through(int id, int frames)
    {
        // Playing restarts the position but keeps the volume and frequency set before, which the
        // volume and duplicate tests rely on.
        Sound_play(id, 0);
        return Render_frames(frames);
    }
};

// A gain of 0.5 gives about -6 dB. The gain must be above 0 for the logarithm to exist.
double Db(double gain) { return 20.0 * std::log10(gain); }

}  // namespace

// 2205 samples: 0.1 s at 22050 Hz, played at both device rates the host
// may open. A frequency change on a playing voice takes effect at once (the
// drone changes pitch every frame).
TEST_F(Mixer, PlaybackFrequencySetsTheDuration)
{
    // At 11025 Hz the 2205 samples last 0.2 s, or 8820 frames at 44100. In the fourth case 0.1 s
    // uses up half of them, and the other half at 22050 Hz takes 0.05 s more.
    struct Case {
        const char* name;
        int frequency;        // 0: none set, the buffers' 11025 Hz
        double change_after;  // seconds, then change_to; 0: no change
        int change_to;
        double seconds;       // expected length
    } cases[] = {
        {"no frequency call: half speed", 0, 0, 0, 0.2},
        {"at the file's 22050 Hz", 22050, 0, 0, 0.1},
        {"at 44100 Hz", 44100, 0, 0, 0.05},
        {"22050 Hz halfway through", 0, 0.1, 22050, 0.1 + 0.05},
        {"back to 11025 Hz halfway through", 22050, 0.05, 11025, 0.05 + 0.1},
    };
    for (int rate : {44100, 48000}) {
        // Replaces the start made by SetUp, so the sound has to be loaded again for each rate.
        ASSERT_EQ(Sound_init_offline(rate), 1);
        const int id = Load("tone22k.wav");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(rate));
            // The slot is shared by all the cases, so a frequency of 0 here also undoes the one
            // the previous case left.
            Sound_set_freq(id, c.frequency);
            ASSERT_EQ(Sound_play(id, 0), 1);
            int frames = 0;
            if (c.change_after > 0) {
                frames = static_cast<int>(std::lround(c.change_after * rate));
                Render_frames(frames);
                Sound_set_freq(id, c.change_to);
            }
            // Adds the frames already rendered before the change, so the total covers the whole
            // sound.
            frames += Frames_until_stopped(id, 100000);
            EXPECT_NEAR(frames, c.seconds * rate, 2);
        }
    }
}

TEST_F(Mixer, VolumeIsAttenuationInDecibels)
{
    const int id = Load("tone11k.wav");
    const std::vector<int16_t> reference = Play_through(id, 4400);
    struct Case {
        int volume;
        // Each volume step is worth 0.3 dB: 50 gives (50 - 100) * 0.3 = -15. Volume 0 is therefore
        // 30 dB down, not silence.
        double db;
    } cases[] = {{100, 0.0}, {90, -3.0}, {50, -15.0}, {0, -30.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        ASSERT_EQ(Sound_set_volume(id, c.volume), 1);
        // The buffer keeps hundredths of a decibel, so -15 dB is stored as -1500.
        EXPECT_EQ(sound_slots[id].buffer->attenuation, static_cast<int32_t>(c.db * 100));
        const std::vector<int16_t> out = Play_through(id, 4400);
        EXPECT_NEAR(Db(Gain_against(out, reference, 0, out.size())), c.db, 0.05);
    }
}

TEST_F(Mixer, VolumeChangeTakesEffectOnAPlayingVoice)
{
    const int id = Load("tone11k.wav");
    const std::vector<int16_t> reference = Play_through(id, 4400);
    Sound_play(id, 0);
    std::vector<int16_t> out = Render_frames(2000);
    Sound_set_volume(id, 50);
    const std::vector<int16_t> rest = Render_frames(2400);
    out.insert(out.end(), rest.begin(), rest.end());
    // The frames rendered before the change must be untouched. The gain is then measured from
    // frame 2000 on, within the sound's 4412 frames.
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 2000, reference.begin()));
    EXPECT_NEAR(Db(Gain_against(out, reference, 2000, 4400)), -15.0, 0.05);
}

TEST_F(Mixer, LoopingVoiceKeepsPlayingPastItsEnd)
{
    const int id = Load("tone11k.wav");
    const int period = 1103 * RATE / 11025;  // frames per pass: 4412
    ASSERT_EQ(Sound_play(id, 1), 1);
    // 5 is 1 for playing plus 4 for looping. A voice played once reads 1.
    EXPECT_EQ(Sound_status(id), 5);
    // The extra 100 frames carry the voice past the end of its third pass, so it must have wrapped
    // three times and still be playing.
    const std::vector<int16_t> out = Render_frames(3 * period + 100);
    EXPECT_EQ(Sound_status(id), 5);
    // Each pass repeats the first sample for sample.
    for (int pass = 1; pass < 3; pass++)
        EXPECT_TRUE(std::equal(out.begin() + 16, out.begin() + period - 16, out.begin() + pass * period + 16))
            << "pass " << pass;
    EXPECT_EQ(Sound_stop(id), 1);
    EXPECT_EQ(Sound_status(id), 0);
    const std::vector<int16_t> after = Render_frames(256);
    EXPECT_EQ(std::count(after.begin(), after.end(), 0), 256);
}

TEST_F(Mixer, OnceVoiceStopsAtItsEnd)
{
    const int id = Load("tone11k.wav");
    ASSERT_EQ(Sound_play(id, 0), 1);
    EXPECT_EQ(Sound_status(id), 1);
    const std::vector<int16_t> out = Render_frames(4412 + 500);
    EXPECT_EQ(Sound_status(id), 0);
    // A tone crosses zero now and then, so a few silent samples are allowed within the sound.
    // After it, from frame 4413 on, each one must be 0.
    EXPECT_GT(std::count_if(out.begin(), out.begin() + 4412, [](int16_t s) { return s != 0; }), 4000);
    EXPECT_EQ(std::count(out.begin() + 4413, out.end(), 0), static_cast<long>(out.size()) - 4413);
}

TEST_F(Mixer, ReplayRestartsFromTheBeginning)
{
    const int id = Load("tone11k.wav");
    const std::vector<int16_t> fresh = Play_through(id, 3000);
    for (int looping : {0, 1}) {
        SCOPED_TRACE(looping);
        Sound_play(id, looping);
        Render_frames(1234);
        // The voice is still playing at frame 1234, so this call must move it back to the start
        // instead of letting it run on.
        ASSERT_EQ(Sound_play(id, 0), 1);
        EXPECT_EQ(Render_frames(3000), fresh);
    }
}

TEST_F(Mixer, DuplicatesPlayAtOnceFromTheSameSamples)
{
    const int id = Load("tone11k.wav");
    // Quiet enough that two together stay below the clipping knee.
    Sound_set_volume(id, 50);
    const std::vector<int16_t> single = Play_through(id, 4412);
    const int copy = Sound_duplicate(id);  // takes the original's volume
    ASSERT_EQ(copy, id + 1);
    // The buffers hold the same sample data, not equal copies of it.
    EXPECT_EQ(sound_slots[copy].buffer->samples, sound_slots[id].buffer->samples);
    EXPECT_EQ(sound_slots[copy].length, sound_slots[id].length);

    Sound_play(id, 0);
    Sound_play(copy, 0);
    EXPECT_EQ(Sound_status(copy), 1);
    const std::vector<int16_t> both = Render_frames(4412);
    // The single render was already rounded, and doubling it doubles that error, so a difference
    // of 1 is allowed.
    for (size_t i = 0; i < both.size(); i++) ASSERT_NEAR(both[i], 2 * single[i], 1) << i;

    // Its own frequency, volume and position: the original is unchanged.
    Sound_set_freq(copy, 22050);
    Sound_set_volume(copy, 0);
    EXPECT_EQ(Play_through(id, 4412), single);
    Sound_play(copy, 0);
    // 1103 samples at half the output rate last 2206 frames. The expected count is one more.
    EXPECT_EQ(Frames_until_stopped(copy, 100000), 2207);

    // The copy keeps the shared samples alive after the original is deleted.
    Sound_delete(id);
    // Gives the copy the original's pitch and volume again, so its output can be compared sample
    // for sample.
    Sound_set_freq(copy, 11025);
    Sound_set_volume(copy, 50);
    EXPECT_EQ(Play_through(copy, 4412), single);
}

// Samples between the source's sample points are interpolated linearly.
TEST(MixerVoice, InterpolatesLinearly)
{
    ASSERT_EQ(Mixer_start(22050, 0), 1);
    // Bytes are unsigned with 128 as silence: 192 becomes (192 - 128) * 256 = 16384. The voice
    // runs at 11025 Hz into 22050, so each sample spans two frames, the second halfway to the
    // next: 0, 8192, 16384. The last sample has no successor and is held for its second frame.
    const uint8_t bytes[] = {128, 192, 128, 64};
    SOUND_BUFFER* voice = Mixer_create(bytes, 4);
    ASSERT_NE(voice, nullptr);
    Mixer_play(voice, 0);
    const std::vector<int16_t> out = Render_frames(10);
    const std::vector<int16_t> expect = {0, 8192, 16384, 8192, 0, -8192, -16384, -16384, 0, 0};
    EXPECT_EQ(out, expect);
    Mixer_end();
}

// Many loud voices bend towards full scale; the sum never wraps round.
TEST(MixerVoice, LoudSumsClipSoftlyNeverWrap)
{
    ASSERT_EQ(Mixer_start(11025, 0), 1);
    struct Case {
        uint8_t level;
        int sign;
    } cases[] = {{255, 1}, {0, -1}, {200, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        // Equal samples make a flat output, so one frame can stand for the loudness of the whole
        // mix.
        std::vector<uint8_t> bytes(64, c.level);
        SOUND_BUFFER* voices[16];
        int previous = 0;
        for (int n = 0; n < 16; n++) {
            voices[n] = Mixer_create(bytes.data(), 64);
            ASSERT_NE(voices[n], nullptr);
            // Restarts the earlier voices together with the new one, so n + 1 voices sound at
            // once.
            for (int k = 0; k <= n; k++) {
                Mixer_set_position(voices[k], 0);
                Mixer_play(voices[k], 1);
            }
            const std::vector<int16_t> out = Render_frames(32);
            for (int16_t s : out) {
                // A sum that wrapped round would change sign. The next check adds that one more
                // voice never makes the mix quieter.
                ASSERT_EQ(s * c.sign > 0, true) << n + 1 << " voices";
                ASSERT_GE(std::abs(static_cast<int>(s)), previous) << n + 1 << " voices";
            }
            previous = std::abs(static_cast<int>(out[0]));
        }
        // Sixteen voices must come close to the 16-bit limit of 32767, so the curve may not hold
        // loud sums far below it.
        EXPECT_GT(previous, 31000);
        // These voices loop, so they would still sound in the next case if they were kept.
        for (SOUND_BUFFER* v : voices) Mixer_release(v);
    }
    Mixer_end();
}
