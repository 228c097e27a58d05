// The small services: the scan-code characters, the music rotation, the trace.
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "combat/particles.h"
#include "entities/pools.h"
#include "platform/bitmap.h"
#include "platform/host/host.h"
#include "platform/mixer.h"
#include "platform/sound.h"
#include "shell/globals.h"
#include "shell/music.h"
#include "shell/random.h"
#include "shell/shell.h"
#include "shell/trace.h"
#include "shell/winmain.h"
#include "shell_test_support.h"

// Drives small shell services directly and compares the globals, files and return values they
// leave behind. The music tests run on an offline mixer, where time passes only as samples are
// rendered, so a song ends when the test renders it to its end. The trace tests put records into
// the shared pools and read the written text back, while the hash test needs those pools zeroed.
// The window tests queue host events, then count what one pump call takes.
TEST(ScanChars, KeysTypeTheirCharacters)
{
    // A filler that no expected entry equals, so a code the init skips shows up, even where the
    // right value is 0 (58) or a space (255).
    std::memset(scan_chars, 'x', sizeof scan_chars);
    Scan_chars_init();
    const struct {
        int code;
        char typed;
    } keys[] = {{0, 'e'},  {1, '~'},  {2, '1'},  {11, '0'}, {14, 'B'}, {16, 'Q'},  {25, 'P'}, {28, '*'},
                {30, 'A'}, {38, 'L'}, {41, '~'}, {42, ' '}, {43, '|'}, {44, 'Z'},  {50, 'M'}, {53, '?'},
                {54, ' '}, {57, ' '}, {58, 0},   {59, ' '}, {200, ' '}, {255, ' '}};
    for (auto k : keys)
        EXPECT_EQ(scan_chars[k.code], static_cast<uint8_t>(k.typed)) << k.code;
}

namespace {

class Music : public ::testing::Test {
protected:
    void SetUp() override
    {
        Data_dir_set((std::string(BRINEFALL_FIXTURES) + "/wav").c_str());
        ASSERT_EQ(Sound_init_offline(11025), 1);
        // The same short tone fills slots 1 to 4, so songs are told apart by slot and not by
        // sound.
        for (int i = 1; i <= 4; ++i)
            songs[i] = Sound_load_wav("tone11k.wav", 0);
        // Standing on the last slot makes the first update wrap to song 1.
        song_index = 4;
    }
    void TearDown() override
    {
        Sound_delete_all();
        Sound_shutdown();
    }
    // Render until the song that plays now has ended.
    static void Finish_song()
    {
        // One sample per call stops the rendering right where the song ends; the bound keeps a
        // song that doesn't end from hanging the test.
        int16_t sample;
        for (int n = 0; n < 1000000 && Sound_status(songs[song_index]) > 0; ++n)
            Mixer_render(&sample, 1);
    }
};

}  // namespace

TEST_F(Music, RotationStartsWithTheFirstSongAndWraps)
{
    ASSERT_GE(songs[4], 0);
    int order[6];
    for (int& index : order) {
        Music_update();
        EXPECT_EQ(Sound_status(songs[song_index]), SOUND_STATUS_PLAYING);
        Music_update();   // still playing: no change
        index = song_index;
        // The update moves on only once the current song has ended, so each round must play it
        // out; six rounds over four songs pass the wrap once.
        Finish_song();
    }
    const int expected[6] = {1, 2, 3, 4, 1, 2};
    EXPECT_EQ(std::memcmp(order, expected, sizeof order), 0);
}

TEST_F(Music, StopEndsTheCurrentSong)
{
    Music_update();
    Music_stop();
    // The single update went from slot 4 to slot 1, so that is the song to have stopped.
    EXPECT_EQ(Sound_status(songs[1]), 0);
}

class Trace : public SaveDirTest {};

