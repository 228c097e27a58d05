// Whole games in process over the forged data: the craft's weapons scoring
// and throwing debris, a wave that ends and the next level that begins,
// small divers hunted and rescued, and the later levels' creatures and
// machines at work.
#include <cstdlib>
#include <span>

#include "combat/effects.h"
#include "combat/particles.h"
#include "entities/hunters.h"
#include "entities/small_divers.h"
#include "world/world_scroll.h"
#include "play_fixture.h"

namespace {

constexpr int KEY_CLIMB = DIK_UP, KEY_DIVE = DIK_DOWN, KEY_TURN = DIK_Z, KEY_THRUST = DIK_X, KEY_GUN = DIK_SPACE,
              KEY_WEAPON = DIK_U;

using PlayGame = PlayFixture;

TEST_F(PlayGame, WeaponsScoreAndThrowDebris)
{
    Start(1);
    Until_play();
    int most_particles = 0, most_explosions = 0;
    for (int f = 0; f < 900; ++f) {
        lives = 5;  // the game goes on whatever hits the craft
        const bool gun = f % 2 == 0, turn = f % 150 == 0, weapon = f % 9 == 0;
        if (gun && weapon)
            Frame({KEY_THRUST, KEY_GUN, KEY_WEAPON});
        else if (gun)
            Frame({KEY_THRUST, KEY_GUN, turn ? KEY_TURN : KEY_THRUST});
        else
            Frame({KEY_THRUST, f % 60 < 20 ? KEY_CLIMB : f % 60 > 40 ? KEY_DIVE : KEY_THRUST});
        most_particles = std::max(most_particles, Particles_alive_count());
        most_explosions = std::max(most_explosions, Live(explosions, EXPLOSIONS));
        if (game_state != GAME_STATE_PLAY)
            break;
    }
    EXPECT_GT(score, 0) << "the gun destroyed something";
    EXPECT_GT(most_particles, 0) << "kills threw debris";
    EXPECT_GT(most_explosions, 0);
}

TEST_F(PlayGame, LastEnemyDestroyedEndsTheWaveAndStartsLevelTwo)
{
    Start(1);
    Until_play();
    const std::span<BOB> counted[] = {mines, depth_charges, anglerfish, walkers, squids, attack_subs, sub_pods,
                                      puffers, whales, jellyfish};
    int frames = 0;
    while (game_state == GAME_STATE_PLAY && frames++ < 400) {
        for (std::span<BOB> pool : counted)
            for (BOB& b : pool)
                b.state = 0;  // the craft's weapons in a hurry
        Frame();
    }
    ASSERT_EQ(game_state, GAME_STATE_WAVE_OVER) << "the tally follows the last kill";
    frames = 0;
    while (game_state == GAME_STATE_WAVE_OVER && frames++ < 2000)
        Frame();
    EXPECT_EQ(game_state, GAME_STATE_LEVEL_INTRO);
    EXPECT_EQ(current_level, 2);
    Until_play();
    const LEVEL_RECORD& two = Level_record(2);
    EXPECT_EQ(Live(squids, SQUIDS), two.squids);
    EXPECT_EQ(Live(anglerfish, ANGLERFISH), two.anglerfish);
}

TEST_F(PlayGame, SquidsCarryOffSmallDiversWhileTheCraftIdles)
{
    Start(1);
    Until_play();
    bool snatched = false, lost_at_surface = false;
    int carried_by[SMALL_DIVERS];
    for (int i = 0; i < SMALL_DIVERS; ++i)
        carried_by[i] = -1;
    for (int f = 0; f < 6000 && !(snatched && lost_at_surface); ++f) {
        lives = 5;
        Frame();
        for (int i = 0; i < SMALL_DIVERS; ++i) {
            const BOB& d = small_divers[i];
            if (d.state == SMALL_DIVER_HELD && d.limit_a == CARRIER_SQUID) {
                snatched = true;
                carried_by[i] = d.timer_b;
            } else if (d.state == SMALL_DIVER_LOST && carried_by[i] >= 0) {
                lost_at_surface |= squids[carried_by[i]].state == HUNTER_HOVERING ||
                                   squids[carried_by[i]].state == HUNTER_SURFACED;
                carried_by[i] = -1;
            } else if (d.state != SMALL_DIVER_HELD) {
                carried_by[i] = -1;
            }
        }
    }
    EXPECT_TRUE(snatched) << "a squid took a small diver from the floor";
    EXPECT_TRUE(lost_at_surface) << "and carried it to the surface";
}

TEST_F(PlayGame, ShootingAClimbingSquidThenCatchingAndSettingDownItsDiver)
{
    Start(1);
    Until_play();
    // Clear the wave's own enemies but one mine far off, so the wave stays open.
    for (std::span<BOB> pool : {std::span<BOB>(squids), std::span<BOB>(anglerfish), std::span<BOB>(puffers),
                                std::span<BOB>(whales)})
        for (BOB& b : pool)
            b.state = 0;
    mines[0].state = 1;
    mines[0].y = 5000;
    for (int i = 0; i < 40 && craft.state != CRAFT_FLYING; ++i)
        Frame();
    ASSERT_EQ(craft.state, CRAFT_FLYING);
    // A squid climbing with small diver 0, straight ahead of the craft.
    BOB& squid = squids[0];
    squid.state = HUNTER_CLIMBING;
    squid.frame = 0;
    squid.x = craft.x + 150;
    squid.y = craft.y - 10;
    BOB& diver = small_divers[0];
    diver.state = SMALL_DIVER_HELD;
    diver.timer_b = 0;
    diver.limit_a = CARRIER_SQUID;
    facing = FACING_RIGHT;
    const int32_t before = score;
    for (int f = 0; f < 20 && squid.state != 0; ++f)
        Frame(f % 2 ? std::initializer_list<int>{} : std::initializer_list<int>{KEY_GUN});
    ASSERT_EQ(squid.state, 0) << "the gun destroyed the squid";
    EXPECT_EQ(score - before, 400);
    Frame();
    ASSERT_EQ(diver.state, SMALL_DIVER_FALLING) << "its diver falls from where it hung";
    // Bring the craft under the falling diver.
    craft.x = diver.x - 20;
    craft.y = diver.y + 10;
    for (int f = 0; f < 10 && diver.state != SMALL_DIVER_HELD; ++f)
        Frame();
    ASSERT_EQ(diver.state, SMALL_DIVER_HELD) << "caught";
    EXPECT_EQ(diver.timer_b, CARRIER_CRAFT);
    EXPECT_EQ(score - before, 400 + 250) << "a catch at low fall speed earns 250";
    for (int f = 0; f < 200 && diver.state == SMALL_DIVER_HELD; ++f)
        Frame({KEY_DIVE});
    EXPECT_EQ(diver.state, SMALL_DIVER_WALKING) << "set down on the floor";
    EXPECT_EQ(score - before, 400 + 250 + 500 + 500) << "the set-down pays 500 and its tag 500";
}

// The later levels: every kind the level places acts by itself (moves,
// turns or animates) while the craft hovers still and the world stands.
TEST_F(PlayGame, LaterLevelsSetEveryKindToWork)
{
    struct KIND {
        const char* name;
        BOB* pool;
        int records;
        int32_t LEVEL_RECORD::*count;
    } kinds[] = {
        {"mines", mines, MINES, &LEVEL_RECORD::mines},
        {"depth charges", depth_charges, DEPTH_CHARGES, &LEVEL_RECORD::depth_charges},
        {"anglerfish", anglerfish, ANGLERFISH, &LEVEL_RECORD::anglerfish},
        {"walkers", walkers, WALKERS, &LEVEL_RECORD::walkers},
        {"squids", squids, SQUIDS, &LEVEL_RECORD::squids},
        {"attack subs", attack_subs, ATTACK_SUBS, &LEVEL_RECORD::attack_subs},
        {"sub pods", sub_pods, SUB_PODS, &LEVEL_RECORD::sub_pods},
        {"puffers", puffers, PUFFERS, &LEVEL_RECORD::puffers},
        {"whales", whales, WHALES, &LEVEL_RECORD::whales},
        {"jellyfish", jellyfish, JELLYFISH, &LEVEL_RECORD::jellyfish},
    };
    for (int level : {5, 9, 13, 15}) {
        Start(level);
        Until_play();
        const LEVEL_RECORD& rec = Level_record(level);
        // A record's own update shows only in a frame where the world stood
        // still: the craft flying, not moved by the camera's shift, and no
        // scroll. Frames that pan, warp or bring in a new life are skipped.
        // Some kinds act only on screen: bring one of each there, ahead of
        // the craft resting at the left.
        for (const KIND& k : kinds)
            for (int i = 0; i < k.records; ++i)
                if (k.pool[i].state != 0) {
                    k.pool[i].x = 420;
                    break;
                }
        bool acted[std::size(kinds)] = {};
        std::vector<std::vector<BOB>> before(std::size(kinds));
        int still_frames = 0;
        for (int f = 0; f < 300; ++f) {
            lives = 5;
            for (size_t k = 0; k < std::size(kinds); ++k)
                before[k].assign(kinds[k].pool, kinds[k].pool + kinds[k].records);
            const int32_t x = craft.x;
            const bool flying = craft.state == CRAFT_FLYING;
            Frame();
            if (!flying || craft.state != CRAFT_FLYING || craft.x != x || scroll_dx != 0)
                continue;
            ++still_frames;
            for (size_t k = 0; k < std::size(kinds); ++k)
                for (int i = 0; i < kinds[k].records; ++i) {
                    const BOB& now = kinds[k].pool[i];
                    const BOB& was = before[k][static_cast<size_t>(i)];
                    acted[k] |= now.x != was.x || now.y != was.y || now.frame != was.frame || now.state != was.state;
                }
        }
        ASSERT_GE(still_frames, 30) << "the idle craft came to rest in level " << level;
        if (const char* keep = std::getenv("BRINEFALL_KEEP_SHOTS"))
            Screenshot_write((std::string(keep) + "/level" + std::to_string(level) + ".png").c_str());
        for (size_t k = 0; k < std::size(kinds); ++k)
            if (rec.*kinds[k].count != 0) {
                EXPECT_TRUE(acted[k]) << kinds[k].name << " of level " << level;
            }
        EXPECT_EQ(game_state, GAME_STATE_PLAY) << "level " << level << " still plays";
    }
}

}  // namespace
