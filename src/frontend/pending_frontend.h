// What the front end uses from the shell and the craft before their own
// headers land. Each block goes when its owner's header does.
#pragma once

#include <cstdint>

#if __has_include("shell/winmain.h")
#include "shell/winmain.h"
#else
void Screen_clear(int colour);
#endif

#if __has_include("shell/options.h")
#include "shell/options.h"
inline bool Intro_skipped() { return options.no_intro; }
#else
extern bool no_intro;
inline bool Intro_skipped() { return no_intro; }
#endif

#if __has_include("shell/scores.h")
#include "shell/scores.h"
#else
struct SCORE_ENTRY {
    int32_t score;
    char name[12];
};
static_assert(sizeof(SCORE_ENTRY) == 16);
constexpr int HIGH_SCORES = 11;
extern SCORE_ENTRY high_scores[HIGH_SCORES];
#endif

#if __has_include("shell/music.h")
#include "shell/music.h"
#else
void Music_update();
#endif

#if __has_include("frame/craft.h")
#include "frame/craft.h"
#else
extern int32_t arrow_thrust;
#endif
