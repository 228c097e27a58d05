// The sound table: loading, the loader's list and its failure rules, and
// operations on ids that have no buffer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "sound_test_support.h"

namespace fs = std::filesystem;

namespace {

// The loader's list in slot order: file, id variable, frequency (0: none).
struct Listed {
    const char* file;
    int32_t* id;
    // With 0 the buffer is expected to play at the rate stored in the file, which is 11025 for the
    // fixture.
    int32_t frequency;
};

// An entry's position is the slot and id the tests expect for it, so the order here must match the
// order in which Load_sounds loads.
std::vector<Listed> Loader_list()
{
    std::vector<Listed> list = {
        {"pcatch.WAV", &sound_pcatch, 44100},     {"valueed.WAV", &sound_valueed, 44100},
        {"sprthrst.WAV", &sound_sprthrst, 44100}, {"vortexarm.WAV", &sound_vortexarm, 44100},
        {"tracarm.WAV", &sound_tracarm, 44100},   {"bombarm.WAV", &sound_bombarm, 44100},
        {"thrarm.WAV", &sound_thrarm, 44100},     {"powerup.WAV", &sound_powerup, 44100},
        {"whale.WAV", &sound_whale, 22050},       {"wind.WAV", &sound_wind, 22050},
        {"water2.WAV", &sound_water2, 22050},     {"thunder.WAV", &sound_thunder, 22050},
        {"cantsee.WAV", &sound_cantsee, 22050},   {"water.WAV", &sound_water, 44100},
        {"gate.WAV", &sound_gate, 44100},         {"noise.WAV", &sound_noise, 22050},
        {"blip2.WAV", &sound_blip2, 22050},       {"blip1.WAV", &sound_blip1, 22050},
        {"bonus.WAV", &sound_bonus, 22050},       {"longrez.WAV", &sound_longrez, 22050},
        {"ping2.WAV", &sound_ping2, 22050},       {"subatk.WAV", &sound_subatk, 22050},
        {"squidatk.WAV", &sound_squidatk, 22050}, {"klax.WAV", &sound_klax, 22050},
        {"bomb2.WAV", &sound_bomb2, 22050},       {"cloak2.WAV", &sound_cloak2, 22050},
        {"plasma.WAV", &sound_plasma, 0},         {"asong.WAV", &sound_asong, 0},
        {"bsong.WAV", &sound_bsong, 22050},       {"csong.WAV", &sound_csong, 22050},
        {"dsong.WAV", &sound_dsong, 22050},       {"trans.WAV", &sound_trans, 16050},
        {"help.WAV", &sound_help, 22050},         {"dudedie.WAV", &sound_dudedie, 22050},
        {"READY.WAV", &sound_ready, 0},           {"edrone1.WAV", &sound_edrone1, 22050},
        {"fishlas2.WAV", &sound_fishlas2, 22050}, {"SCREAM.WAV", &sound_scream, 0},
    };
    // The table above fills slots 0 to 37, the explosions take 38 to 45 and the pulses 46 to 53. A
    // file name repeats because each copy has an id of its own.
    for (int i = 0; i < 8; i++) list.push_back({"EXPL1.WAV", &sound_expl[i], 0});
    list.push_back({"PULSE.WAV", &sound_pulse[0], 0});
    for (int i = 1; i < 8; i++) list.push_back({"PULSE.WAV", &sound_pulse[i], 0});
    return list;
}

// A data folder holding every file of the list but `missing`, each a copy
// of the 11025 Hz fixture.
class SoundData : public ::testing::Test {
protected:
    // Stays empty until Make runs, which TearDown checks before it deletes anything.
    fs::path dir;
    void Make(const char* missing)
    {
        // The process id and the test name keep tests that run side by side out of each other's
        // folder.
        dir = fs::temp_directory_path() /
              ("brinefall_sound_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The exists check matters for EXPL1.WAV and PULSE.WAV, which are listed eight times:
        // copy_file throws when the target is already there.
        for (const Listed& l : Loader_list())
            if ((missing == nullptr || std::string(missing) != l.file) && !fs::exists(dir / l.file))
                fs::copy_file(Wav_fixture_dir() + "/tone11k.wav", dir / l.file);
        Data_dir_set(dir.c_str());
    }
    void TearDown() override
    {
        // Also runs after a failed ASSERT, so the mixer does not stay up for the next test.
        Sound_shutdown();
        if (!dir.empty()) fs::remove_all(dir);
    }
};

}  // namespace

TEST_F(SoundData, LoadSoundsFillsTheTableInOrder)
{
    Make(nullptr);
    ASSERT_EQ(Sound_init_offline(44100), 1);
    EXPECT_EQ(Load_sounds(), 1);
    const std::vector<Listed> list = Loader_list();
    // 38 single files, 8 explosions and 8 pulses. A wrong count ends the test here, before the
    // slots are walked.
    ASSERT_EQ(list.size(), 54u);
    for (size_t slot = 0; slot < list.size(); slot++) {
        SCOPED_TRACE(std::string(list[slot].file) + " at slot " + std::to_string(slot));
        EXPECT_EQ(*list[slot].id, static_cast<int32_t>(slot));
        // Has to be an ASSERT, since the frequency check below reads through this pointer.
        ASSERT_NE(sound_slots[slot].buffer, nullptr);
        EXPECT_EQ(sound_slots[slot].state, 1);
        EXPECT_EQ(sound_slots[slot].id, static_cast<int32_t>(slot));
        EXPECT_EQ(sound_slots[slot].file_rate, 11025);
        EXPECT_EQ(sound_slots[slot].length, 1103);
        // For example plasma.WAV is listed with 0 and must keep 11025, while whale.WAV must be set
        // to 22050.
        const int32_t expect = list[slot].frequency ? list[slot].frequency : 11025;
        EXPECT_EQ(sound_slots[slot].buffer->frequency, expect);
    }
    EXPECT_EQ(sound_trans, 31);
    // Its neighbours are at 22050, so a list shifted by one slot would show up here.
    EXPECT_EQ(sound_slots[31].buffer->frequency, 16050);
    // The pulses share one block of samples; the explosions each have their own.
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(sound_pulse[i], 46 + i);
        EXPECT_EQ(sound_slots[46 + i].buffer->samples, sound_slots[46].buffer->samples);
    }
    EXPECT_NE(sound_slots[38].buffer->samples, sound_slots[39].buffer->samples);
    // The first slot past the list must still be free.
    EXPECT_EQ(sound_slots[54].state, 0);
}

