// Loaders of the enemy machines: depth charges, attack subs, mini subs,
// walkers, sub pods and mines.
#include "entities/loaders.h"
#include "entities/pools.h"
#include "shell/random.h"
#include "world/world_x.h"

void Depth_charge_load()
{
    Pool_first_record(&depth_charges[0], "dcharge4.BMP", 0, 0, 53, 29, 1, {{0, 0, 1}});
    Pool_fill(depth_charges, [](BOB& b, int) {
        // Negative heights stagger the arrivals: at 5 pixels an update, a charge at -150 reaches
        // the top after 30 updates.
        b.y = -Rand_mod(300);
        b.x = Rand_mod(640);
        b.state = 1;
        b.vy = 5;
    });
    Pool_sheet_release();
}

void Attack_sub_load()
{
    Pool_first_record(&attack_subs[0], "atksub3.BMP", 0, 0, 81, 35, 2, {{0, 0, 2}});
    Pool_fill(attack_subs, [](BOB& b, int) {
        b.y = Rand_mod(280) - 35;
        b.x = World_x();
        // 18 is HUNTER_PATROLLING.
        b.state = 18;
    });
    Pool_sheet_release();
}

void Mini_sub_load()
{
    // Row 0 becomes frames 0 to 7 and row 1 frames 8 to 15, the split Mini_sub_update uses for a
    // craft to the right or left.
    Pool_first_record(&mini_subs[0], "minisub2.BMP", 0, 0, 24, 15, 18, {{0, 0, 8}, {0, 1, 8}});
    Pool_fill(mini_subs, [](BOB& b, int) {
        b.y = Rand_mod(480);
        b.x = World_x();
        b.state = 0;
    });
    Pool_sheet_release();
}

void Walker_load()
{
    Pool_first_record(&walkers[0], "walker2.BMP", 0, 0, 63, 56, 16, {{0, 0, 8}, {0, 1, 8}});
    Pool_fill(walkers, [](BOB& b, int) {
        // The same ground height at which Walker_update lands a falling walker.
        b.y = 416;
        b.x = World_x();
        b.state = 1;
    });
    Pool_sheet_release();
}

void Sub_pod_load()
{
    Pool_first_record(&sub_pods[0], "subpod.BMP", 0, 0, 33, 30, 8, {{0, 0, 8}});
    Pool_fill(sub_pods, [](BOB& b, int i) {
        b.y = Rand_mod(480);
        // Pod 0 is drawn within the screen's width, and its draw comes last because Pool_fill
        // finishes with record 0.
        b.x = i == 0 ? Rand_mod(640) : World_x();
        b.state = 1;
    });
    Pool_sheet_release();
}

void Mine_load()
{
    // Five frames are loaded, matching the wrap at 5 in Mine_update.
    Pool_first_record(&mines[0], "mine3.BMP", 0, 0, 42, 44, 6, {{0, 0, 5}});
    Pool_fill(mines, [](BOB& b, int) {
        b.y = Rand_mod(480);
        b.x = Rand_mod(640);
        b.state = 1;
    });
    Pool_sheet_release();
}
