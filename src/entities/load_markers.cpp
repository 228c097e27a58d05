// Loaders of the markers: radar blips and the three pools of bonus tags.
#include "entities/loaders.h"
#include "entities/pools.h"
#include "shell/random.h"

void Radar_blip_load()
{
    Pool_first_record(&radar_blips[0], "hudblip2.BMP", 0, 0, 16, 16, 3, {{0, 0, 3}});
    Pool_fill(radar_blips, [](BOB& b, int) {
        b.state = 0;
        b.frame = Rand_mod(2);
    });
    Pool_sheet_release();
}

void Bonus_tags_load()
{
    // The 250 tags draw a place each; every tag starts free, so none shows
    // and none blocks a rescue before a diver has been saved.
    Pool_first_record(&bonus_250[0], "250bonus.BMP", 0, 0, 50, 32, 7, {{0, 0, 7}});
    Pool_fill(bonus_250, [](BOB& b, int) {
        b.y = Rand_mod(400);
        b.x = Rand_mod(600);
        b.state = 0;
    });
    Pool_sheet_release();

    Pool_first_record(&bonus_500[0], "500bonus.BMP", 0, 0, 50, 32, 7, {{0, 0, 7}});
    Pool_fill(bonus_500, [](BOB& b, int) { b.state = 0; });
    Pool_sheet_release();

    Pool_first_record(&bonus_1000[0], "1kbonus.BMP", 0, 0, 50, 32, 7, {{0, 0, 7}});
    Pool_fill(bonus_1000, [](BOB& b, int) { b.state = 0; });
    Pool_sheet_release();
}
