// The main menu pass: brightness pulse, pointer, the four buttons, the quit
// and options dialogs, the high-score table and the decorations.
#include "frontend/menu.h"

#include <cstdio>
#include <cstring>

#include "frontend/controls.h"
#include "frame/craft.h"
#include "shell/music.h"
#include "shell/options.h"
#include "shell/scores.h"
#include "shell/settings.h"
#include "shell/winmain.h"
#include "platform/bob.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "shell/globals.h"
#include "shell/sprites.h"

// Runs the main menu one pass at a time: background, device reads, state update, drawing, flip and
// a wait. Clicks are seen as a held button, not as an event, so latches shared by the update
// functions make one press act once and keep a press that opens a dialog from working inside it.
// The main buttons and Escape respond only while neither dialog is open. The options dialog edits
// controls_edit, but changes the volume and the arrow-keys setting at once, so the values to
// restore are kept when it opens.
int32_t button_done[MENU_BUTTONS];
// Set by a click that has been acted on and cleared once no button is held. Without it a held
// button would toggle the checkbox on every pass.
int32_t click_latch;
int32_t defaults_requested;
// Brightness of the score table, used as a colour channel, so it must stay within 0 to 255.
int32_t pulse;
int32_t pulse_rising = 1;
// Flips after each pass; the diver's animation moves only on passes where it is 0.
int32_t pass_toggle;
int32_t escape_latch;
// Blocks the whole options dialog until the opening press is released. click_latch alone would not
// do, since OK, Cancel, the slider and the key rows do not test it.
int32_t opening_click;
int32_t music_volume = MUSIC_VOLUME_FULL;
int32_t no_joystick_passes;
OPTIONS_KEPT options_kept;

