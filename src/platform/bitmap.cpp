// The BMP reader and in-memory pictures.
//
// The whole file is read into memory first and every header field is checked
// against the bytes actually present, so a short, lying or hostile file is
// refused (or read only as far as it is whole) and never read past its end.
#include "platform/bitmap.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "platform/pixel_rows.h"

static char data_dir[1024] = "";

// The distinct file names looked for in the data folder, and how many of
// them were there (start-up's summary of a wrong or empty folder).
constexpr int DATA_NAMES_KEPT = 256, DATA_NAME_MAX = 32;
static char data_names[DATA_NAMES_KEPT][DATA_NAME_MAX];
static int data_names_looked, data_names_found;

// Counts a name the first time it is asked for and tests there and then whether path opens. Later
// requests for the same name change nothing, so a file that turns up afterwards still counts as
// missing until Data_dir_set starts the counts again.
static void Data_file_note(const char* file_name, const char* path)
{
    // A name of 32 or more characters would be stored cut and then not match itself on the next
    // request, so it is left out of both counts.
    if (std::strlen(file_name) >= DATA_NAME_MAX)
        return;
    for (int i = 0; i < data_names_looked; ++i)
        if (std::strcmp(data_names[i], file_name) == 0)
            return;
    // With the table full, further names are left out of both counts, which keeps the two
    // comparable.
    if (data_names_looked == DATA_NAMES_KEPT)
        return;
    std::snprintf(data_names[data_names_looked++], DATA_NAME_MAX, "%s", file_name);
    if (FILE* f = std::fopen(path, "rb")) {
        std::fclose(f);
        ++data_names_found;
    }
}

void Data_dir_set(const char* dir)
{
    std::snprintf(data_dir, sizeof data_dir, "%s", dir ? dir : "");
    // The counts belong to one folder, so choosing a folder starts them afresh.
    data_names_looked = data_names_found = 0;
}

const char* Data_path(const char* file_name, char* out, int out_size)
{
    if (!out || out_size <= 0)
        return "";
    if (!file_name)
        file_name = "";
    // A name with a slash in it is taken as a path of its own: it is neither joined to the folder
    // nor counted. The same goes for every name while no folder is set.
    if (data_dir[0] == '\0' || std::strchr(file_name, '/')) {
        std::snprintf(out, static_cast<size_t>(out_size), "%s", file_name);
    } else {
        std::snprintf(out, static_cast<size_t>(out_size), "%s/%s", data_dir, file_name);
        Data_file_note(file_name, out);
    }
    return out;
}

int Data_files_report()
{
    // This also holds when nothing has been looked for yet (0 and 0), which counts as success.
    if (data_names_found == data_names_looked)
        return 1;
    if (data_names_found == 0)
        std::fprintf(stderr, "brinefall: the data folder %s holds none of the game's files (%d looked for); "
                             "--data DIR names the folder that does\n", data_dir, data_names_looked);
    else
        std::fprintf(stderr, "brinefall: the data folder %s holds only %d of the %d game files looked for\n",
                     data_dir, data_names_found, data_names_looked);
    return 0;
}

// The largest file the reader takes in: far above any sheet of the game.
constexpr long BMP_MAX_FILE = 64L << 20;

// Fills bytes with the whole file, or returns false with the reason in why, worded to follow the
// file's name in Refuse's message. The size is checked before any memory is taken for it.
static bool Read_file(const char* path, std::vector<uint8_t>& bytes, const char** why)
{
    FILE* f = std::fopen(path, "rb");
    if (!f) {
        *why = "cannot be opened";
        return false;
    }
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    // A failed seek gives -1, which the next test turns into "cannot be read".
    long size = ok ? std::ftell(f) : -1;
    if (!ok || size < 0 || size > BMP_MAX_FILE || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        *why = size > BMP_MAX_FILE ? "is too large" : "cannot be read";
        return false;
    }
    bytes.resize(static_cast<size_t>(size));
    // An empty file skips the read, since the vector's data may then be null. It passes as zero
    // bytes and is refused later, as too short to be a BMP file.
    size_t got = size ? std::fread(bytes.data(), 1, bytes.size(), f) : 0;
    std::fclose(f);
    if (got != bytes.size()) {
        *why = "cannot be read";
        return false;
    }
    return true;
}

