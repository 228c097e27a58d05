// Every game start puts back the state the run's first game started from;
// what the player chose in the front end carries over.
#include <gtest/gtest.h>

#include "combat/particles.h"
#include "entities/pools.h"
#include "frame/craft.h"
#include "frame/frame.h"
#include "world/world_scroll.h"
#include "frontend/controls.h"
#include "shell/demo.h"
#include "shell/game_start.h"
#include "shell/globals.h"
#include "shell/sprites.h"
#include "world/layers.h"

namespace {

TEST(GameStart, LaterGamesStartFromTheFirstGamesState)
{
    // A sample of what a game leaves behind that no level start or
    // New_game_reset sets again, with its value at the first game's start.
    const struct {
        const char* name;
        int32_t* value;
        int32_t first;
    } kept[] = {
        {"a free bubble's place", &bubbles[299].x, 17},
        {"an ink cloud", &ink_clouds[5].state, 0},
        {"the bubble ring", &bubble_ring, 3},
        {"the field sprite ring", &field_sprite_ring, 0},
        {"a particle", &particles[998].alive, 0},
        {"a speck", &specks[10].x, 44},
        {"the reef floor", &layer_refly2a.x, -2078},
        {"the facing", &facing, FACING_RIGHT},
        {"the drone's frequency", &thrust_freq, 0},
        {"the pod's unfolding toggle", &teleport_pod.vy, 0},
        {"the blink counter", &blink_counter, 0},
        {"the scroll", &scroll_dx, 0},
    };
    for (const auto& k : kept)
        *k.value = k.first;
    demo_frame[300] = 0;
    arrow_thrust = 1;
    Game_start_reset();  // the run's first game
    for (int game = 2; game <= 3; ++game) {
        for (const auto& k : kept)
            *k.value += 5;
        demo_frame[300] = 0x80;
        arrow_thrust = 0;
        seed = 1234;
        controls[4] = 30;
        Game_start_reset();
        for (const auto& k : kept)
            EXPECT_EQ(*k.value, k.first) << k.name << " in game " << game;
        EXPECT_EQ(demo_frame[300], 0) << "the input a playback without records applies, game " << game;
        EXPECT_EQ(arrow_thrust, 0) << "the options carry over";
        EXPECT_EQ(seed, 1234) << "a playback's seed stays for the run";
        EXPECT_EQ(controls[4], 30) << "the control setup carries over";
    }
}

// A run started after Game_shutdown keeps its own first game's state.
TEST(GameStart, ANewRunKeepsItsOwnFirstGame)
{
    bubble_ring = 4;
    Game_start_reset();
    Game_start_forget();
    bubble_ring = 9;
    Game_start_reset();
    EXPECT_EQ(bubble_ring, 9);
    bubble_ring = 1;
    Game_start_reset();
    EXPECT_EQ(bubble_ring, 9);
}

}  // namespace
