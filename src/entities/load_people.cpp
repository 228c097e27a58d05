// Loaders of the people: small divers, scuba divers and divers.
#include "entities/loaders.h"
#include "entities/pools.h"
#include "shell/random.h"
#include "world/world_x.h"

void Small_diver_load()
{
    Pool_first_record(&small_divers[0], "lildude3.BMP", 0, 0, 29, 40, 10, {{0, 0, 5}, {0, 1, 5}});
    Pool_fill(small_divers, [](BOB& b, int i) {
        b.y = 440;
        b.x = World_x();
        b.state = 1;
        b.vx = i < 5 ? 20 : 21;
    });
    Pool_sheet_release();
}

void Scuba_diver_load()
{
    // Frames 0 to 3 face left and 4 to 7 right; the diver and beam updates tell the side by frame
    // < 4.
    Pool_first_record(&scuba_divers[0], "scuba3.BMP", 0, 0, 70, 21, 10, {{0, 0, 4}, {0, 1, 4}});
    Pool_fill(scuba_divers, [](BOB& b, int) {
        b.y = Rand_mod(480);
        b.x = Rand_mod(640);
        // Free until Scuba_diver_start claims the record and replaces this position.
        b.state = 0;
    });
    Pool_sheet_release();
}

void Diver_load()
{
    // Frame 0 is shown with the craft to the left, frame 1 with it to the right.
    Pool_first_record(&divers[0], "diver3.BMP", 0, 0, 38, 44, 2, {{0, 0, 2}});
    Pool_fill(divers, [](BOB& b, int) {
        b.y = -Rand_mod(480);
        b.x = Rand_mod(640);
        b.state = 0;
    });
    Pool_sheet_release();
}