namespace {

constexpr int PULSE_STEP = 15, PULSE_LOW = 20, PULSE_HIGH = 255;
constexpr int STICK_DEAD = 4;
constexpr int BUTTON_REST_FRAME = 4;
constexpr uint32_t FRONT_END_PASS_MS = 50;

// A screen area with inclusive edges.
struct AREA {
    int left, top, right, bottom;
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};
// The dialog areas are tested against the pointer's top left corner alone, unlike the main
// buttons, which use a box of POINTER_HIT_SIZE.
constexpr AREA QUIT_YES{196, 271, 299, 289};
constexpr AREA QUIT_NO{325, 271, 426, 289};
constexpr AREA OPTION_CHECKBOX{421, 115, 472, 147};
constexpr AREA OPTION_DEFAULTS{421, 170, 472, 202};
constexpr AREA OPTION_OK{418, 405, 497, 432};
constexpr AREA OPTION_SLIDER{431, 37, 569, 63};
constexpr AREA OPTION_CANCEL{516, 405, 591, 432};
constexpr int SLIDER_ZERO_X = 430;     // the volume is 0 one pixel right of it
constexpr double SLIDER_TRACK = 140.0; // pixels for a volume of 100
constexpr int VOLUME_BAR_LEFT = 427, VOLUME_BAR_TOP = 47, VOLUME_BAR_BOTTOM = 55;
constexpr int VOLUME_BAR_INDEX = 10;
// The answer of a joystick column clicked without a joystick: about 2 s,
// beside the column's heading.
constexpr int NO_JOYSTICK_SHOWN_PASSES = 40;
constexpr int NO_JOYSTICK_X = 230, NO_JOYSTICK_Y = 60;

// The high-score table: entry 0 alone, then two columns of five.
constexpr int SCORE_NAME_CHARS = 11;
constexpr int SCORE_DIGITS = 8;
constexpr int SCORE_COLUMN_GAP = 100;  // from a name to its score

constexpr int MENU_CRAFT_LAST = 20, MENU_DIVER_LAST = 4, MENU_MINE_LAST = 4;
constexpr int MENU_MINE_DRAWN_W = 32, MENU_MINE_DRAWN_H = 34;

// The order must match the enum below: the index selects the action in Main_buttons_update as well
// as the entry of button_done.
BOB* const main_buttons[MENU_BUTTONS] = {&button_start, &button_options, &button_intro, &button_quit};
enum : int { BUTTON_START, BUTTON_OPTIONS, BUTTON_PANELS, BUTTON_QUIT };

void Click_sound() { Sound_play(sound_ping2, SOUND_PLAY_ONCE); }

void Pulse_update()
{
    if (pulse_rising) {
        pulse += PULSE_STEP;
        // Going up, 245 would become 260, so the pulse turns to 240 and falls; going down, 30
        // would become 15, so it is held at 20 and rises.
        if (pulse > PULSE_HIGH) {
            pulse = PULSE_HIGH - PULSE_STEP;
            pulse_rising = 0;
        }
    } else {
        pulse -= PULSE_STEP;
        if (pulse < PULSE_LOW) {
            pulse = PULSE_LOW;
            pulse_rising = 1;
        }
    }
}

void Pointer_update()
{
    pointer.x += mouse_data.x;
    pointer.y += mouse_data.y;
    // Offsets up to 4 are ignored so that a stick slightly off centre does not make the pointer
    // drift. Beyond that the full value counts: 5 moves it 5 pixels.
    if (joy_data.x > STICK_DEAD || joy_data.x < -STICK_DEAD)
        pointer.x += joy_data.x;
    if (joy_data.y > STICK_DEAD || joy_data.y < -STICK_DEAD)
        pointer.y += joy_data.y;
    // The frame swings 0, 1, 2, 3, 2, 1, 0 ...; timer_a is the direction.
    if (pointer.timer_a == 0) {
        if (++pointer.frame >= 3) {
            pointer.frame = 3;
            pointer.timer_a = 1;
        }
    } else if (--pointer.frame <= 0) {
        pointer.frame = 0;
        pointer.timer_a = 0;
    }
    // Clamped after mouse and stick are both added, so the whole pointer image stays on the
    // screen.
    if (pointer.x < 0) pointer.x = 0;
    if (pointer.x + POINTER_WIDTH > SCREEN_WIDTH) pointer.x = SCREEN_WIDTH - POINTER_WIDTH;
    if (pointer.y < 0) pointer.y = 0;
    if (pointer.y + POINTER_HEIGHT > SCREEN_HEIGHT) pointer.y = SCREEN_HEIGHT - POINTER_HEIGHT;
}

bool Pointer_over(const BOB& b)
{
    return Rect_collide(pointer.x, pointer.y, POINTER_HIT_SIZE, POINTER_HIT_SIZE, b.x, b.y, b.width, b.height) != 0;
}

void Main_buttons_update(bool click)
{
    for (int i = 0; i < MENU_BUTTONS; ++i) {
        BOB& b = *main_buttons[i];
        // Leaving a button rearms its animation and sound for the next visit.
        if (!Pointer_over(b)) {
            b.frame = BUTTON_REST_FRAME;
            button_done[i] = 0;
            continue;
        }
        if (click) {
            switch (i) {
            case BUTTON_START:
                game_state = GAME_STATE_PLAY;
                Click_sound();
                break;
            case BUTTON_OPTIONS:
                Options_dialog_open();
                Click_sound();
                break;
            case BUTTON_PANELS:
                Show_panels();
                // An Escape that left the panels is not also a quit request.
                escape_latch = Key_down(DIK_ESCAPE);
                // The panels screen used the back buffer: the menu's own
                // background goes back under this pass's drawing.
                if (Back_lock())
                    Picture_draw(&menu_picture, back_pixels, back_pitch, 0);
                Back_unlock();
                break;
            case BUTTON_QUIT:
                quit_dialog.state = 1;
                // Quit_dialog_update runs later in this same pass and must not see this press.
                click_latch = 1;
                Click_sound();
                break;
            }
        }
        // Resting at frame 4, the button plays 3, 2, 1, 0 under the pointer and returns to 4.
        // button_done then keeps it still, so the sound comes once per visit.
        if (!button_done[i]) {
            if (b.frame == BUTTON_REST_FRAME)
                Sound_play(sound_blip2, SOUND_PLAY_ONCE);
            if (--b.frame < 0) {
                button_done[i] = 1;
                b.frame = BUTTON_REST_FRAME;
            }
        }
    }
}

// Yes and no need a press of their own: the click that opened the dialog
// over the quit button may lie on "yes" and would otherwise end the program
// before the question was seen.
void Quit_dialog_update(bool click)
{
    if (!click || click_latch)
        return;
    if (QUIT_YES.contains(pointer.x, pointer.y)) {
        Click_sound();
        quit_dialog.state = 0;
        click_latch = 1;
        game_state = GAME_STATE_PLAY;
        program_running = 0;
    } else if (QUIT_NO.contains(pointer.x, pointer.y)) {
        Click_sound();
        quit_dialog.state = 0;
        click_latch = 1;
    }
}

void Slider_update()
{
    slider_knob.x = pointer.x;
    // The product is a whole number and the division is not; the cast then drops the fraction. At
    // x 500 the volume is 70 * 100 / 140 = 50, at x 431 it is 0.
    const double v = (pointer.x - SLIDER_ZERO_X) * 100 / SLIDER_TRACK;
    if (v < 0.0 || v > 100.0)
        return;
    Music_volume_set(static_cast<int>(v));
}

// Cancel forgets every change made since the dialog opened: the controls,
// the arrow-keys box and the music volume.
void Options_dialog_cancel()
{
    options_dialog.state = 0;
    std::memcpy(controls_edit, controls, sizeof controls_edit);
    // The box on screen and the setting it stands for are restored together, as they must agree.
    option_checkbox.frame = arrow_thrust = options_kept.arrow_thrust;
    slider_knob.x = options_kept.knob_x;
    if (music_volume != options_kept.music_volume)
        Music_volume_set(options_kept.music_volume);
}

void Options_dialog_update(bool click)
{
    // The click that opened the dialog may lie on one of its controls (the
    // options button's left end is over the turn key's row): it works none.
    if (!click || opening_click)
        return;
    const int x = pointer.x, y = pointer.y;
    if (OPTION_CHECKBOX.contains(x, y) && !click_latch) {
        Click_sound();
        option_checkbox.frame = option_checkbox.frame ? 0 : 1;
        arrow_thrust = option_checkbox.frame;
        click_latch = 1;
    }
    if (OPTION_DEFAULTS.contains(x, y) && !click_latch) {
        Click_sound();
        // Only noted here; Front_end_draw carries it out, because the pressed look has to be drawn
        // over the dialog.
        defaults_requested = 1;
        click_latch = 1;
    }
    if (OPTION_OK.contains(x, y)) {
        Click_sound();
        options_dialog.state = 0;
        // Copied before the save, so that Settings_save runs with the new bindings in force.
        std::memcpy(controls, controls_edit, sizeof controls);
        Settings_save();
    }
    // Not latched, so the knob follows the pointer for as long as the button is held over the
    // track.
    if (OPTION_SLIDER.contains(x, y))
        Slider_update();
    const int key_row = Control_key_row_at(x, y);
    if (key_row >= 0) {
        // Waits here until a key comes. On -1 the old binding stays.
        const int code = Key_capture();
        if (code >= 0)
            controls_edit[control_rows[key_row].key_entry] = code;
    }
    // Without a joystick there is no button to wait for: the dialog says so.
    const int button_row = Control_button_row_at(x, y);
    if (button_row >= 0 && !joystick_present && !click_latch) {
        no_joystick_passes = NO_JOYSTICK_SHOWN_PASSES;
        click_latch = 1;
    }
    if (button_row >= 0 && joystick_present) {
        const int button = Joy_button_capture();
        if (button >= 0)
            controls_edit[control_rows[button_row].button_entry] = button;
    }
    if (OPTION_CANCEL.contains(x, y)) {
        Click_sound();
        Options_dialog_cancel();
    }
}

void Score_line_draw(int entry, int x, int y, uint32_t rgb)
{
    const SCORE_ENTRY& e = high_scores[entry];
    // The copy has a fixed length and gets its own terminator, so a name filling all 11 characters
    // is fine. The buffer is reused for the digits, so the name must be drawn first.
    std::memcpy(text_buffer, e.name, SCORE_NAME_CHARS);
    text_buffer[SCORE_NAME_CHARS] = 0;
    Text_draw(text_buffer, x, y, rgb, back_surface);
    Highscore_digits(e.score, text_buffer, TEXT_BUFFER_SIZE);
    Text_draw(text_buffer, x + SCORE_COLUMN_GAP, y, rgb, back_surface);
}

void High_scores_draw()
{
    const uint32_t p = static_cast<uint32_t>(pulse);
    Score_line_draw(0, 232, 375, RGB(p, p, p));
    const uint32_t rest = RGB(p / 2, p / 2, p);
    // Both columns cover the same lines: entries 1 and 6 are at y 405, entries 5 and 10 at 465.
    for (int i = 1; i <= 5; ++i)
        Score_line_draw(i, 100, 390 + 15 * i, rest);
    for (int i = 6; i <= 10; ++i)
        Score_line_draw(i, 370, 315 + 15 * i, rest);
}

void Decorations_draw()
{
    if (++menu_craft.frame > MENU_CRAFT_LAST)
        menu_craft.frame = 0;
    BOB_draw(&menu_craft, back_surface);
    // The frame is advanced inside the condition, so it stands still when pass_toggle is 1.
    if (pass_toggle == 0 && ++menu_diver.frame > MENU_DIVER_LAST)
        menu_diver.frame = 0;
    BOB_draw(&menu_diver, back_surface);
    if (--menu_mine.frame < 0)
        menu_mine.frame = MENU_MINE_LAST;
    BOB_draw_scaled(&menu_mine, MENU_MINE_DRAWN_W, MENU_MINE_DRAWN_H, back_surface);
}

}  // namespace

