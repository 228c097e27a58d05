// Lit drawing (each sprite pixel a light value that brightens or darkens the
// screen through the light table) and shimmer drawing (each sprite pixel
// shows a random neighbouring screen pixel).
#include "frame/lit.h"

#include <algorithm>
#include <cmath>

#include "platform/bob.h"
#include "platform/display.h"
#include "platform/spans.h"
#include "shell/globals.h"
#include "shell/random.h"

uint32_t light_table[256][256];

namespace {

constexpr float LIGHT_STEP = 0.0125f;   // single precision on purpose
constexpr double LIGHT_BASE = 0.01;
constexpr int FIRST_ENTRY = 1, LAST_ENTRY = 254;

float Light_target(uint8_t channel, double f)
{
    return static_cast<float>(channel != 0 ? channel * f : f);
}

// The rule's distance from a target to an entry: squared in double
// precision, its square root then kept in single precision like the best,
// so that an exact tie never replaces the lower entry.
float Rule_distance(double squared) { return static_cast<float>(std::sqrt(squared)); }

// A target's distance to an entry is at least |a . (target - entry)| / |a|
// for any direction a. The search sorts the entries 1 to 254 along a few
// directions of 0s and 1s (each channel, each pair, all three), walks outwards
// from a target's own place along the one closest to the direction in which
// a row's targets move, and stops each way where no farther entry can come
// near enough.
constexpr int AXES = 7;
constexpr int AXIS_CHANNELS[AXES][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
constexpr int ENTRIES = LAST_ENTRY - FIRST_ENTRY + 1;

struct AXIS_ORDER {
    double inverse_ones;  // 1 / |a|^2
    double key[ENTRIES];  // a . entry, increasing
    double red[ENTRIES], green[ENTRIES], blue[ENTRIES];
    int index[ENTRIES];
};
AXIS_ORDER axis_orders[AXES];

// For each entry, a squared distance within which a target is far nearer to
// it than to any other entry: under (nearest other - 0.001)^2 / (2 + 1e-5)^2
// (the margins cover every rounding, of the rule's single precision too).
double alone[LAST_ENTRY + 1];

void Find_alone()
{
    for (int e = FIRST_ENTRY; e <= LAST_ENTRY; ++e) {
        const PALETTE_ENTRY& c = game_palette[e];
        double nearest = 1e300;
        for (int other = FIRST_ENTRY; other <= LAST_ENTRY; ++other) {
            if (other == e)
                continue;
            const PALETTE_ENTRY& o = game_palette[other];
            const double dr = c.red - o.red, dg = c.green - o.green, db = c.blue - o.blue;
            nearest = std::min(nearest, dr * dr + dg * dg + db * db);
        }
        const double room = std::max(std::sqrt(nearest) - 1e-3, 0.0) / (2.0 + 1e-5);
        alone[e] = room * room;
    }
}

double Axis_key(int axis, double r, double g, double b)
{
    const int* a = AXIS_CHANNELS[axis];
    return a[0] * r + a[1] * g + a[2] * b;
}

void Sort_entries()
{
    for (int axis = 0; axis < AXES; ++axis) {
        AXIS_ORDER& o = axis_orders[axis];
        const int* a = AXIS_CHANNELS[axis];
        o.inverse_ones = 1.0 / (a[0] + a[1] + a[2]);
        int order[ENTRIES];
        for (int i = 0; i < ENTRIES; ++i)
            order[i] = FIRST_ENTRY + i;
        auto key = [&](int e) {
            const PALETTE_ENTRY& c = game_palette[e];
            return Axis_key(axis, c.red, c.green, c.blue);
        };
        std::stable_sort(order, order + ENTRIES, [&](int x, int y) { return key(x) < key(y); });
        for (int i = 0; i < ENTRIES; ++i) {
            const PALETTE_ENTRY& c = game_palette[order[i]];
            o.key[i] = key(order[i]);
            o.red[i] = c.red;
            o.green[i] = c.green;
            o.blue[i] = c.blue;
            o.index[i] = order[i];
        }
    }
}

// The axis most nearly along a colour's row of targets (its light values
// scale the colour, a zero channel counting as 1).
int Row_axis(const PALETTE_ENTRY& c)
{
    const double r = c.red ? c.red : 1, g = c.green ? c.green : 1, b = c.blue ? c.blue : 1;
    int best = 0;
    double best_cos = -1;
    for (int axis = 0; axis < AXES; ++axis) {
        const double cos = Axis_key(axis, r, g, b) * std::sqrt(axis_orders[axis].inverse_ones);
        if (cos > best_cos) {
            best_cos = cos;
            best = axis;
        }
    }
    return best;
}

// Every entry whose rule distance could equal the least one lies within this
// of the least squared distance: the rule's single-precision distance merges
// squared distances at most a few parts in ten million apart, far inside it.
double Near_enough(double least) { return least * (1.0 + 1e-5) + 1e-6; }

// The rule's answer (the lowest entry at the least single-precision distance,
// as the plain search over entries 1 to 254 in order finds it), found by
// visiting only the entries near the target along one axis. start is a
// position in that axis's order (the previous answer's) whose distance
// bounds the search from the first step; *middle is where the previous
// target's key fell in that order (a row's keys only grow).
int Nearest_entry(const AXIS_ORDER& o, int axis, float tr, float tg, float tb, int* start, int* middle_of_row)
{
    const double r = tr, g = tg, b = tb;
    const double key = Axis_key(axis, r, g, b);
    auto distance = [&](int i) {  // squared, in double precision
        const double dr = r - o.red[i], dg = g - o.green[i], db = b - o.blue[i];
        return dr * dr + dg * dg + db * db;
    };
    // The answer so far over the entries visited: the least squared distance,
    // its rule distance and the lowest entry at that rule distance.
    int at = *start;
    double least = distance(at);
    int answer = o.index[at];
    // Far nearer to the previous answer than to any other entry: it stays.
    if (least < alone[answer])
        return answer;
    float best = Rule_distance(least);
    double near = Near_enough(least);
    double reach = near * (1.0 + 1e-6);  // the extra part in a million covers the keys' rounding
    auto visit = [&](int i) {
        const double d = distance(i);
        if (d > near)
            return;
        const float rule = Rule_distance(d);
        const int e = o.index[i];
        if (rule < best || (rule == best && e < answer)) {
            best = rule;
            answer = e;
            at = i;
        }
        if (d < least) {
            least = d;
            near = Near_enough(least);
            reach = near * (1.0 + 1e-6);
        }
    };
    int middle = *middle_of_row;
    while (middle > 0 && o.key[middle - 1] >= key)
        --middle;
    while (middle < ENTRIES && o.key[middle] < key)
        ++middle;
    *middle_of_row = middle;
    for (int i = middle; i < ENTRIES; ++i) {
        const double k = o.key[i] - key;
        if (k * k * o.inverse_ones > reach)
            break;
        visit(i);
    }
    for (int i = middle - 1; i >= 0; --i) {
        const double k = key - o.key[i];
        if (k * k * o.inverse_ones > reach)
            break;
        visit(i);
    }
    *start = at;
    return answer;
}

// The checks common to both drawings: 1 with the frame surface and the size
// to draw when the sprite is to be drawn; otherwise the result to return.
int Prepare(const BOB* sprite, SURFACE* dest, const SURFACE** frame, int* w, int* h)
{
    *frame = nullptr;
    if (!sprite)
        return 0;
    if (!(sprite->attributes & BOB_VISIBLE))
        return 1;
    if (sprite->y < 0 || sprite->y + sprite->height > SCREEN_HEIGHT || sprite->x < 0 ||
        sprite->x + sprite->width > SCREEN_WIDTH)
        return 0;
    if (!dest || !dest->pixels || sprite->frame < 0 || sprite->frame >= BOB_MAX_FRAMES)
        return 0;
    const SURFACE* f = sprite->frames[sprite->frame];
    if (!f || !f->pixels)
        return 0;
    // A destination smaller than the screen (tests, odd callers) is not drawn
    // outside its own area.
    if (sprite->x + sprite->width > dest->width || sprite->y + sprite->height > dest->height)
        return 0;
    *frame = f;
    *w = sprite->width < f->width ? sprite->width : f->width;
    *h = sprite->height < f->height ? sprite->height : f->height;
    return 1;
}

}  // namespace

void Light_table_build()
{
    Sort_entries();
    Find_alone();
    for (int d = 0; d < 256; ++d) {
        const PALETTE_ENTRY& c = game_palette[d];
        const int axis = Row_axis(c);
        int start = 0;  // each answer starts the search of the next light value
        int middle = 0;
        for (int s = 0; s < 256; ++s) {
            const double f = s * static_cast<double>(LIGHT_STEP) + LIGHT_BASE;
            light_table[d][s] = static_cast<uint32_t>(Nearest_entry(
                axis_orders[axis], axis, Light_target(c.red, f), Light_target(c.green, f), Light_target(c.blue, f), &start, &middle));
        }
    }
}

int Draw_lit(const BOB* sprite, SURFACE* dest)
{
    const SURFACE* frame;
    int w = 0, h = 0;
    const int ready = Prepare(sprite, dest, &frame, &w, &h);
    if (!frame)
        return ready;
    auto light = [](uint8_t* dst, const uint8_t* src, int from, int to) {
        for (int col = from; col < to; ++col)
            if (src[col] != 0)
                dst[col] = static_cast<uint8_t>(light_table[dst[col]][src[col]] & 255);
    };
    for (int row = 0; row < h; ++row) {
        const uint8_t* src = frame->pixels + static_cast<size_t>(row) * frame->pitch;
        uint8_t* dst = dest->pixels + static_cast<size_t>(sprite->y + row) * dest->pitch + sprite->x;
        if (!frame->spans) {
            light(dst, src, 0, w);
            continue;
        }
        // A loaded frame: only its opaque runs are looked at.
        const SPAN_TABLE& t = *frame->spans;
        for (uint32_t i = t.row_first[row]; i < t.row_first[row + 1] && t.spans[i].begin < w; ++i)
            light(dst, src, t.spans[i].begin, std::min<int>(t.spans[i].end, w));
    }
    return 1;
}

int Draw_shimmer(const BOB* sprite, SURFACE* dest)
{
    const SURFACE* frame;
    int w = 0, h = 0;
    const int ready = Prepare(sprite, dest, &frame, &w, &h);
    if (!frame)
        return ready;
    for (int row = 0; row < h; ++row) {
        const uint8_t* src = frame->pixels + static_cast<size_t>(row) * frame->pitch;
        const int y = sprite->y + row;
        for (int col = 0; col < w; ++col) {
            if (src[col] == 0)
                continue;
            const int a = Rand_mod(4);
            const int b = Rand_mod(4);
            const int x = sprite->x + col;
            const int nx = x + a - 2, ny = y + b - 2;
            // A neighbour outside the surface is not read: the pixel stays.
            if (nx < 0 || ny < 0 || nx >= dest->width || ny >= dest->height)
                continue;
            dest->pixels[static_cast<size_t>(y) * dest->pitch + x] =
                dest->pixels[static_cast<size_t>(ny) * dest->pitch + nx];
        }
    }
    return 1;
}
