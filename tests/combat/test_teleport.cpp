/*
 * Steps the teleport show one Teleport_update at a time and checks its length, its beam count, the
 * pod's place and the ways it ends. The fixture resets pod and beam before each test; a test then
 * starts a show by setting the craft's state and the pod's state and life. Run drives a show to
 * its end by watching teleport_pod.state.
 */
#include <gtest/gtest.h>

#include "combat/teleport.h"
#include "frame/frame_fixture.h"

namespace {

class Teleport : public ::testing::Test {
protected:
    void SetUp() override
    {
        Frame_fixture_setup();
        teleport_pod = BOB{};
        teleport_pod.width = 88;
        teleport_pod.height = 40;
        teleport_pod.x = 324;
        teleport_pod.y = 430;
        teleport_beam = BOB{};
    }
    // Runs the show to its end; counts updates and those with the beam.
    void Run(int* updates, int* beam_updates, int* departure_end = nullptr)
    {
        *updates = *beam_updates = 0;
        // The cap of 200 ends the loop if the pod never switches off, so a stuck show fails its
        // count instead of hanging the test.
        while (teleport_pod.state == 1 && *updates < 200) {
            // Read before the update because departure hands over to arrival inside one update;
            // that update is the one reported.
            const int before = craft.state;
            Teleport_update();
            ++*updates;
            *beam_updates += teleport_beam.state;
            if (departure_end && before == CRAFT_TELEPORT_OUT && craft.state == CRAFT_TELEPORT_IN)
                *departure_end = *updates;
        }
    }
};

TEST_F(Teleport, DepartureAndArrivalTakeSeventyOneUpdates)
{
    craft.state = CRAFT_TELEPORT_OUT;
    teleport_pod.state = 1;
    teleport_pod.vx = POD_LIFE;
    int updates, beams, departure = 0;
    Run(&updates, &beams, &departure);
    EXPECT_EQ(departure, 35);  // 5 unfolding (the 5th beams), 28 more beams, one idle, the end
    EXPECT_EQ(updates, 71);
    EXPECT_EQ(beams, 58);      // 29 per show
    EXPECT_EQ(craft.state, CRAFT_FLYING);
    EXPECT_EQ(teleport_pod.state, 0);
    EXPECT_EQ(craft.x, 290);   // the world moved, the craft was put back in view
}

TEST_F(Teleport, PodStartingWithItsToggleSetUnfoldsOneUpdateLonger)
{
    craft.state = CRAFT_TELEPORT_IN;
    teleport_pod.state = 1;
    teleport_pod.vx = POD_LIFE;
    teleport_pod.timer_b = POD_ARRIVAL_BEAM;
    int plain, beams;
    Run(&plain, &beams);
    EXPECT_EQ(beams, 29);
    craft.state = CRAFT_TELEPORT_IN;
    teleport_pod.state = 1;
    teleport_pod.vx = POD_LIFE;
    // SetUp does not run between the two shows, so these fields are set back by hand; vy = 1 is
    // the toggle under test.
    teleport_pod.frame = 0;
    teleport_pod.timer_a = 0;
    teleport_pod.timer_b = POD_ARRIVAL_BEAM;
    teleport_pod.vy = 1;
    int slower;
    Run(&slower, &beams);
    EXPECT_EQ(slower, plain + 1);
}

TEST_F(Teleport, PodFollowsTheCraftAndThrowsABubbleEachUpdate)
{
    craft.state = CRAFT_TELEPORT_IN;
    craft.x = 150;
    teleport_pod.state = 1;
    teleport_pod.vx = POD_LIFE;
    const int32_t ring = bubble_ring;
    Teleport_update();
    EXPECT_EQ(teleport_pod.x, 150);
    EXPECT_EQ(bubble_ring, (ring + 1) % BUBBLES);
    // The ring index moves before the bubble is stored, so the new one sits at the current index.
    // Its y is 430 + 40 - 16 = 454.
    const BOB& bubble = bubbles[bubble_ring];
    EXPECT_EQ(bubble.y, 430 + 40 - 16);
    EXPECT_GE(bubble.x, 150);
    EXPECT_LT(bubble.x, 150 + 88);
}

TEST_F(Teleport, LifeCountdownSwitchesAStuckPodOff)
{
    craft.state = CRAFT_FLYING;  // nobody ends the show
    teleport_pod.state = 1;
    teleport_pod.vx = POD_LIFE;
    teleport_pod.timer_a = 0;
    int updates, beams;
    Run(&updates, &beams);
    EXPECT_EQ(updates, 74);  // 73 updates run, the 74th finds the countdown spent
    EXPECT_EQ(teleport_pod.state, 0);
}

}  // namespace
