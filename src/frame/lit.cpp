// Lit drawing (each sprite pixel a light value that brightens or darkens the
// screen through the light table) and shimmer drawing (each sprite pixel
// shows a random neighbouring screen pixel).
#include "frame/lit.h"

#include <cmath>

#include "platform/bob.h"
#include "platform/display.h"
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

// The distance the search compares, from one target to one entry: squared in
// double precision, then its square root kept in single precision like the
// best, so that an exact tie never replaces the lower entry.
double Squared_distance(float tr, float tg, float tb, const PALETTE_ENTRY& c)
{
    const double dr = static_cast<double>(tr) - c.red;
    const double dg = static_cast<double>(tg) - c.green;
    const double db = static_cast<double>(tb) - c.blue;
    return dr * dr + dg * dg + db * db;
}

float Rule_distance(double squared) { return static_cast<float>(std::sqrt(squared)); }

// The entries 1 to 254 in increasing order of brightness (red + green + blue),
// for a search that walks outwards from a target's own brightness and stops
// where no farther entry can come near enough. A target's distance to an
// entry is at least |target brightness - entry brightness| / sqrt(3).
struct SORTED_ENTRIES {
    int count;
    int index[LAST_ENTRY];
    double brightness[LAST_ENTRY];
};
SORTED_ENTRIES sorted_entries;

void Sort_entries()
{
    SORTED_ENTRIES& se = sorted_entries;
    se.count = 0;
    for (int e = FIRST_ENTRY; e <= LAST_ENTRY; ++e) {
        const PALETTE_ENTRY& c = game_palette[e];
        const double b = static_cast<double>(c.red) + c.green + c.blue;
        int at = se.count++;
        for (; at > 0 && se.brightness[at - 1] > b; --at) {
            se.brightness[at] = se.brightness[at - 1];
            se.index[at] = se.index[at - 1];
        }
        se.brightness[at] = b;
        se.index[at] = e;
    }
}

// Every entry whose rule distance could equal the least one lies within this
// of the least squared distance: the rule's single-precision distance merges
// squared distances at most a few parts in ten million apart, far inside it.
double Near_enough(double least) { return least * (1.0 + 1e-5) + 1e-9; }

// The rule's answer (the lowest entry at the least single-precision distance,
// as the plain search over entries 1 to 254 in order finds it), found by
// visiting only the entries near the target's brightness. start is a
// position in the sorted entries (the previous answer's) whose distance
// bounds the search from the first step.
int Nearest_entry(float tr, float tg, float tb, int* start)
{
    const SORTED_ENTRIES& se = sorted_entries;
    const double key = static_cast<double>(tr) + tg + tb;
    double visited[LAST_ENTRY];
    int visited_at[LAST_ENTRY];
    int n = 0;
    double least = Squared_distance(tr, tg, tb, game_palette[se.index[*start]]);
    // (key difference)^2 / 3 bounds the squared distance from below; the
    // extra part in a million covers the rounding of both.
    auto out_of_reach = [&](double b) {
        const double k = key - b;
        return k * k * (1.0 / 3.0) > Near_enough(least) * (1.0 + 1e-6);
    };
    int hi = 0;
    while (hi < se.count && se.brightness[hi] < key)
        ++hi;
    int lo = hi - 1;
    while (lo >= 0 || hi < se.count) {
        if (hi < se.count) {
            if (out_of_reach(se.brightness[hi])) {
                hi = se.count;
            } else {
                const double d = Squared_distance(tr, tg, tb, game_palette[se.index[hi]]);
                least = d < least ? d : least;
                visited[n] = d;
                visited_at[n++] = hi++;
            }
        }
        if (lo >= 0) {
            if (out_of_reach(se.brightness[lo])) {
                lo = -1;
            } else {
                const double d = Squared_distance(tr, tg, tb, game_palette[se.index[lo]]);
                least = d < least ? d : least;
                visited[n] = d;
                visited_at[n++] = lo--;
            }
        }
    }
    const float best = Rule_distance(least);
    const double near = Near_enough(least);
    int answer = LAST_ENTRY + 1;
    for (int i = 0; i < n; ++i) {
        const int e = se.index[visited_at[i]];
        if (visited[i] <= near && e < answer && Rule_distance(visited[i]) == best) {
            answer = e;
            *start = visited_at[i];
        }
    }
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
    for (int d = 0; d < 256; ++d) {
        const PALETTE_ENTRY& c = game_palette[d];
        int start = 0;  // each answer starts the search of the next light value
        for (int s = 0; s < 256; ++s) {
            const double f = s * static_cast<double>(LIGHT_STEP) + LIGHT_BASE;
            light_table[d][s] = static_cast<uint32_t>(
                Nearest_entry(Light_target(c.red, f), Light_target(c.green, f), Light_target(c.blue, f), &start));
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
    for (int row = 0; row < h; ++row) {
        const uint8_t* src = frame->pixels + static_cast<size_t>(row) * frame->pitch;
        uint8_t* dst = dest->pixels + static_cast<size_t>(sprite->y + row) * dest->pitch + sprite->x;
        for (int col = 0; col < w; ++col)
            if (src[col] != 0)
                dst[col] = static_cast<uint8_t>(light_table[dst[col]][src[col]] & 255);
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