// Loading stops at the first file that cannot be read: the ids before it keep their slots, and it
// and everything after it end at -1. With EXPL1.WAV gone, slots 0 to 37 load and all the
// explosions and pulses do not.
TEST_F(SoundData, MissingFileStopsTheList)
{
    struct Case {
        const char* missing;
        int first_unloaded;  // slot of the first id left at -1
    } cases[] = {{"pcatch.WAV", 0}, {"trans.WAV", 31}, {"EXPL1.WAV", 38}, {"PULSE.WAV", 46}};
    const std::vector<Listed> list = Loader_list();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        Make(c.missing);
        ASSERT_EQ(Sound_init_offline(44100), 1);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Load_sounds(), 0);
        const std::string said = ::testing::internal::GetCapturedStderr();
        // Both the file and the silence it leaves behind are said.
        EXPECT_NE(said.find(std::string("cannot read ") + (dir / c.missing).string()), std::string::npos) << said;
        EXPECT_NE(said.find(std::string("listed after ") + c.missing + " are not loaded"), std::string::npos) << said;
        for (size_t slot = 0; slot < list.size(); slot++) {
            // The ids are globals that outlive a load, so -1 also shows that numbers from an
            // earlier load are gone.
            const int32_t expect = static_cast<int>(slot) < c.first_unloaded ? static_cast<int32_t>(slot) : -1;
            EXPECT_EQ(*list[slot].id, expect) << list[slot].file << " at slot " << slot;
        }
        EXPECT_EQ(sound_slots[c.first_unloaded].state, 0);
        // TearDown runs only once, after the loop, so each row has to shut the mixer and remove
        // its folder itself.
        Sound_shutdown();
        fs::remove_all(dir);
    }
}