// Returns 0, the loaders' failure value, so that a caller can report and leave in one statement.
static int Refuse(const char* name, const char* why)
{
    std::fprintf(stderr, "brinefall: bitmap \"%s\" %s; it is not used\n", name, why);
    return 0;
}

int Bitmap_load(BMP_SHEET* sheet, const char* file_name)
{
    if (!sheet || !file_name)
        return 0;
    char path[1200];
    Data_path(file_name, path, sizeof path);
    std::vector<uint8_t> file;
    const char* why = nullptr;
    if (!Read_file(path, file, &why))
        return Refuse(file_name, why);
    return Bitmap_load_memory(sheet, file.data(), file.size(), file_name);
}

int Bitmap_load_memory(BMP_SHEET* sheet, const uint8_t* bytes, size_t size, const char* file_name)
{
    // A null pointer is accepted with size 0, which is what an empty file's vector may hand over;
    // the header check below then refuses it.
    if (!sheet || (!bytes && size))
        return 0;
    if (!file_name)
        file_name = "in memory";
    const std::span<const uint8_t> file(bytes, size);

    BMP_FILE_HEADER fh;
    BMP_INFO_HEADER ih;
    if (file.size() < sizeof fh || file[0] != 'B' || file[1] != 'M')
        return Refuse(file_name, "is not a BMP file");
    std::memcpy(&fh, file.data(), sizeof fh);
    if (file.size() < sizeof fh + sizeof ih)
        return Refuse(file_name, "is shorter than its headers");
    std::memcpy(&ih, file.data() + sizeof fh, sizeof ih);

    // The info header may be longer than the 40 bytes read here; the palette is then looked for
    // after its full stated size. The subtraction cannot wrap, because the file is known to hold
    // both headers.
    if (ih.size < sizeof ih || ih.size > file.size() - sizeof fh)
        return Refuse(file_name, "has a bad info header");
    if (ih.compression != 0)
        return Refuse(file_name, "is compressed (only uncompressed files are read)");
    // Height is bounded on both sides before it is negated below, so the most negative 32-bit
    // value, which has no positive counterpart, does not get that far. The bounds also keep the
    // size products small.
    if (ih.width <= 0 || ih.width > BMP_MAX_SIDE || ih.height == 0 || ih.height > BMP_MAX_SIDE ||
        ih.height < -BMP_MAX_SIDE)
        return Refuse(file_name, "has an absurd size");
    const int bpp = ih.bit_count;
    if (bpp != 8 && bpp != 16 && bpp != 24)
        return Refuse(file_name, "has an unsupported pixel depth (8, 16 and 24 bits are read)");

    const bool top_down = ih.height < 0;
    const int width = ih.width;
    const int height = top_down ? -ih.height : ih.height;
    // Rows in the file are padded to a multiple of 4 bytes: 5 pixels take 8 bytes at 8 bits ((40 +
    // 31) / 32 * 4) and 16 bytes at 24 bits ((120 + 31) / 32 * 4).
    const size_t row_bytes = ((static_cast<size_t>(width) * bpp + 31) / 32) * 4;
    const size_t need = row_bytes * static_cast<size_t>(height);

    // The pixel data is the last image-size bytes of the file; when the image
    // size is missing or too small for the rows, the header's offset is used.
    // Either way the rows must lie after the headers and the palette: a file
    // cut short is refused rather than read skewed.
    const size_t colours = bpp != 8 ? 0 : ih.colours_used ? std::min<uint32_t>(ih.colours_used, 256) : 256;
    const size_t palette_at = sizeof fh + ih.size;
    // With a 40-byte info header and 256 colours this is 14 + 40 + 1024 = 1078. Other depths have
    // no palette counted here.
    const size_t rows_from = palette_at + 4 * colours;
    size_t start;
    // Each size is compared with the file's before it is subtracted, so neither difference can
    // wrap. An 8 by 8 picture at 8 bits needs 64 bytes: in a file of 1142 with image size 64 the
    // rows start at 1078. With image size 0 the first test fails and the offset decides.
    if (ih.image_size >= need && ih.image_size <= file.size() && file.size() - ih.image_size >= rows_from)
        start = file.size() - ih.image_size;
    else if (fh.offset >= rows_from && fh.offset <= file.size() && file.size() - fh.offset >= need)
        start = fh.offset;
    else
        return Refuse(file_name, "is shorter than its header says");

    PALETTE_ENTRY palette[256] = {};
    // Entries past the file's own colours stay black but carry the same flag as the rest.
    for (size_t i = 0; i < 256; ++i)
        palette[i].flags = PALETTE_FLAG_NOCOLLAPSE;
    for (size_t i = 0; i < colours; ++i) {
        const uint8_t* p = file.data() + palette_at + 4 * i;
        // The file stores blue, green, red and a fourth byte that is not used; the entry wants red
        // first.
        palette[i] = PALETTE_ENTRY{p[2], p[1], p[0], PALETTE_FLAG_NOCOLLAPSE};
    }

    // Rows in memory have no padding, and 24-bit pixels shrink to 2 bytes, so this differs from
    // row_bytes.
    const size_t out_row = bpp == 8 ? static_cast<size_t>(width) : static_cast<size_t>(width) * 2;
    uint8_t* pixels = static_cast<uint8_t*>(std::malloc(out_row * height));
    if (!pixels)
        return Refuse(file_name, "needs more memory than there is");
    for (int r = 0; r < height; ++r) {
        // File rows run bottom-up unless the height is negative.
        int dest_row = top_down ? r : height - 1 - r;
        const uint8_t* src = file.data() + start + row_bytes * r;
        uint8_t* dst = pixels + out_row * dest_row;
        if (bpp == 8 || bpp == 16) {
            // Copies out_row bytes, not row_bytes, which leaves the file's padding behind.
            std::memcpy(dst, src, out_row);
        } else {
            for (int x = 0; x < width; ++x) {
                uint16_t b = src[3 * x] >> 3, g = src[3 * x + 1] >> 3, rd = src[3 * x + 2] >> 3;
                // Five bits a channel, with red on top: white is 31 + 992 + 31744 = 32767. The low
                // three bits of each channel are lost.
                uint16_t v = static_cast<uint16_t>(b + 32 * g + 1024 * rd);
                std::memcpy(dst + 2 * x, &v, 2);
            }
        }
    }

    // The sheet is first touched here, so a refused file leaves the old picture in place. The old
    // pixels are freed, so on entry the pointer must be null or come from an earlier load.
    std::free(sheet->pixels);
    sheet->pixels = pixels;
    sheet->file_header = fh;
    sheet->info_header = ih;
    // From here the header describes the pixels in memory, not the file: positive height, 16 bits
    // for a 24-bit file, and the unpadded size.
    sheet->info_header.height = height;
    sheet->info_header.bit_count = static_cast<uint16_t>(bpp == 24 ? 16 : bpp);
    sheet->info_header.image_size = static_cast<uint32_t>(out_row * height);
    // A 16- or 24-bit load leaves the sheet's earlier palette as it was.
    if (bpp == 8)
        std::memcpy(sheet->palette, palette, sizeof palette);
    return 1;
}

