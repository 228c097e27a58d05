// Boxes, buttons and lettering shared by the menu, the dialogs and the
// instruction pages. All in the game palette. The plain body of a dialog is
// drawn in the navy ramp only; every control on it uses other ramps, so a
// control always stands out from the body it sits on.
#pragma once

#include <string>

#include "common/canvas.h"

// The faces the pictures letter with.
Text_style Ui_face(int size, bool bold = true, bool condensed = false);

// A dialog body filling the canvas: navy, darker toward the bottom, with a
// bevelled steel frame `rim` pixels wide.
void Ui_body(Canvas& c, int x0, int y0, int x1, int y1, int rim = 4);
// A raised button (exclusive right and bottom) with its caption centred.
void Ui_button(Canvas& c, int x0, int y0, int x1, int y1, const std::string& caption, int size, Hue hue = HUE_STEEL);
// A sunken field for text the game draws at run time (dark slate).
void Ui_field(Canvas& c, int x0, int y0, int x1, int y1);
// Text with its top-left at (x, y), in a colour, with a one-pixel shadow.
int Ui_text(Canvas& c, int x, int y, const std::string& text, const Text_style& style, uint8_t colour);
// Text centred on cx.
int Ui_text_centred(Canvas& c, int cx, int y, const std::string& text, const Text_style& style, uint8_t colour);
// Lines of text wrapped into a width; returns the y below the last line.
int Ui_paragraph(Canvas& c, int x, int y, int width, const std::string& text, const Text_style& style, uint8_t colour,
                 int line_gap = 2);
// A frame of a forged sprite sheet (by file name), or an empty canvas.
Canvas Ui_sprite(const char* sheet_name, int frame);
