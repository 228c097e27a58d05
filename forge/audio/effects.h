// The recipes of the game's sound effects, each rendered at the rate the game
// plays it. Each returns an unscaled buffer; the forge sets the level.
#pragma once

#include "audio/synth.h"

namespace fx {

using synth::Buf;
using synth::Rng;

Buf Catch_orb(int rate, Rng& rng);
Buf Value_chime(int rate, Rng& rng);
Buf Super_thrust(int rate, Rng& rng);
Buf Vortex_arm(int rate, Rng& rng);
Buf Tractor_arm(int rate, Rng& rng);
Buf Bomb_arm(int rate, Rng& rng);
Buf Thrust_arm(int rate, Rng& rng);
Buf Power_up(int rate, Rng& rng);
Buf Whale_song(int rate, Rng& rng);
Buf Wind(int rate, Rng& rng);
Buf Water_swirl(int rate, Rng& rng);
Buf Thunder(int rate, Rng& rng);
Buf Splash(int rate, Rng& rng);
Buf Gate_warp(int rate, Rng& rng);
Buf Ambient_loop(int rate, Rng& rng);
Buf Hover_blip(int rate, Rng& rng);
Buf Soft_blip(int rate, Rng& rng);
Buf Bonus_tune(int rate, Rng& rng);
Buf Long_resonance(int rate, Rng& rng);
Buf Sonar_ping(int rate, Rng& rng);
Buf Sub_attack(int rate, Rng& rng);
Buf Squid_attack(int rate, Rng& rng);
Buf Mini_sub_klaxon(int rate, Rng& rng);
Buf Smart_bomb(int rate, Rng& rng);
Buf Cloak_loop(int rate, Rng& rng);
Buf Plasma_shot(int rate, Rng& rng);
Buf Teleport(int rate, Rng& rng);
Buf Engine_drone(int rate, Rng& rng);
Buf Fish_laser(int rate, Rng& rng);
Buf Explosion(int rate, Rng& rng);
Buf Laser_pulse(int rate, Rng& rng);

}  // namespace fx
