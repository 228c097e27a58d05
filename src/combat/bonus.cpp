// Bonus tags: the value earned for a rescued small diver, shown over it.
#include "combat/effects.h"

#include <initializer_list>

#include "frame/craft.h"
#include "world/world_scroll.h"
#include "platform/sound.h"

// timer_a starts here and loses one per Bonus_update: the first 15 updates hold frame 0, from -1
// on each update steps the frame, and at -19, the 34th update, the tag ends.
constexpr int BONUS_HOLD_FRAMES = 15;
constexpr int BONUS_LAST_TIMER = -18;

void Bonus_start(int value, int small_diver)
{
    // A value other than 250, 500 or 1000 finds no pool and scores nothing, though the sound below
    // still plays.
    BOB* pool = value == 250 ? bonus_250 : value == 500 ? bonus_500 : value == 1000 ? bonus_1000 : nullptr;
    if (pool && small_diver >= 0 && small_diver < SMALL_DIVERS) {
        for (int i = 0; i < BONUS_TAGS; ++i) {
            if (pool[i].state != 0)
                continue;
            // The tag keeps the diver's index, not its place, so Bonus_update can follow the diver
            // as it moves.
            pool[i].timer_b = small_diver;
            pool[i].state = 1;
            pool[i].timer_a = BONUS_HOLD_FRAMES;
            pool[i].frame = 0;
            score += value;
            break;
        }
    }
    Sound_play(sound_bonus, SOUND_PLAY_ONCE);
}

void Bonus_update()
{
    for (BOB* pool : {bonus_250, bonus_500, bonus_1000}) {
        for (int i = 0; i < BONUS_TAGS; ++i) {
            BOB& t = pool[i];
            if (t.state != 1)
                continue;
            const BOB& diver = small_divers[t.timer_b >= 0 && t.timer_b < SMALL_DIVERS ? t.timer_b : 0];
            t.x = diver.x + 30;
            t.y = diver.y - 30;
            if (--t.timer_a < 0) {
                t.frame = t.frame >= 6 ? 0 : t.frame + 1;
                if (t.timer_a < BONUS_LAST_TIMER)
                    t.state = 0;
            }
        }
    }
}
