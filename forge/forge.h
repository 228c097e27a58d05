// The forge: writes every art and sound file the game reads.
#pragma once

#include <string>

// Each returns 1 when every file was written, 0 otherwise (a message on stderr).
int Forge_art(const std::string& out_dir);
int Forge_sounds(const std::string& out_dir);
// Sceneries, backgrounds, full-screen pictures and interface panels.
int Forge_scenes(const std::string& out_dir);

// Review aids.
int Forge_contact_sheet(const std::string& out_png);
int Forge_preview(const std::string& name, const std::string& out_wav);
// PNG views of the sceneries, screens and panels into a folder.
int Forge_renders(const std::string& dir);
