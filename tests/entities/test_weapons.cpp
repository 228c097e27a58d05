/*
 * Checks the craft's weapons and pickups: laser shots, bombs, the power-up orb and the gate with
 * its light. Each test sets global records and calls the fire, drop or update functions frame by
 * frame. Bombs start from a ring index and lasers from a pool of fixed size, so a full pool must
 * refuse a new shot. Expected random results come either from seeding again and repeating the
 * draws or from a local copy of the generator.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/effects.h"
#include "frame/craft.h"
#include "world/world_scroll.h"
#include "entities/pools.h"
#include "entities/weapons.h"
#include "shell/random.h"
#include "shell/sprites.h"

namespace {

// The orb, gate, explosions and ammo are not reset here; tests that depend on them set them up
// themselves.
struct WeaponsTest : ::testing::Test {
    void SetUp() override
    {
        for (BOB& b : bombs) {
            b = BOB{};
            b.width = 8;
            b.height = 18;
        }
        for (BOB& s : laser_shots) {
            s = BOB{};
            s.width = 120;
            s.height = 10;
        }
        bomb_ring = 0;
        scroll_dx = 0;
        craft = BOB{};
        craft.width = 73;
        craft.height = 45;
        // Far left of the positions used, so the craft doesn't catch the orb until a test moves it
        // there.
        craft.x = -500;
    }
};

TEST_F(WeaponsTest, NoShotWhenAllTwelveFly)
{
    for (int i = 0; i < LASER_SHOTS; ++i)
        Laser_shot_fire(100, 100, 1);
    for (const BOB& s : laser_shots)
        EXPECT_EQ(s.state, 1);
    BOB before = laser_shots[0];
    // With no free record the call must change nothing: shot 0 keeps x 120 and y 115, its launch
    // offsets of 20 and 15 from 100, 100.
    Laser_shot_fire(300, 300, 2);
    EXPECT_EQ(laser_shots[0].x, before.x);
    EXPECT_EQ(laser_shots[0].vx, 40);
    EXPECT_EQ(laser_shots[0].x, 120);
    EXPECT_EQ(laser_shots[0].y, 115);
}

TEST_F(WeaponsTest, BombRingBlocksWhileItsNextBombFalls)
{
    Bomb_drop(10, 10);
    EXPECT_EQ(bomb_ring, 1);
    for (int i = 1; i < BOMBS; ++i)
        Bomb_drop(10, 10);
    // Dropping BOMBS bombs brings the index round to record 0, which is still falling.
    EXPECT_EQ(bomb_ring, 0);
    Bomb_drop(50, 50);
    EXPECT_EQ(bomb_ring, 0) << "the ring's next bomb still falls";
    bombs[0].state = 0;
    Bomb_drop(50, 50);
    EXPECT_EQ(bombs[0].x, 50);
    EXPECT_EQ(bomb_ring, 1);
}

TEST_F(WeaponsTest, BombKeepsTheCraftsMomentumAndSlows)
{
    // The bomb takes the negated scroll, so -32 gives vx 32.
    scroll_dx = -32;  // the craft flies right at full speed
    Bomb_drop(100, 100);
    EXPECT_EQ(bombs[0].vx, 32);
    scroll_dx = 0;
    // Three less each frame until 2, where another step would fall below zero, so the speed stays
    // at 2.
    int expected[] = {29, 26, 23, 20, 17, 14, 11, 8, 5, 2, 2};
    for (int vx : expected) {
        int x = bombs[0].x;
        Bomb_update();
        EXPECT_EQ(bombs[0].vx, vx);
        // The bomb moves by the speed after slowing, not before.
        EXPECT_EQ(bombs[0].x - x, vx);
    }
    EXPECT_EQ(bombs[0].vy, 9) << "the fall speed is capped";
}

// A bomb goes off once it falls past y 470, not on reaching it.
TEST_F(WeaponsTest, BombGoesOffPastTheFloorLine)
{
    struct { int y_after; bool goes_off; } cases[] = {{469, false}, {470, false}, {471, true}};
    for (const auto& c : cases) {
        BOB& b = bombs[0];
        b.state = 1;
        b.x = 200;
        b.vx = 0;
        b.vy = 0;         // falls 1 this frame
        b.y = c.y_after - 1;
        Bomb_update();
        EXPECT_EQ(b.y, c.y_after);
        EXPECT_EQ(b.state == 0, c.goes_off) << "at y " << c.y_after;
    }
}

TEST_F(WeaponsTest, BombGoesOffOnTheFloor)
{
    explosion_ring = 0;
    // SetUp leaves the explosions alone, so record 1, the one expected after index 0, is freed
    // here.
    explosions[1].state = 0;
    BOB& b = bombs[0];
    b.state = 1;
    b.x = 200;
    b.y = 465;
    // The speed grows to 6 before the move, so the bomb reaches 471, just past the line.
    b.vy = 5;
    Random_seed(9);
    Bomb_update();
    EXPECT_EQ(b.state, 0);
    // Seeding again replays the draws that the update made: frame, then height, then sideways
    // offset. dx / 2 drops the remainder, leaving 0 to 3.
    Random_seed(9);
    int f = Random_next() % 4, dy = Random_next() % 15, dx = Random_next() % 8;
    EXPECT_EQ(explosions[1].state, 1);
    EXPECT_EQ(explosions[1].frame, f);
    EXPECT_EQ(explosions[1].x, 200 + dx / 2);
    EXPECT_EQ(explosions[1].y, 465 + 6 - 15 - dy);
}

TEST_F(WeaponsTest, OrbGivesOneWeaponOrTheOther)
{
    int bombs_given = 0, thrusts_given = 0;
    for (uint32_t s = 1; s < 40; ++s) {
        // Cleared for each seed, so the ammo found afterwards comes from this grant.
        bomb_ammo = thrust_ammo = 0;
        Random_seed(s);
        Powerup_grant();
        if (weapon == WEAPON_BOMBS_KIND) {
            EXPECT_EQ(bomb_ammo, 33);
            EXPECT_EQ(hud_weapon.frame, 1);
            ++bombs_given;
        } else {
            EXPECT_EQ(weapon, WEAPON_SUPER_THRUST_KIND);
            EXPECT_EQ(thrust_ammo, 3);
            EXPECT_EQ(hud_weapon.frame, 3);
            ++thrusts_given;
        }
    }
    EXPECT_GT(bombs_given, 5);
    EXPECT_GT(thrusts_given, 5);
}

TEST_F(WeaponsTest, OrbRisesAndIsCaughtByTheCraft)
{
    powerup_orb = BOB{};
    powerup_orb.width = 85;
    powerup_orb.height = 75;
    Powerup_start(300, 200);
    Powerup_update();
    EXPECT_EQ(powerup_orb.y, 197);
    EXPECT_EQ(powerup_orb.frame, 1);
    // The orb may have drifted sideways in the first update, so the craft is put at its current
    // position rather than at 300.
    craft.x = powerup_orb.x;
    craft.y = powerup_orb.y;
    Powerup_update();
    EXPECT_EQ(powerup_orb.state, 0);
}


TEST_F(WeaponsTest, GateCyclesAndItsLightFollowsAcrossTheSeam)
{
    gate = BOB{};
    gate.width = 91;
    gate.height = 81;
    gate.state = 1;
    // 2718 + 5 = 2723 is past the seam, so the first update already wraps.
    gate.x = 2718;
    gate.y = 200;
    gate_light = BOB{};
    gate_light.width = 72;
    gate_light.height = 77;
    scroll_dx = 5;
    std::vector<int> gate_frames, light_frames;
    for (int i = 0; i < 12; ++i) {
        Gate_update();
        gate_frames.push_back(gate.frame);
        light_frames.push_back(gate_light.frame);
        EXPECT_EQ(gate_light.x, gate.x + 9);
        if (i == 0) {
            EXPECT_EQ(gate.x, WORLD_LEFT) << "pushed past the seam, it jumps to the other end";
        }
        if (i == 1) {
            EXPECT_EQ(gate.x, WORLD_LEFT + 5);
        }
    }
    // The gate runs through eleven frames and its light through four, so they wrap at different
    // times.
    EXPECT_EQ(gate_frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1}));
    EXPECT_EQ(light_frames, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0}));
}

TEST_F(WeaponsTest, OrbDriftsByItsDraws)
{
    powerup_orb = BOB{};
    powerup_orb.width = 85;
    powerup_orb.height = 75;
    Powerup_start(300, 300);
    powerup_orb.timer_b = 2;
    int changed = 0;
    for (uint32_t seed = 1; seed < 300; ++seed) {
        powerup_orb.x = 300;
        powerup_orb.y = 300;
        // Set again for each seed, since the previous update may have changed the drift.
        powerup_orb.timer_b = 2;
        Random_seed(seed);
        Powerup_update();
        struct { uint32_t s; int Next() { s = s * 1103515245u + 12345u; return int((s >> 16) & 32767u); } } r{seed};
        int drift = 2;
        // A draw of 5 in 20 causes a second draw for a drift of -5 to 4; otherwise only one draw
        // is used and the drift stays 2.
        if (r.Next() % 20 == 5)
            drift = r.Next() % 10 - 5, ++changed;
        EXPECT_EQ(powerup_orb.timer_b, drift) << seed;
        EXPECT_EQ(powerup_orb.x, 300 + drift) << seed;
        EXPECT_EQ(powerup_orb.y, 297) << seed;
        EXPECT_EQ(random_state, r.s) << seed;
    }
    // Makes sure that at least one seed reached the branch with the second draw.
    EXPECT_GT(changed, 0);
}

}  // namespace
