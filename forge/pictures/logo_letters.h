// The lettering of the game's logo: our own heavy, slanted capitals drawn as
// strokes, painted as a bevelled metal face with a dark rim and a deep
// extrusion below and to the right, lit from the upper left.
#pragma once

#include <string>

#include "pictures/own_palette.h"

struct Logo_look {
    double face_top[3];     // the face's colour at the top of the letters
    double face_bottom[3];  // and at their foot
    double side[3];         // the extrusion's colour
    double depth = 9;       // extrusion, pixels
};

// Letters A B D E F G H I K L N O R S T V and the space; others are left out.
// `cx`: the middle of the line; `top`: the top of the capitals.
void Logo_paint(Rgb_image& img, const std::string& text, int cx, int top, double cap_height, const Logo_look& look);
// Whether every letter of a text has a glyph (Logo_paint leaves out others).
bool Logo_can_set(const std::string& text);
// The width Logo_paint gives a text.
double Logo_width(const std::string& text, double cap_height);
