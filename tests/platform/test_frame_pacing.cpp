// The frame clock on the SDL host's real clock: a wait sleeps to its
// deadline and ends on it, rather than polling its last milliseconds.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>

#include "platform/clock.h"
#include "platform/host/host.h"

namespace {

class FramePacing : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        HOST_CONFIG config;
        config.fullscreen = false;
        config.scale = 1;
        config.mute = true;
        ASSERT_EQ(Host_init(config), 1);
    }
    void TearDown() override { Host_shutdown(); }
};

// How many times the program has gone to sleep (and been woken) so far.
long sleeps()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_nvcsw;
}

// A delay ends once the tick count has moved on by its length (a loaded
// machine may wake the program a little late, never early).
TEST_F(FramePacing, ADelayEndsAsTheTickCountReachesItsMark)
{
    for (uint32_t ms : {1u, 2u, 5u, 12u}) {
        const uint32_t t0 = Host_ticks();
        Host_delay(ms);
        const uint32_t slept = Host_ticks() - t0;
        EXPECT_GE(slept, ms);
        EXPECT_LE(slept, ms + 10) << ms;
    }
}

// Ten frames of 33 ms: each ends on its deadline, and each wait sleeps
// about once (polling the last 2 ms with zero-length naps wakes the program
// some 30 times a frame).
TEST_F(FramePacing, TenFramesSleepToTheirDeadlines)
{
    const long sleeps0 = sleeps();
    for (int frame = 0; frame < 10; ++frame) {
        const uint32_t start = Clock_start();
        const uint32_t end = Clock_wait(33);
        EXPECT_GE(end - start, 33u);
        EXPECT_LE(end - start, 43u) << frame;
    }
    EXPECT_LE(sleeps() - sleeps0, 40);
}

}  // namespace
