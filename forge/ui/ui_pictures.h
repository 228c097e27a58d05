// The panels of the user interface, each as its picture (the size the game
// cuts), before it is put into its file's cell.
#pragma once

#include <vector>

#include "common/canvas.h"

Canvas Quit_dialog();                    // 325 by 160
Canvas Highscore_panel();                // 325 by 160
Canvas Options_dialog();                 // 600 by 470
std::vector<Canvas> Instruction_pages(); // eight pages of 319 by 479
Canvas Menu_background();                // 640 by 480
Canvas Split_background();               // 640 by 480
