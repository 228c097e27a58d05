// Colour-keyed blits (key 0), plain and stretched, cut to the destination's
// clip rectangles before any pixel is touched. An image whose opaque runs
// were found when it was loaded is drawn run by run; any other by the
// 16-pixel keyed row.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/display.h"
#include "platform/pixel_rows.h"
#include "platform/spans.h"

namespace {

// The opaque runs of the source rows under the screen area (cl, ct)-(cr, cb),
// cut to its columns and copied whole; the transparent pixels between them
// are neither read nor written.
void Spans_copy(const SURFACE* src, SURFACE* dst, int dx, int dy, int cl, int ct, int cr, int cb)
{
    const SPAN_TABLE& t = *src->spans;
    const int first = cl - dx, last = cr - dx;  // source columns [first, last)
    for (int y = ct; y < cb; ++y) {
        const int sy = y - dy;
        const SPAN* run = t.spans + t.row_first[sy];
        const SPAN* end = t.spans + t.row_first[sy + 1];
        while (run < end && run->end <= first)
            ++run;
        const uint8_t* s = src->pixels + static_cast<size_t>(sy) * src->pitch;
        uint8_t* d = dst->pixels + static_cast<size_t>(y) * dst->pitch;
        for (; run < end && run->begin < last; ++run) {
            const int b = std::max<int>(run->begin, first), e = std::min<int>(run->end, last);
            std::memcpy(d + (dx + b), s + b, static_cast<size_t>(e - b));
        }
    }
}

}  // namespace

// Stretched frames kept ready: the game draws the same small frames at the
// same few sizes every frame (explosions, bubbles), so each stretch is made
// once and then laid down with the plain keyed copy. The result is the same
// pixel for pixel as stretching on the fly.
namespace {

constexpr int STRETCH_CACHE_SLOTS = 1024;  // two-way: a pair of slots per key
constexpr int STRETCH_CACHE_BYTES = 4096;

// The keys apart from the pixels, so that a look-up reads one small array.
struct STRETCH_KEY {
    const SURFACE* src;
    int32_t sw, sh, dw, dh;
    uint32_t used;  // the stamp of its last use, to choose which of a pair to replace
};
STRETCH_KEY stretch_keys[STRETCH_CACHE_SLOTS];
uint8_t stretch_pixels[STRETCH_CACHE_SLOTS][STRETCH_CACHE_BYTES];
uint32_t stretch_stamp;

const int* Stretch_columns(int first, int count, int sw, int dw);

// The kept stretch of src's (0, 0)-(sw, sh) to dw by dh pixels, made now if
// it is not kept yet; null when it is too big to keep.
const uint8_t* Stretched(const SURFACE* src, int sw, int sh, int dw, int dh)
{
    if (dw * dh > STRETCH_CACHE_BYTES)
        return nullptr;
    const uintptr_t key = reinterpret_cast<uintptr_t>(src) / alignof(SURFACE);
    const size_t pair = ((key * 2654435761u + static_cast<uint32_t>(sw * 31 + sh * 131 + dw * 7919 + dh * 104729)) %
                         (STRETCH_CACHE_SLOTS / 2)) * 2;
    ++stretch_stamp;
    for (size_t i = pair; i < pair + 2; ++i) {
        STRETCH_KEY& e = stretch_keys[i];
        if (e.src == src && e.sw == sw && e.sh == sh && e.dw == dw && e.dh == dh) {
            e.used = stretch_stamp;
            return stretch_pixels[i];
        }
    }
    const size_t slot = stretch_keys[pair].used <= stretch_keys[pair + 1].used ? pair : pair + 1;
    STRETCH_KEY& e = stretch_keys[slot];
    uint8_t* pixels = stretch_pixels[slot];
    const int* xmap = Stretch_columns(0, dw, sw, dw);
    int sy = 0, rem = 0;
    for (int y = 0; y < dh; ++y, rem += sh) {
        while (rem >= dh) {
            rem -= dh;
            ++sy;
        }
        const uint8_t* srow = src->pixels + static_cast<size_t>(sy) * src->pitch;
        uint8_t* out = pixels + static_cast<size_t>(y) * dw;
        for (int x = 0; x < dw; ++x)
            out[x] = srow[xmap[x]];
    }
    e = STRETCH_KEY{src, sw, sh, dw, dh, stretch_stamp};
    return pixels;
}

}  // namespace