void Options_dialog_open()
{
    options_dialog.state = 1;
    click_latch = 1;
    opening_click = 1;
    no_joystick_passes = 0;
    // Must be taken before anything is changed, as Cancel restores from it. controls_edit needs no
    // copy here: OK and Cancel both leave it equal to controls.
    options_kept = OPTIONS_KEPT{option_checkbox.frame, slider_knob.x, music_volume};
}

void Music_volume_set(int volume)
{
    music_volume = volume;
    // Slots holding -1 are skipped; the volume is remembered even if no song takes it.
    for (int song = 1; song <= 4; ++song)
        if (songs[song] != -1)
            Sound_set_volume(songs[song], volume);
}

int Slider_knob_x(int volume)
{
    // The smallest x whose volume (x - 430) * 100 / 140 is the volume.
    return SLIDER_ZERO_X + (volume * static_cast<int>(SLIDER_TRACK) + 99) / 100;
}

const char* Highscore_digits(int32_t score, char* out, int out_size)
{
    char digits[32];
    // The eight zeros in front guarantee enough characters to cut from: 12345 becomes
    // "0000000012345" and its last eight are "00012345". A longer score loses its leading digits.
    std::snprintf(digits, sizeof digits, "00000000%d", static_cast<int>(score));
    const size_t n = std::strlen(digits);
    std::snprintf(out, static_cast<size_t>(out_size), "%s", digits + (n - SCORE_DIGITS));
    return out;
}

