// The screen on our own 8-bit surfaces: two pages exchanged by a flip, the
// palette with its shadow copy, the clipper, fills and colour-keyed blits.
#include "platform/display.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/clock.h"
#include "platform/host/host.h"
#include "platform/pixel_rows.h"
#include "platform/spans.h"

// Owns the two screen pages, the palette and the list of frame images, and turns 8-bit screens
// into 32-bit colours. Whatever alters the visible page or the palette sets a dirty flag, and
// Display_present_if_dirty hands page and palette to the host only when it is set. Drawing on the
// back page stays unseen until Display_flip exchanges the pages, which it refuses while either is
// locked. The 32-bit conversion keeps lookup tables and a copy of the last screen between calls,
// so its cost follows what changed.
SURFACE* primary_surface = nullptr;
SURFACE* back_surface = nullptr;
CLIPPER* display_clipper = nullptr;
PALETTE_ENTRY shadow_palette[256];
int32_t display_width = 640, display_height = 480, display_bpp = 8;
uint8_t* primary_pixels = nullptr;
int32_t primary_pitch = 0;
uint8_t* back_pixels = nullptr;
int32_t back_pitch = 0;

// These pages are static and never join image_list, so Surface_release must not be given one.
static SURFACE screen_pages[2];
static bool display_dirty = false;
static SURFACE* image_list = nullptr;  // every live frame image
static int image_count = 0;

// The pixels start as zero and the rows have no padding, so pitch equals width.
static bool Page_alloc(SURFACE* s, int width, int height)
{
    s->pixels = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(width) * height, 1));
    if (!s->pixels)
        return false;
    s->width = width;
    s->height = height;
    s->pitch = width;
    s->locked = 0;
    s->clipper = nullptr;
    return true;
}

int Display_init(int width, int height, int bpp)
{
    // A second call keeps the existing pages and their size, whatever it asks for.
    if (primary_surface)
        return 1;
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096 || bpp != 8)
        return 0;
    display_width = width;
    display_height = height;
    display_bpp = bpp;
    if (!Page_alloc(&screen_pages[0], width, height))
        return 0;
    primary_surface = &screen_pages[0];
    if (!Page_alloc(&screen_pages[1], width, height))
        return 0;
    back_surface = &screen_pages[1];
    // Four ramps of 64 shades: red, green, blue and grey, each rising by 4. Entry 100 is green 4 *
    // (100 - 64) = 144, and the brightest shade is 4 * 63 = 252.
    for (int i = 0; i < 256; ++i) {
        PALETTE_ENTRY e{0, 0, 0, PALETTE_FLAG_NOCOLLAPSE};
        if (i < 64) {
            e.red = static_cast<uint8_t>(4 * i);
        } else if (i < 128) {
            e.green = static_cast<uint8_t>(4 * (i - 64));
        } else if (i < 192) {
            e.blue = static_cast<uint8_t>(4 * (i - 128));
        } else {
            uint8_t v = static_cast<uint8_t>(4 * (i - 192));
            e.red = e.green = e.blue = v;
        }
        shadow_palette[i] = e;
    }
    Surface_fill(primary_surface, 0);
    Surface_fill(back_surface, 0);
    display_dirty = true;
    return 1;
}

// Leaves every pointer null and both pages empty, so Display_init can run again and a second
// shutdown finds nothing to free.
int Display_shutdown()
{
    if (display_clipper) {
        delete display_clipper;
        display_clipper = nullptr;
    }
    // Frame images the sprites left behind end with the display.
    while (image_list)
        Surface_release(image_list);
    for (SURFACE& page : screen_pages) {
        std::free(page.pixels);
        page = SURFACE{};
    }
    primary_surface = back_surface = nullptr;
    primary_pixels = back_pixels = nullptr;
    primary_pitch = back_pitch = 0;
    return 1;
}

