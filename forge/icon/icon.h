// The program's icon for desktop menus: the player's craft over a round patch
// of sea, as PNG files with a transparent surround.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The icon sizes written, in pixels (square).
constexpr int ICON_SIZES[] = {48, 64, 128, 256};

// The icon at size by size pixels as RGBA rows, top row first.
std::vector<uint8_t> Icon_render(int size);

// Writes DIR/brinefall-N.png for every size of ICON_SIZES. 1 when every file
// was written, 0 with a message on stderr otherwise.
int Forge_icons(const std::string& out_dir);
