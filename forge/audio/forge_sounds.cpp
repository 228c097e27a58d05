// Placeholder until the sounds are forged.
#include "forge.h"

int Forge_sounds(const std::string&) { return 1; }
int Forge_preview(const std::string&, const std::string&) { return 0; }
