// The name entry after a game over.
#include <cstdio>
#include <cstring>

#include "entities/hunters.h"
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
constexpr uint32_t NAME_RGB = RGB(150, 200, 255);
constexpr uint32_t ENTRY_PASS_MS = 33;   // a pass lasts as long as a frame of play

// The score being entered, centred over the name field of the panel.
constexpr int SCORE_Y = 222;
constexpr int PANEL_LEFT = 150, PANEL_WIDTH = 325;

// The cursor: a bar where the next letter goes, on for 8 passes, off for 8.
constexpr int CURSOR_WIDTH = 2, CURSOR_TOP = 2, CURSOR_BOTTOM = 19;
constexpr uint32_t CURSOR_BLINK_PASSES = 8;

// Keys that type their character into a name: those with a printed
// character, and the space bar. Modifiers, arrows, Tab, Escape, Caps Lock
// and the function keys type nothing.
bool Name_key_types(int code) { return Is_character_key(code) || code == DIK_SPACE; }

// The lowest key pressed since the last pass, or -1; a key held when the
// entry opened counts only once it has been let go and pressed again.
int Name_key_pressed(uint8_t was_down[256])
{
    int pressed = -1;
    for (int code = 0; code < 256; ++code) {
        const uint8_t down = Key_down(code) ? 1 : 0;
        if (down && !was_down[code] && pressed < 0)
            pressed = code;
        was_down[code] = down;
    }
    return pressed;
}

void Draw_entry(const char name[SCORE_NAME_LENGTH], int length, uint32_t pass)
{
    BOB_draw(&highscore_panel, back_surface);
    BOB_draw(&hud_tray, back_surface);
    BOB_draw(&hud_weapon, back_surface);

    char digits[16];
    std::snprintf(text_buffer, TEXT_BUFFER_SIZE, "SCORE %s", Highscore_digits(score, digits, sizeof digits));
    Text_draw(text_buffer, PANEL_LEFT + (PANEL_WIDTH - Text_width(text_buffer)) / 2, SCORE_Y, NAME_RGB,
              back_surface);

    // Where the next letter goes: right of the letters typed so far.
    std::memcpy(text_buffer, name, static_cast<size_t>(length));
    text_buffer[length] = 0;
    const int cursor_x = NAME_X + Text_width(text_buffer);

    std::memset(text_buffer, ' ', NAME_TEXT_WIDTH);
    std::memcpy(text_buffer, name, SCORE_NAME_LENGTH);
    text_buffer[NAME_TEXT_WIDTH] = 0;
    Text_draw(text_buffer, NAME_X, NAME_Y, NAME_RGB, back_surface);
    if ((pass / CURSOR_BLINK_PASSES) % 2 == 0)
        Rect_fill(cursor_x, NAME_Y + CURSOR_TOP, cursor_x + CURSOR_WIDTH, NAME_Y + CURSOR_BOTTOM,
                  Palette_nearest(NAME_RGB), back_surface);
    Display_flip();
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

    // An ink cloud that touched the craft during the game-over frames left
    // the palette dark, and nothing here runs the ink's recovery: the entry
    // is shown in the game's own colours, and the blindness is over.
    blind_phase = BLIND_NONE;
    blind_counter = 0;
    Palette_set(game_palette);

    // Fire, thrust or Enter still held from the game type nothing.
    uint8_t was_down[256];
    Keyboard_read();
    for (int code = 0; code < 256; ++code)
        was_down[code] = Key_down(code) ? 1 : 0;

    int length = 0;
    for (uint32_t pass = 0; length < NAME_TYPED_MAX; ++pass) {
        // A window closed during the entry keeps the score with the name so far.
        if (Host_quit_requested())
            break;
        Clock_start();
        Keyboard_read();
        Back_lock();
        Picture_draw(&play_picture, back_pixels, back_pitch, 0);
        Back_unlock();

        const int key = Name_key_pressed(was_down);
        if (key == DIK_RETURN) {
            entry.score = score;
            Sound_play(sound_ping2, SOUND_PLAY_ONCE);
            break;
        }
        if (key == DIK_BACK) {
            if (length > 0)
                entry.name[--length] = ' ';
        } else if (key >= 0 && Name_key_types(key)) {
            entry.name[length++] = static_cast<char>(scan_chars[key]);
            Sound_play(sound_blip2, SOUND_PLAY_ONCE);
        }
        Draw_entry(entry.name, length, pass);
        Clock_wait(ENTRY_PASS_MS);
    }

    Scores_save();
    Sound_play(sound_ping2, SOUND_PLAY_ONCE);
}
