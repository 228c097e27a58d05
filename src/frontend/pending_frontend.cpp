// Stand-ins for what the shell and the craft own, until their code lands.
#include "frontend/pending_frontend.h"

#include "platform/display.h"

#if !__has_include("shell/winmain.h")
void Screen_clear(int colour) { Rect_fill(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, colour, primary_surface); }
#endif

#if !__has_include("shell/options.h")
bool no_intro = false;
#endif

#if !__has_include("shell/scores.h")
SCORE_ENTRY high_scores[HIGH_SCORES];
#endif

#if !__has_include("shell/music.h")
void Music_update() {}
#endif

#if !__has_include("frame/craft.h")
int32_t arrow_thrust = 1;
#endif
