// The frame clock.
#pragma once

#include <cstdint>

extern uint32_t clock_start_ticks;

uint32_t Clock_get();
uint32_t Clock_start();
uint32_t Clock_wait(uint32_t period);
// Sleep for ms milliseconds (the role of the system's Sleep).
void Clock_sleep(uint32_t ms);
