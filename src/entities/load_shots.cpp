// Loaders of the shots and weapons: laser shots, enemy lasers, enemy
// bullets and bombs.
#include "entities/loaders.h"
#include "entities/pools.h"

void Laser_shot_load()
{
    // Row 0 gives frames 0 to 2 and row 1 frames 3 to 5.
    Pool_first_record(&laser_shots[0], "sonlas.BMP", 0, 0, 120, 10, 6, {{0, 0, 3}, {0, 1, 3}});
    Pool_fill(laser_shots, [](BOB& b, int) { b.state = 0; });
    Pool_sheet_release();
}

void Enemy_laser_load()
{
    Pool_first_record(&enemy_lasers[0], "alaser.BMP", 0, 0, 48, 18, 3, {{0, 0, 3}});
    Pool_fill(enemy_lasers, [](BOB& b, int) { b.state = 0; });
    Pool_sheet_release();
}

void Bullet_load()
{
    // Three frames, matching the cycle in Bullet_update, which also runs for free bullets.
    Pool_first_record(&enemy_bullets[0], "bullet.BMP", 0, 0, 7, 7, 3, {{0, 0, 3}});
    Pool_fill(enemy_bullets, [](BOB& b, int) {
        // Parked outside the screen while free; Bullet_fire sets the real position.
        b.x = b.y = -100;
        b.state = 0;
    });
    Pool_sheet_release();
}

void Bomb_load()
{
    // Pool_fill copies the place (200, 200) into each bomb, since the values below set only the
    // state.
    Pool_first_record(&bombs[0], "bomb.BMP", 200, 200, 8, 18, 5, {{0, 0, 5}});
    Pool_fill(bombs, [](BOB& b, int) { b.state = 0; });
    Pool_sheet_release();
}