// A file cut inside its samples plays what is left, and says it was cut.
TEST_F(SoundData, CutShortFileIsPlayedAsFarAsItGoesAndSaidSo)
{
    // Leaves this one name free for the shortened copy written below.
    Make("help.WAV");
    std::string bytes;
    {
        std::ifstream in(Wav_fixture_dir() + "/tone11k.wav", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bytes.resize(bytes.size() - 100);
    // The temporary stream closes at the end of this statement, so the file is fully on disk
    // before it is loaded.
    std::ofstream(dir / "help.WAV", std::ios::binary) << bytes;
    ASSERT_EQ(Sound_init_offline(44100), 1);
    ::testing::internal::CaptureStderr();
    // A shortened file counts as loaded, unlike a missing one, and the list goes on after it.
    EXPECT_EQ(Load_sounds(), 1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find((dir / "help.WAV").string() + " is cut short"), std::string::npos) << said;
    // dudedie.WAV is the next in the list and is whole, so the warning must not spill over to it.
    EXPECT_EQ(said.find("dudedie.WAV"), std::string::npos) << said;
    // 100 bytes off the end: the pad byte and 99 samples.
    EXPECT_EQ(sound_slots[sound_help].length + 99, sound_slots[sound_dudedie].length);
}

TEST_F(SoundData, WithoutADeviceEveryLoadFailsAndNothingPlays)
{
    Make(nullptr);
    Sound_shutdown();  // no mixer: as with no hardware, --headless or --mute
    EXPECT_EQ(Sound_load_wav("pcatch.WAV", 224), -1);
    EXPECT_EQ(Load_sounds(), 0);
    for (const Listed& l : Loader_list()) EXPECT_EQ(*l.id, -1) << l.file;
    // The id is -1 by now, so this also covers playing a sound that never loaded.
    EXPECT_EQ(Sound_play(sound_trans, 0), 0);
    std::vector<int16_t> out = Render_frames(64);
    // Rendering still works without a mixer: 64 frames give 64 zero samples.
    EXPECT_EQ(std::count(out.begin(), out.end(), 0), 64);
}

TEST(Sound, LoadsFixturesAndRefusesCompressedLeavingTheSlotFree)
{
    Data_dir_set(Wav_fixture_dir().c_str());
    ASSERT_EQ(Sound_init_offline(44100), 1);
    EXPECT_EQ(Sound_load_wav("adpcm.wav", 224), -1);
    EXPECT_EQ(sound_slots[0].state, 0);
    EXPECT_EQ(Sound_load_wav("no such file.wav", 224), -1);
    EXPECT_EQ(sound_slots[0].state, 0);
    // Gets slot 0 although two loads were tried before it, because a refused file uses up no slot.
    EXPECT_EQ(Sound_load_wav("list22k.wav", 224), 0);
    EXPECT_EQ(sound_slots[0].file_rate, 22050);
    EXPECT_EQ(sound_slots[0].length, 2205);
    EXPECT_EQ(Sound_load_wav("tone11k.wav", 224), 1);
    EXPECT_EQ(sound_slots[1].length, 1103);
    Sound_shutdown();
}

TEST(Sound, IdsWithoutABufferDoNothing)
{
    Data_dir_set(Wav_fixture_dir().c_str());
    ASSERT_EQ(Sound_init_offline(44100), 1);
    const int loaded = Sound_load_wav("tone11k.wav", 224);
    // Loading the same file again gives a second id, so deleting this one leaves the first sound
    // usable.
    const int deleted = Sound_load_wav("tone11k.wav", 224);
    ASSERT_EQ(Sound_delete(deleted), 1);
    EXPECT_EQ(sound_slots[deleted].state, 1);  // a deleted sound keeps its slot
    // Covers the failed-load value -1, numbers far out of range, a slot nothing was loaded into
    // here, and a slot that is taken but has lost its buffer.
    for (int id : {-1, 64, 1000, -1000, 5, deleted}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Sound_play(id, 0), 0);
        EXPECT_EQ(Sound_play(id, 1), 0);
        // Stop and delete report success when there is nothing to act on, while play, volume and
        // frequency report 0, and status and duplicate give -1.
        EXPECT_EQ(Sound_stop(id), 1);
        EXPECT_EQ(Sound_delete(id), 1);
        EXPECT_EQ(Sound_status(id), -1);
        EXPECT_EQ(Sound_set_volume(id, 50), 0);
        EXPECT_EQ(Sound_set_freq(id, 22050), 0);
        EXPECT_EQ(Sound_duplicate(id), -1);
    }
    // The calls on bad ids must not have started or removed the real sound.
    EXPECT_EQ(Sound_status(loaded), 0);
    std::vector<int16_t> out = Render_frames(64);
    EXPECT_EQ(std::count(out.begin(), out.end(), 0), 64);
    Sound_shutdown();
}

TEST(Sound, RefusedVolumesAndFrequencies)
{
    Data_dir_set(Wav_fixture_dir().c_str());
    ASSERT_EQ(Sound_init_offline(44100), 1);
    const int id = Sound_load_wav("tone11k.wav", 224);
    // The accepted range runs from -233 to 100 with both ends included. The int limits check that
    // extreme values are refused too.
    struct Case {
        int volume;
        int ok;
    } volumes[] = {{100, 1}, {0, 1}, {50, 1}, {101, 0}, {-233, 1}, {-234, 0}, {INT32_MIN, 0}, {INT32_MAX, 0}};
    for (const Case& c : volumes) EXPECT_EQ(Sound_set_volume(id, c.volume), c.ok) << c.volume;
    struct Freq {
        int frequency;
        int ok;
        // The buffer's frequency after the call. A refused value leaves the earlier one in place,
        // and 0 goes back to the file's own 11025.
        int32_t kept;
    } freqs[] = {{22050, 1, 22050}, {0, 1, 11025}, {99, 0, 11025}, {-5, 0, 11025}, {200001, 0, 11025}, {100, 1, 100}};
    // The order of the rows matters because the buffer keeps its frequency between them: 22050 is
    // set, 0 returns it to 11025, three refusals leave it there, and 100 is accepted.
    for (const Freq& f : freqs) {
        EXPECT_EQ(Sound_set_freq(id, f.frequency), f.ok) << f.frequency;
        EXPECT_EQ(sound_slots[id].buffer->frequency, f.kept) << f.frequency;
    }
    Sound_shutdown();
}
