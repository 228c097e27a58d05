// The corpus's player: plays the whole program with full sight of the game's
// globals, as a purposeful player would (fight the nearest enemy, catch a
// falling diver and set it down, bomb a crowd), and writes what it pressed
// as an input script. The scripts of games/ were made this way; a fixture
// that no longer reaches its claims after a change to play is made anew.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One game of the session, from --game's comma-separated words:
//   record | playback   hold R or E while starting it
//   skip=N              hold L, U and V for N frames as each level's play begins
//   escape=N            leave the game with Escape after N frames of play
//   teleport=N          teleport every N frames
//   idle                press nothing in play (a played-back game)
//   name=TEXT           the letters typed at its game over (default BOT)
struct DIRECTOR_GAME {
    bool record = false, playback = false, idle = false;
    int skip = 0, skip_later = 0, escape = 0, teleport = 0;
    std::string name = "BOT";
};

// 0 and a message when a word is not understood.
int Director_game_parse(const std::string& words_given, DIRECTOR_GAME* game);

// Play `flips` flips, game after game as planned (the last plan repeats),
// and write the script, its corpus lines first, to `out`. `plan` holds the
// games' words as given, kept in the script so that it can be made again.
// 0 on failure.
int Director_make(const std::string& out, uint32_t flips, const std::vector<std::string>& plan,
                  const std::string& claims, const char* data_dir);
