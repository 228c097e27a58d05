// The full-screen pictures of the title and closing sequences.
#pragma once

#include <vector>

#include "scenes/scene_kit.h"

std::vector<Forged_picture> Title_pictures();  // "vorlan8.bmp", "quenby.bmp", "title.bmp", "end.bmp"
