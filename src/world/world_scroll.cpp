// The world scroll: the camera's shifts, the teleport warps and placements.
#include "world/world_scroll.h"

#include <span>

#include "entities/pools.h"
#include "frame/craft.h"
#include "frame/subsystems.h"
#include "platform/sound.h"
#include "shell/random.h"
#include "shell/sprites.h"

// Moves the world sideways past a craft that stays near the middle of the screen. World_shift adds
// one step to the craft, the gate, the pools and the scenery alike, so their spacing holds.
// World_warp adds a large step that leaves craft and gate out, and the two teleports place the
// craft afterwards. Coasting_camera reads scroll_dx and facing to choose between sliding the craft
// and shifting the world.
int32_t scroll_dx;

namespace {

constexpr int32_t WARP_LIMIT = 2720;
constexpr int32_t WARP_MIRROR = 640;
constexpr int32_t WARP_RANGE = 2400;

void Shift_all(std::span<BOB> pool, int32_t dx)
{
    for (BOB& b : pool)
        b.x += dx;
}

// The warp rule: past the right end of the world a record is mirrored about
// the screen instead of moved.
void Warp_one(BOB& b, int32_t dx)
{
    // The test looks at the destination, but the mirror uses the old x. With dx = 2000, a record
    // at 720 moves to 2720, while one at 721 would reach 2721 and goes to 640 - 721 = -81.
    if (b.x + dx > WARP_LIMIT)
        b.x = WARP_MIRROR - b.x;
    else
        b.x += dx;
}

void Warp_all(std::span<BOB> pool, int32_t dx)
{
    for (BOB& b : pool)
        Warp_one(b, dx);
}

}  // namespace

void World_shift(int32_t dx)
{
    // The beams are SCUBA_BEAM records, so they cannot join the list of BOB spans below.
    for (SCUBA_BEAM& beam : scuba_beams)
        beam.x += dx;
    for (std::span<BOB> pool :
         {std::span<BOB>(ink_clouds), std::span<BOB>(enemy_lasers), std::span<BOB>(baby_puffers),
          std::span<BOB>(walkers), std::span<BOB>(mini_subs), std::span<BOB>(enemy_bullets),
          std::span<BOB>(sub_pods), std::span<BOB>(scuba_divers), std::span<BOB>(divers),
          std::span<BOB>(jellyfish), std::span<BOB>(puffers), std::span<BOB>(bubbles),
          std::span<BOB>(squids), std::span<BOB>(attack_subs), std::span<BOB>(depth_charges),
          std::span<BOB>(explosions), std::span<BOB>(small_divers), std::span<BOB>(field_sprites),
          std::span<BOB>(laser_shots), std::span<BOB>(anglerfish), std::span<BOB>(whales),
          std::span<BOB>(mines), std::span<BOB>(bombs)})
        Shift_all(pool, dx);
    for (int i = 0; i < PARTICLE_WORLD_RECORDS; ++i)
        particles[i].x += dx;
    craft.x += dx;
    gate.x += dx;
    gate_light.x += dx;
    powerup_orb.x += dx;
    Specks_shift(dx);
    Layers_shift(dx, 0);
}

void World_warp(int32_t dx)
{
    for (std::span<BOB> pool :
         {std::span<BOB>(bombs), std::span<BOB>(ink_clouds), std::span<BOB>(enemy_lasers),
          std::span<BOB>(enemy_bullets), std::span<BOB>(mini_subs), std::span<BOB>(walkers),
          std::span<BOB>(sub_pods), std::span<BOB>(scuba_divers), std::span<BOB>(divers),
          std::span<BOB>(laser_shots), std::span<BOB>(field_sprites), std::span<BOB>(mines),
          std::span<BOB>(jellyfish), std::span<BOB>(whales), std::span<BOB>(anglerfish),
          std::span<BOB>(puffers), std::span<BOB>(bubbles), std::span<BOB>(squids),
          std::span<BOB>(attack_subs), std::span<BOB>(depth_charges), std::span<BOB>(explosions),
          std::span<BOB>(small_divers)})
        Warp_all(pool, dx);
    for (int i = 0; i < PARTICLE_WORLD_RECORDS; ++i) {
        PARTICLE& p = particles[i];
        // The rule of Warp_one, written out again because a PARTICLE is not a BOB.
        p.x = p.x + dx > WARP_LIMIT ? WARP_MIRROR - p.x : p.x + dx;
    }
    Warp_one(powerup_orb, dx);
    Layers_warp(dx);
}

void Teleport_random()
{
    Screen_clear(0);
    World_warp(Rand_mod(WARP_RANGE));
    craft.y = 100 + Rand_mod(200);
    // The warp left the craft alone, so a fixed x brings it back near mid-screen.
    craft.x = 290;
}

void Gate_teleport()
{
    Sound_play(sound_gate, SOUND_PLAY_ONCE);
    Screen_clear(0);
    World_warp(Rand_mod(WARP_RANGE));
    craft.y = gate.y + craft.height + 15 + Rand_mod(20);
    // The craft comes out on the far side from where it was: left of gate.x it lands beyond the
    // gate's right edge, otherwise its own right edge ends 15 pixels or more before gate.x.
    if (craft.x < gate.x)
        craft.x = gate.x + gate.width + 15 + Rand_mod(20);
    else
        craft.x = gate.x - craft.width - 15 - Rand_mod(20);
}

// With no horizontal input the craft slides towards the back of the screen
// while it still drifts; once stopped the view pans instead.
void Coasting_camera()
{
    const int32_t d = scroll_dx;
    if (facing == FACING_RIGHT) {
        if (d > 0) {
            if (craft.x >= 100)
                World_shift(-20);
        } else {
            if (craft.x >= 89) {
                // World_shift moves the craft as well, so both branches take it 9 pixels left; the
                // scenery follows only when the world is at rest.
                if (d < 0)
                    craft.x -= 9;
                else
                    World_shift(-9);
            }
            // Tests the x just changed above, so both moves can happen in one call. A craft 73
            // wide at 300 slides to 291, its right edge 364 is past 338, and the shift leaves it
            // at 271.
            if (craft.x + craft.width > 338)
                World_shift(-20);
        }
    } else {
        // The limits 540 and 551 are 640 - 100 and 640 - 89, the margins of the other facing
        // measured from the right.
        const int32_t right_edge = craft.x + craft.width;
        if (d < 0) {
            if (right_edge <= 540)
                World_shift(20);
        } else {
            if (right_edge <= 551) {
                if (d > 0)
                    craft.x += 9;
                else
                    World_shift(9);
            }
            if (craft.x + 19 < 320)
                World_shift(20);
        }
    }
}
