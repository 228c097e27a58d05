// Loaders of the sea creatures: whales, anglerfish, puffers, baby puffers,
// squids and jellyfish.
#include "entities/loaders.h"
#include "entities/pools.h"
#include "shell/random.h"
#include "world/world_x.h"

void Whale_load()
{
    // Both runs go down the sheet: column 0 gives frames 0 to 4, column 1 frames 5 to 9.
    Pool_first_record(&whales[0], "whale3.BMP", 0, 0, 114, 40, 12, {{0, 0, 5, true}, {1, 0, 5, true}});
    Pool_fill(whales, [](BOB& b, int) {
        // The range starts at -40, a whale's full height above the top edge.
        b.y = Rand_mod(480) - 40;
        b.x = World_x();
        b.state = 1;
    });
    Pool_sheet_release();
}

void Anglerfish_load()
{
    Pool_first_record(&anglerfish[0], "angler3.BMP", 0, 0, 70, 40, 2, {{0, 0, 2, true}});
    Pool_fill(anglerfish, [](BOB& b, int) {
        b.y = Rand_mod(460);
        b.x = Rand_mod(640);
        b.state = 1;
    });
    Pool_sheet_release();
}

void Puffer_load()
{
    Pool_first_record(&puffers[0], "puffer.BMP", 0, 0, 76, 76, 6, {{0, 0, 3}, {0, 1, 3}});
    Pool_fill(puffers, [](BOB& b, int) {
        b.y = Rand_mod(480);
        b.x = Rand_mod(640);
        // Subtracting half the range lets a puffer drift either way: vx from -16 to 15, vy from -2
        // to 1.
        b.vx = Rand_mod(32) - 16;
        b.vy = Rand_mod(4) - 2;
        b.timer_a = 1;
        b.state = 6;
    });
    Pool_sheet_release();
}

void Baby_puffer_load()
{
    Pool_first_record(&baby_puffers[0], "babypuf2.BMP", 0, 0, 18, 16, 2, {{0, 0, 2}});
    Pool_fill(baby_puffers, [](BOB& b, int) {
        b.y = Rand_mod(480);
        b.x = Rand_mod(640);
        b.timer_a = 1;
        b.state = 0;
    });
    Pool_sheet_release();
}

void Squid_load()
{
    // The rows are uneven: frames 0 to 2 come from row 0, 3 from row 1, 4 to 6 from row 2 and 7
    // from row 3.
    Pool_first_record(&squids[0], "squidan3.BMP", 0, 0, 95, 62, 8,
                      {{0, 0, 3}, {0, 1, 1}, {0, 2, 3}, {0, 3, 1}});
    Pool_fill(squids, [](BOB& b, int i) {
        b.y = Rand_mod(480);
        // Squid 0 gets a place within the screen's width and keeps the frame and timer it was
        // created with.
        if (i == 0) {
            b.x = Rand_mod(640);
        } else {
            // For a non-negative draw this gives even places from -2080 to 638, so none starts
            // right of the screen.
            b.x = (2 * Random_next()) % 2720 - 2080;
            // Random frame and timer values keep the squids from animating in step.
            b.frame = Rand_mod(2);
            b.timer_a = Rand_mod(100) >= 50 ? 1 : 0;
        }
        // 8 is HUNTER_HOVERING.
        b.state = 8;
    });
    Pool_sheet_release();
}

void Jellyfish_load()
{
    Pool_first_record(&jellyfish[0], "jelly3.BMP", 0, 0, 52, 31, 4, {{0, 0, 2}, {0, 1, 2}});
    Pool_fill(jellyfish, [](BOB& b, int) {
        b.y = Rand_mod(480);
        b.x = Rand_mod(640);
        b.state = 2;
        b.timer_b = Rand_mod(20);
    });
    Pool_sheet_release();
}
