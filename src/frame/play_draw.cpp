// The drawing of a frame of play, back to front, into the back buffer.
#include <span>

#include "entities/pools.h"
#include "frame/craft.h"
#include "frame/frame.h"
#include "frame/lit.h"
#include "frame/subsystems.h"
#include "frontend/radar.h"
#include "platform/bob.h"
#include "platform/display.h"
#include "shell/sprites.h"

namespace {

// Paints one frame in a fixed order, each sprite covering what was drawn before it. The order also
// matters because Draw_lit and Draw_shimmer compute their pixels from those already in the back
// buffer, so they change only what lies beneath them at that moment. Pool slots are mostly
// filtered by state, and the HUD tray, radar and game-over sprite come last, over the play field.
constexpr int SCENERY_WITH_FOREGROUND = 6;
constexpr int NEAREST_SPECK_BAND = 5;

void Draw_live(std::span<const BOB> pool)
{
    for (const BOB& b : pool)
        if (b.state != 0)
            BOB_draw(&b, back_surface);
}

// Stricter than Draw_live: a slot in any other non-zero state is skipped too.
void Draw_state_1(std::span<const BOB> pool)
{
    for (const BOB& b : pool)
        if (b.state == 1)
            BOB_draw(&b, back_surface);
}

// While teleporting in, the craft appears only when the pod is on frame 2. A cloaked craft is left
// out, as Play_draw shimmers it instead.
bool Craft_shows()
{
    return craft.state == CRAFT_FLYING || craft.state == CRAFT_TELEPORT_OUT ||
           (craft.state == CRAFT_TELEPORT_IN && teleport_pod.frame == 2);
}

bool Craft_in_flight() { return craft.state == CRAFT_FLYING || craft.state == CRAFT_CLOAKED; }

}  // namespace

void Play_draw()
{
    SURFACE* back = back_surface;
    for (const BOB& m : mines)
        if (m.state != 0)
            BOB_draw_scaled(&m, 32, 34, back);
    for (std::span<const BOB> pool :
         {std::span<const BOB>(sub_pods), std::span<const BOB>(jellyfish),
          std::span<const BOB>(baby_puffers), std::span<const BOB>(puffers),
          std::span<const BOB>(anglerfish), std::span<const BOB>(enemy_lasers),
          std::span<const BOB>(depth_charges), std::span<const BOB>(mini_subs),
          std::span<const BOB>(walkers), std::span<const BOB>(scuba_divers),
          std::span<const BOB>(divers), std::span<const BOB>(squids),
          std::span<const BOB>(attack_subs), std::span<const BOB>(whales)})
        Draw_live(pool);
    // Lights the creatures drawn above, but not the small divers or the craft, which follow.
    Draw_lit(&gate_light, back);
    if (teleport_pod.state == 1)
        BOB_draw(&teleport_pod, back);
    Draw_live(small_divers);
    Draw_state_1(laser_shots);
    if (Craft_shows()) {
        BOB_draw(&craft, back);
        BOB_draw(&thrust_flame, back);
    }
    // A flying craft gets this on top of the plain flame; a cloaked one gets the shimmer alone.
    if (Craft_in_flight())
        Draw_shimmer(&thrust_flame, back);
    if (super_flame.state == 1 && Craft_in_flight())
        BOB_draw(&super_flame, back);
    BOB_draw(&gate, back);
    Draw_state_1(enemy_bullets);
    // Displaces pixels of the scene so far, including the gate and enemy bullets, so it has to
    // follow them.
    if (craft.state == CRAFT_CLOAKED)
        Draw_shimmer(&craft, back);
    Scuba_beams_update();
    Particles_draw();
    // For explosions the two timers serve as the drawn width and height.
    for (const BOB& e : explosions)
        if (e.state != 0)
            BOB_draw_scaled(&e, e.timer_a, e.timer_b, back);
    for (int i = 0; i < BUBBLES; ++i)
        BOB_draw_scaled(&bubbles[i], bubble_draw_width[i], bubble_draw_height[i], back);
    if (powerup_orb.state == 1)
        BOB_draw_scaled(&powerup_orb, 64, 58, back);
    for (int i = 0; i < BONUS_TAGS; ++i)
        for (const BOB* tag : {&bonus_250[i], &bonus_500[i], &bonus_1000[i]})
            if (tag->state != 0)
                BOB_draw(tag, back);
    Draw_state_1(bombs);
    if (teleport_beam.state == 1)
        Draw_lit(&teleport_beam, back);
    for (const BOB& ink : ink_clouds)
        if (ink.state == 1)
            Draw_lit(&ink, back);
    if (current_scenery == SCENERY_WITH_FOREGROUND)
        Layer_draw_3(&layer_underly0);
    Specks_draw(NEAREST_SPECK_BAND);
    BOB_draw(&hud_tray, back);
    BOB_draw(&hud_weapon, back);
    for (BOB& blip : radar_blips) {
        // Steps before the state test, so idle blips keep cycling through frames 0, 1 and 2 as
        // well.
        if (++blip.frame > 2)
            blip.frame = 0;
        if (blip.state != 0)
            BOB_draw(&blip, back);
    }
    Radar_draw();
    // The size follows the timers: with both at 20 the sprite is drawn 200 by 100.
    if (craft.state == CRAFT_GAME_OVER)
        BOB_draw_scaled(&gameover_sprite, 10 * gameover_sprite.timer_a, 5 * gameover_sprite.timer_b, back);
}
