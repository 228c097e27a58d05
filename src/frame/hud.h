// The numbers of the HUD tray, the level banner and the wave tally.
#pragma once

#include <cstdint>

extern int32_t tally_saved, tally_shown, tally_frames, tally_pulse, tally_pulse_dir;

void Show_hud();
void Show_level_banner();
void Wave_tally();
// The eight-digit score text ("00001234"; a larger score keeps its last eight).
void Score_text(int32_t value, char* out, int out_size);
