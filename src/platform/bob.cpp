// BOB: creation of frame images, loading frames from a sheet, colour-keyed
// drawing (plain and stretched) and the shrunken-box overlap test.
#include "platform/bob.h"

#include <cstdlib>

#include "platform/spans.h"

// Sets up sprite records, fills their frame images from a sheet and draws the current frame at the
// record's position. BOB_create must come first, since BOB_load_frame copies only into an image
// that already exists. Drawing then needs the visible bit and a frame index that has an image. The
// collision tests read only position and size.
int BOB_create(BOB* bob, int x, int y, int width, int height, int count, int attributes, int memory_flags)
{
    (void)memory_flags;
    if (!bob)
        return 0;
    if (count < 0)
        count = 0;
    if (count > BOB_MAX_FRAMES)
        count = BOB_MAX_FRAMES;
    bob->state = 1;
    bob->attributes = attributes;
    bob->anim_mode = 0;
    bob->timer_a = bob->timer_b = 0;
    bob->limit_a = bob->limit_b = 0;
    bob->frame = 0;
    bob->anim = bob->anim_tick = bob->anim_pos = bob->anim_period = 0;
    bob->vx = bob->vy = 0;
    bob->frame_count = count;
    bob->x = x;
    bob->y = y;
    bob->width = width;
    bob->height = height;
    // Cleared without a release, so the record must hold no live images when it comes here.
    for (SURFACE*& f : bob->frames)
        f = nullptr;
    for (int32_t*& a : bob->anim_lists)
        a = nullptr;
    // Pads rows to a multiple of 8: a width of 13 gives 8 - 5 = 3, so the surface is 16 wide.
    bob->pitch_pad = width % 8 ? 8 - width % 8 : 0;
    // Set before the loop, so that after a failed image BOB_destroy still releases those already
    // made.
    bob->image_owner = bob;
    for (int i = 0; i < count; ++i) {
        bob->frames[i] = Surface_create(width + bob->pitch_pad, height);
        if (!bob->frames[i])
            return 0;
    }
    return 1;
}

int BOB_destroy(BOB* bob)
{
    if (!bob)
        return 0;
    // A pool's copies share the images of the record they were copied from;
    // only that record releases them, so each image goes exactly once.
    const bool owner = bob->image_owner == bob;
    for (SURFACE*& f : bob->frames) {
        if (f && owner)
            Surface_release(f);
        f = nullptr;
    }
    for (int32_t*& a : bob->anim_lists) {
        if (a && owner)
            std::free(a);
        a = nullptr;
    }
    return 1;
}

int BOB_load_frame(BOB* bob, const BMP_SHEET* sheet, int index, int a, int b, int mode)
{
    if (!bob)
        return 0;
    // In mode 0, a and b count cells behind one-pixel borders: at width 32, column 2 starts at 2 *
    // 33 + 1 = 67. In other modes they are pixels already.
    if (mode == 0) {
        a = a * (bob->width + 1) + 1;
        b = b * (bob->height + 1) + 1;
    }
    if (index >= 0 && index < BOB_MAX_FRAMES && bob->frames[index]) {
        SURFACE* img = bob->frames[index];
        Sheet_copy_area(sheet, a, b, bob->width, bob->height, img->pixels, img->pitch);
        // Stretched copies and opaque runs describe the old pixels, so both are renewed after the
        // copy.
        Stretch_cache_forget(img);
        Surface_find_spans(img);
    }
    bob->attributes |= BOB_LOADED;
    return 1;
}

static int Draw(const BOB* bob, int w, int h, SURFACE* dest)
{
    if (!bob)
        return 0;
    // A hidden sprite counts as success; 0 is kept for a null record or a missing frame.
    if (!(bob->attributes & BOB_VISIBLE))
        return 1;
    if (bob->frame < 0 || bob->frame >= BOB_MAX_FRAMES)
        return 0;
    const SURFACE* img = bob->frames[bob->frame];
    if (!img)
        return 0;
    // Exclusive right and bottom edges: width - 1 by height - 1 pixels.
    return Blit_keyed(img, bob->width - 1, bob->height - 1, dest, bob->x, bob->y, w - 1, h - 1);
}

int BOB_draw(const BOB* bob, SURFACE* dest)
{
    return bob ? Draw(bob, bob->width, bob->height, dest) : 0;
}

int BOB_draw_scaled(const BOB* bob, int w, int h, SURFACE* dest)
{
    return Draw(bob, w, h, dest);
}

int BOB_set_pos(BOB* bob, int x, int y)
{
    if (!bob)
        return 0;
    bob->x = x;
    bob->y = y;
    return 1;
}

int BOB_set_anim_speed(BOB* bob, int period)
{
    if (!bob)
        return 0;
    bob->anim_period = period;
    return 1;
}

// Each half size is 1/2 - 1/8 of the side left after the inset: 64 gives 32 - 8 = 24, a box
// covering the first 48 pixels. Two such boxes 47 apart overlap; at 48 the strict comparison says
// no.
static int Boxes_overlap(int x1, int y1, int w1, int h1, int i1, int x2, int y2, int w2, int h2, int i2)
{
    const int W1 = w1 - i1, H1 = h1 - i1, W2 = w2 - i2, H2 = h2 - i2;
    const int hw1 = (W1 >> 1) - (W1 >> 3), hh1 = (H1 >> 1) - (H1 >> 3);
    const int hw2 = (W2 >> 1) - (W2 >> 3), hh2 = (H2 >> 1) - (H2 >> 3);
    const int cx1 = x1 + i1 + hw1, cy1 = y1 + i1 + hh1;
    const int cx2 = x2 + i2 + hw2, cy2 = y2 + i2 + hh2;
    return hw1 + hw2 > std::abs(cx2 - cx1) && hh1 + hh2 > std::abs(cy2 - cy1);
}

int BOB_collide(const BOB* a, const BOB* b, int inset_a, int inset_b)
{
    if (!a || !b)
        return 0;
    return Boxes_overlap(a->x, a->y, a->width, a->height, inset_a, b->x, b->y, b->width, b->height, inset_b);
}

int Rect_collide(int left1, int top1, int width1, int height1, int left2, int top2, int width2, int height2)
{
    return Boxes_overlap(left1, top1, width1, height1, 0, left2, top2, width2, height2, 0);
}

// Stops at the first non-zero pixel and leaves out the padding columns right of the sprite's
// width.
int BOB_frame_has_pixels(const BOB* bob, int index)
{
    if (!bob || index < 0 || index >= BOB_MAX_FRAMES || !bob->frames[index])
        return 0;
    const SURFACE* img = bob->frames[index];
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < bob->width && x < img->width; ++x)
            if (img->pixels[static_cast<size_t>(y) * img->pitch + x])
                return 1;
    return 0;
}
