// The frame clock on the headless host's virtual tick count.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/host/host.h"

namespace {

// Initialises the host anew on every call, so one test can run many start values; the ticks are
// set after Host_init.
void start_at(uint32_t ticks)
{
    HOST_CONFIG config;
    config.headless = true;
    ASSERT_EQ(Host_init(config), 1);
    Host_set_virtual_ticks(ticks);
}

TEST(Clock, WaitZeroReturnsAtOnce)
{
    start_at(1000);
    EXPECT_EQ(Clock_start(), 1000u);
    EXPECT_EQ(Clock_wait(0), 1000u);
    EXPECT_EQ(Clock_get(), 1000u);
}

TEST(Clock, WaitEndsWhenThePeriodHasPassedEvenAcrossTheWrap)
{
    // The last two starts make the sum wrap: 0xfffffff5 + 12 is 1.
    const uint32_t starts[] = {0u, 5000u, 0xffffffffu - 10u, 0xffffffffu};
    const uint32_t periods[] = {1u, 12u, 33u, 50u};
    for (uint32_t s : starts)
        for (uint32_t p : periods) {
            start_at(s);
            EXPECT_EQ(Clock_start(), s);
            EXPECT_EQ(clock_start_ticks, s);
            EXPECT_EQ(Clock_wait(p), s + p) << s << " + " << p;
        }
}

TEST(Clock, WorkBeforeTheWaitCountsTowardsThePeriod)
{
    start_at(0xfffffff0u);
    Clock_start();
    Host_delay(20);  // the frame's work
    // The 20 ticks of work leave 13 to wait. The next frame's 40 already exceed 33, so its wait
    // adds nothing: 33 + 40 = 73.
    EXPECT_EQ(Clock_wait(33), 0xfffffff0u + 33u);
    Clock_start();
    Host_delay(40);  // a frame longer than its period is not slowed further
    EXPECT_EQ(Clock_wait(33), 0xfffffff0u + 73u);
}

TEST(Clock, SleepLastsItsTime)
{
    start_at(0xfffffffeu);
    Clock_sleep(100);
    EXPECT_EQ(Clock_get(), 98u);
    // A zero sleep must not reach Host_delay(0), which would move the virtual clock by one.
    Clock_sleep(0);
    EXPECT_EQ(Clock_get(), 98u);
}

}  // namespace
