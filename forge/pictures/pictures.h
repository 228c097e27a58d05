// The full-screen pictures of the title and closing sequences.
#pragma once

#include <vector>

#include "scenes/scene_kit.h"

std::vector<Forged_picture> Title_pictures();

// The lines set in the logo's own lettering.
constexpr const char* TITLE_LOGO_TEXT = "BRINEFALL";
constexpr const char* CLOSING_LOGO_TEXT = "THANKS FOR DIVING";  // "vorlan8.bmp", "quenby.bmp", "title.bmp", "end.bmp"
