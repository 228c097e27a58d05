// The control table with its defaults, the key names of the options dialog
// and the two capture loops that take a new key or joystick button.
#include "frontend/controls.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "frontend/menu.h"
#include "platform/bob.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/host/host.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "shell/globals.h"
#include "shell/sprites.h"

// Holds the bindings of keys and joystick buttons to actions, turns scan codes into shown names
// and back, and takes new bindings from the player. The options dialog hit-tests its two columns
// through control_rows, lets a capture loop wait for an input and stores the result in
// controls_edit, which Controls_draw shows. The table controls stays as it is until the dialog
// copies the edited table over it. Both capture loops block their caller and poll the devices
// themselves, so no menu pass runs meanwhile.
int32_t controls[CONTROL_ENTRIES];
int32_t controls_edit[CONTROL_ENTRIES];

// Each text_y lies 10 pixels below its click_top, and the click ranges do not overlap, so Row_at
// can stop at the first row that fits. A new row must keep both.
const CONTROL_ROW control_rows[CONTROL_ROWS] = {
    {CONTROL_KEY_CLIMB, 122, 112, 127, -1},
    {CONTROL_KEY_DIVE, 154, 144, 159, -1},
    {CONTROL_KEY_TURN, 186, 176, 190, CONTROL_BUTTON_TURN},
    {CONTROL_KEY_THRUST, 216, 206, 221, CONTROL_BUTTON_THRUST},
    {CONTROL_KEY_GUN, 248, 238, 253, CONTROL_BUTTON_GUN},
    {CONTROL_KEY_SMART_BOMB, 279, 269, 283, CONTROL_BUTTON_SMART_BOMB},
    {CONTROL_KEY_CLOAK, 310, 300, 314, CONTROL_BUTTON_CLOAK},
    {CONTROL_KEY_TELEPORT, 341, 331, 346, CONTROL_BUTTON_TELEPORT},
    {CONTROL_KEY_FIRE_WEAPON, 372, 362, 377, CONTROL_BUTTON_FIRE_WEAPON},
    {CONTROL_KEY_CHANGE_WEAPON, 403, 393, 408, CONTROL_BUTTON_CHANGE_WEAPON},
};

