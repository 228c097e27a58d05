#include <gtest/gtest.h>

#include <cmath>

#include "combat/collisions.h"
#include "combat/effects.h"
#include "combat/particles.h"
#include "combat/pending_combat.h"
#include "entities/pools.h"
#include "shell/globals.h"
#include "shell/random.h"
#include "shell/sprites.h"

namespace {

// Pools sized as their sheets are, every record free, the craft away.
struct CombatTest : ::testing::Test {
    void SetUp() override
    {
        struct { BOB* pool; int n, w, h; } sizes[] = {
            {small_divers, SMALL_DIVERS, 29, 40}, {baby_puffers, BABY_PUFFERS, 18, 16},
            {walkers, WALKERS, 63, 56}, {scuba_divers, SCUBA_DIVERS, 70, 21}, {divers, DIVERS, 38, 44},
            {mini_subs, MINI_SUBS, 24, 15}, {sub_pods, SUB_PODS, 33, 30}, {mines, MINES, 42, 44},
            {whales, WHALES, 114, 40}, {jellyfish, JELLYFISH, 52, 31}, {puffers, PUFFERS, 76, 76},
            {squids, SQUIDS, 95, 62}, {attack_subs, ATTACK_SUBS, 81, 35},
            {depth_charges, DEPTH_CHARGES, 53, 29}, {anglerfish, ANGLERFISH, 70, 40},
            {enemy_lasers, ENEMY_LASERS, 48, 18}, {enemy_bullets, ENEMY_BULLETS, 7, 7},
            {laser_shots, LASER_SHOTS, 120, 10}, {bombs, BOMBS, 8, 18},
        };
        for (auto& s : sizes)
            for (int i = 0; i < s.n; ++i) {
                s.pool[i] = BOB{};
                s.pool[i].width = s.w;
                s.pool[i].height = s.h;
            }
        craft = BOB{};
        craft.width = 73;
        craft.height = 45;
        craft.x = -1000;
        craft.y = 200;
        craft.state = 1;
        teleport_pod = BOB{};
        teleport_pod.width = 88;
        teleport_pod.x = 300;
        score = 0;
        for (int d = 0; d <= 360; ++d) {
            cos_table[d] = std::cos(d * 0.01745);
            sin_table[d] = std::sin(d * 0.01745);
        }
        particle_ring = bubble_ring = explosion_ring = 0;
        explosion_sound_started = 1;
    }
    static BOB* Place(BOB* b, int x, int y)
    {
        b->x = x;
        b->y = y;
        b->state = 1;
        return b;
    }
};

// A replica of the generator for the hand-worked draws.
struct Draws {
    uint32_t s;
    int Next()
    {
        s = s * 1103515245u + 12345u;
        return int((s >> 16) & 32767u);
    }
};

TEST_F(CombatTest, WhaleKillDrawsInOrder)
{
    BOB* w = Place(&whales[0], 300, 100);
    w->vx = 4;
    w->vy = -2;
    craft.x = 320;
    craft.y = 100;
    Random_seed(1234);
    Player_collisions();
    EXPECT_EQ(w->state, 0);
    EXPECT_EQ(score, 300);
    EXPECT_EQ(craft.state, 25);
    EXPECT_EQ(death_counter, 24);

    Draws d{1234};
    // The burst: 60 particles, a vx then a vy jitter each, from the centre.
    for (int k = 1; k <= 60; ++k) {
        int jx = d.Next() % 4 - 2, jy = d.Next() % 4 - 2;
        EXPECT_EQ(particles[k - 1].vx, int(4 + jx + 10 * cos_table[k * 6]));
        EXPECT_EQ(particles[k - 1].vy, int(-2 + jy + 10 * sin_table[k * 6]));
        EXPECT_EQ(particles[k - 1].x, 300 + 57);
    }
    // Six volleys: frame, spot y, spot x, explosion; then two bubbles of vy,
    // vx, spot y, spot x and the bubble's own rise, width and height.
    int bubble = 0;
    for (int v = 0; v < 6; ++v) {
        int frame = d.Next() % 4;
        int ry = d.Next() % 40, rx = d.Next() % 114;
        const BOB& e = explosions[v + 1];
        EXPECT_EQ(e.frame, frame) << v;
        EXPECT_EQ(e.x, 300 + rx / 2) << v;
        EXPECT_EQ(e.y, 100 + ry / 2) << v;
        EXPECT_EQ(e.timer_a, 55);
        for (int b = 0; b < 2; ++b) {
            int vy = 15 - d.Next() % 30, vx = 25 - d.Next() % 50;
            int by = d.Next() % 40, bx = d.Next() % 114;
            int rise = d.Next() % 6 + 3, bw = d.Next() % 5 + 5, bh = d.Next() % 9 + 10;
            ++bubble;
            EXPECT_EQ(bubbles[bubble].vx, vx);
            EXPECT_EQ(bubbles[bubble].vy, vy);
            EXPECT_EQ(bubbles[bubble].x, 300 + bx / 2);
            EXPECT_EQ(bubbles[bubble].y, 100 + by / 2);
            EXPECT_EQ(bubbles[bubble].timer_a, rise);
            EXPECT_EQ(bubble_draw_width[bubble], bw);
            EXPECT_EQ(bubble_draw_height[bubble], bh);
        }
    }
    EXPECT_EQ(random_state, d.s) << "no draw more, no draw fewer";
}

TEST_F(CombatTest, BombDestroysEverythingItOverlaps)
{
    Place(&whales[2], 100, 300);
    Place(&mines[4], 120, 290);
    Place(&bombs[0], 130, 310);
    Bomb_collisions();
    EXPECT_EQ(whales[2].state, 0);
    EXPECT_EQ(mines[4].state, 0);
    EXPECT_EQ(bombs[0].state, 0);
    EXPECT_EQ(score, 400);
}

TEST_F(CombatTest, LaserPassEndsAtItsFirstKill)
{
    Place(&mines[0], 200, 100);
    Place(&laser_shots[0], 150, 110)->vx = 40;
    Place(&mines[1], 400, 300);
    Place(&laser_shots[1], 350, 310)->vx = 40;
    Laser_shots_update();
    EXPECT_EQ(mines[0].state, 0);
    EXPECT_EQ(laser_shots[0].state, 0);
    EXPECT_EQ(mines[1].state, 1) << "the later shot was not tested";
    EXPECT_EQ(laser_shots[1].x, 350) << "nor moved";
    Laser_shots_update();
    EXPECT_EQ(mines[1].state, 0);
    EXPECT_EQ(score, 200);
}

TEST_F(CombatTest, ShotsRetireOffScreen)
{
    struct Case { int x, vx; int state_after; } cases[] = {
        {640, 40, 1}, {641, 40, 0}, {-79, -40, 1}, {-81, -40, 0},
    };
    for (const Case& c : cases) {
        BOB* s = Place(&laser_shots[0], c.x, 10);
        s->vx = c.vx;
        Laser_shots_update();
        EXPECT_EQ(s->state, c.state_after) << "from " << c.x << " moving " << c.vx;
    }
}

TEST_F(CombatTest, CarriedSmallDiverIsImmuneToTheCraftsWeapons)
{
    BOB* carried = Place(&small_divers[0], 200, 200);
    carried->state = SMALL_DIVER_CARRIED;
    carried->timer_b = CARRIED_BY_CRAFT;
    BOB* walking = Place(&small_divers[1], 400, 200);
    Place(&bombs[0], 205, 210);
    Place(&bombs[1], 405, 210);
    Bomb_collisions();
    EXPECT_EQ(carried->state, SMALL_DIVER_CARRIED);
    EXPECT_EQ(walking->state, 0);
    EXPECT_EQ(score, 0) << "a small diver costs no points";
}

TEST_F(CombatTest, CraftContactByState)
{
    struct Case { int craft_state, after; bool scores; } cases[] = {
        {1, 25, true}, {11, 11, true}, {25, 25, true}, {0, 0, false}, {26, 26, false},
    };
    for (const Case& c : cases) {
        score = 0;
        craft.state = c.craft_state;
        craft.x = 100;
        craft.y = 100;
        Place(&mines[0], 110, 100);
        Player_collisions();
        EXPECT_EQ(craft.state, c.after) << c.craft_state;
        EXPECT_EQ(score > 0, c.scores) << c.craft_state;
    }
}

TEST_F(CombatTest, EnemyShotBands)
{
    craft.x = 100;
    craft.y = 100;  // the band that can be hit: y 112 .. 127
    struct Case { int y; bool hit; } lasers[] = {{102, false}, {103, false}, {104, true}, {117, true}, {118, false}};
    for (const Case& c : lasers) {
        craft.state = 1;
        Place(&enemy_lasers[0], 120, c.y);
        Player_collisions();
        EXPECT_EQ(enemy_lasers[0].state == 0, c.hit) << "laser at " << c.y;
        EXPECT_EQ(craft.state == 25, c.hit) << "laser at " << c.y;
        enemy_lasers[0].state = 0;
    }
    struct Case2 { int y; bool hit; } bullets[] = {{105, false}, {106, true}, {126, true}, {127, false}};
    for (const Case2& c : bullets) {
        craft.state = 1;
        Place(&enemy_bullets[0], 120, c.y);
        Player_collisions();
        EXPECT_EQ(enemy_bullets[0].state == 0, c.hit) << "bullet at " << c.y;
        enemy_bullets[0].state = 0;
    }
    craft.state = 25;
    Place(&enemy_bullets[3], 120, 110);
    Player_collisions();
    EXPECT_EQ(enemy_bullets[3].state, 0) << "a shot touching the exploding craft vanishes";
    EXPECT_EQ(score, 0);
}

TEST_F(CombatTest, SmartBombSparesWhatIsOffScreenAndSmallDivers)
{
    smart_bombs = 2;
    Place(&mines[0], -41, 100);   // one pixel on screen
    Place(&mines[1], -42, 100);   // wholly off
    Place(&mines[2], 639, 479);
    Place(&small_divers[0], 300, 440);
    Smart_bomb_blast();
    EXPECT_EQ(mines[0].state, 0);
    EXPECT_EQ(mines[1].state, 1);
    EXPECT_EQ(mines[2].state, 0);
    EXPECT_EQ(small_divers[0].state, 1);
    EXPECT_EQ(smart_bombs, 1);
    EXPECT_EQ(score, 200);
}

TEST_F(CombatTest, BeamReachesDownToItsFloorBand)
{
    Place(&mines[0], 310, 449);
    Place(&mines[1], 320, 450);
    Place(&mines[2], 300 + 88, 100);  // just right of the column
    Teleray_collisions();
    EXPECT_EQ(mines[0].state, 0);
    EXPECT_EQ(mines[1].state, 1);
    EXPECT_EQ(mines[2].state, 1);
}

}  // namespace
