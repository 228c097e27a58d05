// The game's sound files as the forge makes them: each at the rate the game
// plays it, with the level the forge sets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/synth.h"

struct SOUND_RECIPE {
    const char* file;
    int rate;        // authored at the playback rate
    bool loop;       // played looping: must join seamlessly
    double loud_db;  // level of the loudest 100 ms, dB of full scale; 0: the
                     // peak at full scale, the loudness left to the mix
    synth::Buf (*make)(int rate, synth::Rng& rng);
};

const std::vector<SOUND_RECIPE>& Sound_recipes();
// The recipe of a file name, matched without regard to case and with or
// without ".WAV"; null when there is none.
const SOUND_RECIPE* Sound_find(const std::string& name);
// One sound rendered, levelled and quantised to 8-bit samples (dithered);
// empty when it cannot be made.
std::vector<uint8_t> Sound_forge_one(const SOUND_RECIPE& recipe);