int Bitmap_unload(BMP_SHEET* sheet)
{
    if (!sheet)
        return 1;
    std::free(sheet->pixels);
    // Clearing the pointer makes a second unload harmless and lets the sheet be loaded again. The
    // headers and palette stay readable.
    sheet->pixels = nullptr;
    return 1;
}

int Bitmap_flip(uint8_t* block, int bytes_per_row, int rows)
{
    if (!block || bytes_per_row <= 0 || rows <= 0)
        return 0;
    std::vector<uint8_t> row(static_cast<size_t>(bytes_per_row));
    // Swaps rows from both ends inwards; with 5 rows, 0 and 4 then 1 and 3 change places and row 2
    // stays.
    for (int i = 0, j = rows - 1; i < j; ++i, --j) {
        uint8_t* a = block + static_cast<size_t>(i) * bytes_per_row;
        uint8_t* b = block + static_cast<size_t>(j) * bytes_per_row;
        std::memcpy(row.data(), a, row.size());
        std::memcpy(a, b, row.size());
        std::memcpy(b, row.data(), row.size());
    }
    return 1;
}

int Picture_create(PICTURE* picture, int x, int y, int width, int height)
{
    if (!picture || width <= 0 || height <= 0 || width > BMP_MAX_SIDE || height > BMP_MAX_SIDE)
        return 0;
    // The new pixels start as zeros and are obtained before the old ones are freed, so a failure
    // leaves the picture unchanged. The picture must be zeroed or already created, since its pixel
    // pointer is freed.
    uint8_t* pixels = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(width) * height, 1));
    if (!pixels)
        return 0;
    // A picture created again over a live one gives its old pixels back.
    std::free(picture->pixels);
    picture->pixels = pixels;
    picture->state = 1;
    // Without the loaded flag Picture_draw refuses the picture until Picture_load has run.
    picture->flags = 0;
    picture->x = x;
    picture->y = y;
    picture->width = width;
    picture->height = height;
    picture->byte_count = width * height;
    return 1;
}

