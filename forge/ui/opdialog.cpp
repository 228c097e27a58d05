// "opdialog.BMP": the options dialog. The game draws over it the volume bar
// and knob, the checkbox, the pressed defaults button, the key names and the
// button numbers; the dialog gives each of them its place and label.
#include "ui/dialog_geometry.h"
#include "ui/ui_kit.h"
#include "ui/ui_pictures.h"

namespace {

constexpr int OX = OPDIALOG_X, OY = OPDIALOG_Y;

// A screen area as dialog pixels, exclusive right and bottom, grown.
struct Box {
    int x0, y0, x1, y1;
};
Box box(const Ui_area& a, int grow = 0)
{
    return {a.x0 - OX - grow, a.y0 - OY - grow, a.x1 + 1 - OX + grow, a.y1 + 1 - OY + grow};
}

void recess(Canvas& c, int x0, int y0, int x1, int y1)
{
    Fill_rect(c, x0, y0, x1, y1, Shade(HUE_SLATE, 2));
    Draw_rect(c, x0, y0, x1, y1, Shade(HUE_STEEL, 6));
    Draw_rect(c, x0 + 1, y0 + 1, x1 - 1, y1 - 1, Shade(HUE_SLATE, 0));
}

}  // namespace

Canvas Options_dialog()
{
    Canvas c(OPDIALOG_W, OPDIALOG_H);
    Ui_body(c, 0, 0, c.w, c.h, 5);
    const uint8_t title = Shade(HUE_GOLD, 8), label = Shade(HUE_ICE, 8), note = Shade(HUE_STEEL, 7);
    Ui_text(c, 14, 12, "OPTIONS", Ui_face(17), title);

    // music volume: the track under the slider's click area; the game fills
    // the bar from its left end and draws the knob over it
    const Box s = box(OPDIALOG_SLIDER);
    Ui_text(c, s.x0 - 150, s.y0 + 6, "MUSIC VOLUME", Ui_face(14), label);
    recess(c, OPDIALOG_VOLUME_BAR_X - OX - 4, s.y0 - 2, s.x1 + 6, s.y1 + 2);
    Fill_rect(c, OPDIALOG_VOLUME_BAR_X - OX, OPDIALOG_VOLUME_BAR_Y0 - OY - 1, s.x1 + 2, OPDIALOG_VOLUME_BAR_Y1 - OY + 1,
              Shade(HUE_SLATE, 0));
    for (int i = 0; i <= 10; ++i) {  // ticks from 0 to full
        const int x = s.x0 + i * (s.x1 - 1 - s.x0) / 10;
        Fill_rect(c, x, s.y1 - 6, x + 1, s.y1 - 2, Shade(HUE_STEEL, 7));
    }
    Ui_text(c, s.x0 - 2, s.y1 + 4, "quiet", Ui_face(10, false), note);
    Ui_text(c, s.x1 - 22, s.y1 + 4, "loud", Ui_face(10, false), note);

    // the arrow-thrust checkbox's place and the defaults button
    const Box cb = box(OPDIALOG_CHECKBOX, 1);
    recess(c, cb.x0 - 2, cb.y0 - 2, cb.x1 + 2, cb.y1 + 2);
    Ui_text(c, cb.x1 + 10, cb.y0 + 1, "ARROW KEYS", Ui_face(13), label);
    Ui_text(c, cb.x1 + 10, cb.y0 + 17, "turn and thrust", Ui_face(12, false), note);
    const Box db = box(OPDIALOG_DEFAULTS, 1);
    Ui_button(c, db.x0, db.y0, db.x1, db.y1, "RESET", 12, HUE_TEAL);
    Ui_text(c, db.x1 + 10, db.y0 + 1, "DEFAULT", Ui_face(13), label);
    Ui_text(c, db.x1 + 10, db.y0 + 17, "controls", Ui_face(12, false), note);

    // the control columns: headings, then per row the action's button (a
    // click rebinds its key), the field the key name is drawn into, the field
    // of the button number and the button that rebinds the joystick button
    const int head_y = CONTROL_ROWS[0].y0 - OY - 26;
    Ui_text(c, KEY_CLICK_X0 - OX, head_y - 20, "CONTROLS", Ui_face(15), title);
    Ui_text(c, KEY_CLICK_X0 - OX, head_y, "ACTION", Ui_face(11), note);
    Ui_text(c, KEY_NAME_X - OX, head_y, "KEY", Ui_face(11), note);
    Ui_text(c, BUTTON_NUMBER_X - OX - 4, head_y, "BUTTON", Ui_face(11), note);
    Ui_text(c, BUTTON_CLICK_X0 - OX, head_y, "PAD", Ui_face(11), note);
    for (const Control_row& r : CONTROL_ROWS) {
        const int y0 = r.y0 - OY - 1, y1 = r.text_y - OY + 18;
        Ui_button(c, KEY_CLICK_X0 - OX - 1, y0, KEY_CLICK_X1 - OX + 2, y1, r.action, 10, HUE_STEEL);
        Ui_field(c, KEY_NAME_X - OX - 5, y0 + 2, BUTTON_NUMBER_X - OX - 12, y1);
        if (r.has_button) {
            Ui_field(c, BUTTON_NUMBER_X - OX - 5, y0 + 2, BUTTON_CLICK_X0 - OX - 10, y1);
            Ui_button(c, BUTTON_CLICK_X0 - OX - 1, y0, BUTTON_CLICK_X1 - OX + 2, y1, "PAD", 10, HUE_STEEL);
        } else {
            Ui_text(c, BUTTON_NUMBER_X - OX, y0 + 7, "stick", Ui_face(11, false), note);
        }
    }
    Ui_paragraph(c, 390, 232, 190,
                 "Click an action, then press the key you want for it. Click PAD, then press a joystick "
                 "button. OK keeps the changes, Cancel forgets them.",
                 Ui_face(11, false), note, 3);
    // the craft, from the forge's own drawing
    const Canvas craft = Ui_sprite("sub6.BMP", 0);
    if (craft.w) Blit(c, Scale(craft, craft.w * 2, craft.h * 2), 412, 314);

    const Box ok = box(OPDIALOG_OK, 1), cancel = box(OPDIALOG_CANCEL, 1);
    Ui_button(c, ok.x0, ok.y0, ok.x1, ok.y1, "OK", 15, HUE_GREEN);
    Ui_button(c, cancel.x0, cancel.y0, cancel.x1, cancel.y1, "CANCEL", 13, HUE_RED);
    return c;
}