void Stretch_cache_forget(const SURFACE* src)
{
    for (STRETCH_KEY& e : stretch_keys)
        if (e.src == src)
            e.src = nullptr;
}

namespace {

// The source columns of a stretched blit, stepped without division.
const int* Stretch_columns(int first, int count, int sw, int dw)
{
    static int columns[8192];
    int64_t start = static_cast<int64_t>(first) * sw;
    int sx = static_cast<int>(start / dw), rem = static_cast<int>(start % dw);
    for (int i = 0; i < count && i < 8192; ++i) {
        columns[i] = sx;
        rem += sw;
        while (rem >= dw) {
            rem -= dw;
            ++sx;
        }
    }
    return columns;
}

}  // namespace

int Blit_keyed(const SURFACE* src, int sw, int sh, SURFACE* dst, int dx, int dy, int dw, int dh)
{
    if (!src || !dst || !src->pixels || !dst->pixels)
        return 0;
    sw = std::min(sw, src->width);
    sh = std::min(sh, src->height);
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0)
        return 1;
    // The area that may be written: the surface, cut to each clip rectangle.
    CLIP_RECT whole{0, 0, dst->width, dst->height};
    int n = 1;
    const CLIP_RECT* list = &whole;
    if (dst->clipper) {
        n = dst->clipper->count;
        list = dst->clipper->rects;
    }
    const bool stretched = sw != dw || sh != dh;
    if (stretched) {
        if (const uint8_t* kept = Stretched(src, sw, sh, dw, dh)) {
            const SURFACE ready{const_cast<uint8_t*>(kept), dw, dh, dw, 0, nullptr, nullptr, nullptr, nullptr};
            return Blit_keyed(&ready, dw, dh, dst, dx, dy, dw, dh);
        }
    }
    for (int r = 0; r < n; ++r) {
        int cl = std::max({list[r].left, 0, dx});
        int ct = std::max({list[r].top, 0, dy});
        int cr = std::min({list[r].right, dst->width, dx + dw});
        int cb = std::min({list[r].bottom, dst->height, dy + dh});
        if (cl >= cr || ct >= cb)
            continue;
        const int w = cr - cl;
        if (!stretched) {
            if (src->spans)
                Spans_copy(src, dst, dx, dy, cl, ct, cr, cb);
            else
                for (int y = ct; y < cb; ++y) {
                    const uint8_t* s = src->pixels + static_cast<size_t>(y - dy) * src->pitch + (cl - dx);
                    Keyed_row(dst->pixels + static_cast<size_t>(y) * dst->pitch + cl, s, w);
                }
            continue;
        }
        // The source column of every destination column, worked out once:
        // floor((x - dx) * sw / dw); rows likewise.
        // Each source row is stretched once into a scratch row, then laid
        // over every destination row it covers with the keyed copy.
        const int* xmap = Stretch_columns(cl - dx, w, sw, dw);
        static uint8_t stretched_row[8192];
        int expanded = -1;
        // Source row floor((y - dy) * sh / dh), stepped without division.
        const int64_t row_start = static_cast<int64_t>(ct - dy) * sh;
        int sy = static_cast<int>(row_start / dh), row_rem = static_cast<int>(row_start % dh);
        for (int y = ct; y < cb; ++y, row_rem += sh) {
            while (row_rem >= dh) {
                row_rem -= dh;
                ++sy;
            }
            if (sy != expanded) {
                const uint8_t* __restrict srow = src->pixels + static_cast<size_t>(sy) * src->pitch;
                uint8_t* __restrict row = stretched_row;
                for (int x = 0; x < w; ++x)
                    row[x] = srow[xmap[x]];
                expanded = sy;
            }
            Keyed_row(dst->pixels + static_cast<size_t>(y) * dst->pitch + cl, stretched_row, w);
        }
    }
    if (dst == primary_surface)
        Display_mark_dirty();
    return 1;
}