int Picture_destroy(PICTURE* picture)
{
    if (!picture || !picture->pixels)
        return 0;
    std::free(picture->pixels);
    *picture = PICTURE{};
    return 1;
}

// Copy a w by h area whose top-left is (sx, sy) in the sheet into rows of
// dest_pitch bytes, taking only what lies inside the sheet.
static void Sheet_copy(const BMP_SHEET* sheet, int sx, int sy, int w, int h, uint8_t* dest, int dest_pitch)
{
    // The copy counts one byte a pixel, so sheets of 16-bit pixels are passed over.
    if (!sheet || !sheet->pixels || sheet->info_header.bit_count != 8)
        return;
    const int sw = sheet->info_header.width, sh = sheet->info_header.height;
    for (int row = 0; row < h; ++row) {
        int y = sy + row;
        if (y < 0 || y >= sh)
            continue;
        // From sx -2 with w 10, columns 0 to 7 are copied to dest columns 2 to 9. Bytes of dest
        // that no sheet pixel covers keep what they held.
        int x0 = std::max(sx, 0), x1 = std::min(sx + w, sw);
        if (x0 >= x1)
            continue;
        std::memcpy(dest + static_cast<size_t>(row) * dest_pitch + (x0 - sx),
                    sheet->pixels + static_cast<size_t>(y) * sw + x0, static_cast<size_t>(x1 - x0));
    }
}

void Sheet_copy_area(const BMP_SHEET* sheet, int sx, int sy, int w, int h, uint8_t* dest, int dest_pitch)
{
    Sheet_copy(sheet, sx, sy, w, h, dest, dest_pitch);
}

int Picture_load(PICTURE* picture, const BMP_SHEET* sheet, int a, int b, int mode)
{
    if (!picture)
        return 0;
    // In mode 0, a and b are a cell's column and row in a grid with one-pixel lines around the
    // cells: for a picture 64 wide, column 2 starts at 2 * 65 + 1 = 131. In other modes they are
    // pixel positions.
    if (mode == 0) {
        a = a * (picture->width + 1) + 1;
        b = b * (picture->height + 1) + 1;
    }
    if (picture->pixels)
        Sheet_copy(sheet, a, b, picture->width, picture->height, picture->pixels, picture->width);
    // Set even when nothing was copied, so the picture then draws with the bytes it already held.
    picture->flags |= PICTURE_LOADED;
    return 1;
}

int Picture_draw(const PICTURE* picture, uint8_t* dest, int pitch, int transparent)
{
    if (!picture || !(picture->flags & PICTURE_LOADED) || !picture->pixels || !dest)
        return 0;
    // Pictures go into the screen's pages; the part outside them is not drawn.
    const int x0 = std::max(picture->x, 0), y0 = std::max(picture->y, 0);
    // The pitch also limits the right edge, so a row cannot run on into the next one.
    const int x1 = std::min(picture->x + picture->width, std::min<int>(display_width, pitch));
    const int y1 = std::min(picture->y + picture->height, static_cast<int>(display_height));
    // Lying wholly off the screen is not a failure; 0 is kept for a picture that cannot be drawn.
    if (x0 >= x1 || y0 >= y1)
        return 1;
    const size_t w = static_cast<size_t>(x1 - x0);
    for (int y = y0; y < y1; ++y) {
        // Skips the part cut off at the left and top: at x -10 with width 100, each row starts 10
        // bytes in and 90 are drawn, if the screen is that wide.
        const uint8_t* s = picture->pixels + static_cast<size_t>(y - picture->y) * picture->width + (x0 - picture->x);
        uint8_t* d = dest + static_cast<size_t>(y) * pitch + x0;
        if (transparent) {
            Keyed_row(d, s, static_cast<int>(w));
        } else {
            std::memcpy(d, s, w);
        }
    }
    return 1;
}
