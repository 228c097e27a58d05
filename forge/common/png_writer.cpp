/*
 * Streams 8-bit RGB or RGBA rows through libpng into a newly opened file and reports success as 1
 * or 0.
 */
#include "common/png_writer.h"

#include <png.h>

#include <cstdio>

int Png_write(const std::string& path, int w, int h, const uint8_t* pixels, int channels)
{
    if (w <= 0 || h <= 0 || !pixels || (channels != 3 && channels != 4))
        return 0;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::perror(("forge: " + path).c_str());
        return 0;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A libpng error in the calls below jumps back to this setjmp, so the same branch cleans up
    // after failed creation and failed writing.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        std::fprintf(stderr, "forge: %s: cannot write PNG\n", path.c_str());
        return 0;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, w, h, 8, channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Widening y first keeps the byte offset of a large picture from overflowing int.
    for (int y = 0; y < h; ++y)
        png_write_row(png, const_cast<uint8_t*>(pixels + static_cast<size_t>(y) * w * channels));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only now, so a failed close counts as a failed write.
    return std::fclose(f) == 0;
}