int Display_flip()
{
    // A lock has handed out a pointer to one page's pixels; after a swap it would point into the
    // other page.
    if (primary_pixels || back_pixels)
        return 0;
    if (!primary_surface || !back_surface) {
        Host_note_flip();
        return 1;
    }
    // Only the pixel pointers change places, so each surface keeps its clipper, and
    // primary_surface and back_surface keep their meaning. The new back page holds the picture
    // shown before, not a blank one.
    std::swap(primary_surface->pixels, back_surface->pixels);
    display_dirty = true;
    Display_present_if_dirty();
    Host_note_flip();
    return 1;
}

// Copies the rectangles and works out the box around them all. Rectangles (0, 0, 100, 50) and
// (200, 10, 300, 80) give bounds (0, 0, 300, 80), and Rect_fill cuts to these bounds, so the gap
// between the two is filled as well.
CLIPPER* Clipper_attach(SURFACE* surface, int count, const CLIP_RECT* rects)
{
    if (!surface || count <= 0 || count > CLIPPER_MAX_RECTS || !rects)
        return nullptr;
    CLIPPER* c = new (std::nothrow) CLIPPER{};
    if (!c)
        return nullptr;
    c->count = count;
    // Starts inside out, so that the first rectangle replaces all four sides.
    c->bounds = CLIP_RECT{64000, 64000, -64000, -64000};
    for (int i = 0; i < count; ++i) {
        c->rects[i] = rects[i];
        c->bounds.left = std::min(c->bounds.left, rects[i].left);
        c->bounds.top = std::min(c->bounds.top, rects[i].top);
        c->bounds.right = std::max(c->bounds.right, rects[i].right);
        c->bounds.bottom = std::max(c->bounds.bottom, rects[i].bottom);
    }
    // Deleted only when this surface holds it; otherwise another surface may still draw through
    // it.
    if (surface->clipper == display_clipper && display_clipper)
        delete display_clipper;
    surface->clipper = c;
    display_clipper = c;
    return c;
}

// Right and bottom are exclusive. The rectangle is cut to the surface, then to the clipper's
// bounds: left -5 and right 10 fill columns 0 to 9. An empty result or a null surface still
// returns 1.
int Rect_fill(int left, int top, int right, int bottom, int index, SURFACE* surface)
{
    if (!surface || !surface->pixels)
        return 1;
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, surface->width);
    bottom = std::min(bottom, surface->height);
    if (surface->clipper) {
        const CLIP_RECT& b = surface->clipper->bounds;
        left = std::max(left, b.left);
        top = std::max(top, b.top);
        right = std::min(right, b.right);
        bottom = std::min(bottom, b.bottom);
    }
    if (left >= right || top >= bottom)
        return 1;
    for (int y = top; y < bottom; ++y)
        std::memset(surface->pixels + static_cast<size_t>(y) * surface->pitch + left,
                    index & 255, static_cast<size_t>(right - left));
    // Only the primary page is on show; fills of other surfaces need no new presentation.
    if (surface == primary_surface)
        display_dirty = true;
    return 1;
}

// Goes through Rect_fill, so a surface with a clipper is filled only within its bounds.
int Surface_fill(SURFACE* surface, int index)
{
    if (!surface)
        return 1;
    return Rect_fill(0, 0, surface->width, surface->height, index, surface);
}

// Locks are not counted: a second lock gives the same pointer, and one unlock ends them all.
uint8_t* Primary_lock()
{
    if (primary_pixels)
        return primary_pixels;
    if (!primary_surface || !primary_surface->pixels)
        return nullptr;
    primary_surface->locked = 1;
    primary_pixels = primary_surface->pixels;
    primary_pitch = primary_surface->pitch;
    return primary_pixels;
}

int Primary_unlock()
{
    if (!primary_pixels)
        return 0;
    primary_surface->locked = 0;
    primary_pixels = nullptr;
    primary_pitch = 0;
    // Writes through the locked pointer go unnoticed, so every unlock assumes the page changed.
    display_dirty = true;
    return 1;
}

uint8_t* Back_lock()
{
    if (back_pixels)
        return back_pixels;
    if (!back_surface || !back_surface->pixels)
        return nullptr;
    back_surface->locked = 1;
    back_pixels = back_surface->pixels;
    back_pitch = back_surface->pitch;
    return back_pixels;
}

