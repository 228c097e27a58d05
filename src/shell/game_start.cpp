#include "shell/game_start.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "combat/effects.h"
#include "combat/particles.h"
#include "entities/hunters.h"
#include "entities/pools.h"
#include "entities/shooters.h"
#include "frame/craft.h"
#include "frame/frame.h"
#include "frame/hud.h"
#include "world/world_scroll.h"
#include "shell/demo.h"
#include "shell/sprites.h"
#include "world/layers.h"
#include "world/levels.h"

namespace {

// A fixed set of globals kept in one buffer of exactly their size.
template <auto&... V>
struct KEPT_GLOBALS {
    static_assert((std::is_trivially_copyable_v<std::remove_reference_t<decltype(V)>> && ...));
    static constexpr size_t BYTES = (sizeof V + ...);
    static inline uint8_t kept[BYTES];

    static void Keep()
    {
        size_t at = 0;
        ((std::memcpy(kept + at, &V, sizeof V), at += sizeof V), ...);
    }
    static void Put_back()
    {
        size_t at = 0;
        ((std::memcpy(&V, kept + at, sizeof V), at += sizeof V), ...);
    }
};

// Everything a game changes that a later game reads before setting it. The
// craft's speed, facing and latches, the drone's frequency and the blinking
// colour are among them: New_game_reset leaves those as they were.
using GAME_GLOBALS = KEPT_GLOBALS<
    // pools and their ring indices
    laser_shots, whales, radar_blips, small_divers, enemy_lasers, anglerfish, depth_charges,
    attack_subs, mini_subs, walkers, sub_pods, mines, scuba_divers, divers, bonus_250, bonus_500,
    bonus_1000, enemy_bullets, baby_puffers, puffers, squids, bombs, jellyfish, ink_clouds,
    explosions, bubbles, field_sprites, scuba_beams, enemy_laser_ring, enemy_bullet_ring,
    baby_puffer_ring, ink_cloud_ring, mini_sub_ring, bomb_ring, explosion_ring, bubble_ring,
    field_sprite_ring,
    // effects
    particles, particle_ring, specks, bubble_draw_width, bubble_draw_height,
    explosion_sound_counter, blind_phase, blind_counter, blind_fade_restart,
    // the craft, its sprites and its globals (arrow_thrust is an option)
    craft, gameover_sprite, thrust_flame, super_flame, teleport_pod, teleport_beam, gate,
    gate_light, powerup_orb, hud_tray, hud_weapon, facing, player_vy, speed_boost, thrust_freq,
    turn_latch, weapon, bomb_ammo, thrust_ammo, weapon_latch, change_latch, lives, score,
    smart_bombs, bomb_flash, cloak_energy, cloak_gauge, cloak_ticks, death_counter,
    // the frame driver, the tally and the world's scroll
    gameover_frames, award_life, award_pickup, award_refill, blink_counter, blink_entry,
    fire_released, tally_saved, tally_shown, tally_frames, tally_pulse, tally_pulse_dir, scroll_dx,
    current_level, current_scenery,
    // the sceneries' layers
    layer_refly3a, layer_refly1a, layer_refly1b, layer_refly2a, layer_refly2b, layer_cityly4,
    layer_cityly3b, layer_cityly2, layer_cityly1, layer_crysly3, layer_crysly2, layer_crysly1,
    layer_underly5, layer_underly4, layer_underly3, layer_underly1, layer_underly0, layer_cave3t,
    layer_cave3b, layer_cave2t, layer_cave2b, layer_cave1t, layer_cave1b, layer_cave0b,
    // what a playback applies while demo.dat gives no record
    demo_frame>;

bool kept;

}  // namespace

void Game_start_reset()
{
    if (!kept) {
        GAME_GLOBALS::Keep();
        kept = true;
    } else {
        GAME_GLOBALS::Put_back();
    }
}

void Game_start_forget()
{
    kept = false;
}
