// The frame clock over the host's millisecond tick count.
#include "platform/clock.h"

#include "platform/display.h"
#include "platform/host/host.h"

uint32_t clock_start_ticks;

uint32_t Clock_get() { return Host_ticks(); }

uint32_t Clock_start()
{
    clock_start_ticks = Host_ticks();
    return clock_start_ticks;
}

// Sleep until the period is over: the host's delay ends on the first instant
// of the tick it was asked for, so the frame ends on time without a core
// polling its last milliseconds; a delay cut short is slept again. The
// differences are unsigned, so a wrap of the tick count between the start
// and the wait does not matter.
uint32_t Clock_wait(uint32_t period)
{
    Display_present_if_dirty();
    for (;;) {
        uint32_t elapsed = Host_ticks() - clock_start_ticks;
        if (elapsed >= period) break;
        Host_delay(period - elapsed);
    }
    return Host_ticks();
}

void Clock_sleep(uint32_t ms)
{
    Display_present_if_dirty();
    uint32_t start = Host_ticks();
    for (;;) {
        uint32_t elapsed = Host_ticks() - start;
        if (elapsed >= ms) break;
        Host_delay(ms - elapsed);
    }
}
