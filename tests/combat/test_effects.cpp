/*
 * Tests the bubbles, explosions and bonus tags by starting records and stepping the update calls
 * until they change or are freed. The first group looks at records, rings and score alone. The
 * second loads real sounds into an offline mixer and reads their status to learn which copy plays.
 * Rings, counters and pools are globals that outlive a test, so the tests set the ones they depend
 * on.
 */
#include <gtest/gtest.h>

#include "combat/effects.h"
#include "frame/craft.h"
#include "world/world_scroll.h"
#include "shell/random.h"

namespace {

TEST(Bubbles, RingOverwritesTheOldestAndStartsAtOne)
{
    bubble_ring = 0;
    for (BOB& b : bubbles)
        b.state = 0;
    Bubble_start(10, 20, 5, 9, 0, 0);
    EXPECT_EQ(bubbles[1].state, 1) << "the first bubble spawned is record 1";
    EXPECT_EQ(bubbles[0].state, 0);
    // One spawn and 300 more bring the ring back to 1, so it cycles through 300 records, and
    // record 1 holds the last x, 299.
    for (int i = 0; i < 300; ++i)
        Bubble_start(i, 20, 5, 9, 0, 0);
    EXPECT_EQ(bubble_ring, 1);
    EXPECT_EQ(bubbles[1].x, 299) << "spawn 301 overwrote the first";
}

TEST(Bubbles, DrawsRiseThenSizeAndMoveTowardStill)
{
    bubble_ring = 0;
    Random_seed(5);
    Bubble_start(100, 300, 10, 18, 25, -14);
    // Seeding again replays the draws Bubble_start took: rise, width, height, with its third and
    // fourth arguments as the size moduli.
    Random_seed(5);
    int rise = Random_next() % 6 + 3;
    int w = Random_next() % 10 + 5;
    int h = Random_next() % 18 + 10;
    BOB& b = bubbles[1];
    b.height = 33;
    EXPECT_EQ(b.timer_a, rise);
    EXPECT_EQ(bubble_draw_width[1], w);
    EXPECT_EQ(bubble_draw_height[1], h);
    // A known rise replaces the random one. The bubble climbs by its own speed plus this 3, which
    // does not fade, while vx and vy lose 1 after each move: 14 + 3, then 13 + 3.
    b.timer_a = 3;
    scroll_dx = 0;
    int x0 = b.x, y0 = b.y;
    Bubble_update();
    EXPECT_EQ(b.x - x0, 25);
    EXPECT_EQ(y0 - b.y, 14 + 3);
    x0 = b.x, y0 = b.y;
    Bubble_update();
    EXPECT_EQ(b.x - x0, 24);
    EXPECT_EQ(y0 - b.y, 13 + 3);
}

TEST(Bubbles, FreedOnlyWhollyAboveTheScreen)
{
    for (int y : {-30, -31}) {
        BOB& b = bubbles[5];
        b.state = 1;
        b.height = 33;
        b.vx = b.vy = 0;
        b.timer_a = 3;
        b.y = y;  // -30 rises to -33: still live; -31 rises to -34: freed
        Bubble_update();
        EXPECT_EQ(b.state, y == -30 ? 1 : 0) << y;
    }
}

TEST(Explosions, FramesRiseThenFallAndSoundOncePerFrame)
{
    explosion_ring = 0;
    explosion_sound_started = 0;
    explosion_sound_counter = 0;
    Explosion_start(10, 10, 50, 40, 3);
    EXPECT_EQ(explosion_sound_started, 1);
    Explosion_start(20, 20, 50, 40, 0);
    EXPECT_EQ(explosion_sound_counter, 2) << "the counter still advanced twice";
    BOB& e = explosions[1];
    EXPECT_EQ(e.timer_a, 50);
    std::vector<int> frames;
    int updates = 0;
    // The frame climbs from 3 to 7 and then falls to 0, giving 11 live updates; the 12th frees the
    // record, so it adds no frame.
    while (e.state) {
        Explosion_update();
        ++updates;
        if (e.state)
            frames.push_back(e.frame);
    }
    EXPECT_EQ(updates, 12);
    EXPECT_EQ(frames, (std::vector<int>{4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0}));
}

TEST(BonusTags, CreditOnlyWithATag)
{
    for (BOB* pool : {bonus_250, bonus_500, bonus_1000})
        for (int i = 0; i < BONUS_TAGS; ++i)
            pool[i].state = 0;
    score = 0;
    for (int i = 0; i < 6; ++i)
        Bonus_start(250, i);
    // Each amount has its own pool, so the 500 below still finds a tag when the 250 tags have run
    // out, and 750 has none to find.
    EXPECT_EQ(score, 5 * 250) << "a sixth 250 tag is refused";
    Bonus_start(500, 2);
    EXPECT_EQ(score, 5 * 250 + 500);
    Bonus_start(750, 2);
    EXPECT_EQ(score, 5 * 250 + 500);
}

TEST(BonusTags, FollowTheirDiverAndExpireOnThe34thUpdate)
{
    for (int i = 0; i < BONUS_TAGS; ++i)
        bonus_1000[i].state = 0;
    Bonus_start(1000, 3);
    // The diver is placed after the tag starts, so the final position, 30 right and 30 up, has to
    // come from Bonus_update following record 3.
    small_divers[3].x = 100;
    small_divers[3].y = 440;
    int updates = 0;
    while (bonus_1000[0].state) {
        Bonus_update();
        ++updates;
        if (updates == 15) {
            EXPECT_EQ(bonus_1000[0].frame, 0);
        }
        if (updates == 16) {
            EXPECT_EQ(bonus_1000[0].frame, 1);
        }
    }
    EXPECT_EQ(updates, 34);
    EXPECT_EQ(bonus_1000[0].x, 130);
    EXPECT_EQ(bonus_1000[0].y, 410);
}

}  // namespace