// Sets no dirty flag, since the back page is seen only after a flip.
int Back_unlock()
{
    if (!back_pixels)
        return 0;
    back_surface->locked = 0;
    back_pixels = nullptr;
    back_pitch = 0;
    return 1;
}

// The limits are the display's size, not those of the buffer passed in, so the buffer must be at
// least that large.
int Pixel_draw(int x, int y, int index, uint8_t* pixels, int pitch)
{
    // Callers keep inside the screen; the guard only stops a stray write.
    if (!pixels || x < 0 || y < 0 || x >= display_width || y >= display_height || pitch < display_width)
        return 1;
    pixels[static_cast<size_t>(y) * pitch + x] = static_cast<uint8_t>(index);
    return 1;
}

int Palette_set(const PALETTE_ENTRY* entries)
{
    if (!entries)
        return 1;
    // Takes all 256 entries, so the caller must supply a full palette; memmove allows it to be
    // shadow_palette itself.
    std::memmove(shadow_palette, entries, sizeof shadow_palette);
    display_dirty = true;
    return 1;
}

int Palette_get(PALETTE_ENTRY* out)
{
    if (out)
        std::memmove(out, shadow_palette, sizeof shadow_palette);
    return 1;
}

int Palette_set_entry(int index, const PALETTE_ENTRY* entry)
{
    if (!entry || index < 0 || index > 255)
        return 1;
    shadow_palette[index] = *entry;
    display_dirty = true;
    return 1;
}

int Palette_get_entry(int index, PALETTE_ENTRY* out)
{
    if (out && index >= 0 && index <= 255)
        *out = shadow_palette[index];
    return 1;
}

// Darkens entries 1 to 255 in 80 steps of at least 12 ms, about a second in all; entry 0 keeps its
// colour. Clock_wait presents each new palette. Clock_start moves the shared frame start, so a
// caller timing its own frame must start it again. A quit request leaves the palette partly faded.
void Fade_to_black()
{
    PALETTE_ENTRY work[256];
    for (int step = 0; step < 80; ++step) {
        Palette_get(work);
        for (int i = 1; i < 256; ++i) {
            uint8_t* c[3] = {&work[i].red, &work[i].green, &work[i].blue};
            // Values of 4 or less go straight to 0, so the subtraction cannot wrap: 10 becomes 7,
            // then 4, then 0.
            for (uint8_t* v : c)
                *v = *v > 4 ? static_cast<uint8_t>(*v - 3) : 0;
        }
        Palette_set(work);
        Clock_start();
        Clock_wait(12);
        if (Host_quit_requested())
            return;
    }
}

// The new image becomes the head of image_list, which lets Display_shutdown find whatever was
// never released.
SURFACE* Surface_create(int width, int height)
{
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192)
        return nullptr;
    SURFACE* s = new (std::nothrow) SURFACE{};
    if (!s)
        return nullptr;
    if (!Page_alloc(s, width, height)) {
        delete s;
        return nullptr;
    }
    s->next_image = image_list;
    s->prev_image = nullptr;
    if (image_list)
        image_list->prev_image = s;
    image_list = s;
    ++image_count;
    return s;
}

void Surface_release(SURFACE* s)
{
    if (!s)
        return;
    // Done while the image still exists, because a later surface may get the same address.
    Stretch_cache_forget(s);
    Span_table_free(s->spans);
    // Without a previous image this one is the head, so the list itself must move on;
    // Display_shutdown's loop relies on that to end.
    if (s->prev_image)
        s->prev_image->next_image = s->next_image;
    else if (image_list == s)
        image_list = s->next_image;
    if (s->next_image)
        s->next_image->prev_image = s->prev_image;
    --image_count;
    std::free(s->pixels);
    delete s;
}

int Surface_live_count() { return image_count; }

void Display_mark_dirty() { display_dirty = true; }

void Display_present_if_dirty()
{
    if (!display_dirty || !primary_surface || !primary_surface->pixels)
        return;
    // Cleared before the call, so a change marked during Host_present is kept for the next
    // presentation.
    display_dirty = false;
    Host_present(primary_surface->pixels, primary_surface->pitch, shadow_palette);
}

