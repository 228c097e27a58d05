// Where the front end's dialogs stand and where the game tests its clicks
// and draws its texts, in screen pixels (ranges inclusive, as the front end
// tests them). The forged panels draw their controls over these places.
#pragma once

struct Ui_area {
    int x0, y0, x1, y1;  // inclusive
};

constexpr int QDIALOG_X = 150, QDIALOG_Y = 150, QDIALOG_W = 325, QDIALOG_H = 160;
constexpr Ui_area QDIALOG_YES{196, 271, 299, 289};
constexpr Ui_area QDIALOG_NO{325, 271, 426, 289};

constexpr int HIGHSCR_X = 150, HIGHSCR_Y = 150, HIGHSCR_W = 325, HIGHSCR_H = 160;
constexpr int HIGHSCR_NAME_X = 220, HIGHSCR_NAME_Y = 258;  // where the typed name is drawn

constexpr int OPDIALOG_X = 30, OPDIALOG_Y = 10, OPDIALOG_W = 600, OPDIALOG_H = 470;
constexpr Ui_area OPDIALOG_CHECKBOX{421, 115, 472, 147};
constexpr Ui_area OPDIALOG_DEFAULTS{421, 170, 472, 202};
constexpr Ui_area OPDIALOG_OK{418, 405, 497, 432};
constexpr Ui_area OPDIALOG_SLIDER{431, 37, 569, 63};
constexpr Ui_area OPDIALOG_CANCEL{516, 405, 591, 432};
constexpr int OPDIALOG_CHECKBOX_SPRITE_X = 420, OPDIALOG_CHECKBOX_SPRITE_Y = 114;  // 53 by 34
constexpr int OPDIALOG_DEFAULTS_SPRITE_Y = 114 + 53;
constexpr int OPDIALOG_VOLUME_BAR_X = 427, OPDIALOG_VOLUME_BAR_Y0 = 47, OPDIALOG_VOLUME_BAR_Y1 = 55;

// The rows of the control columns: the y range a click on the row takes, and
// the y the key name and button number are drawn at.
struct Control_row {
    const char* action;  // the row's label
    int y0, y1;          // click range
    int text_y;
    bool has_button;     // rows 1 and 2 come from the stick, not a button
};
constexpr Control_row CONTROL_ROWS[10] = {
    {"CLIMB", 112, 127, 122, false},      {"DIVE", 144, 159, 154, false},
    {"TURN", 176, 190, 186, true},        {"THRUST", 206, 221, 216, true},
    {"GUN", 238, 253, 248, true},         {"SMART\nBOMB", 269, 283, 279, true},
    {"CLOAK", 300, 314, 310, true},       {"TELE-\nPORT", 331, 346, 341, true},
    {"FIRE\nWEAPON", 362, 377, 372, true}, {"CHANGE\nWEAPON", 393, 408, 403, true},
};
constexpr int KEY_CLICK_X0 = 65, KEY_CLICK_X1 = 108, KEY_NAME_X = 121;
constexpr int BUTTON_CLICK_X0 = 325, BUTTON_CLICK_X1 = 367, BUTTON_NUMBER_X = 263;
