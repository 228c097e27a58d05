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
constexpr float NO_DISTANCE = 10000.0f;
constexpr int FIRST_ENTRY = 1, LAST_ENTRY = 254;

float Light_target(uint8_t channel, double f)
{
    return static_cast<float>(channel != 0 ? channel * f : f);
}

int Nearest_entry(float tr, float tg, float tb)
{
    float best = NO_DISTANCE;
    int answer = FIRST_ENTRY;
    for (int e = FIRST_ENTRY; e <= LAST_ENTRY; ++e) {
        const PALETTE_ENTRY& c = game_palette[e];
        const double dr = static_cast<double>(tr) - c.red;
        const double dg = static_cast<double>(tg) - c.green;
        const double db = static_cast<double>(tb) - c.blue;
        // The distance is kept in single precision like the best, so that
        // an exact tie never replaces the lower entry.
        const float distance = static_cast<float>(std::sqrt(dr * dr + dg * dg + db * db));
        if (distance < best) {
            best = distance;
            answer = e;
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
    for (int d = 0; d < 256; ++d) {
        const PALETTE_ENTRY& c = game_palette[d];
        for (int s = 0; s < 256; ++s) {
            const double f = s * static_cast<double>(LIGHT_STEP) + LIGHT_BASE;
            light_table[d][s] = static_cast<uint32_t>(
                Nearest_entry(Light_target(c.red, f), Light_target(c.green, f), Light_target(c.blue, f)));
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
