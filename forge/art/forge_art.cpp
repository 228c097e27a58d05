// Placeholder until the sprite sheets are forged.
#include "forge.h"

int Forge_art(const std::string&) { return 1; }
int Forge_contact_sheet(const std::string&) { return 0; }
