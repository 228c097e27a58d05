#include <gtest/gtest.h>

#include "combat/effects.h"
#include "combat/pending_combat.h"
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
    EXPECT_EQ(score, 250);
}

TEST_F(DiversTest, CatchBonusByFallSpeed)
{
    struct Case { int vy_before, bonus; } cases[] = {{28, 250}, {29, 500}, {78, 500}, {79, 1000}};
    for (const Case& c : cases) {
        SetUp();
        BOB& d = Falling(0, 200, c.vy_before);  // vy rises by one before the catch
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
    EXPECT_EQ(d.vy, 0);
    EXPECT_EQ(d.y, 200 + 45 - 30);
}

TEST_F(DiversTest, CarrierDestroyedDiverFallsFromWhereItHung)
{
    BOB& s = attack_subs[3];
    s.state = HUNTER_CLIMBING;
    s.x = 100;
    s.y = 200;
    BOB& d = small_divers[0];
    d.state = SMALL_DIVER_HELD;
    d.timer_b = 3;
    d.limit_a = CARRIER_ATTACK_SUB;
    Small_diver_update();
    EXPECT_EQ(d.y, 200 + 35 - 10);
    EXPECT_EQ(d.x, 100 + 40);
    s.state = 0;
    Small_diver_update();
    EXPECT_EQ(d.state, SMALL_DIVER_FALLING);
    EXPECT_EQ(d.y, 225);
}

TEST_F(DiversTest, SurfacingSubLosesItsDiverAndReleasesAnEnemy)
{
    BOB& s = attack_subs[0];
    s.state = HUNTER_CLIMBING;
    s.x = 300;
    s.y = -19;
    BOB& d = small_divers[0];
    d.state = SMALL_DIVER_HELD;
    d.timer_b = 0;
    d.limit_a = CARRIER_ATTACK_SUB;
    Attack_sub_update();
    EXPECT_EQ(s.y, -21);
    EXPECT_EQ(s.state, HUNTER_SURFACED);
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
    EXPECT_EQ(released, 1);
}

TEST_F(DiversTest, SubFiresOnlyAheadAndWithinRange)
{
    struct Case { int x, frame, craft_x; bool may_fire; } cases[] = {
        {779, 0, 100, true}, {780, 0, 100, false}, {300, 1, 100, false}, {300, 0, 500, false}, {300, 1, 500, true},
    };
    for (const Case& c : cases) {
        int fired = 0;
        for (uint32_t seed = 1; seed < 300; ++seed) {
            for (BOB& b : enemy_bullets)
                b.state = 0;
            BOB& s = attack_subs[0];
            s = BOB{};
            s.width = 81;
            s.height = 35;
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
    EXPECT_EQ(frames, 25);
    EXPECT_EQ(q.x, 1000 - 300);
    EXPECT_EQ(q.state, HUNTER_HOVERING);
}

struct BlindnessTest : DiversTest {
    void SetUp() override
    {
        DiversTest::SetUp();
        ASSERT_EQ(Display_init(640, 480, 8), 1);
        for (int i = 0; i < 256; ++i)
            game_palette[i] = PALETTE_ENTRY{uint8_t(i), uint8_t(255 - i), 200, 4};
        Palette_set(game_palette);
    }
    void TearDown() override { Display_shutdown(); }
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
    EXPECT_EQ(0, memcmp(now, game_palette, sizeof now));
}

TEST_F(BlindnessTest, SecondCloudRestartsTheDarkening)
{
    craft.x = 300;
    craft.y = 200;
    Touch_cloud();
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
    for (int i = 0; i < 10; ++i)
        Ink_update();
    Blindness_cancel();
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
    b = SCUBA_BEAM{112, 505, 216, 0, 0, 0, 1};
    craft.x = 420;
    craft.y = 190;
    craft.state = 11;
    for (int i = 0; i < 5; ++i)
        Scuba_beams_update();
    EXPECT_EQ(craft.state, 11);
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
    EXPECT_EQ(enemy_bullet_ring, 0);
}

}  // namespace
