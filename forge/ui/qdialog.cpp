// "qdialog.BMP" (the quit question) and "highscr.BMP" (the name entry).
#include "ui/dialog_geometry.h"
#include "ui/ui_kit.h"
#include "ui/ui_pictures.h"

namespace {

// A screen area as a rectangle of a panel standing at (px, py), exclusive
// right and bottom edges, grown by `grow` pixels on each side.
void local(const Ui_area& a, int px, int py, int grow, int* x0, int* y0, int* x1, int* y1)
{
    *x0 = a.x0 - px - grow;
    *y0 = a.y0 - py - grow;
    *x1 = a.x1 + 1 - px + grow;
    *y1 = a.y1 + 1 - py + grow;
}

}  // namespace

Canvas Quit_dialog()
{
    Canvas c(QDIALOG_W, QDIALOG_H);
    Ui_body(c, 0, 0, c.w, c.h);
    Ui_text_centred(c, c.w / 2, 26, "Quit the game?", Ui_face(24), Shade(HUE_ICE, 9));
    Ui_text_centred(c, c.w / 2, 64, "Your high scores are kept.", Ui_face(13, false), Shade(HUE_STEEL, 8));
    int x0, y0, x1, y1;
    local(QDIALOG_YES, QDIALOG_X, QDIALOG_Y, 2, &x0, &y0, &x1, &y1);
    Ui_button(c, x0, y0, x1, y1, "YES", 16, HUE_RED);
    local(QDIALOG_NO, QDIALOG_X, QDIALOG_Y, 2, &x0, &y0, &x1, &y1);
    Ui_button(c, x0, y0, x1, y1, "NO", 16, HUE_TEAL);
    return c;
}

Canvas Highscore_panel()
{
    Canvas c(HIGHSCR_W, HIGHSCR_H);
    Ui_body(c, 0, 0, c.w, c.h);
    Ui_text_centred(c, c.w / 2, 16, "A NEW HIGH SCORE!", Ui_face(22), Shade(HUE_GOLD, 8));
    Ui_text_centred(c, c.w / 2, 50, "Type your name and press Enter", Ui_face(13, false), Shade(HUE_ICE, 8));
    // the field the name is typed into: the game writes it at the name place
    const int fx = HIGHSCR_NAME_X - HIGHSCR_X, fy = HIGHSCR_NAME_Y - HIGHSCR_Y;
    Ui_text(c, 14, fy + 2, "NAME", Ui_face(13), Shade(HUE_STEEL, 8));
    Ui_field(c, fx - 8, fy - 6, c.w - 20, fy + 24);
    Ui_text_centred(c, c.w / 2, 138, "11 letters at most", Ui_face(11, false), Shade(HUE_STEEL, 6));
    return c;
}
