// A palette change shows at once: the screen is presented again at the next
// wait, sleep or input read, and only when something changed.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/host/host.h"
#include "platform/input.h"

namespace {

TEST(PresentPoints, EveryWaitAndReadShowsAChangedScreenOnce)
{
    HOST_CONFIG config;
    config.headless = true;
    ASSERT_EQ(Host_init(config), 1);
    ASSERT_EQ(Display_init(640, 480, 8), 1);
    Input_init();
    Keyboard_init();
    Mouse_init();
    Joystick_init(-16, 16, -16, 16);
    PALETTE_ENTRY red{255, 0, 0, 4};

    using STEP = void (*)();
    const STEP points[] = {
        [] { Clock_start(); Clock_wait(12); },
        [] { Clock_sleep(5); },
        [] { Host_delay(1); },
        [] { Keyboard_read(); },
        [] { Mouse_read(); },
        [] { Joystick_read(); },
        [] { Host_poll_event(); },
    };
    int i = 0;
    for (STEP point : points) {
        point();  // whatever was pending is shown
        uint32_t before = Host_present_count();
        point();
        EXPECT_EQ(Host_present_count(), before) << "nothing changed, nothing shown: point " << i;
        Palette_set_entry(1, &red);
        point();
        EXPECT_EQ(Host_present_count(), before + 1) << "point " << i;
        i++;
    }
    Display_shutdown();
}

}  // namespace
