// Every sprite sheet the forge makes, family by family.
#pragma once

#include <string>
#include <vector>

#include "common/sheet.h"

std::vector<Sheet_def> Craft_sheets();           // craft, flames, game-over sign
std::vector<Sheet_def> Frontend_sprite_sheets(); // menu craft, buttons, pointer, decorations
std::vector<Sheet_def> Hud_sheets();             // tray, weapon indicator, radar blip
std::vector<Sheet_def> Weapon_sheets();          // laser shots, bombs, orb, gate, gate light
std::vector<Sheet_def> Effect_sheets();          // bubbles, explosions, bonus tags, field, pod, beam, ink
std::vector<Sheet_def> Sea_creature_sheets();    // whales, jellyfish, puffers, anglerfish, squids
std::vector<Sheet_def> Machine_sheets();         // subs, pods, mines, depth charges, walkers, shots
std::vector<Sheet_def> People_sheets();          // small divers, scuba divers, divers

// Shared painters.
void Paint_mine(Canvas& f, int index, Forge_rng& rng);
void Paint_small_diver_walking(Canvas& f, int index, Forge_rng& rng);  // walking right
void Paint_attack_sub(Canvas& f, int index, Forge_rng& rng);
void Paint_sub_pod(Canvas& f, int index, Forge_rng& rng);
void Paint_mini_sub(Canvas& f, int index, Forge_rng& rng);

// The contact sheet of the sheets whose names appear in `only` (all when empty).
int Contact_sheet_write(const std::string& out_png, const std::string& only);

// All of them, in one list.
std::vector<Sheet_def> All_sheets();
