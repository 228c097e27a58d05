// The game binary, headless, started from the menu by an input script: the
// level intro, the craft brought in by its pod, then flight of every kind,
// followed through the run's trace.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "shell/shell_test_support.h"

namespace {

struct TRACE_LINE {
    int n, game_state, level, score, lives, craft_state, x, y, scroll_dx;
};

// Flips at which the script acts; the game starts about flip 6, flies from
// about flip 100.
const char* const FLIGHT_SCRIPT =
    "1 mouse -180 -110\n3 key ENTER down\n3 button 0 down\n5 key ENTER up\n5 button 0 up\n"
    "120 key RIGHT down\n160 key RIGHT up\n"               // thrust right, then coast
    "230 key Z down\n232 key Z up\n"                       // turn
    "235 key X down\n265 key X up\n"                       // thrust left
    "270 key UP down\n285 key UP up\n"                     // climb
    "290 key DOWN down\n305 key DOWN up\n"                 // dive
    "320 key M down\n580 key M up\n"                       // cloak until the energy is gone
    "600 key H down\n602 key H up\n"                       // teleport
    "700 key J down\n702 key J up\n"                       // smart bomb
    "720 quit\n";

class HeadlessGame : public SaveDirTest {
protected:
    std::vector<TRACE_LINE> Fly()
    {
        Spit(path("flight.txt"), FLIGHT_SCRIPT);
        const std::string command = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '" + std::string(BRINEFALL_GAME_EXE) +
                                    "' --headless --no-intro --data '" + std::string(BRINEFALL_DATA) +
                                    "' --save-dir '" + dir + "' --input '" + path("flight.txt") + "' --trace '" +
                                    path("flight.trace") + "' >/dev/null 2>>'" + dir + "/stderr.txt'";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Slurp(path("stderr.txt"));
        std::vector<TRACE_LINE> lines;
        std::istringstream in(Slurp(path("flight.trace")));
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream fields(line);
            TRACE_LINE t{};
            fields >> t.n >> t.game_state >> t.level >> t.score >> t.lives >> t.craft_state >> t.x >> t.y >> t.scroll_dx;
            lines.push_back(t);
        }
        return lines;
    }
};

// The longest run of frames in the state, and the state after that run.
std::pair<int, int> Longest_run(const std::vector<TRACE_LINE>& t, int state)
{
    int best = 0, after = -1;
    for (size_t i = 0; i < t.size();) {
        size_t j = i;
        while (j < t.size() && t[j].craft_state == state)
            ++j;
        if (static_cast<int>(j - i) > best) {
            best = static_cast<int>(j - i);
            after = j < t.size() ? t[j].craft_state : -1;
        }
        i = j > i ? j : i + 1;
    }
    return {best, after};
}

TEST_F(HeadlessGame, IntroPodAndEveryWayOfFlying)
{
    const std::vector<TRACE_LINE> t = Fly();
    ASSERT_GT(t.size(), 600u);
    // The level intro, then play with the craft materializing in its pod.
    EXPECT_EQ(t.front().game_state, 28);
    size_t i = 0;
    while (i < t.size() && t[i].game_state == 28)
        ++i;
    ASSERT_EQ(i, 60u) << "61 intro frames, the last of them starting play";
    ASSERT_LT(i, t.size());
    EXPECT_EQ(t[i].craft_state, 31);
    EXPECT_EQ(t[i].x, 290);
    while (i < t.size() && t[i].craft_state == 31)
        ++i;
    ASSERT_LT(i, t.size());
    EXPECT_EQ(t[i].craft_state, 1);

    // Thrust both ways to the speed limit, and coasting back to rest.
    int lowest = 0, highest = 0, rests_after_speed = 0;
    bool moving = false;
    for (const TRACE_LINE& l : t) {
        lowest = std::min(lowest, l.scroll_dx);
        highest = std::max(highest, l.scroll_dx);
        if (std::abs(l.scroll_dx) >= 20)
            moving = true;
        if (moving && l.scroll_dx == 0) {
            ++rests_after_speed;
            moving = false;
        }
    }
    EXPECT_EQ(lowest, -32);
    EXPECT_EQ(highest, 32);
    EXPECT_GE(rests_after_speed, 2);

    // Climb to the top and dive; flying, the craft stays inside the screen.
    bool at_top = false;
    for (const TRACE_LINE& l : t) {
        if (l.game_state != 1 || (l.craft_state != 1 && l.craft_state != 11))
            continue;
        at_top = at_top || l.y == 0;
        EXPECT_GE(l.y, 0) << "frame " << l.n;
        EXPECT_LE(l.y, 480 - 45) << "frame " << l.n;
        EXPECT_GE(l.x, 0) << "frame " << l.n;
        EXPECT_LE(l.x + 73, 560) << "frame " << l.n;
    }
    EXPECT_TRUE(at_top);

    // The cloak runs until its energy is gone, then the craft flies on.
    const auto [cloaked, after_cloak] = Longest_run(t, 11);
    EXPECT_GE(cloaked, 200);
    EXPECT_LE(cloaked, 240);
    EXPECT_EQ(after_cloak, 1);

    // The teleport: out, in, flying again.
    const auto [out, after_out] = Longest_run(t, 30);
    EXPECT_GE(out, 30);
    EXPECT_EQ(after_out, 31);
    EXPECT_EQ(t.back().game_state, 1);
}

}  // namespace
