// Screenshots through libpng.
#include "platform/screenshot.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/display.h"

namespace {

// Takes a snapshot of the screen as packed RGB, three bytes a pixel, and writes it row by row
// through libpng. Screenshot_write owns the pixels and the FILE; write_png borrows both and frees
// just its own libpng structs. libpng reports an error by jumping back to the setjmp, which then
// returns nonzero, so the cleanup there serves the png calls after it.
bool write_png(FILE* file, const uint8_t* rgb)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, SCREEN_WIDTH, SCREEN_HEIGHT, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < SCREEN_HEIGHT; y++)
        png_write_row(png, const_cast<png_bytep>(rgb + static_cast<size_t>(y) * SCREEN_WIDTH * 3));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

int Screenshot_write(const char* file_name)
{
    std::vector<uint8_t> rgb(static_cast<size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT * 3);
    Display_snapshot_rgb(rgb.data());
    FILE* file = std::fopen(file_name, "wb");
    if (!file) {
        std::fprintf(stderr, "brinefall: cannot write the screenshot %s: %s\n", file_name, std::strerror(errno));
        return 0;
    }
    bool ok = write_png(file, rgb.data());
    // fclose stands first so that the file is closed even after a failed write; its own failure
    // counts too, as buffered bytes may be written only here.
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        std::fprintf(stderr, "brinefall: the screenshot %s could not be written\n", file_name);
        std::remove(file_name);
        return 0;
    }
    return 1;
}
