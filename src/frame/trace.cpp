// The frame trace: opened at its first line, flushed line by line so that a
// run ended by a signal or --frames keeps every frame it made.
#include "frame/trace.h"

#include <cstdio>
#include <cstdlib>

#include "entities/pools.h"
#include "frame/craft.h"
#include "frame/world_scroll.h"
#include "platform/host/host.h"
#include "shell/globals.h"
#include "shell/options.h"
#include "shell/sprites.h"
#include "world/levels.h"

namespace {

FILE* trace_file = nullptr;
bool trace_failed = false;

bool Trace_open()
{
    if (trace_file)
        return true;
    if (trace_failed || options.trace[0] == '\0')
        return false;
    trace_file = std::fopen(options.trace, "w");
    if (!trace_file) {
        std::fprintf(stderr, "brinefall: cannot write the trace \"%s\"\n", options.trace);
        trace_failed = true;
        return false;
    }
    std::fputs("# flip game_state level craft_state x y facing scroll_dx speed_boost diver0_x\n", trace_file);
    std::atexit(Frame_trace_close);
    return true;
}

}  // namespace

void Frame_trace()
{
    if (!Trace_open())
        return;
    std::fprintf(trace_file, "%u %d %d %d %d %d %d %d %d %d\n", Host_flip_count(), game_state, current_level,
                 craft.state, craft.x, craft.y, facing, scroll_dx, speed_boost, small_divers[0].x);
    std::fflush(trace_file);
}

void Frame_trace_close()
{
    if (trace_file)
        std::fclose(trace_file);
    trace_file = nullptr;
}
