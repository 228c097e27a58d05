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

// Sleep while more than a couple of milliseconds remain, then yield until
// the period is over; the differences are unsigned, so a wrap of the tick
// count between the start and the wait does not matter.
uint32_t Clock_wait(uint32_t period)
{
    Display_present_if_dirty();
    for (;;) {
        uint32_t elapsed = Host_ticks() - clock_start_ticks;
        if (elapsed >= period) break;
        uint32_t remaining = period - elapsed;
        Host_delay(remaining > 2 ? remaining - 2 : 0);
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
