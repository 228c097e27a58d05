// The BMP reader on arbitrary bytes, then pictures and sprite frames cut out
// of whatever it read. The cut's size, place and addressing mode come from
// the input's last bytes (pixel rows in a real file), so the same input
// drives both the reader and the cuts, and the sprite frames are drawn.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/bitmap.h"
#include "platform/bob.h"

namespace {

struct CUT {
    int width, height;  // 1 .. 80
    int a, b;           // a cell or a pixel position, -2048 .. 2047
    int mode;           // 0 cells, 1 pixels
};

CUT Cut_from_tail(const uint8_t* data, size_t size)
{
    uint8_t t[7] = {};
    const size_t n = size < sizeof t ? size : sizeof t;
    std::memcpy(t + sizeof t - n, data + size - n, n);
    CUT c;
    c.width = 1 + t[0] % 80;
    c.height = 1 + t[1] % 80;
    c.a = static_cast<int16_t>(t[2] | t[3] << 8) >> 4;
    c.b = static_cast<int16_t>(t[4] | t[5] << 8) >> 4;
    c.mode = t[6] & 1;
    return c;
}

// Touch every byte so that a cut which wrote outside its block, or left
// memory the sanitizers know as uninitialised, is noticed here.
unsigned Sum(const uint8_t* p, size_t n)
{
    unsigned s = 0;
    for (size_t i = 0; i < n; ++i)
        s += p[i];
    return s;
}

BMP_SHEET sheet;
uint8_t screen[640 * 480];
SURFACE* page;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    page = Surface_create(640, 480);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Start from an empty sheet every run; a load on a loaded sheet is
    // covered by loading twice below.
    Bitmap_unload(&sheet);
    std::memset(&sheet, 0, sizeof sheet);
    const int loaded = Bitmap_load_memory(&sheet, data, size, "fuzz input");
    if (loaded) {
        // A second load over the loaded record replaces its pixels.
        Bitmap_load_memory(&sheet, data, size, "fuzz input");
        const BMP_INFO_HEADER& ih = sheet.info_header;
        if (ih.width <= 0 || ih.height <= 0 || !sheet.pixels)
            __builtin_trap();
        const size_t bytes = static_cast<size_t>(ih.width) * ih.height * (ih.bit_count / 8);
        volatile unsigned s = Sum(sheet.pixels, bytes);
        (void)s;
    }

    // The cuts run whether the load worked or not: an empty sheet must give
    // nothing and break nothing.
    const CUT c = Cut_from_tail(data, size);
    PICTURE picture{};
    if (Picture_create(&picture, c.a, c.b, c.width, c.height)) {
        Picture_load(&picture, &sheet, c.a, c.b, c.mode);
        volatile unsigned s = Sum(picture.pixels, static_cast<size_t>(picture.byte_count));
        (void)s;
        Picture_draw(&picture, screen, 640, c.mode);
        Picture_destroy(&picture);
    }

    BOB bob{};
    if (BOB_create(&bob, c.a, c.b, c.width, c.height, 2, BOB_ATTR_MULTI, BOB_MEMORY_SYSTEM)) {
        BOB_load_frame(&bob, &sheet, 0, c.a, c.b, c.mode);
        BOB_load_frame(&bob, &sheet, 1, c.b, c.a, !c.mode);
        // The frames drawn as sprites are, plain and stretched, clipped
        // at every edge of the page.
        BOB_draw(&bob, page);
        bob.frame = 1;
        BOB_draw_scaled(&bob, c.height * 2, c.width / 2 + 1, page);
    }
    BOB_destroy(&bob);

    Bitmap_unload(&sheet);
    return 0;
}
