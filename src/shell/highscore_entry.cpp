// The name entry after a game over.
#include <cstring>

#include "platform/bitmap.h"
#include "platform/bob.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/host/host.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "shell/globals.h"
#include "shell/scores.h"
#include "frame/craft.h"
#include "frame/frame.h"
#include "frame/lit.h"
#include "world/world_scroll.h"
#include "frontend/controls.h"
#include "frontend/fade.h"
#include "frontend/menu.h"
#include "shell/sprites.h"

namespace {

constexpr int NAME_TYPED_MAX = 11;   // the twelfth character is always a space
constexpr int NAME_TEXT_WIDTH = 82;
constexpr int NAME_X = 220, NAME_Y = 258;

void Draw_entry(const char name[SCORE_NAME_LENGTH])
{
    std::memset(text_buffer, ' ', NAME_TEXT_WIDTH);
    std::memcpy(text_buffer, name, SCORE_NAME_LENGTH);
    text_buffer[NAME_TEXT_WIDTH] = 0;
    BOB_draw(&highscore_panel, back_surface);
    BOB_draw(&hud_tray, back_surface);
    BOB_draw(&hud_weapon, back_surface);
    Text_draw(text_buffer, NAME_X, NAME_Y, RGB(150, 200, 255), back_surface);
    Display_flip();
    Clock_sleep(1);
}

}  // namespace

void Highscore_entry()
{
    int place = 0;
    while (place < HIGH_SCORES && !(high_scores[place].score < score))
        ++place;
    if (place == HIGH_SCORES)
        return;

    std::memmove(&high_scores[place + 1], &high_scores[place],
                 sizeof(SCORE_ENTRY) * static_cast<size_t>(HIGH_SCORES - 1 - place));
    SCORE_ENTRY& entry = high_scores[place];
    entry.score = score;
    std::memset(entry.name, ' ', sizeof entry.name);

    int length = 0;
    int previous_key = -1;
    while (length < NAME_TYPED_MAX) {
        // A window closed during the entry keeps the score with the name so far.
        if (Host_quit_requested())
            break;
        Keyboard_read();
        Back_lock();
        Picture_draw(&play_picture, back_pixels, back_pitch, 0);
        Back_unlock();

        const int key = Key_first_pressed();
        const bool same = key == previous_key;
        previous_key = key;
        if (key == DIK_RETURN) {
            entry.score = score;
            Sound_play(sound_ping2, SOUND_PLAY_ONCE);
            break;
        }
        if (key == -1 || same) {
            // a held key types once
        } else if (key == DIK_BACK) {
            if (length > 0)
                entry.name[--length] = ' ';
        } else {
            entry.name[length++] = static_cast<char>(scan_chars[key]);
            Sound_play(sound_blip2, SOUND_PLAY_ONCE);
        }
        Draw_entry(entry.name);
    }

    Scores_save();
    Sound_play(sound_ping2, SOUND_PLAY_ONCE);
}
