/*
 * Drives the collision passes on hand-placed records and checks kills, score, craft state and
 * debris. The debris is random, so two of the tests seed the program's generator, run one pass,
 * then replay the same seed through Draws and compare the records in draw order. The fixture puts
 * the pools, ring indices and angle tables into a known state, and Place makes one record live
 * where a test needs it. The last test works through a table of targets against five passes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/collisions.h"
#include "combat/effects.h"
#include "combat/particles.h"
#include "frame/craft.h"
#include "world/world_scroll.h"
#include "entities/pools.h"
#include "shell/globals.h"
#include "shell/random.h"
#include "shell/sprites.h"
#include "platform/sound_test_support.h"

namespace {

// Pools sized as their sheets are, every record free, the craft away.
struct CombatTest : ::testing::Test {
    void SetUp() override
    {
        // Debris spots are drawn modulo a target's width and height, so a record left at size zero
        // would divide by zero.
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
        // The beam test takes its column from this record: from 300 up to, but not including, 300
        // + 88 = 388.
        teleport_pod = BOB{};
        teleport_pod.width = 88;
        teleport_pod.x = 300;
        score = 0;
        // Bursts read the tables at k * 6 for k up to 60, so entry 360 must be filled too.
        for (int d = 0; d <= 360; ++d) {
            cos_table[d] = std::cos(d * 0.01745);
            sin_table[d] = std::sin(d * 0.01745);
        }
        // With the rings at zero a test knows which records a kill fills: particles from record 0,
        // explosions and bubbles from record 1.
        particle_ring = bubble_ring = explosion_ring = 0;
        // A value of 1 stands for an explosion already heard this frame, so the kills here start
        // no explosion sound.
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
        // Unsigned arithmetic wraps modulo 2^32, and the draw is bits 16 to 30 of the state, from
        // 0 to 32767. From s = 1 the state becomes 1103527590 and the draw is 16838.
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
    // The contact kills both sides: the whale is freed for its 300 points, and the craft enters
    // state 25, exploding, with its death counter started.
    Player_collisions();
    EXPECT_EQ(w->state, 0);
    EXPECT_EQ(score, 300);
    EXPECT_EQ(craft.state, 25);
    EXPECT_EQ(death_counter, 24);

    Draws d{1234};
    // The burst: 60 particles, a vx then a vy jitter each, from the centre.
    for (int k = 1; k <= 60; ++k) {
        // Declarators in one declaration are evaluated left to right, so jx takes the earlier
        // draw. The jitter runs from -2 to 1, and int() cuts the sum toward zero: with jx = -2,
        // particle 10 at 60 degrees gets int(4 - 2 + 5.0) = 7.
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
        // The ring index steps forward before the record is written, so volley 0 lands in record
        // 1.
        const BOB& e = explosions[v + 1];
        EXPECT_EQ(e.frame, frame) << v;
        // The draw spans the full width and is then halved: 0 to 113 becomes 0 to 56, which keeps
        // the spot in the left half of the whale, and the line below keeps it in the upper half.
        EXPECT_EQ(e.x, 300 + rx / 2) << v;
        EXPECT_EQ(e.y, 100 + ry / 2) << v;
        EXPECT_EQ(e.timer_a, 55);
        for (int b = 0; b < 2; ++b) {
            // 15 minus 0 to 29 gives 15 down to -14, and 25 minus 0 to 49 gives 25 down to -24.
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
    // Equal states also pin the number of draws: 60 * 2 for the burst and 6 volleys of 3 + 2 * 7
    // make 222.
    EXPECT_EQ(random_state, d.s) << "no draw more, no draw fewer";
}

TEST_F(CombatTest, BombDestroysEverythingItOverlaps)
{
    // The bomb overlaps both targets, so the pass has to go on after its first hit. The whale's
    // 300 and the mine's 100 make the 400 checked below.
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
    // Each shot lies over its own mine both before and after a step of 40, so the second pair can
    // stay untouched only if the pass stops at its first kill. The next call finds shot 0 free and
    // gets as far as shot 1.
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
    // The rows bracket both limits. Going right, a shot survives from 640 and is freed from 641.
    // Going left, a shot 120 wide starting at -79 ends with its right edge at -79 - 40 + 120 = 1
    // and lives, while from -81 the edge ends at -1.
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
    // Both bombs sit 5 right and 10 down from their diver, so the carried state is what makes the
    // two outcomes differ.
    Place(&bombs[0], 205, 210);
    Place(&bombs[1], 405, 210);
    Bomb_collisions();
    EXPECT_EQ(carried->state, SMALL_DIVER_CARRIED);
    EXPECT_EQ(walking->state, 0);
    EXPECT_EQ(score, 0) << "a small diver costs no points";
}

TEST_F(CombatTest, CraftContactByState)
{
    // State 1 dies of the contact; 11 destroys the mine and carries on; 25, already exploding,
    // still destroys and scores; 0 and 26 touch nothing.
    struct Case { int craft_state, after; bool scores; } cases[] = {
        {1, 25, true}, {11, 11, true}, {25, 25, true}, {0, 0, false}, {26, 26, false},
    };
    for (const Case& c : cases) {
        score = 0;
        craft.state = c.craft_state;
        craft.x = 100;
        craft.y = 100;
        // Some rows kill the mine and others leave it, so it is placed afresh, and the score
        // zeroed, for each row.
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
    // The laser is 18 high, and the rows fit a test of its middle line, y + 9, strictly between
    // 112 and 127: 103 gives 112 and misses, 104 gives 113 and hits, 117 gives 126 and hits, 118
    // gives 127 and misses.
    struct Case { int y; bool hit; } lasers[] = {{102, false}, {103, false}, {104, true}, {117, true}, {118, false}};
    for (const Case& c : lasers) {
        craft.state = 1;
        Place(&enemy_lasers[0], 120, c.y);
        Player_collisions();
        EXPECT_EQ(enemy_lasers[0].state == 0, c.hit) << "laser at " << c.y;
        EXPECT_EQ(craft.state == 25, c.hit) << "laser at " << c.y;
        // A laser that missed is still live and must not be left for the bullet rows.
        enemy_lasers[0].state = 0;
    }
    // A bullet counts with its full height of 7: from 105 its lower edge is at 112 and misses,
    // from 106 it is at 113 and hits. Its top must lie above 127.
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
    // One pixel in the bottom right corner of the 640 by 480 screen is enough to be hit, so two
    // mines die for 100 points each.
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
    // This mine and the next both stand in the column, so y alone decides between them: 449 is
    // reached and 450 is not.
    Place(&mines[0], 310, 449);
    Place(&mines[1], 320, 450);
    Place(&mines[2], 300 + 88, 100);  // just right of the column
    Teleray_collisions();
    EXPECT_EQ(mines[0].state, 0);
    EXPECT_EQ(mines[1].state, 1);
    EXPECT_EQ(mines[2].state, 1);
}


// Every target's debris in every pass that can strike it, worked out from the
// recipe of each kind and the few things each pass does differently, and
// compared draw by draw with what the pass really throws.
TEST_F(CombatTest, EveryKillThrowsItsRecipeInEveryPass)
{
    // spot: 'h' half, 'w' half from (x - 25, y - 15), 'f' full.
    struct Recipe {
        // The insets are those handed to BOB_collide for the target and for whatever strikes it;
        // burst tells whether the kill throws the 60 particles.
        const char* name; BOB* pool; int score, target_inset, attacker_inset; bool burst;
        // Here ew and eh are the values expected in an explosion's timer_a and timer_b, and frames
        // is the modulus of its starting frame. The counts in bubbles are per volley; bw and bh
        // are moduli for the drawn size, and bvx and bvy are the largest starting speeds.
        int volleys, ew, eh, frames; char espot; int bubbles, bw, bh, bvx, bvy; char bspot;
        bool cry = false;   // the small diver's death cry
    } recipes[] = {
        {"small diver", small_divers, 0, 0, 0, true, 2, 55, 45, 4, 'h', 1, 5, 9, 25, 15, 'h', true},
        {"baby puffer", baby_puffers, 100, 0, 0, true, 2, 55, 45, 4, 'h', 1, 5, 9, 25, 15, 'h'},
        {"walker", walkers, 1000, 0, 0, false, 6, 55, 45, 4, 'h', 1, 5, 9, 25, 15, 'h'},
        {"scuba diver", scuba_divers, 800, 0, 0, true, 3, 55, 45, 4, 'h', 1, 5, 9, 25, 15, 'h'},
        {"diver", divers, 800, 0, 0, true, 3, 55, 45, 4, 'h', 1, 5, 9, 25, 15, 'h'},
        {"mini sub", mini_subs, 250, 0, 0, false, 3, 55, 45, 4, 'h', 1, 5, 9, 25, 15, 'h'},
        {"sub pod", sub_pods, 500, 5, 5, false, 6, 55, 45, 4, 'h', 2, 5, 9, 25, 15, 'h'},
        {"mine", mines, 100, 5, 5, false, 6, 55, 45, 4, 'h', 2, 5, 9, 25, 15, 'h'},
        {"whale", whales, 300, 0, 0, true, 6, 55, 45, 4, 'h', 2, 5, 9, 25, 15, 'h'},
        {"jellyfish", jellyfish, 500, 15, 0, true, 5, 55, 45, 4, 'h', 2, 5, 9, 25, 15, 'h'},
        {"puffer", puffers, 200, 0, 0, true, 4, 45, 35, 3, 'h', 1, 10, 18, 30, 20, 'f'},
        {"squid", squids, 400, 0, 0, false, 4, 50, 40, 3, 'h', 1, 10, 18, 30, 20, 'f'},
        {"attack sub", attack_subs, 400, 0, 0, false, 7, 60, 50, 3, 'w', 1, 10, 18, 30, 20, 'f'},
        {"depth charge", depth_charges, 400, 0, 0, false, 7, 60, 50, 3, 'f', 1, 10, 18, 30, 20, 'f'},
        {"anglerfish", anglerfish, 300, 0, 0, true, 7, 45, 30, 3, 'f', 1, 10, 18, 15, 10, 'f'},
    };
    // These values index pass_names and bound the loop below, so both lists must keep the same
    // order.
    enum Pass { PLAYER, BOMB, LASER, SMART, TELERAY };
    const char* pass_names[] = {"contact", "bomb", "laser", "smart bomb", "teleport beam"};
    ASSERT_TRUE(Give_voices({&sound_dudedie}));
    for (int pass = PLAYER; pass <= TELERAY; ++pass) {
        for (const Recipe& r : recipes) {
            const bool small_diver = r.pool == small_divers;
            // Small divers go through the bomb and laser passes alone; the smart bomb, for one,
            // spares them.
            if (small_diver && pass != BOMB && pass != LASER)
                continue;
            // The framework runs SetUp once per test, so it is called again for each pairing. It
            // does not reset smart_bombs or mini_sub_ring, which are set after it.
            SetUp();
            smart_bombs = 3;
            mini_sub_ring = 0;
            BOB* t = Place(&r.pool[0], 300, 200);
            t->vx = 3;
            t->vy = small_diver ? 47 : -4;
            BOB* attacker = pass == PLAYER ? &craft : pass == BOMB ? &bombs[0] : pass == LASER ? &laser_shots[0] : nullptr;
            if (attacker) {
                // Scans offsets from the upper left until BOB_collide first reports a hit with the
                // recipe's insets. The attacker then barely touches, so a pass that used larger
                // insets would miss, and no position has to be worked out by hand for each size.
                bool found = false;
                for (int dy = -60; dy <= 60 && !found; ++dy)
                    for (int dx = -120; dx <= 120 && !found; ++dx) {
                        attacker->x = 300 + dx;
                        attacker->y = 200 + dy;
                        found = BOB_collide(t, attacker, r.target_inset, r.attacker_inset) != 0;
                    }
                ASSERT_TRUE(found) << r.name;
                attacker->state = 1;
                // The laser pass moves its shots, and a speed could carry this one off the spot
                // just found.
                attacker->vx = 0;
            }
            Random_seed(777);
            // A death cry still playing from an earlier pairing would upset the check of r.cry.
            Sound_stop_all();
            switch (pass) {
            case PLAYER: Player_collisions(); break;
            case BOMB: Bomb_collisions(); break;
            case LASER: Laser_shots_update(); break;
            case SMART: Smart_bomb_blast(); break;
            default: Teleray_collisions(); break;
            }
            const std::string where = std::string(r.name) + " by " + pass_names[pass];
            EXPECT_EQ(t->state, 0) << where;
            EXPECT_EQ(score, r.score) << where;
            EXPECT_EQ(Sound_playing(sound_dudedie), r.cry) << where;
            if (attacker && pass != PLAYER) {
                EXPECT_EQ(attacker->state, 0) << where << ": the weapon is used up";
            }
            if (pass == PLAYER) {
                EXPECT_EQ(craft.state, 25) << where;
            }

            // The sweeping passes kill without a striking record, and their debris differs from
            // that of the single weapons in the ways listed here.
            const bool sweeping = pass == SMART || pass == TELERAY;
            const bool weapon = pass == BOMB || pass == LASER;
            const bool walker = r.pool == walkers, baby = r.pool == baby_puffers;
            // Chooses between two ways of drawing a half-size spot. For a walker 56 high, a draw
            // of 100 gives 100 % 56 / 2 = 22 in the first form and 100 % 28 = 16 in the second, so
            // the form matters although the ranges agree.
            const bool second_explosion = sweeping || (weapon && walker);
            const bool second_bubble = sweeping || (weapon && (walker || baby));
            Draws d{777};
            // Takes two draws from d, y before x. Kind 'w' only moves the base point and then goes
            // through the halving branches.
            auto spot = [&](char kind, bool second, int* sx, int* sy) {
                int bx = t->x, by = t->y;
                if (kind == 'w')
                    bx -= 25, by -= 15;
                if (kind == 'f') {
                    int ry = d.Next() % t->height, rx = d.Next() % t->width;
                    *sx = bx + rx, *sy = by + ry;
                } else if (second) {
                    int ry = d.Next() % (t->height / 2), rx = d.Next() % (t->width / 2);
                    *sx = bx + rx, *sy = by + ry;
                } else {
                    int ry = d.Next() % t->height, rx = d.Next() % t->width;
                    *sx = bx + rx / 2, *sy = by + ry / 2;
                }
            };
            // Divers lose their burst in the sweeping passes, and its 120 draws go with it.
            const bool burst = r.burst && !(sweeping && r.pool == divers);
            if (burst) {
                int jx = d.Next() % 4 - 2;
                // The vy jitter is drawn but not compared; leaving it out would shift the later
                // draws.
                d.Next();
                // The small diver's burst starts from rest even though the record moves at 3.
                const int base_vx = small_diver ? 0 : 3;
                EXPECT_EQ(particles[0].vx, int(base_vx + jx + 10 * cos_table[6])) << where;
                EXPECT_EQ(particles[0].x, 300 + t->width / 2) << where;
                // Uses up the two draws of each of the other 59 particles.
                for (int k = 1; k < 60; ++k)
                    d.Next(), d.Next();
            }
            EXPECT_EQ(particle_ring, burst ? 60 : 0) << where;
            // A sub pod struck by the craft, a bomb or a laser lets out three mini subs. Their
            // places are drawn after any burst and before the first explosion, over the pod's full
            // size.
            const bool releases = r.pool == sub_pods && !sweeping;
            for (int m = 0; m < 3 && releases; ++m) {
                int oy = d.Next() % t->height, ox = d.Next() % t->width;
                EXPECT_EQ(mini_subs[m].state, 1) << where;
                EXPECT_EQ(mini_subs[m].x, 300 + ox) << where;
                EXPECT_EQ(mini_subs[m].y, 200 + oy) << where;
            }
            EXPECT_EQ(mini_sub_ring, releases ? 3 : 0) << where;
            int bubbles_per_volley = r.bubbles;
            // Whales and jellyfish drop from two bubbles a volley to one when swept; sub pods and
            // mines keep two.
            if (sweeping && (r.pool == whales || r.pool == jellyfish))
                bubbles_per_volley = 1;
            int bubble = 0;
            for (int v = 0; v < r.volleys; ++v) {
                const int frame = d.Next() % r.frames;
                int sx, sy;
                spot(r.espot, second_explosion, &sx, &sy);
                const BOB& e = explosions[v + 1];
                EXPECT_EQ(e.frame, frame) << where << " volley " << v;
                EXPECT_EQ(e.x, sx) << where << " volley " << v;
                EXPECT_EQ(e.y, sy) << where << " volley " << v;
                EXPECT_EQ(e.timer_a, r.ew) << where;
                EXPECT_EQ(e.timer_b, r.eh) << where;
                for (int b = 0; b < bubbles_per_volley; ++b) {
                    const int vy = r.bvy - d.Next() % (2 * r.bvy);
                    const int vx = r.bvx - d.Next() % (2 * r.bvx);
                    spot(r.bspot, second_bubble, &sx, &sy);
                    // The bubble's rise is drawn between its spot and its size, and the value is
                    // skipped here.
                    d.Next();
                    // For the first recipes, moduli 5 and 9 give widths 5 to 9 and heights 10 to
                    // 18; with 10 and 18 they reach 14 and 27.
                    const int bw = d.Next() % r.bw + 5, bh = d.Next() % r.bh + 10;
                    ++bubble;
                    EXPECT_EQ(bubbles[bubble].vx, vx) << where;
                    EXPECT_EQ(bubbles[bubble].vy, vy) << where;
                    EXPECT_EQ(bubbles[bubble].x, sx) << where;
                    EXPECT_EQ(bubbles[bubble].y, sy) << where;
                    EXPECT_EQ(bubble_draw_width[bubble], bw) << where;
                    EXPECT_EQ(bubble_draw_height[bubble], bh) << where;
                }
            }
            EXPECT_EQ(explosion_ring, r.volleys) << where;
            EXPECT_EQ(bubble_ring, r.volleys * bubbles_per_volley) << where;
            EXPECT_EQ(random_state, d.s) << where << ": no draw more, no draw fewer";
        }
    }
}

}  // namespace
