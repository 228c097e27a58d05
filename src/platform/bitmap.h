// 8-bit BMP files read into a BMP_SHEET, and in-memory pictures.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/display.h"

#pragma pack(push, 1)
struct BMP_FILE_HEADER {
    uint16_t type;
    uint32_t size;
    uint16_t reserved1, reserved2;
    uint32_t offset;
};
struct BMP_INFO_HEADER {
    uint32_t size;
    int32_t width, height;
    uint16_t planes, bit_count;
    uint32_t compression, image_size;
    int32_t x_resolution, y_resolution;
    uint32_t colours_used, colours_important;
};
#pragma pack(pop)
static_assert(sizeof(BMP_FILE_HEADER) == 14);
static_assert(sizeof(BMP_INFO_HEADER) == 40);

struct BMP_SHEET {
    alignas(4) BMP_FILE_HEADER file_header;
    alignas(4) BMP_INFO_HEADER info_header;  // aligned so its fields can be read in place
    PALETTE_ENTRY palette[256];
    uint8_t* pixels;  // top-down rows of info_header.width bytes
};

constexpr uint32_t PICTURE_LOADED = 128;

struct PICTURE {
    int32_t state;
    uint32_t flags;
    int32_t x, y;
    int32_t width, height;
    int32_t byte_count;
    uint8_t* pixels;
};

// The largest sheet the reader accepts, in either direction.
constexpr int32_t BMP_MAX_SIDE = 8192;

int Bitmap_load(BMP_SHEET* sheet, const char* file_name);
// The same reader over a whole file already in memory (size bytes at bytes);
// file_name only names it in the messages.
int Bitmap_load_memory(BMP_SHEET* sheet, const uint8_t* bytes, size_t size, const char* file_name = nullptr);
int Bitmap_unload(BMP_SHEET* sheet);
int Bitmap_flip(uint8_t* block, int bytes_per_row, int rows);
int Picture_create(PICTURE* picture, int x, int y, int width, int height);
int Picture_destroy(PICTURE* picture);
int Picture_load(PICTURE* picture, const BMP_SHEET* sheet, int a, int b, int mode);
int Picture_draw(const PICTURE* picture, uint8_t* dest, int pitch, int transparent);

// Copy the w by h area at (sx, sy) of an 8-bit sheet into rows of dest_pitch
// bytes, taking only what lies inside the sheet (nothing from an empty one).
void Sheet_copy_area(const BMP_SHEET* sheet, int sx, int sy, int w, int h, uint8_t* dest, int dest_pitch);

// Where art and sound files are read from (--data); names are joined to it.
void Data_dir_set(const char* dir);
const char* Data_path(const char* file_name, char* out, int out_size);
// After start-up's loads: when some of the files looked for in the data
// folder were not there, one summary line on stderr (the folder holds none,
// or only N, of them) and 0; else 1.
int Data_files_report();