bool Menu_click_held()
{
    return (mouse_data.buttons[0] & 0x80) || (joy_data.buttons[0] & 0x80);
}

void Front_end_update()
{
    Pulse_update();
    const bool click = Menu_click_held();
    // Cleared before any handler runs, so the next press is accepted afresh.
    if (!click)
        click_latch = opening_click = 0;
    Pointer_update();
    if (!quit_dialog.state && !options_dialog.state) {
        Main_buttons_update(click);
        if (!Key_down(DIK_ESCAPE))
            escape_latch = 0;
        else if (!escape_latch)
            quit_dialog.state = 1;
    }
    if (quit_dialog.state)
        Quit_dialog_update(click);
    if (options_dialog.state)
        Options_dialog_update(click);
}

void Front_end_draw()
{
    // Later draws cover earlier ones: the dialogs lie over the menu and the pointer comes last.
    for (BOB* b : main_buttons)
        BOB_draw(b, back_surface);
    High_scores_draw();
    Decorations_draw();
    if (options_dialog.state) {
        BOB_draw(&options_dialog, back_surface);
        // The bar ends 4 pixels right of the knob's left edge, so the knob has to be drawn after
        // it.
        Rect_fill(VOLUME_BAR_LEFT, VOLUME_BAR_TOP, slider_knob.x + 4, VOLUME_BAR_BOTTOM, VOLUME_BAR_INDEX,
                  back_surface);
        BOB_draw(&slider_knob, back_surface);
        BOB_draw(&option_checkbox, back_surface);
        // After the checkbox, whose sprite it borrows, and before Controls_draw, so the default
        // bindings show in this same pass.
        if (defaults_requested)
            Controls_defaults_apply();
        Controls_draw();
        if (no_joystick_passes > 0) {
            --no_joystick_passes;
            Text_draw("No joystick is connected", NO_JOYSTICK_X, NO_JOYSTICK_Y, CONTROL_TEXT_RGB, back_surface);
        }
    }
    if (quit_dialog.state)
        BOB_draw(&quit_dialog, back_surface);
    BOB_draw(&pointer, back_surface);
}

int Front_end_frame()
{
    // The pass is timed from here, so Clock_wait at the end takes the work done in between into
    // account.
    Clock_start();
    if (Back_lock())
        Picture_draw(&menu_picture, back_pixels, back_pitch, 0);
    Back_unlock();
    Keyboard_read();
    Mouse_read();
    Joystick_read();
    Front_end_update();
    Front_end_draw();
    Display_flip();
    pass_toggle ^= 1;
    Music_update();
    Clock_wait(FRONT_END_PASS_MS);
    return 1;
}
