// The HUD numbers, the level banner and the wave tally.
#include "frame/hud.h"

#include <cstdio>
#include <cstring>

#include "entities/pools.h"
#include "frame/craft.h"
#include "frame/subsystems.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "shell/globals.h"

// Draws text, icons and a gauge for play, for the start of a level and for its end. The end screen
// is a sequence: each Wave_tally call adds one to tally_frames, further parts join in as it passes
// set thresholds, and the last threshold pays the bonus and moves the game on to the next level's
// intro. Nothing here resets the tally counters.
int32_t tally_saved, tally_shown, tally_frames, tally_pulse, tally_pulse_dir;

namespace {

constexpr uint32_t HUD_GREEN = RGB(0, 255, 0);
constexpr uint32_t SHADOW = RGB(0, 0, 0);
constexpr uint32_t BANNER_RED = RGB(255, 0, 0);
constexpr int SCORE_DIGITS = 8;
constexpr int GAUGE_COLOUR = 152;

constexpr int TALLY_BONUS_FRAME = 36;
constexpr int TALLY_ICONS_FRAME = 60;
constexpr int TALLY_END_FRAME = 160;
constexpr int PULSE_STEP = 15, PULSE_LOW = 150, PULSE_HIGH = 255;

// A line with its shadow two pixels down and to the left.
void Shadowed(const char* text, int x, int y, uint32_t colour)
{
    Text_draw(text, x - 2, y + 2, SHADOW, back_surface);
    Text_draw(text, x, y, colour, back_surface);
}

// Swings tally_pulse between 150 and 255. The second test sees a direction the first has just
// changed, so the top turns within one call: 255 goes to 270, is clamped to 255 and leaves as 240.
void Pulse_step()
{
    if (tally_pulse_dir == 0) {
        tally_pulse += PULSE_STEP;
        if (tally_pulse > PULSE_HIGH) {
            tally_pulse_dir = 1;
            tally_pulse = PULSE_HIGH;
        }
    }
    if (tally_pulse_dir == 1) {
        tally_pulse -= PULSE_STEP;
        if (tally_pulse < PULSE_LOW) {
            tally_pulse_dir = 0;
            tally_pulse = PULSE_LOW;
        }
    }
}

}  // namespace

void Score_text(int32_t value, char* out, int out_size)
{
    char wide[32];
    // Eight leading zeros keep the text longer than eight characters, so stepping back eight from
    // its end stays inside it: 123456789 gives 23456789.
    std::snprintf(wide, sizeof wide, "00000000%d", value);
    const size_t length = std::strlen(wide);
    std::snprintf(out, static_cast<size_t>(out_size), "%s", wide + (length - SCORE_DIGITS));
}

void Show_hud()
{
    char digits[SCORE_DIGITS + 1];
    Score_text(score, digits, sizeof digits);
    std::snprintf(text_buffer, sizeof text_buffer, "%s", digits);
    Text_draw_font(text_buffer, 30, 23, HUD_GREEN);
    std::snprintf(text_buffer, sizeof text_buffer, "%d", lives);
    if (lives >= 0)
        Text_draw(text_buffer, 94, 13, HUD_GREEN, back_surface);
    std::snprintf(text_buffer, sizeof text_buffer, "%d", smart_bombs);
    Text_draw(text_buffer, 535, 13, HUD_GREEN, back_surface);
    if (weapon == WEAPON_BOMBS || weapon == WEAPON_SUPER_THRUST) {
        std::snprintf(text_buffer, sizeof text_buffer, "%d",
                      weapon == WEAPON_BOMBS ? bomb_ammo : thrust_ammo);
        Text_draw(text_buffer, 502, 13, HUD_GREEN, back_surface);
    }
    // The value is the bar's left edge and 612 its fixed right edge, so a larger cloak_gauge draws
    // a shorter bar.
    Rect_fill(cloak_gauge, 25, 612, 32, GAUGE_COLOUR, back_surface);
}

void Show_level_banner()
{
    std::snprintf(text_buffer, sizeof text_buffer, "Level %d : ", current_level);
    Shadowed(text_buffer, 240, 120, BANNER_RED);
    Shadowed(Level_record(current_level).name, 330, 120, BANNER_RED);
}

void Wave_tally()
{
    std::snprintf(text_buffer, sizeof text_buffer, "Attack Wave %d Completed", current_level);
    Shadowed(text_buffer, 240, 120, RGB(static_cast<uint32_t>(tally_pulse), 0, 0));
    // Counted before the test: starting from zero, the bonus line first shows on call 37.
    if (++tally_frames > TALLY_BONUS_FRAME) {
        std::snprintf(text_buffer, sizeof text_buffer, "Bonus = %d   X  ", current_level * 100);
        Shadowed(text_buffer, 145, 210, BANNER_RED);
    }
    if (tally_frames > TALLY_ICONS_FRAME) {
        // One more icon, with its blip, joins per call.
        if (tally_shown < tally_saved) {
            ++tally_shown;
            Sound_play(sound_blip2, SOUND_PLAY_ONCE);
        }
        BOB& icon = small_divers[0];
        for (int i = 0; i < tally_shown; ++i) {
            // Ten icons to a row: at a width of 25, i = 12 lands at x 300, y 240.
            icon.x = 250 + i * icon.width - 250 * (i / 10);
            icon.y = 200 + 40 * (i / 10);
            BOB_draw(&icon, back_surface);
        }
    }
    if (tally_frames > TALLY_END_FRAME) {
        Fade_to_black();
        // Uses the finished level, so it must come before the increment: 7 saved on level 3 add
        // 2100.
        score += tally_saved * current_level * 100;
        ++current_level;
        intro_frames = 0;
        game_state = GAME_STATE_LEVEL_INTRO;
        current_scenery = Level_record(current_level).scenery;
    }
    Pulse_step();
}
