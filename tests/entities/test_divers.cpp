/*
 * Exercises the small divers, the hunters that carry them off, the shooters and the ink blindness
 * by placing records in shared global pools and calling the update functions one frame at a time.
 * A held diver is linked to its carrier by fields in its own record: timer_b holds the craft
 * marker or a pool index, and limit_a tells which hunter pool that index belongs to. Since a diver
 * reads its carrier's record, the order in which the two updates run matters. Tests that predict
 * random outcomes seed the generator, repeat its draws in a local replica and compare the final
 * states, so an added, dropped or reordered draw makes them fail.
 */
#include <gtest/gtest.h>

#include "combat/effects.h"
#include "combat/particles.h"
#include "frame/craft.h"
#include "world/world_scroll.h"
#include "entities/hunters.h"
#include "entities/pools.h"
#include "entities/shooters.h"
#include "entities/small_divers.h"
#include "platform/display.h"
#include "shell/globals.h"
#include "shell/random.h"
#include "shell/sprites.h"

namespace {

struct DiversTest : ::testing::Test {
    void SetUp() override
    {
        scroll_dx = 0;
        score = 0;
        for (BOB& b : small_divers) b = BOB{}, b.width = 29, b.height = 40;
        for (BOB& b : attack_subs) b = BOB{}, b.width = 81, b.height = 35;
        for (BOB& b : squids) b = BOB{}, b.width = 95, b.height = 62;
        for (BOB& b : scuba_divers) b = BOB{}, b.width = 70, b.height = 21;
        for (BOB& b : divers) b = BOB{}, b.width = 38, b.height = 44;
        for (BOB& b : walkers) b = BOB{}, b.width = 63, b.height = 56;
        for (BOB& b : enemy_bullets) b = BOB{}, b.width = 7, b.height = 7;
        for (BOB& b : ink_clouds) b = BOB{}, b.width = 22, b.height = 25;
        // Clearing the state alone is enough to free the bonus tags; their other fields keep what
        // earlier tests left there.
        for (BOB* pool : {bonus_250, bonus_500, bonus_1000})
            for (int i = 0; i < BONUS_TAGS; ++i)
                pool[i].state = 0;
        craft = BOB{};
        craft.width = 73;
        craft.height = 45;
        craft.x = 2000;  // far away unless a test brings it in
        craft.y = 100;
        craft.state = 1;
        enemy_bullet_ring = ink_cloud_ring = 0;
        blind_phase = 0;
    }
    // Returns a reference into the pool, so the caller sees what later updates do to the diver.
    // The fields not named here keep their SetUp values, and at x 300 the diver is far from the
    // craft's default place at 2000.
    BOB& Falling(int i, int y, int vy)
    {
        BOB& d = small_divers[i];
        d.state = SMALL_DIVER_FALLING;
        d.x = 300;
        d.y = y;
        d.vy = vy;
        return d;
    }
};

TEST_F(DiversTest, HighFallIsFatalLowFallEarns250)
{
    BOB& d = Falling(0, 0, 0);
    int frames = 0;
    // The frame limit only stops the test from hanging if the diver never lands.
    while (d.state == SMALL_DIVER_FALLING && frames < 1000) {
        Small_diver_update();
        ++frames;
    }
    EXPECT_EQ(d.state, SMALL_DIVER_LOST);
    EXPECT_GE(frames, 72);
    BOB& e = Falling(1, 437, 0);
    for (int i = 0; i < 100 && e.state == SMALL_DIVER_FALLING; ++i)
        Small_diver_update();
    EXPECT_EQ(e.state, SMALL_DIVER_WALKING);
    EXPECT_EQ(e.y, 440);
    // Both divers share one score, so a total of 250 also shows that the lost diver earned
    // nothing.
    EXPECT_EQ(score, 250);
}

TEST_F(DiversTest, CatchBonusByFallSpeed)
{
    // The bonus is chosen by the speed after the increment. A vy of 28 becomes 29 and pays 250, 29
    // becomes 30 and pays 500, 78 becomes 79 and still pays 500, and 79 becomes 80 and pays 1000.
    // The steps therefore lie at 30 and 80.
    struct Case { int vy_before, bonus; } cases[] = {{28, 250}, {29, 500}, {78, 500}, {79, 1000}};
    for (const Case& c : cases) {
        SetUp();
        BOB& d = Falling(0, 200, c.vy_before);  // vy rises by one before the catch
        // The craft covers 290 to 363 across and 190 to 235 down, so it overlaps the diver at 300,
        // 200 right away.
        craft.x = 290;
        craft.y = 190;
        Small_diver_update();
        EXPECT_EQ(d.state, SMALL_DIVER_HELD) << c.vy_before;
        EXPECT_EQ(d.timer_b, CARRIER_CRAFT);
        EXPECT_EQ(score, c.bonus) << "caught at vy " << c.vy_before + 1;
    }
}

TEST_F(DiversTest, SetDownPays500AndTheTag)
{
    BOB& d = small_divers[0];
    d.state = SMALL_DIVER_HELD;
    d.timer_b = CARRIER_CRAFT;
    craft.x = 300;
    craft.y = 430;  // the diver hangs at 430 + 45 - 30 = 445: below the floor line
    Small_diver_update();
    EXPECT_EQ(d.state, SMALL_DIVER_WALKING);
    EXPECT_EQ(d.y, 440);
    // The set-down pays 500, and the bonus tag that goes with it adds another 500.
    EXPECT_EQ(score, 1000);
}

TEST_F(DiversTest, DroppedWhenTheCraftIsHit)
{
    BOB& d = small_divers[0];
    d.state = SMALL_DIVER_HELD;
    d.timer_b = CARRIER_CRAFT;
    d.vy = 40;
    craft.x = 300;
    craft.y = 200;
    craft.state = 25;
    Small_diver_update();
    EXPECT_EQ(d.state, SMALL_DIVER_FALLING);
    // A falling update raises vy by one, so a vy of exactly 0 shows that the old speed was dropped
    // and that the fall itself begins with the next update.
    EXPECT_EQ(d.vy, 0);
    EXPECT_EQ(d.y, 200 + 45 - 30);
}

// A diver carried low by a craft that stops flying (hit, game over,
// teleporting) is dropped: it hangs below the floor line in that frame but
// is not set down, and scores nothing for it.
TEST_F(DiversTest, DroppedLowIsNotSetDownInTheSameFrame)
{
    // The loop does not call SetUp again, so each pass rewrites the diver, the craft and the score
    // that the previous pass may have changed.
    for (int32_t state : {CRAFT_EXPLODING, CRAFT_GAME_OVER, CRAFT_BETWEEN_LIVES, CRAFT_TELEPORT_OUT}) {
        BOB& d = small_divers[0];
        d.state = SMALL_DIVER_HELD;
        d.timer_b = CARRIER_CRAFT;
        d.vy = 0;
        craft.x = 300;
        craft.y = 430;  // the diver hangs at 445, below the floor line
        craft.state = state;
        score = 0;
        Small_diver_update();
        EXPECT_EQ(d.state, SMALL_DIVER_FALLING) << "craft state " << state;
        // Staying at 445 shows that the diver was not snapped to the floor line at 440, as a
        // set-down would do.
        EXPECT_EQ(d.y, 445) << "craft state " << state;
        EXPECT_EQ(score, 0) << "craft state " << state;
    }
}

TEST_F(DiversTest, CarrierDestroyedDiverFallsFromWhereItHung)
{
    BOB& s = attack_subs[3];
    s.state = HUNTER_CLIMBING;
    s.x = 100;
    s.y = 200;
    BOB& d = small_divers[0];
    d.state = SMALL_DIVER_HELD;
    // The 3 is the carrier's index in the attack sub pool, and limit_a on the next line selects
    // that pool.
    d.timer_b = 3;
    d.limit_a = CARRIER_ATTACK_SUB;
    Small_diver_update();
    EXPECT_EQ(d.y, 200 + 35 - 10);
    // The diver hangs at half the sub's width, 81 / 2 = 40 in integer division, and 10 pixels
    // above its lower edge.
    EXPECT_EQ(d.x, 100 + 40);
    s.state = 0;
    Small_diver_update();
    EXPECT_EQ(d.state, SMALL_DIVER_FALLING);
    // With its carrier gone the diver keeps the place computed in the last update, 225, rather
    // than taking a position from the inactive record.
    EXPECT_EQ(d.y, 225);
}

TEST_F(DiversTest, SurfacingSubLosesItsDiverAndReleasesAnEnemy)
{
    BOB& s = attack_subs[0];
    s.state = HUNTER_CLIMBING;
    s.x = 300;
    // One climbing step of 2 pixels takes the sub from -19 to -21, just across the line where it
    // counts as surfaced.
    s.y = -19;
    BOB& d = small_divers[0];
    d.state = SMALL_DIVER_HELD;
    d.timer_b = 0;
    d.limit_a = CARRIER_ATTACK_SUB;
    Attack_sub_update();
    EXPECT_EQ(s.y, -21);
    EXPECT_EQ(s.state, HUNTER_SURFACED);
    // The diver has to be updated between the two sub updates. The surfaced state is left again in
    // the sub's next update, so a diver updated only after that would not see it.
    Small_diver_update();
    EXPECT_EQ(d.state, SMALL_DIVER_LOST);
    Attack_sub_update();
    EXPECT_EQ(s.state, HUNTER_PATROLLING);
    int released = 0;
    for (const BOB& b : divers)
        if (b.state) {
            ++released;
            EXPECT_LE(b.y, -21);
            EXPECT_GE(b.y, -21 - 99);
        }
    for (const BOB& b : scuba_divers)
        if (b.state) {
            ++released;
            EXPECT_LE(b.y, -21 + 6);  // it has already swum one step
        }
    // The generator is not seeded here, so the test accepts either kind of enemy but insists on
    // exactly one.
    EXPECT_EQ(released, 1);
}

TEST_F(DiversTest, SubFiresOnlyAheadAndWithinRange)
{
    // Frame 0 faces left and frame 1 right. The first two cases differ by one pixel and show that
    // a sub at x 780 no longer fires; the next two have the craft behind the sub.
    struct Case { int x, frame, craft_x; bool may_fire; } cases[] = {
        {779, 0, 100, true}, {780, 0, 100, false}, {300, 1, 100, false}, {300, 0, 500, false}, {300, 1, 500, true},
    };
    for (const Case& c : cases) {
        int fired = 0;
        // A shot depends on a draw, so one update proves little. Over 299 seeds an allowed shot
        // turns up at least once, while a forbidden one must not appear at all.
        for (uint32_t seed = 1; seed < 300; ++seed) {
            for (BOB& b : enemy_bullets)
                b.state = 0;
            BOB& s = attack_subs[0];
            s = BOB{};
            s.width = 81;
            s.height = 35;
            // A state that matches no behaviour keeps the sub from moving or changing, which
            // leaves its firing decision as the thing under test.
            s.state = HUNTER_SURFACED + 100;  // alive, in no behaviour block
            s.x = c.x;
            s.y = 200;
            s.frame = c.frame;
            craft.x = c.craft_x;
            Random_seed(seed);
            Attack_sub_update();
            for (const BOB& b : enemy_bullets)
                fired += b.state != 0;
        }
        EXPECT_EQ(fired > 0, c.may_fire) << "x " << c.x << " facing " << c.frame << " craft " << c.craft_x;
    }
}

TEST_F(DiversTest, AimedVelocities)
{
    // The result has a length of 13, with the fractions cut off towards zero. For 100, -50 the
    // distance is about 111.8, which gives 11.6 and -5.8 and so 11 and -5. For 100, 100 both parts
    // are 9.19 and become 9.
    struct Case { int dx, dy, vx, vy; } cases[] = {
        {0, -100, 0, -13}, {0, 100, 0, 13}, {100, 0, 13, 0}, {-100, 0, -13, 0}, {-50, 0, -13, 0},
        {100, 100, 9, 9}, {-100, -100, -9, -9}, {100, -50, 11, -5},
    };
    for (const Case& c : cases) {
        int vx, vy;
        Aimed_velocity(c.dx, c.dy, &vx, &vy);
        EXPECT_EQ(vx, c.vx) << c.dx << "," << c.dy;
        EXPECT_EQ(vy, c.vy) << c.dx << "," << c.dy;
    }
}

TEST_F(DiversTest, SquidDashCoversThreeHundredPixels)
{
    BOB& q = squids[0];
    q.state = HUNTER_DASHING;
    q.vx = -24;
    q.x = 1000;
    q.y = 200;
    int frames = 0;
    while (q.state == HUNTER_DASHING) {
        Squid_update();
        ++frames;
    }
    // The dash loses one pixel of speed each frame: 24 + 23 + ... + 1 = 300. The 25th frame, with
    // no speed left, ends it.
    EXPECT_EQ(frames, 25);
    EXPECT_EQ(q.x, 1000 - 300);
    EXPECT_EQ(q.state, HUNTER_HOVERING);
}

struct BlindnessTest : DiversTest {
    void SetUp() override
    {
        DiversTest::SetUp();
        // The blindness works on the display palette, so an 8-bit display must exist before a test
        // reads or fades it. If this assertion fails, the test body is skipped but TearDown still
        // runs.
        ASSERT_EQ(Display_init(640, 480, 8), 1);
        // Each entry gets its own red and green, and blue is never 0. No colour starts out black,
        // so a black reading must come from the darkening, and entries restored in the wrong place
        // would show up.
        for (int i = 0; i < 256; ++i)
            game_palette[i] = PALETTE_ENTRY{uint8_t(i), uint8_t(255 - i), 200, 4};
        Palette_set(game_palette);
    }
    void TearDown() override { Display_shutdown(); }
    // Starts the cloud on top of the craft, so the contact is found by the next Ink_update and not
    // by this call.
    void Touch_cloud()
    {
        Ink_start(craft.x, craft.y);
    }
};

TEST_F(BlindnessTest, InkBlindsForAHundredFrames)
{
    craft.x = 300;
    craft.y = 200;
    Touch_cloud();
    int frames = 0;
    bool was_black = false;
    // The phase is still 0 until the first update notices the cloud, so the condition has to be
    // tested after the body.
    do {
        Ink_update();
        ++frames;
        PALETTE_ENTRY e;
        Palette_get_entry(200, &e);
        was_black |= e.red == 0 && e.green == 0 && e.blue == 0;
    } while (blind_phase != 0 && frames < 500);
    EXPECT_EQ(frames, 100) << "31 darkening (the touch among them), 9 black, 60 fading in";
    EXPECT_TRUE(was_black);
    PALETTE_ENTRY now[256];
    Palette_get(now);
    // Comparing the raw bytes demands an exact restore, so a rounding error left over from the
    // fade would fail here.
    EXPECT_EQ(0, memcmp(now, game_palette, sizeof now));
}

TEST_F(BlindnessTest, SecondCloudRestartsTheDarkening)
{
    craft.x = 300;
    craft.y = 200;
    Touch_cloud();
    // Darkening and black last 31 + 9 = 40 frames, so 50 updates end ten frames into the recovery.
    for (int i = 0; i < 50; ++i)
        Ink_update();
    EXPECT_EQ(blind_phase, BLIND_RECOVERING);
    Touch_cloud();
    Ink_update();
    EXPECT_EQ(blind_phase, BLIND_DARKENING);
}

TEST_F(BlindnessTest, CancelRestoresAtTheNextUpdate)
{
    craft.x = 300;
    craft.y = 200;
    Touch_cloud();
    // Ten updates stop in the middle of the 31 darkening frames, when the palette already differs
    // from the game's.
    for (int i = 0; i < 10; ++i)
        Ink_update();
    Blindness_cancel();
    // The craft is moved away so that the following update cannot start a new blindness from a
    // cloud.
    craft.x = 2000;
    Ink_update();
    EXPECT_EQ(blind_phase, 0);
    PALETTE_ENTRY now[256];
    Palette_get(now);
    EXPECT_EQ(0, memcmp(now, game_palette, sizeof now));
}

TEST_F(DiversTest, ScubaDiverLinesUpWithinFourteenPixels)
{
    Scuba_beams_init();
    // The beam starts only when the diver's y is within 14 pixels of the craft's y + 15, with both
    // ends included.
    struct Case { int offset; bool lined; } cases[] = {{14, true}, {-14, true}, {15, false}, {-15, false}};
    for (const Case& c : cases) {
        BOB& s = scuba_divers[0];
        s = BOB{};
        s.width = 70;
        s.height = 21;
        s.state = 1;
        s.x = 300;
        craft.x = 300;  // no turning draws: vx stays 0
        craft.y = 200;
        s.y = 200 + 15 + c.offset;
        s.vy = 0;
        // The beam must be idle beforehand, since an active flag left by the previous case would
        // pass for a new shot.
        scuba_beams[0].active = 0;
        Random_seed(5);
        Scuba_diver_update();
        EXPECT_EQ(scuba_beams[0].active == 1, c.lined) << c.offset;
    }
}

TEST_F(DiversTest, BeamPassesACloakedCraft)
{
    ASSERT_EQ(Display_init(640, 480, 8), 1);
    BOB& s = scuba_divers[0];
    s.state = 1;
    s.x = 500;
    s.y = 200;
    s.frame = 0;  // facing left
    SCUBA_BEAM& b = scuba_beams[0];
    // A charge of 0 makes the beam fire at once. It starts at x 505 and grows 30 pixels to the
    // left per update, so it reaches the craft, which spans 420 to 493, in the first of the five
    // updates.
    b = SCUBA_BEAM{112, 505, 216, 0, 0, 0, 1};
    craft.x = 420;
    craft.y = 190;
    craft.state = 11;
    for (int i = 0; i < 5; ++i)
        Scuba_beams_update();
    EXPECT_EQ(craft.state, 11);
    // The beam has already run past the craft, so the whole record is reset to give the second
    // half the same shot.
    b = SCUBA_BEAM{112, 505, 216, 0, 0, 0, 1};
    craft.state = 1;
    for (int i = 0; i < 5; ++i)
        Scuba_beams_update();
    EXPECT_EQ(craft.state, 25);
    Display_shutdown();
}

TEST_F(DiversTest, WalkerUnderTheCraftStandsAndFires)
{
    BOB& w = walkers[0];
    w.state = 1;
    w.x = 305;
    w.y = 416;
    w.vx = 5;
    craft.x = 300;
    craft.y = 100;
    int fired = 0;
    for (int i = 0; i < 300; ++i) {
        Walker_update();
        EXPECT_EQ(w.x, 310) << "it took one step and then stood";
        EXPECT_EQ(w.vx, 0);
    }
    for (const BOB& b : enemy_bullets)
        fired += b.state != 0 || b.timer_a != 0;
    EXPECT_GT(fired, 0);
}

TEST_F(DiversTest, NoShotsWhileTheCraftTeleports)
{
    craft.state = 30;
    Bullet_fire(10, 10, 1, 1, 72);
    Aimed_shot(&walkers[0], 0);
    for (const BOB& b : enemy_bullets)
        EXPECT_EQ(b.state, 0);
    // Neither call may advance the ring, or refused shots would use up slots.
    EXPECT_EQ(enemy_bullet_ring, 0);
}


// A replica of the generator for the hand-worked draws.
struct Draws {
    uint32_t s;
    int Next()
    {
        s = s * 1103515245u + 12345u;
        return int((s >> 16) & 32767u);
    }
};

// The first seed from `from` whose first two draws fall each side of a turn.
uint32_t Seed_where(bool first_turns, bool second_turns, uint32_t from = 1)
{
    // The search has no upper bound but ends soon enough: a turn has a chance of about 12 in 1000,
    // so even two turns in a row come up once in some 7000 seeds.
    for (uint32_t seed = from;; ++seed) {
        Draws d{seed};
        // The && guarantees that the first draw is made first. If it fails, the second is skipped,
        // which does no harm because the next seed builds a new replica.
        if ((d.Next() % 1000 < 12) == first_turns && (d.Next() % 1000 < 12) == second_turns)
            return seed;
    }
}

TEST_F(DiversTest, WalkTurnsAndStepsInOneFrame)
{
    // A right walker that turns takes the left step in the same frame (and a
    // second draw); a left walker that turns waits for the next frame.
    struct Case { int vx, frame; bool first_turns, second_turns; int vx_after, frame_after, x_after, draws; } cases[] = {
        {WALKS_RIGHT, 2, false, false, WALKS_RIGHT, 3, 303, 1},
        {WALKS_RIGHT, 4, false, false, WALKS_RIGHT, 0, 303, 1},
        {WALKS_RIGHT, 2, true, false, WALKS_LEFT, 6, 300, 2},
        {WALKS_RIGHT, 2, true, true, WALKS_RIGHT, 6, 300, 2},
        {WALKS_LEFT, 7, false, false, WALKS_LEFT, 8, 297, 1},
        {WALKS_LEFT, 9, false, false, WALKS_LEFT, 5, 297, 1},
        {WALKS_LEFT, 2, false, false, WALKS_LEFT, 6, 297, 1},
        {WALKS_LEFT, 7, true, false, WALKS_RIGHT, 8, 297, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        BOB& d = small_divers[0];
        d.state = SMALL_DIVER_WALKING;
        d.x = 300;
        d.y = SMALL_DIVER_FLOOR;
        d.vx = c.vx;
        d.frame = c.frame;
        // Rows that use one draw still fix the outcome of the second, but the diver does not
        // consume it.
        const uint32_t seed = Seed_where(c.first_turns, c.second_turns);
        Random_seed(seed);
        Small_diver_update();
        Draws expect{seed};
        for (int i = 0; i < c.draws; ++i)
            expect.Next();
        EXPECT_EQ(d.vx, c.vx_after) << c.vx << " " << c.frame;
        EXPECT_EQ(d.frame, c.frame_after) << c.vx << " " << c.frame;
        // A step is 3 pixels. A right walker that turns goes to 303 and back to 300 in one frame,
        // and the left step sets the frame to 6, the one shown even if the second draw turns it
        // right again.
        EXPECT_EQ(d.x, c.x_after) << c.vx << " " << c.frame;
        EXPECT_EQ(random_state, expect.s) << c.vx << " " << c.frame;
    }
}

TEST_F(DiversTest, WalkFramesStayInTheirBandAcrossTurns)
{
    // Turning back to the right from a left-walking frame starts the right
    // cycle again instead of counting on past the last frame of the sheet.
    // (The frame of a left-to-right turn still shows its left step.)
    BOB& d = small_divers[0];
    d.state = SMALL_DIVER_WALKING;
    d.x = 300;
    d.y = SMALL_DIVER_FLOOR;
    d.vx = WALKS_LEFT;
    d.frame = 7;
    // A left walker draws once, so only the first, non-turning draw takes effect. The turning draw
    // that follows is discarded by the reseeding in the loop.
    Random_seed(Seed_where(false, true));
    Small_diver_update();  // no turn this frame
    int turns = 0;
    for (uint32_t seed = 1; seed < 4000; ++seed) {
        const int vx_before = d.vx;
        Random_seed(seed);
        Small_diver_update();
        turns += d.vx != vx_before;
        // The frame shows the step taken, not the new direction. With an unchanged right direction
        // it lies in 0 to 4; a left walker, or one that has just turned either way, shows 5 to 9.
        if (vx_before == WALKS_RIGHT && d.vx == WALKS_RIGHT) {
            EXPECT_GE(d.frame, 0) << seed;
            EXPECT_LE(d.frame, 4) << seed;
        } else {
            EXPECT_GE(d.frame, 5) << seed;
            EXPECT_LE(d.frame, 9) << seed;
        }
    }
    // At 12 in 1000 the 3999 updates should give about 48 turns, so this makes sure the band
    // checks really met turns.
    EXPECT_GT(turns, 10);
}

TEST_F(DiversTest, LiftedWalkerFallsInTheSameFrame)
{
    BOB& d = small_divers[4];
    d.state = SMALL_DIVER_WALKING;
    d.x = 300;
    // At 400 the diver is above the floor at 440, so the walking update finds nothing under it.
    d.y = 400;
    d.vx = WALKS_RIGHT;
    d.vy = 0;
    // The blip shares the diver's index. It is cleared first so that the value 1 checked below
    // must come from this update.
    radar_blips[4].state = 0;
    Random_seed(Seed_where(false, false));
    Small_diver_update();
    EXPECT_EQ(d.state, SMALL_DIVER_FALLING);
    EXPECT_EQ(d.vy, 1);
    EXPECT_EQ(radar_blips[4].state, 1);
}

TEST_F(DiversTest, CrashOnTheFloorThrowsDebrisAndIsNotCaught)
{
    bubble_ring = explosion_ring = 0;
    particle_ring = 0;
    explosion_sound_started = 1;
    for (BOB& b : explosions) b = BOB{};
    for (BOB& b : bubbles) b = BOB{};
    // A speed of 81 moves the diver only 8 pixels, from 436 to 444, so vy counts in tenths of a
    // pixel.
    BOB& d = Falling(2, 436, 80);  // vy 81, y 444: on the floor too fast
    craft.x = 290;
    craft.y = 420;                 // overlapping, flying
    Random_seed(4321);
    Small_diver_update();
    EXPECT_EQ(d.state, SMALL_DIVER_LOST);
    EXPECT_EQ(d.y, SMALL_DIVER_FLOOR);
    EXPECT_EQ(score, 0);
    Draws r{4321};
    for (int k = 0; k < 120; ++k)  // the burst's jitters
        r.Next();
    for (int v = 0; v < 2; ++v) {
        // The y offset is drawn before the x offset. The moduli 40 and 29 are the diver's height
        // and width, and halving the results keeps the explosions in its upper left quarter.
        const int f = r.Next() % 4, dy = r.Next() % 40, dx = r.Next() % 29;
        // Both rings were set to 0 and advance before writing, so the two records land in slots 1
        // and 2.
        EXPECT_EQ(explosions[v + 1].frame, f);
        EXPECT_EQ(explosions[v + 1].x, 300 + dx / 2);
        EXPECT_EQ(explosions[v + 1].y, 440 + dy / 2);
        EXPECT_EQ(explosions[v + 1].timer_a, 55);
        // The vertical speed is again drawn first. It ranges from -14 to 15 and the horizontal one
        // from -24 to 25.
        const int bvy = 15 - r.Next() % 30, bvx = 25 - r.Next() % 50;
        const int by = r.Next() % 40, bx = r.Next() % 29;
        r.Next(), r.Next(), r.Next();  // the bubble's rise and size
        EXPECT_EQ(bubbles[v + 1].vx, bvx);
        EXPECT_EQ(bubbles[v + 1].vy, bvy);
        EXPECT_EQ(bubbles[v + 1].x, 300 + bx / 2);
        EXPECT_EQ(bubbles[v + 1].y, 440 + by / 2);
    }
    EXPECT_EQ(random_state, r.s);
}

TEST_F(DiversTest, SurfacedSubReleasesByItsTwoDrawsAndPatrolsOn)
{
    for (uint32_t seed : {3u, 8u, 21u, 40u, 77u, 1000u}) {
        SetUp();
        BOB& s = attack_subs[0];
        s.state = HUNTER_SURFACED;
        s.x = 900;  // out of firing range: no firing draw
        s.y = -21;
        s.vx = 2;
        s.vy = 0;
        s.timer_b = 10;
        Random_seed(seed);
        Attack_sub_update();
        Draws r{seed};
        // The first draw picks the kind of enemy, with 5 to 9 giving a diver, and the second its
        // height above the sub. Reversing them would change both results.
        const bool diver = r.Next() % 10 >= 5;
        const int above = r.Next() % 100;
        // These extra draws happen in one branch only, so skipping them would shift the sub's own
        // vy draw that follows.
        if (!diver)
            r.Next(), r.Next();  // the scuba diver's own speeds
        const int vy = r.Next() % 8;  // patrolling above y 90 turns it downward
        EXPECT_EQ(random_state, r.s) << seed;
        EXPECT_EQ(s.vy, vy) << seed;
        const BOB& released = diver ? divers[0] : scuba_divers[0];
        const BOB& other = diver ? scuba_divers[0] : divers[0];
        EXPECT_EQ(released.state, diver ? 14 : 1) << seed;
        EXPECT_EQ(other.state, 0) << seed;
        EXPECT_EQ(released.x, 900) << seed;
        EXPECT_EQ(released.y, -21 - above) << seed;
        EXPECT_EQ(s.state, HUNTER_PATROLLING);
        EXPECT_EQ(s.x, 902) << "it patrols in the same frame";
    }
}

TEST_F(DiversTest, PatrollingSubSinksOntoTheFirstLiveDiverBelowIt)
{
    // Diver 0 is in the right place but lost, so the search must pass over it. Divers 1 and 2 both
    // qualify, and the lower index wins.
    small_divers[0].state = SMALL_DIVER_LOST, small_divers[0].x = 300;
    small_divers[1].state = SMALL_DIVER_WALKING, small_divers[1].x = 300, small_divers[1].vx = WALKS_LEFT;
    small_divers[2].state = SMALL_DIVER_WALKING, small_divers[2].x = 300;
    for (BOB& d : small_divers)
        d.y = SMALL_DIVER_FLOOR;
    BOB& s = attack_subs[0];
    s.state = HUNTER_PATROLLING;
    s.x = 296;
    s.y = 200;
    s.vx = 4;
    s.frame = 1;
    s.timer_b = 10;
    craft.x = 5000;
    Random_seed(1);
    Attack_sub_update();
    EXPECT_EQ(s.state, HUNTER_SINKING);
    EXPECT_EQ(s.timer_a, 1);
    EXPECT_EQ(s.y, 202) << "it starts sinking in the frame it finds its prey";
    // The sub started with frame 1, facing right, so the 0 shows that it took over the direction
    // of diver 1.
    EXPECT_EQ(s.frame, 0) << "facing the way its prey walks";
    EXPECT_EQ(s.timer_b, 9);
}

TEST_F(DiversTest, HoveringSquidDrawsOnlyForDiversBelowIt)
{
    // Divers 0 and 2 are under the squid, 1 is beside it and 3 is not walking.
    struct { int x, state; } placed[] = {{310, 1}, {500, 1}, {350, 1}, {320, 14}};
    for (uint32_t seed = 1; seed < 200; ++seed) {
        SetUp();
        for (int j = 0; j < 4; ++j) {
            small_divers[j].x = placed[j].x;
            small_divers[j].y = SMALL_DIVER_FLOOR;
            small_divers[j].state = placed[j].state;
        }
        BOB& q = squids[0];
        q.state = HUNTER_HOVERING;
        q.x = 300;
        q.y = 200;
        q.timer_a = 0;
        craft.x = 2000;  // too far for the second dash draw
        Random_seed(seed);
        Squid_update();
        Draws r{seed};
        int chosen = -1;
        // Each walking diver below the squid costs one draw, and a hit ends the search. If diver 0
        // is chosen, diver 2 gets no draw.
        for (int j : {0, 2})
            if (r.Next() % 30 == 2) {
                chosen = j;
                break;
            }
        const bool dash = r.Next() % 200 == 50;
        EXPECT_EQ(random_state, r.s) << seed;
        // The dash draw is made even when a diver was chosen, and it wins over the sinking. That
        // is why the prey's index is checked only when there was no dash.
        const int expected = dash ? HUNTER_DASHING : chosen >= 0 ? HUNTER_SINKING : HUNTER_HOVERING;
        EXPECT_EQ(q.state, expected) << seed;
        if (chosen >= 0 && !dash) {
            EXPECT_EQ(q.timer_b, chosen) << seed;
        }
    }
}


TEST_F(DiversTest, BeamSparksThenFiresTwentyOneFramesAndRecharges)
{
    ASSERT_EQ(Display_init(640, 480, 8), 1);
    BOB& s = scuba_divers[0];
    s.state = 1;
    s.x = 600;
    s.y = 200;
    s.frame = 0;  // facing left
    SCUBA_BEAM& b = scuba_beams[0];
    b = SCUBA_BEAM{112, 605, 216, 0, 0, 20, 1};
    craft.x = 2000;  // out of the beam's way
    Random_seed(99);
    Draws r{99};
    int sparking = 0, firing = 0;
    int last_k = 0, last_px = 0, last_py = 0;
    while (b.active == 1 && sparking + firing < 200) {
        const int charge_before = b.charge;
        Scuba_beams_update();
        // The charge is lowered before it is tested, so the update that takes it from 1 to 0 still
        // sparks. A charge of 20 therefore gives 20 sparking frames.
        if (charge_before - 1 >= 0) {
            ++sparking;
            for (int n = 0; n < 20; ++n) {
                last_k = 112 + r.Next() % 7;
                last_py = 200 + 6 + r.Next() % 16;
                last_px = 600 - 3 + r.Next() % 16;
            }
            // Only the last spark is looked up, because an earlier one may have been painted over
            // by a later one on the same pixel.
            if (sparking == 1) {
                uint8_t* px = Back_lock();
                ASSERT_NE(px, nullptr);
                EXPECT_EQ(px[last_py * back_pitch + last_px], last_k) << "colour, then y, then x";
                Back_unlock();
            }
        } else {
            ++firing;
            // A firing frame makes one draw, against sixty in a sparking frame with its 20 sparks
            // of three draws.
            r.Next();
        }
    }
    EXPECT_EQ(sparking, 20);
    EXPECT_EQ(firing, 21);
    // The end point reaches 605 - 630 = -25, so the beam runs on past the left edge of the screen.
    EXPECT_EQ(b.x, 605 - 21 * 30) << "the beam grew 30 pixels a frame to 630";
    EXPECT_EQ(b.charge, 12);
    EXPECT_EQ(random_state, r.s);
    // The beam went idle after firing, so it is switched on by hand to measure the next charge of
    // 12.
    b.active = 1;
    sparking = 0;
    while (b.charge > 0) {
        Scuba_beams_update();
        ++sparking;
    }
    EXPECT_EQ(sparking, 12) << "later charges are shorter";
    Display_shutdown();
}

TEST_F(DiversTest, ShotsAndCloudsLiveTheirCountedFrames)
{
    Bullet_fire(100, 100, 2, 1, 72);
    int updates = 0;
    while (enemy_bullets[0].state && updates < 500) {
        Bullet_update();
        ++updates;
    }
    // The count given as 72 runs down through 0, which makes 73 updates. Freeing the bullet leaves
    // its x intact, so the distance can still be read afterwards.
    EXPECT_EQ(updates, 73) << "moved by 73 updates and freed in the 73rd";
    EXPECT_EQ(enemy_bullets[0].x, 100 + 73 * 2);

    Random_seed(17);
    Draws r{17};
    Ink_start(300, 300);
    const BOB& c = ink_clouds[1];
    EXPECT_EQ(ink_cloud_ring, 1) << "the ring advances before it writes";
    // The draw gives 0 or 1, so the cloud either rises by one pixel or has no vertical speed.
    EXPECT_EQ(c.vy, r.Next() % 2 - 1);
    updates = 0;
    while (c.state && updates < 500) {
        Ink_update();
        ++updates;
    }
    EXPECT_EQ(updates, 49);
}


TEST_F(DiversTest, SquidCarriesItsDiverByItsFacing)
{
    // The diver hangs 10 below the squid's top, at the side its frame faces;
    // the dash pose (frame 3) leaves it where it was.
    struct Case { int squid_frame, diver_x; } cases[] = {
        {0, 400 + 95 - 30}, {2, 400 + 95 - 30}, {3, 123}, {4, 400 + 30}, {6, 400 + 30},
    };
    for (const Case& c : cases) {
        SetUp();
        // Slot 7 rather than 0 shows that the diver follows the index in timer_b.
        BOB& q = squids[7];
        q.state = HUNTER_CLIMBING;
        q.x = 400;
        q.y = 150;
        q.frame = c.squid_frame;
        BOB& d = small_divers[0];
        d.state = SMALL_DIVER_HELD;
        d.timer_b = 7;
        d.limit_a = CARRIER_SQUID;
        // A value that neither side would produce, so the dash case can tell that x was left
        // alone.
        d.x = 123;
        Small_diver_update();
        EXPECT_EQ(d.y, 160) << c.squid_frame;
        EXPECT_EQ(d.x, c.diver_x) << c.squid_frame;
        EXPECT_EQ(radar_blips[0].state, 1);
    }
}

TEST_F(DiversTest, ClimbingSquidSwimsOnItsBand)
{
    // The frames run in two separate cycles, 0 to 2 and 4 to 6. Each wraps to its own start, so 2
    // goes to 0 and 6 to 4, and swimming does not enter the dash pose 3.
    struct Case { int frame, after; } cases[] = {{0, 1}, {1, 2}, {2, 0}, {4, 5}, {5, 6}, {6, 4}};
    for (const Case& c : cases) {
        SetUp();
        BOB& q = squids[0];
        q.state = HUNTER_CLIMBING;
        q.x = 400;
        q.y = 150;
        q.frame = c.frame;
        Squid_update();
        EXPECT_EQ(q.frame, c.after) << c.frame;
        EXPECT_EQ(q.y, 148);
    }
}

TEST_F(DiversTest, BadCarrierIndexIsIgnored)
{
    // A carrier index outside its pool reads no record.
    for (int k : {-5, 10, 1000000}) {
        SetUp();
        BOB& d = small_divers[0];
        d.state = SMALL_DIVER_HELD;
        d.timer_b = k;
        d.limit_a = CARRIER_SQUID;
        d.x = 50;
        d.y = 100;
        Small_diver_update();
        // The diver stays held and in place: a bad index counts neither as a carrier to follow nor
        // as one that was destroyed, which would have dropped it.
        EXPECT_EQ(d.state, SMALL_DIVER_HELD) << k;
        EXPECT_EQ(d.x, 50) << k;
        // The same index is tried against the other pool, since each carrier kind looks up its own
        // records.
        d.limit_a = CARRIER_ATTACK_SUB;
        Small_diver_update();
        EXPECT_EQ(d.state, SMALL_DIVER_HELD) << k;
    }
}

}  // namespace
