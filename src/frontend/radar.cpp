// The radar: a dot or a box of at most 3 by 3 pixels for every live object,
// the craft's box over the enemies, the shots over the craft.
#include "frontend/radar.h"

#include <span>

#include "entities/pools.h"
#include "platform/display.h"
#include "shell/sprites.h"

namespace {

constexpr int RADAR_MAX_Y = 480;
constexpr int BOX_MAX = 3;

void Boxes(std::span<const BOB> pool, int colour)
{
    for (const BOB& b : pool)
        if (b.state != 0)
            Radar_box(&b, colour);
}

void Dots(std::span<const BOB> pool, int colour)
{
    for (const BOB& b : pool)
        if (b.state != 0)
            Radar_dot(b.x, b.y, colour);
}

}  // namespace

void Radar_dot(int x, int y, int colour)
{
    // The limits apply to the unscaled y, both ends included, so dots land on radar rows 8 to 56.
    if (y < 0 || y > RADAR_MAX_Y)
        return;
    uint8_t* pixels = Back_lock();
    if (pixels)
        Pixel_draw(Radar_x(x), Radar_y(y), colour, pixels, back_pitch);
    Back_unlock();
}

void Radar_box(const BOB* sprite, int colour)
{
    if (!sprite || sprite->y < 0 || sprite->y > RADAR_MAX_Y)
        return;
    const int x1 = Radar_x(sprite->x), y1 = Radar_y(sprite->y);
    // The far corner is scaled by itself, so a sprite's box can change size as it moves: 30 wide
    // spans 1 at x 0 (30 / 24) but 2 at x 20 (50 / 24).
    int x2 = Radar_x(sprite->x + sprite->width), y2 = Radar_y(sprite->y + sprite->height);
    if (y2 - y1 > BOX_MAX)
        y2 = y1 + BOX_MAX;
    // A sprite 96 wide at x 240 runs from 315 to 319 and is cut to 318.
    if (x2 - x1 > BOX_MAX)
        x2 = x1 + BOX_MAX;
    Rect_fill(x1, y1, x2, y2, colour, back_surface);
}

void Radar_draw()
{
    // Later calls paint over earlier ones, so the order decides what shows where objects overlap.
    Radar_box(&gate, 96);
    Dots(baby_puffers, 169);
    Boxes(divers, 62);
    Boxes(scuba_divers, 132);
    for (int i = 0; i < SMALL_DIVERS; ++i) {
        const BOB& d = small_divers[i];
        if (d.state == 0)
            continue;
        Radar_box(&d, 16);
        // The blip lies 8 left of and 8 above the box's corner: a diver at (240, 100) has its box
        // at (315, 18), its blip at (307, 10). A dead diver's blip keeps its last position.
        radar_blips[i].x = 297 + d.x / RADAR_X_SCALE;
        radar_blips[i].y = d.y / RADAR_Y_SCALE;
    }
    Boxes(mines, 35);
    Boxes(jellyfish, 73);
    Boxes(anglerfish, 59);
    Boxes(puffers, 169);
    Boxes(squids, 50);
    Boxes(sub_pods, 236);
    Boxes(mini_subs, 123);
    Boxes(attack_subs, 162);
    Dots(enemy_bullets, 178);
    for (const BOB& c : depth_charges)
        if (c.state != 0 && c.y >= 0)
            Radar_box(&c, 137);
    Boxes(whales, 23);
    Boxes(walkers, 251);
    Radar_box(&craft, 105);
    Dots(laser_shots, 32);
    Dots(bombs, 32);
}
