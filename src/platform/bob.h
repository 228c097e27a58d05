// BOB: the sprite object of the whole game.
#pragma once

#include <cstdint>

#include "platform/bitmap.h"
#include "platform/display.h"

enum BOB_ATTRIBUTE : int32_t {
    BOB_SINGLE_FRAME = 1,
    BOB_FRAME_CYCLE = 2,
    BOB_VISIBLE = 16,
    BOB_LOADED = 128,
};
constexpr int32_t BOB_ATTR_SINGLE = BOB_VISIBLE | BOB_SINGLE_FRAME;  // 17
constexpr int32_t BOB_ATTR_MULTI = BOB_VISIBLE | BOB_FRAME_CYCLE;    // 18
constexpr int32_t BOB_MEMORY_SYSTEM = 2048;
constexpr int BOB_MAX_FRAMES = 64;
constexpr int BOB_MAX_ANIMS = 16;

struct BOB {
    int32_t state;
    int32_t anim_mode;
    int32_t attributes;
    int32_t x, y;
    int32_t vx, vy;
    int32_t width, height;
    int32_t pitch_pad;
    int32_t timer_a, timer_b;
    int32_t limit_a, limit_b;
    int32_t ivars[16];
    float fvars[16];
    int32_t frame;
    int32_t frame_count;
    int32_t anim;
    int32_t anim_tick;
    int32_t anim_pos;
    int32_t anim_period;
    int32_t* anim_lists[BOB_MAX_ANIMS];
    SURFACE* frames[BOB_MAX_FRAMES];
    // The record that made the frame images. A pool's copies keep the address
    // of their record 0 here, so only the maker releases the images.
    const BOB* image_owner;
};

int BOB_create(BOB* bob, int x, int y, int width, int height, int count, int attributes, int memory_flags);
int BOB_destroy(BOB* bob);
int BOB_load_frame(BOB* bob, const BMP_SHEET* sheet, int index, int a, int b, int mode);
int BOB_draw(const BOB* bob, SURFACE* dest);
int BOB_draw_scaled(const BOB* bob, int w, int h, SURFACE* dest);
int BOB_set_pos(BOB* bob, int x, int y);
int BOB_set_anim_speed(BOB* bob, int period);
int BOB_collide(const BOB* a, const BOB* b, int inset_a, int inset_b);
int Rect_collide(int left1, int top1, int width1, int height1, int left2, int top2, int width2, int height2);

// 1 when any frame of the record holds a non-zero pixel (tests and forge checks).
int BOB_frame_has_pixels(const BOB* bob, int index);
