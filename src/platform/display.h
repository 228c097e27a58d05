// The screen: two 8-bit page-flipped surfaces, the 256-entry palette with its
// shadow copy, the clipper of the back buffer and the primitive fills.
#pragma once

#include <cstdint>

struct PALETTE_ENTRY {
    uint8_t red, green, blue, flags;
};
static_assert(sizeof(PALETTE_ENTRY) == 4);

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;
constexpr uint8_t PALETTE_FLAG_NOCOLLAPSE = 4;

struct CLIP_RECT {
    int32_t left, top, right, bottom;  // right and bottom exclusive
};

constexpr int CLIPPER_MAX_RECTS = 16;
struct CLIPPER {
    int32_t count;
    CLIP_RECT rects[CLIPPER_MAX_RECTS];
    CLIP_RECT bounds;
};

struct SPAN_TABLE;

// An 8-bit surface of our own: the screen pages and every sprite frame image.
struct SURFACE {
    uint8_t* pixels;
    int32_t width, height, pitch;
    int32_t locked;
    CLIPPER* clipper;    // null: drawing is cut to the surface only
    SURFACE* next_image; // list of live frame images (owned by the display)
    SURFACE* prev_image;
    const SPAN_TABLE* spans;  // the opaque runs found when it was loaded (spans.h), or null
};

extern SURFACE* primary_surface;
extern SURFACE* back_surface;
extern CLIPPER* display_clipper;
extern PALETTE_ENTRY shadow_palette[256];
extern int32_t display_width, display_height, display_bpp;
extern uint8_t* primary_pixels;
extern int32_t primary_pitch;
extern uint8_t* back_pixels;
extern int32_t back_pitch;

int Display_init(int width, int height, int bpp);
int Display_shutdown();
int Display_flip();
CLIPPER* Clipper_attach(SURFACE* surface, int count, const CLIP_RECT* rects);
int Surface_fill(SURFACE* surface, int index);
int Rect_fill(int left, int top, int right, int bottom, int index, SURFACE* surface);
uint8_t* Primary_lock();
int Primary_unlock();
uint8_t* Back_lock();
int Back_unlock();
int Pixel_draw(int x, int y, int index, uint8_t* pixels, int pitch);
int Palette_set(const PALETTE_ENTRY* entries);
int Palette_get(PALETTE_ENTRY* out);
int Palette_set_entry(int index, const PALETTE_ENTRY* entry);
int Palette_get_entry(int index, PALETTE_ENTRY* out);
void Fade_to_black();

// Frame images: off-screen surfaces owned by the display's image list, so that
// whatever the sprites leave behind ends with the display.
SURFACE* Surface_create(int width, int height);
void Surface_release(SURFACE* surface);
int Surface_live_count();

// Colour-keyed blits (key 0) of the source area (0, 0)-(sw, sh) of src into
// the rectangle (dx, dy)-(dx + dw, dy + dh) of dst, stretched when the sizes
// differ; cut to dst's clipper, and always to dst itself.
int Blit_keyed(const SURFACE* src, int sw, int sh, SURFACE* dst, int dx, int dy, int dw, int dh);
// Stretched copies of a frame image are kept for reuse; whoever changes an
// image's pixels after it was drawn stretched forgets them.
void Stretch_cache_forget(const SURFACE* src);

// Present the primary surface when its pixels or the palette changed since
// the last presentation. Called at flips, waits and input reads.
void Display_mark_dirty();
void Display_present_if_dirty();
// One presented frame: 8-bit pixels through the palette into 32-bit
// ARGB8888 pixels, opaque (what the window shows); at a scale above 1 each
// pixel becomes a square of scale by scale, the whole 640 * scale by
// 480 * scale.
void Display_to_xrgb(const uint8_t* pixels, int pitch, const PALETTE_ENTRY* palette, uint32_t* out, int out_pitch_pixels,
                     int scale = 1);
// The same into pixels that keep what was converted into them last (a
// window's own): when out_holds_last and the palette is the one of the last
// call, only the 16-pixel pieces of rows that differ from the last call's
// screen are converted. Gives the screen rows [*top, *bottom) that were
// written (none when *top == *bottom).
void Display_to_xrgb_changes(const uint8_t* pixels, int pitch, const PALETTE_ENTRY* palette, uint32_t* out,
                             int out_pitch_pixels, int scale, bool out_holds_last, int* top, int* bottom);
// What the screen shows, as 640 x 480 RGB bytes (for screenshots).
void Display_snapshot_rgb(uint8_t* rgb_out);