// Writes 640 * 480 * 3 = 921600 bytes whatever the page's size; places outside the page take the
// colour of entry 0.
void Display_snapshot_rgb(uint8_t* rgb)
{
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            uint8_t index = 0;
            if (primary_surface && primary_surface->pixels && x < primary_surface->width &&
                y < primary_surface->height)
                index = primary_surface->pixels[static_cast<size_t>(y) * primary_surface->pitch + x];
            const PALETTE_ENTRY& e = shadow_palette[index];
            uint8_t* p = rgb + (static_cast<size_t>(y) * SCREEN_WIDTH + x) * 3;
            p[0] = e.red;
            p[1] = e.green;
            p[2] = e.blue;
        }
    }
}

// The window's colours of the palette last presented, and of every pair of
// them (see Xrgb_row) and each of them twice (for the screen at twice its
// size), made again only when the palette has changed.
static uint32_t xrgb_colours[256];
static uint64_t xrgb_pairs[XRGB_PAIRS];
static uint64_t xrgb_doubles[256];
static bool xrgb_pairs_made = false;

// Up to FEW_COLOURS entries that differ between two palettes' colours go
// into `changed`; gives how many, or -1 when more differ.
constexpr int FEW_COLOURS = 8;

// The ninth difference gives -1, so `changed` is never written past its eight places.
static int Colours_changed(const uint32_t* a, const uint32_t* b, uint8_t* changed)
{
    int n = 0;
    for (int i = 0; i < 256; ++i)
        if (a[i] != b[i]) {
            if (n == FEW_COLOURS)
                return -1;
            changed[n++] = static_cast<uint8_t>(i);
        }
    return n;
}

// The tables for a palette: made anew when it is another, or only the pairs
// of the entries that changed when they are few (a blinking light).
static void Xrgb_tables(const PALETTE_ENTRY* palette)
{
    uint32_t lut[256];
    // Alpha is always full and the flags are left out: red 255 alone gives 0xffff0000, and a
    // change of flags only rebuilds nothing.
    for (int i = 0; i < 256; ++i)
        lut[i] = 0xff000000u | (uint32_t(palette[i].red) << 16) | (uint32_t(palette[i].green) << 8) | palette[i].blue;
    uint8_t changed[FEW_COLOURS];
    // Compared before xrgb_colours is overwritten below; the first call has no tables to compare
    // with and builds them all.
    const int few = xrgb_pairs_made ? Colours_changed(lut, xrgb_colours, changed) : -1;
    if (few == 0)
        return;
    std::memcpy(xrgb_colours, lut, sizeof lut);
    for (int i = 0; i < 256; ++i)
        xrgb_doubles[i] = uint64_t(lut[i]) << 32 | lut[i];
    if (few < 0) {
        Xrgb_pairs_make(xrgb_pairs, xrgb_colours);
        xrgb_pairs_made = true;
        return;
    }
    // One entry takes part in 256 pairs on each side, so this rewrites 512 places per entry. The
    // right pixel is the high byte of the index and the high half of the value: left 5 with right
    // 9 lies at 9 * 256 + 5 = 2309.
    for (int k = 0; k < few; ++k) {
        const int c = changed[k];
        for (int other = 0; other < 256; ++other) {
            xrgb_pairs[c << 8 | other] = uint64_t(lut[c]) << 32 | lut[other];   // c on the right
            xrgb_pairs[other << 8 | c] = uint64_t(lut[other]) << 32 | lut[c];   // c on the left
        }
    }
}