namespace {

struct DEFAULT_BINDING {
    int entry;
    int32_t value;
};
// The keys are all different and the buttons use each of 0 to 7 once, so no two actions share an
// input after a reset.
constexpr DEFAULT_BINDING default_bindings[] = {
    {CONTROL_KEY_CLIMB, DIK_UP},       {CONTROL_KEY_DIVE, DIK_DOWN},
    {CONTROL_KEY_TURN, DIK_Z},         {CONTROL_KEY_THRUST, DIK_X},
    {CONTROL_KEY_GUN, DIK_SPACE},      {CONTROL_KEY_SMART_BOMB, DIK_J},
    {CONTROL_KEY_CLOAK, DIK_M},        {CONTROL_KEY_TELEPORT, DIK_H},
    {CONTROL_KEY_FIRE_WEAPON, DIK_U},  {CONTROL_KEY_CHANGE_WEAPON, DIK_I},
    {CONTROL_BUTTON_TURN, 7},          {CONTROL_BUTTON_THRUST, 6},
    {CONTROL_BUTTON_GUN, 0},           {CONTROL_BUTTON_SMART_BOMB, 1},
    {CONTROL_BUTTON_CLOAK, 2},         {CONTROL_BUTTON_TELEPORT, 3},
    {CONTROL_BUTTON_FIRE_WEAPON, 4},   {CONTROL_BUTTON_CHANGE_WEAPON, 5},
};

struct NAMED_KEY {
    int code;
    const char* name;
};
// Names must stay unique, as Key_name_code returns the first match, and short enough for
// KEY_NAME_SIZE with the terminator; the longest now take 7 characters.
constexpr NAMED_KEY named_keys[] = {
    {14, "BKSPACE"}, {15, "L-TAB"},   {28, "ENTER"},   {29, "R-CNTRL"}, {42, "L-SHIFT"},
    {54, "R-SHIFT"}, {55, "NPAD *"},  {56, "L-ALT"},   {57, "SPACE"},   {58, "CAPS"},
    {59, "F1"},      {60, "F2"},      {61, "F3"},      {62, "F4"},      {63, "F5"},
    {64, "F6"},      {65, "F7"},      {66, "F8"},      {67, "F9"},      {68, "F10"},
    {69, "NUMLCK"},  {70, "SCRLCK"},  {71, "NPAD 7"},  {72, "NPAD 8"},  {73, "NPAD 9"},
    {74, "NPAD -"},  {75, "NPAD 4"},  {76, "NPAD 5"},  {77, "NPAD 6"},  {78, "NPAD +"},
    {79, "NPAD 1"},  {80, "NPAD 2"},  {81, "NPAD 3"},  {82, "NPAD 0"},  {83, "NPAD ."},
    {87, "F11"},     {88, "F12"},     {157, "R-CTRL"}, {181, "NPAD /"}, {183, "PRTSCN"},
    {184, "R-ALT"},  {197, "BREAK"},  {199, "HOME"},   {200, "UP"},     {201, "PG UP"},
    {203, "LEFT"},   {205, "RIGHT"},  {207, "END"},    {208, "DOWN"},   {209, "PG DWN"},
    {210, "INSERT"}, {211, "DEL"},
};

// Both edges count as inside. For the key column (80, 180) falls in 176 to 190 and gives row 2.
// For the button column a y of 150 gives -1: row 1 covers it but has no button entry, so callers
// may index with button_entry unchecked.
int Row_at(int x, int y, int left, int right, bool buttons)
{
    if (x < left || x > right)
        return -1;
    for (int i = 0; i < CONTROL_ROWS; ++i) {
        const CONTROL_ROW& row = control_rows[i];
        if (buttons && row.button_entry < 0)
            continue;
        if (y >= row.click_top && y <= row.click_bottom)
            return i;
    }
    return -1;
}

// The capture prompts go straight onto the visible page.
void Prompt(int left, int right, const char* text)
{
    // The band is cleared first so that the text does not land on top of what was there.
    Rect_fill(left, 15, right, 35, 0, primary_surface);
    Text_draw(text, left, 15, CONTROL_TEXT_RGB, primary_surface);
    Display_mark_dirty();
}

// The capture loops poll without the frame clock; a short sleep keeps them
// from spinning the processor.
constexpr uint32_t CAPTURE_POLL_MS = 2;

// A joystick capture ends without a button on Escape, when the joystick
// goes away or when the program is asked to quit: without this way out a
// joystick whose buttons never come (or one held down) would wait for ever.
bool Capture_cancelled()
{
    Keyboard_read();
    return Key_down(DIK_ESCAPE) || !joystick_present || Host_quit_requested();
}

}  // namespace

// The gaps between the ranges (14, 15, 28, 29 and 42) are spelled out in named_keys, so a code has
// one form of name and never both.
bool Is_character_key(int code)
{
    return (code >= 2 && code <= 13) || (code >= 16 && code <= 27) || (code >= 30 && code <= 41) ||
           (code >= 43 && code <= 53);
}

void Controls_default()
{
    for (const DEFAULT_BINDING& b : default_bindings)
        controls[b.entry] = b.value;
}

int Control_key_row_at(int x, int y)
{
    return Row_at(x, y, CONTROL_KEY_CLICK_LEFT, CONTROL_KEY_CLICK_RIGHT, false);
}

int Control_button_row_at(int x, int y)
{
    return Row_at(x, y, CONTROL_BUTTON_CLICK_LEFT, CONTROL_BUTTON_CLICK_RIGHT, true);
}

const char* Key_name(int code, char* out, int out_size)
{
    if (!out || out_size <= 0)
        return "";
    // Set before the lookups so that a code found in neither place yields an empty string.
    out[0] = 0;
    if (Is_character_key(code)) {
        std::snprintf(out, static_cast<size_t>(out_size), " %c", static_cast<char>(scan_chars[code]));
        return out;
    }
    for (const NAMED_KEY& k : named_keys)
        if (k.code == code) {
            std::snprintf(out, static_cast<size_t>(out_size), "%s", k.name);
            break;
        }
    return out;
}

