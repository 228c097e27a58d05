// The teleport pod: unfolding at half speed, then the beam, then the jump.
#include "combat/teleport.h"

#include "frame/craft.h"
#include "frame/subsystems.h"
#include "world/world_scroll.h"
#include "platform/sound.h"
#include "shell/random.h"
#include "shell/sprites.h"

void Teleport_update()
{
    BOB& pod = teleport_pod;
    BOB& beam = teleport_beam;
    beam.state = 0;
    // Tested before the pod's own state, so the craft is released even if the pod is already off.
    if (pod.timer_b < 0 && craft.state == CRAFT_TELEPORT_IN) {
        pod.state = 0;
        craft.state = CRAFT_FLYING;
        return;
    }
    if (pod.state != 1)
        return;
    // The test reads the value before the decrement: a count that starts at 36 lasts 73 updates,
    // and the next one switches the pod off.
    if (pod.vx-- < -POD_LIFE) {
        pod.state = 0;
        return;
    }
    pod.x = craft.x;
    Bubble_start(pod.x + Rand_mod(pod.width), pod.y + pod.height - 16, 10, 18, 0, 0);
    if (pod.timer_a == 0) {
        // vy is a toggle that lets the frame advance on every second update.
        if (pod.vy == 0) {
            if (++pod.frame > 2) {
                pod.timer_a = 1;
                pod.frame = 2;
                pod.timer_b = POD_DEPARTURE_BEAM;
            }
            pod.vy = 1;
        } else {
            pod.vy = 0;
        }
    }
    if (pod.timer_a == 1) {
        --pod.timer_b;
        // A count of exactly 0 does neither branch, so the beam is dark for one update before the
        // jump.
        if (pod.timer_b > 0) {
            beam.state = 1;
            beam.x = pod.x - 12;
            if (++beam.frame > 2)
                beam.frame = 0;
            Teleray_collisions();
        } else if (pod.timer_b < 0) {
            if (craft.state == CRAFT_TELEPORT_IN) {
                craft.state = CRAFT_FLYING;
                pod.state = 0;
            } else if (craft.state == CRAFT_TELEPORT_OUT) {
                Teleport_random();
                Sound_play(sound_trans, SOUND_PLAY_ONCE);
                // The pod folds up to unfold again after the jump; the new craft state makes the
                // next expiry end the show instead of jumping again.
                pod.timer_a = 0;
                pod.timer_b = POD_ARRIVAL_BEAM;
                pod.frame = 0;
                craft.state = CRAFT_TELEPORT_IN;
            }
        }
    }
}
