// The 64-slot sound table over our own mixer.
#pragma once

#include <cstdint>

constexpr int SOUND_SLOTS = 64;
constexpr int SOUND_PLAY_ONCE = 0;
constexpr int SOUND_PLAY_LOOPING = 1;
constexpr int SOUND_STATUS_PLAYING = 1;
constexpr int SOUND_STATUS_LOOPING = 4;

struct SOUND_BUFFER;  // the mixer's voice (samples shared by duplicates)

struct SOUND_SLOT {
    SOUND_BUFFER* buffer;
    int32_t state;
    int32_t file_rate;
    int32_t length;
    int32_t id;
};

extern SOUND_SLOT sound_slots[SOUND_SLOTS];

extern int32_t sound_pcatch, sound_valueed, sound_sprthrst, sound_vortexarm, sound_tracarm,
    sound_bombarm, sound_thrarm, sound_powerup, sound_whale, sound_wind, sound_water2,
    sound_thunder, sound_cantsee, sound_water, sound_gate, sound_noise, sound_blip2,
    sound_blip1, sound_bonus, sound_longrez, sound_ping2, sound_subatk, sound_squidatk,
    sound_klax, sound_bomb2, sound_cloak2, sound_plasma, sound_asong, sound_bsong,
    sound_csong, sound_dsong, sound_trans, sound_help, sound_dudedie, sound_ready,
    sound_edrone1, sound_fishlas2, sound_scream;
extern int32_t sound_expl[8];
extern int32_t sound_pulse[8];

int Sound_init();
int Sound_load_wav(const char* file_name, int control_flags);
int Sound_duplicate(int id);
int Sound_play(int id, int flags);
int Sound_stop(int id);
int Sound_stop_all();
int Sound_delete(int id);
int Sound_delete_all();
int Sound_status(int id);
int Sound_set_volume(int id, int volume);
int Sound_set_freq(int id, int frequency);
int Sound_shutdown();
int Load_sounds();

// Starts the table as Sound_init does, but over a mixer at `rate` frames per
// second with no device: nothing plays aloud and Mixer_render (mixer.h)
// gives the output. For tests and benchmarks; 1, or 0 for a bad rate.
int Sound_init_offline(int rate);