// Columns [x, x + count) of screen row src at the scale: each pixel a square
// of scale by scale, from output row `row` down.
static void Xrgb_piece(uint32_t* row, int out_pitch, const uint8_t* src, int x, int count, int scale)
{
    if (scale <= 1) {
        Xrgb_row(row + x, src + x, xrgb_pairs, xrgb_colours, count);
        return;
    }
    if (scale == 2) {
        Xrgb_rows_doubled(row + 2 * x, row + out_pitch + 2 * x, src + x, xrgb_doubles, count);
        return;
    }
    // Builds the top line, then copies it down scale - 1 times. At scale 3, column 16 starts at
    // output pixel 48. out_pitch counts pixels, not bytes.
    uint32_t* first = row + static_cast<size_t>(x) * scale;
    for (int i = 0; i < count; ++i)
        std::fill_n(first + static_cast<size_t>(i) * scale, scale, xrgb_colours[src[x + i]]);
    for (int k = 1; k < scale; ++k)
        std::memcpy(first + static_cast<size_t>(k) * out_pitch, first, sizeof(uint32_t) * static_cast<size_t>(count) * scale);
}

void Display_to_xrgb(const uint8_t* pixels, int pitch, const PALETTE_ENTRY* palette, uint32_t* out, int out_pitch,
                     int scale)
{
    scale = std::max(scale, 1);
    Xrgb_tables(palette);
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        Xrgb_piece(out + static_cast<size_t>(y) * scale * out_pitch, out_pitch, pixels + static_cast<size_t>(y) * pitch,
                   0, SCREEN_WIDTH, scale);
}

// The screen the last Display_to_xrgb_changes converted, and its colours.
static uint8_t xrgb_last[SCREEN_WIDTH * SCREEN_HEIGHT];
// Kept apart from xrgb_colours, which Xrgb_tables has already brought up to date by the time the
// palettes are compared, and which Display_to_xrgb changes too.
static uint32_t xrgb_last_colours[256];

// There is one remembered screen for all callers, so out_holds_last may be true only when `out`
// still holds the previous call's result at the same scale and pitch.
void Display_to_xrgb_changes(const uint8_t* pixels, int pitch, const PALETTE_ENTRY* palette, uint32_t* out,
                             int out_pitch, int scale, bool out_holds_last, int* top, int* bottom)
{
    constexpr int PIECE = 16;
    static_assert(SCREEN_WIDTH % PIECE == 0);
    scale = std::max(scale, 1);
    Xrgb_tables(palette);
    // A few entries changed: the pieces that hold them are converted too.
    uint8_t entries[FEW_COLOURS];
    // -1 converts everything, 0 leaves only the pixels to compare, and 1 to 8 also picks out
    // pieces using those entries.
    const int few = out_holds_last ? Colours_changed(xrgb_colours, xrgb_last_colours, entries) : -1;
    const bool all = few < 0;
    std::memcpy(xrgb_last_colours, xrgb_colours, sizeof xrgb_colours);
    auto differs = [&](const uint8_t* now, const uint8_t* was) {
        return std::memcmp(now, was, PIECE) != 0 || (few > 0 && Piece_holds_any(now, entries, few));
    };
    *top = SCREEN_HEIGHT;
    *bottom = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        const uint8_t* src = pixels + static_cast<size_t>(y) * pitch;
        uint8_t* last = xrgb_last + static_cast<size_t>(y) * SCREEN_WIDTH;
        uint32_t* row = out + static_cast<size_t>(y) * scale * out_pitch;
        bool changed = false;
        // Runs of changed pieces, each converted in one go.
        for (int x = 0; x < SCREEN_WIDTH;) {
            // If only the pieces at 32 and 48 differ, this loop stops at 32 and the next at 64,
            // giving one run of 32 pixels. With `all` set this loop is skipped and the next takes
            // the whole row.
            while (!all && x < SCREEN_WIDTH && !differs(src + x, last + x))
                x += PIECE;
            const int from = x;
            while (x < SCREEN_WIDTH && (all || differs(src + x, last + x)))
                x += PIECE;
            if (x > from) {
                Xrgb_piece(row, out_pitch, src, from, x - from, scale);
                changed = true;
            }
        }
        // No piece differed, so the remembered row already equals this one.
        if (!changed)
            continue;
        std::memcpy(last, src, SCREEN_WIDTH);
        *top = std::min(*top, y);
        *bottom = y + 1;
    }
    // With no row changed, top is still 480 and bottom 0; both become 0 to give an empty range.
    if (*top >= *bottom)
        *top = *bottom = 0;
}