int Key_name_code(const char* name)
{
    // Named keys are tried first, on the exact spelling. What remains must be one character after
    // an optional space: " a" and "A" both look for 'A', while "AB" and a lone space give -1.
    if (!name || !*name)
        return -1;
    for (const NAMED_KEY& k : named_keys)
        if (std::strcmp(k.name, name) == 0)
            return k.code;
    const char* c = name[0] == ' ' ? name + 1 : name;
    if (c[0] == 0 || c[1] != 0)
        return -1;
    // The cast keeps characters above 127 from reaching toupper as negative values, which it does
    // not accept.
    const int wanted = std::toupper(static_cast<unsigned char>(c[0]));
    for (int code = 2; code < 54; ++code)
        if (Is_character_key(code) && scan_chars[code] == wanted)
            return code;
    return -1;
}

void Key_name_draw(int code, int x, int y)
{
    char name[KEY_NAME_SIZE];
    Key_name(code, name, sizeof name);
    if (name[0])
        Text_draw(name, x, y, CONTROL_TEXT_RGB, back_surface);
}

void Controls_draw()
{
    char number[16];
    for (const CONTROL_ROW& row : control_rows) {
        // Drawn from the edited table, so a captured key shows before OK is pressed.
        Key_name_draw(controls_edit[row.key_entry], CONTROL_KEY_TEXT_X, row.text_y);
        if (row.button_entry < 0)
            continue;
        std::snprintf(number, sizeof number, "%d", static_cast<int>(controls_edit[row.button_entry]));
        Text_draw(number, CONTROL_BUTTON_TEXT_X, row.text_y, CONTROL_TEXT_RGB, back_surface);
    }
}

int Key_capture_pick()
{
    // Starts at 2 because code 1 is Escape, which therefore can't be bound.
    for (int code = 2; code < 256; ++code)
        if (Key_down(code))
            return code;
    return -1;
}

int Key_capture()
{
    Sound_play(sound_ping2, SOUND_PLAY_ONCE);
    Prompt(130, 440, "Press the key you want for the selected control");
    for (;;) {
        // The state is read anew on each turn; a key already down when the capture starts is taken
        // at once.
        Keyboard_read();
        int code = Key_capture_pick();
        if (code >= 2) {
            Sound_play(sound_ping2, SOUND_PLAY_ONCE);
            return code;
        }
        if (Host_quit_requested())
            return -1;
        Clock_sleep(CAPTURE_POLL_MS);
    }
}

int Joy_button_capture_pick()
{
    int found = -1;
    // There is no early exit, so the highest button wins: with 0 and 3 down the result is 3.
    for (int b = 0; b < 8; ++b)
        if (joy_data.buttons[b] & 0x80)
            found = b;
    return found;
}

int Joy_button_capture()
{
    // The joystick click that opened the capture is let go first.
    Joystick_read();
    // Button 0 also counts as the menu's click. Without this wait the press that chose the row
    // would be taken as the new binding.
    while (joy_data.buttons[0] & 0x80) {
        if (Capture_cancelled())
            return -1;
        Clock_sleep(CAPTURE_POLL_MS);
        Joystick_read();
    }
    Sound_play(sound_ping2, SOUND_PLAY_ONCE);
    Prompt(110, 490, "Press the joystick button you want for the selected control");
    for (;;) {
        Joystick_read();
        int button = Joy_button_capture_pick();
        if (button >= 0) {
            Sound_play(sound_ping2, SOUND_PLAY_ONCE);
            return button;
        }
        if (Capture_cancelled())
            return -1;
        Clock_sleep(CAPTURE_POLL_MS);
    }
}

void Controls_defaults_apply()
{
    const int x = option_checkbox.x, y = option_checkbox.y, frame = option_checkbox.frame;
    // The checkbox sprite is borrowed for the pressed look of the defaults button, 53 pixels
    // lower; its place and frame are put back right after the draw.
    option_checkbox.y = y + 53;
    option_checkbox.frame = 1;
    BOB_draw(&option_checkbox, back_surface);
    option_checkbox.x = x;
    option_checkbox.y = y;
    option_checkbox.frame = frame;
    defaults_requested = 0;
    // Into the dialog's copy only: OK keeps them, Cancel forgets them.
    int32_t in_force[CONTROL_ENTRIES];
    // Controls_default writes only to controls, so the bindings in force are set aside, the
    // defaults copied to the edited table and the old ones restored. Entries without a default
    // reach controls_edit with their value in force.
    std::memcpy(in_force, controls, sizeof in_force);
    Controls_default();
    std::memcpy(controls_edit, controls, sizeof controls_edit);
    std::memcpy(controls, in_force, sizeof controls);
}
