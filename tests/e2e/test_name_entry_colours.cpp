// A game that ends while an ink cloud darkens the screen: the name entry
// after it is shown in the game's own colours, and the blindness is over.
#include <cstring>
#include <vector>

#include "entities/hunters.h"
#include "platform/host/host.h"
#include "platform/host/input_script.h"
#include "play_fixture.h"
#include "shell/scores.h"

namespace {

PALETTE_ENTRY entry_palette[256];
bool entry_seen;

// After the first flip of the name entry (the game is over then), what the
// screen's palette is.
void Note_entry_palette(uint32_t)
{
    if (game_state != GAME_STATE_FRONT_END || entry_seen)
        return;
    std::memcpy(entry_palette, shadow_palette, sizeof entry_palette);
    entry_seen = true;
}

bool Same_colours(const PALETTE_ENTRY* a, const PALETTE_ENTRY* b)
{
    for (int i = 1; i < 255; ++i)
        if (a[i].red != b[i].red || a[i].green != b[i].green || a[i].blue != b[i].blue)
            return false;
    return true;
}

using GameOverInk = PlayFixture;

TEST_F(GameOverInk, TheNameEntryAfterAnInkCloudShowsTrueColours)
{
    std::memset(high_scores, 0, sizeof high_scores);
    Scan_chars_init();
    Start(1);
    Until_play();
    score = 4321;
    lives = 0;
    craft.state = CRAFT_GAME_OVER;
    gameover_frames = 0;
    for (int f = 0; f < 75; ++f)
        Frame();
    // An ink cloud on the invisible craft, 15 frames before the entry.
    BOB& cloud = ink_clouds[0];
    cloud.state = 1;
    cloud.x = craft.x;
    cloud.y = craft.y;
    cloud.timer_b = 48;
    Frame();
    ASSERT_EQ(blind_phase, BLIND_DARKENING) << "the cloud touched the craft";
    for (int f = 0; f < 10; ++f)
        Frame();
    ASSERT_FALSE(Same_colours(shadow_palette, game_palette)) << "the screen is dark";

    // The entry reads the live keyboard: A, then Enter.
    const uint32_t at = Host_flip_count();
    Input_script_set({{at + 20, SCRIPT_KEY, DIK_A, 1, 0}, {at + 22, SCRIPT_KEY, DIK_A, 0, 0},
                      {at + 25, SCRIPT_KEY, DIK_RETURN, 1, 0}, {at + 400, SCRIPT_QUIT, 0, 0, 0}});
    Host_set_flip_hook(Note_entry_palette);
    for (int f = 0; f < 20 && game_state == GAME_STATE_PLAY; ++f)
        Frame();
    Host_set_flip_hook(nullptr);
    Input_script_clear();

    ASSERT_EQ(game_state, GAME_STATE_FRONT_END);
    ASSERT_TRUE(entry_seen) << "the name entry ran";
    EXPECT_EQ(std::string(high_scores[0].name, 2), "A ");
    EXPECT_TRUE(Same_colours(entry_palette, game_palette)) << "the entry is shown in the game's colours";
    EXPECT_EQ(blind_phase, BLIND_NONE) << "the next game does not start blind";
}

}  // namespace
