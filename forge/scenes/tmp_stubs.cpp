/*
 * Supplies a Forged_screens that returns an empty list of pictures.
 */
#include "scenes/scene_kit.h"
std::vector<Forged_picture> Forged_screens() { return {}; }
#include "ui/ui_pictures.h"