TEST_F(Trace, HeaderAndOneLinePerFrame)
{
    ASSERT_EQ(Trace_open(path("t.txt").c_str()), 1);
    game_state = 28;
    Random_seed(0xABCDEF01u);
    // Records in the middle or at the end of a pool, and a state of 2, show that the trace counts
    // live records wherever they lie and doesn't add up their states.
    mines[3].state = 1;
    bubbles[299].state = 2;
    particles[5].alive = 1;
    Trace_frame();
    // Taken before the mine moves, so it must equal the hash written in the first line.
    const uint64_t first_hash = Trace_pools_hash();
    mines[3].x += 1;   // a moved record changes the hash
    EXPECT_NE(Trace_pools_hash(), first_hash);
    Trace_frame();
    Trace_close();

    const std::string text = Slurp(path("t.txt"));
    const std::string header =
        "# n game_state level score lives craft_state craft_x craft_y scroll_dx rng pools "
        "live:mines,sub_pods,jellyfish,baby_puffers,puffers,anglerfish,enemy_lasers,depth_charges,mini_subs,"
        "walkers,scuba_divers,divers,small_divers,squids,attack_subs,whales,laser_shots,enemy_bullets,explosions,"
        "bubbles,field_sprites,bonus_250,bonus_500,bonus_1000,ink_clouds,bombs,radar_blips,particles\n";
    // Fatal on a mismatch, because the substr calls below start past the header and would throw on
    // a shorter text.
    ASSERT_EQ(text.substr(0, header.size()), header);
    // Sixteen hex digits and the terminating null.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016" PRIx64, first_hash);
    // The ones stand in columns 1, 20 and 28 of the counts: mines, bubbles and particles. The seed
    // appears unchanged as abcdef01, as nothing has drawn a random number since.
    const std::string first = "1 28 0 0 0 0 0 0 0 abcdef01 " + std::string(hash) +
                              " 1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,1\n";
    EXPECT_EQ(text.substr(header.size(), first.size()), first);
    EXPECT_EQ(text.substr(header.size() + first.size(), 2), "2 ");
}

TEST(TraceHash, IsFnv1aOverStateXAndY)
{
    // The empty pools: every field zero, so the hash is FNV-1a of that many zero bytes.
    size_t records = MINES + SUB_PODS + JELLYFISH + BABY_PUFFERS + PUFFERS + ANGLERFISH + ENEMY_LASERS +
                     DEPTH_CHARGES + MINI_SUBS + WALKERS + SCUBA_DIVERS + DIVERS + SMALL_DIVERS + SQUIDS +
                     ATTACK_SUBS + WHALES + LASER_SHOTS + ENEMY_BULLETS + EXPLOSIONS + BUBBLES + FIELD_SPRITES +
                     3 * BONUS_TAGS + INK_CLOUDS + BOMBS + RADAR_BLIPS + PARTICLES;
    uint64_t h = 14695981039346656037ull;
    // Twelve bytes a record, for state, x and y. The XOR with a zero byte changes nothing, so each
    // byte leaves just the multiplication, which wraps at 64 bits.
    for (size_t i = 0; i < records * 12; ++i)
        h *= 1099511628211ull;
    EXPECT_EQ(Trace_pools_hash(), h);
}

TEST(WindowPump, FocusSetsAppActiveAndQuitEndsTheLoops)
{
    app_active = 1;
    Host_push_event(HOST_EVENT_FOCUS_OUT);
    EXPECT_EQ(Window_pump(), 1);
    EXPECT_EQ(app_active, 0);
    EXPECT_EQ(Window_pump(), 1) << "no message: nothing changes";
    EXPECT_EQ(app_active, 0);
    // Two events wait at once: the first pass takes the focus gain and leaves the loss for the
    // next.
    Host_push_event(HOST_EVENT_FOCUS_IN);
    Host_push_event(HOST_EVENT_FOCUS_OUT);
    EXPECT_EQ(Window_pump(), 1);
    EXPECT_EQ(app_active, 1) << "one message per pass";
    EXPECT_EQ(Window_pump(), 1);
    EXPECT_EQ(app_active, 0);
    Host_push_event(HOST_EVENT_QUIT);
    EXPECT_EQ(Window_pump(), 0);
}

TEST(WindowPump, AQuitRequestWithoutAMessageEndsTheLoopsToo)
{
    // A pass that returns 1 first shows that the 0 below comes from the request.
    EXPECT_EQ(Window_pump(), 1);
    Host_request_quit();   // a signal, or --frames ran out
    EXPECT_EQ(Window_pump(), 0);
}
