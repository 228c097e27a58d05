#include "scenes/scene_kit.h"
std::vector<Forged_picture> Forged_screens() { return {}; }
std::vector<Forged_picture> Forged_panels() { return {}; }
