// The pool loaders: each loads its sheet, makes record 0 with its frames,
// copies it into every record of the pool (the copies share its frame
// images) and gives each record its load-time values. Called once at start-up.
#pragma once

#include <initializer_list>

#include "platform/bob.h"

void Laser_shot_load();
void Whale_load();
void Radar_blip_load();
void Small_diver_load();
void Enemy_laser_load();
void Anglerfish_load();
void Depth_charge_load();
void Attack_sub_load();
void Mini_sub_load();
void Walker_load();
void Sub_pod_load();
void Mine_load();
void Scuba_diver_load();
void Diver_load();
void Bonus_tags_load();
void Bullet_load();
void Baby_puffer_load();
void Puffer_load();
void Squid_load();
void Bomb_load();
void Jellyfish_load();

// A run of frames taken from consecutive cells of the sheet's grid: count
// cells from (column, row), along the row or, when down, down the column.
struct CELL_RUN {
    int column, row, count;
    bool down = false;
};

// The first steps of every loader: load the sheet into work_bitmap, create
// record 0 at (x, y) with its size and declared frame count, and load its
// frames run by run in ascending frame order. A sheet that cannot be read
// leaves the frames empty. The caller then fills the pool and calls
// Pool_sheet_release.
void Pool_first_record(BOB* first, const char* file_name, int x, int y, int width, int height, int frames,
                       std::initializer_list<CELL_RUN> runs);
void Pool_sheet_release();

// Copy record 0 into records 1 to N - 1, giving each its load-time values
// right after its copy, then give record 0 its own. values(record, index)
// makes the record's random draws in their order.
template <int N, class VALUES>
void Pool_fill(BOB (&pool)[N], VALUES&& values)
{
    for (int i = 1; i < N; ++i) {
        pool[i] = pool[0];
        values(pool[i], i);
    }
    values(pool[0], 0);
}
