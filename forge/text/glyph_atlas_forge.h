// The glyph atlas the game draws its screen text from (glyphs.dat).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The atlas's bytes; false (a message on stderr) when a face cannot be drawn.
bool Forge_glyph_atlas_bytes(std::vector<uint8_t>* out);
// Writes glyphs.dat into the folder; 1 when written.
int Forge_glyph_atlas(const std::string& out_dir);
