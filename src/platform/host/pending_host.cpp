// Placeholders for the display and the data folder until their own files
// land; just enough for the host, the text and the program skeleton.
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/bitmap.h"
#include "platform/display.h"
#include "platform/host/host.h"

// One page for each surface; Display_flip trades the pointers to them and copies no pixels.
static uint8_t pending_pages[2][SCREEN_WIDTH * SCREEN_HEIGHT];
static SURFACE pending_primary, pending_back;
static bool pending_dirty;
static char pending_data_dir[4096];

SURFACE* primary_surface;
SURFACE* back_surface;
PALETTE_ENTRY shadow_palette[256];

int Display_init(int, int, int)
{
    // The pitch equals the width, so rows lie without gaps; Display_snapshot_rgb relies on this
    // when it walks the page with one index.
    pending_primary = SURFACE{pending_pages[0], SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_WIDTH, 0, nullptr, nullptr, nullptr};
    pending_back = SURFACE{pending_pages[1], SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_WIDTH, 0, nullptr, nullptr, nullptr};
    primary_surface = &pending_primary;
    back_surface = &pending_back;
    for (int i = 0; i < 256; i++) {
        // Four ramps of 64 shades: red, green, blue, then grey. Index 130 is in band 2 with 130 &
        // 63 = 2, so its blue is 8 and the rest 0.
        uint8_t v = static_cast<uint8_t>(4 * (i & 63));
        int band = i >> 6;
        shadow_palette[i] = PALETTE_ENTRY{static_cast<uint8_t>(band == 0 || band == 3 ? v : 0),
                                          static_cast<uint8_t>(band == 1 || band == 3 ? v : 0),
                                          static_cast<uint8_t>(band == 2 || band == 3 ? v : 0), 4};
    }
    std::memset(pending_pages, 0, sizeof pending_pages);
    pending_dirty = true;
    return 1;
}

int Display_shutdown()
{
    // A null primary surface marks the display as closed, and flips and presents then do nothing.
    primary_surface = back_surface = nullptr;
    return 1;
}

int Display_flip()
{
    if (!primary_surface) return 0;
    // Just the pixel pointers change places, so primary_surface and back_surface stay valid for
    // their holders, and the back page now has the picture shown before.
    std::swap(primary_surface->pixels, back_surface->pixels);
    pending_dirty = true;
    // The frame goes out before the flip is counted, so the flip hook runs after its frame was
    // presented.
    Display_present_if_dirty();
    Host_note_flip();
    return 1;
}

int Rect_fill(int left, int top, int right, int bottom, int index, SURFACE* s)
{
    if (!s) return 1;
    // The right and bottom edges are left out and the rest is clipped to the surface: left -5 and
    // right 3 fill columns 0 to 2.
    for (int y = top < 0 ? 0 : top; y < bottom && y < s->height; y++)
        for (int x = left < 0 ? 0 : left; x < right && x < s->width; x++)
            s->pixels[y * s->pitch + x] = static_cast<uint8_t>(index);
    // Drawing on another surface needs no present until a flip brings it to the front.
    if (s == primary_surface) pending_dirty = true;
    return 1;
}

void Display_mark_dirty() { pending_dirty = true; }

void Display_present_if_dirty()
{
    if (!pending_dirty || !primary_surface) return;
    pending_dirty = false;
    Host_present(primary_surface->pixels, primary_surface->pitch, shadow_palette);
}

void Display_snapshot_rgb(uint8_t* rgb)
{
    for (int i = 0; i < SCREEN_WIDTH * SCREEN_HEIGHT; i++) {
        const PALETTE_ENTRY& e = shadow_palette[primary_surface ? primary_surface->pixels[i] : 0];
        rgb[3 * i] = e.red;
        rgb[3 * i + 1] = e.green;
        rgb[3 * i + 2] = e.blue;
    }
}

void Data_dir_set(const char* dir) { std::snprintf(pending_data_dir, sizeof pending_data_dir, "%s", dir); }
