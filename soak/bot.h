// The playing bot of the soak: a seeded generator of its own that turns what
// the screen shows (the game's globals, read only) into the keys and mouse
// of a player, one flip at a time.
#pragma once

#include <cstdint>

struct BOT_STATS {
    uint32_t games;           // games started from the menu
    uint32_t play_frames;     // flips seen while a game ran
    uint32_t menu_flips;      // flips of the menu and the name entry (many more than play: the bot is stuck)
    uint32_t waves;           // waves that reached their tally
    uint32_t catches;         // small divers caught by the craft
    uint32_t levels_past_table;   // levels above 98 started (their intro ran out)
    uint32_t name_entries;    // game overs that reached the name entry phase
    uint32_t level_skips;     // flips with the level-skip keys held
    uint32_t panel_visits, options_visits;   // the instruction panels and the options dialog opened
    uint32_t recordings, playbacks, pauses, teleports, smart_bombs, cloaks, bombs, shots;
    int32_t highest_level;    // the highest level number seen in play
};

// Start the bot from its seed (the game's generator is never touched). With
// `tour`, its first visit to the menu opens the instruction panels and pages
// through them all, then opens and cancels the options dialog, before the
// first game.
void Bot_start(uint64_t seed, bool tour = false);
// Set the scripted device state for the frame after this flip.
void Bot_flip(uint32_t flip);
const BOT_STATS& Bot_stats();
