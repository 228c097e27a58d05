// A whole flight through Game_main: the level intro, the craft brought in by
// its pod, then every way of flying, with the input replayed frame by frame.
#include <gtest/gtest.h>

#include <initializer_list>
#include <span>

#include "combat/teleport.h"
#include "frame/hud.h"
#include "frame_fixture.h"
#include "shell/globals.h"

namespace {

void Size_pool(std::span<BOB> pool, int width, int height)
{
    for (BOB& b : pool) {
        b.width = width;
        b.height = height;
    }
}

class Flight : public ::testing::Test {
protected:
    void SetUp() override
    {
        Frame_fixture_setup();
        Size_pool(small_divers, 29, 40);
        Size_pool(mines, 42, 44);
        Size_pool(whales, 114, 40);
        Size_pool(squids, 95, 62);
        Size_pool(puffers, 76, 76);
        Size_pool(anglerfish, 70, 40);
        Size_pool(bubbles, 19, 33);
        teleport_pod = BOB{};
        teleport_pod.width = 88;
        teleport_pod.height = 40;
        teleport_pod.y = 430;
        teleport_beam.width = 113;
        teleport_beam.height = 450;
        gate.y = -1000;  // out of the way
        Level_table_init();
        app_active = 1;
        playback = 1;  // the input comes from demo_frame
        std::memset(demo_frame, 0, sizeof demo_frame);
        New_game_reset();
        new_game_pending = 1;
        intro_frames = 0;
    }
    void Frame(std::initializer_list<int> keys = {})
    {
        std::memset(demo_frame, 0, 256);
        for (int k : keys)
            demo_frame[k] = 0x80;
        Game_main();
    }
    // Level 1 without its enemies but for one mine far below the sea, so
    // that nothing hits the craft and the wave stays open.
    void Quiet_level()
    {
        for (std::span<BOB> pool : {std::span<BOB>(whales), std::span<BOB>(squids), std::span<BOB>(puffers),
                                    std::span<BOB>(anglerfish)})
            for (BOB& b : pool)
                b.state = 0;
        mines[0].state = 1;
        mines[0].y = 2000;
    }
    void Fly_in()
    {
        for (int i = 0; i < 61; ++i)
            Frame();
        ASSERT_EQ(game_state, GAME_STATE_PLAY);
        ASSERT_EQ(craft.state, CRAFT_TELEPORT_IN);
        Quiet_level();
        int frames = 0;
        while (craft.state != CRAFT_FLYING && frames++ < 60)
            Frame();
        ASSERT_EQ(craft.state, CRAFT_FLYING);
        ASSERT_EQ(teleport_pod.state, 0);
    }
};

TEST_F(Flight, ThrustBothWaysTurnClimbDiveAndCoast)
{
    Fly_in();
    // Thrust right: the speed rises to its limit, the craft rides near the
    // centre and the world streams left.
    int lowest = 0;
    for (int i = 0; i < 30; ++i) {
        Frame({DIK_RIGHT});
        lowest = std::min(lowest, scroll_dx);
    }
    EXPECT_EQ(lowest, -32);
    EXPECT_EQ(scroll_dx, -32);
    EXPECT_GE(craft.x + craft.width, 320);
    EXPECT_LE(craft.x + craft.width, 338);
    EXPECT_EQ(thrust_flame.frame, 7);
    // Coast: the speed falls back to rest and the craft slides to the back.
    int frames = 0;
    while (scroll_dx != 0 && frames++ < 100)
        Frame();
    EXPECT_EQ(scroll_dx, 0);
    EXPECT_EQ(thrust_freq, 22050);
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_LT(craft.x, 89);
    EXPECT_GE(craft.x, 80);
    // Turn, then thrust left with the thrust key.
    Frame({DIK_Z});
    Frame();
    EXPECT_EQ(facing, FACING_LEFT);
    for (int i = 0; i < 30; ++i)
        Frame({DIK_X});
    EXPECT_EQ(scroll_dx, 32);
    EXPECT_LE(craft.x + craft.width, 560);
    // Climb and dive, kept inside the screen.
    for (int i = 0; i < 40; ++i)
        Frame({DIK_UP});
    EXPECT_EQ(craft.y, 0);
    EXPECT_EQ(craft.frame, CRAFT_LEFT_CLIMB);
    for (int i = 0; i < 40; ++i)
        Frame({DIK_DOWN});
    EXPECT_EQ(craft.y, 480 - craft.height);
    Frame();
    Frame();
    EXPECT_EQ(player_vy, 0);
    EXPECT_EQ(craft.frame, CRAFT_LEFT_LEVEL);
    EXPECT_EQ(game_state, GAME_STATE_PLAY);
}

TEST_F(Flight, SuperThrustCloakTeleportAndSmartBomb)
{
    Fly_in();
    // Super thrust: the speed jumps past the limit and is dragged back.
    weapon = WEAPON_SUPER_THRUST;
    thrust_ammo = 1;
    Frame({DIK_U});
    EXPECT_EQ(thrust_ammo, 0);
    EXPECT_LE(scroll_dx, -90);
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_EQ(speed_boost, 0);
    EXPECT_GE(scroll_dx, -32);
    // Cloak until the energy is gone.
    int cloaked = 0;
    for (int i = 0; i < 260; ++i) {
        Frame({DIK_M});
        cloaked += craft.state == CRAFT_CLOAKED;
    }
    EXPECT_EQ(cloaked, 239);  // the 240th cloaked frame switches it off
    EXPECT_EQ(cloak_energy, 0);
    EXPECT_EQ(craft.state, CRAFT_FLYING);
    // Teleport: out, the world moved, in, flying again.
    const int mine_x = mines[0].x;
    Frame({DIK_H});
    EXPECT_EQ(craft.state, CRAFT_TELEPORT_OUT);
    int frames = 0;
    while (craft.state != CRAFT_FLYING && frames++ < 100)
        Frame();
    EXPECT_EQ(craft.state, CRAFT_FLYING);
    EXPECT_GE(frames, 69);
    EXPECT_EQ(craft.x, 290);
    EXPECT_NE(mines[0].x, mine_x);
    // The smart bomb flashes once per press and spends one bomb.
    const int bombs_before = smart_bombs;
    Frame({DIK_J});
    Frame({DIK_J});
    EXPECT_EQ(smart_bombs, bombs_before - 1);
    EXPECT_EQ(bomb_flash, 1);
    Frame();
    EXPECT_EQ(bomb_flash, 0);
    EXPECT_EQ(game_state, GAME_STATE_PLAY);
}

TEST_F(Flight, EscapeEndsTheGameAtOnce)
{
    Fly_in();
    Frame({DIK_ESCAPE});
    EXPECT_EQ(game_state, GAME_STATE_FRONT_END);
}

}  // namespace
