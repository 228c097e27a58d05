// The hunters of the small divers: attack subs and squids, the squids' ink
// and the blindness it causes.
#pragma once

#include <cstdint>

enum HUNTER_STATE : int32_t {
    HUNTER_DASHING = 3, HUNTER_HOVERING = 8, HUNTER_CLIMBING = 15, HUNTER_SURFACED = 16,
    HUNTER_PATROLLING = 18, HUNTER_SINKING = 19,
};
enum BLIND_PHASE : int32_t { BLIND_NONE = 0, BLIND_DARKENING = 32, BLIND_RECOVERING = 33 };

extern int32_t blind_phase, blind_counter, blind_fade_restart;

void Attack_sub_update();
void Squid_update();
void Ink_start(int x, int y);
void Ink_update();
void Blindness_cancel();
void Palette_darken_step(int step);
void Palette_fade_in_step();