#include "platform/sound.h"

namespace {

// The effects' sounds, heard through the mixer rendered offline.
struct EffectSounds : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(Sound_init_offline(44100), 1);
        std::string wav = std::string(BRINEFALL_FIXTURES) + "/wav/tone11k.wav";
        // The file is loaded once per copy so that the status of each can be read on its own.
        for (int i = 0; i < 4; ++i)
            sound_expl[i] = Sound_load_wav(wav.c_str(), 0);
        sound_bonus = Sound_load_wav(wav.c_str(), 0);
        ASSERT_GE(sound_bonus, 0);
    }
    void TearDown() override { Sound_shutdown(); }
};

TEST_F(EffectSounds, TwoExplosionsInOneFrameSoundOnce)
{
    explosion_sound_started = 0;
    explosion_sound_counter = 0;
    Explosion_start(10, 10, 50, 40, 0);
    Explosion_start(20, 20, 50, 40, 0);
    int playing = 0;
    for (int i = 0; i < 4; ++i)
        playing += Sound_status(sound_expl[i]) & SOUND_STATUS_PLAYING ? 1 : 0;
    EXPECT_EQ(playing, 1);
    EXPECT_EQ(Sound_status(sound_expl[1]) & SOUND_STATUS_PLAYING, SOUND_STATUS_PLAYING)
        << "the first explosion of the frame picks the copy the counter points to";
}

// Every explosion moves the counter on round the four copies; the first of
// a frame sounds the copy it lands on.
TEST_F(EffectSounds, CopiesTakeTurnsRoundFour)
{
    explosion_sound_counter = 0;
    // Tracing the counter from 0: one explosion lands on 1; two land on 2 and 3, and 2 sounds; the
    // next wraps to 0. In the frame of three they land on 2, 3 and 0, and 2 sounds.
    struct { int explosions, copy; } frames[] = {{1, 1}, {2, 2}, {1, 0}, {1, 1}, {3, 2}, {1, 1}, {2, 2}, {1, 0}};
    for (size_t f = 0; f < std::size(frames); ++f) {
        Sound_stop_all();
        explosion_sound_started = 0;
        for (int i = 0; i < frames[f].explosions; ++i)
            Explosion_start(10, 10, 50, 40, 0);
        for (int copy = 0; copy < 4; ++copy)
            EXPECT_EQ((Sound_status(sound_expl[copy]) & SOUND_STATUS_PLAYING) != 0, copy == frames[f].copy)
                << "frame " << f << " copy " << copy;
    }
}

TEST_F(EffectSounds, BonusSoundsEvenWithoutATag)
{
    score = 0;
    // No tag exists for 750, so the score stays put while the sound still starts.
    Bonus_start(750, 0);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(Sound_status(sound_bonus) & SOUND_STATUS_PLAYING, SOUND_STATUS_PLAYING);
}

}  // namespace
