// Screen text: the two faces of the glyph atlas, drawn over the existing
// pixels of our 8-bit surfaces in the palette entry nearest to the asked
// colour. A string is laid out as the forge measured its faces: each glyph's
// pen is the last one's plus its advance and the pair's kerning, and the
// string's box starts at the first glyph's pen shift.
#include "platform/text.h"

#include <cstdio>

#include "platform/bitmap.h"
#include "platform/display.h"
#include "platform/glyph_atlas.h"

namespace {

constexpr int DEFAULT_FACE = 0;
constexpr int GAME_FACE = 1;
bool atlas_tried;

bool load_atlas()
{
    if (!atlas_tried) {
        atlas_tried = true;
        char path[1024];
        Glyph_atlas_load(Data_path(GLYPH_ATLAS_FILE, path, sizeof path));
    }
    return glyph_faces[DEFAULT_FACE].loaded != 0;
}

// Walks the glyphs of a string: the left edge of each glyph's box, relative
// to the string's box. Returns the box's width.
template <typename Visit>
int lay_out(const GLYPH_FACE& face, const char* text, Visit visit)
{
    int first_shift = -1, pen = 0, previous = -1, width = 0;
    for (int g; (g = Glyph_next(&text)) >= 0; previous = g) {
        const GLYPH& glyph = face.glyphs[g];
        if (previous < 0)
            first_shift = glyph.shift;
        else
            pen += face.glyphs[previous].advance + face.kerning[previous][g];
        const int left = first_shift + pen - glyph.shift;
        if (left + glyph.box_width > width) width = left + glyph.box_width;
        visit(glyph, left);
    }
    return width;
}

int draw(int face_index, const char* text, int x, int y, uint32_t rgb, SURFACE* surface)
{
    if (!surface || !surface->pixels || surface->locked) return 0;
    if (!text || !*text) return 1;
    const GLYPH_FACE& face = glyph_faces[face_index];
    if (!face.loaded) return 0;
    const int box = lay_out(face, text, [](const GLYPH&, int) {});
    const uint8_t index = static_cast<uint8_t>(Palette_nearest(rgb));
    // Ink is cut to the string's box and to the surface.
    lay_out(face, text, [&](const GLYPH& glyph, int left) {
        const uint8_t* ink = face.pixels + glyph.offset;
        for (int row = 0; row < glyph.ink_h; row++) {
            const long long sy = static_cast<long long>(y) + glyph.ink_y + row;
            if (sy < 0 || sy >= surface->height) continue;
            uint8_t* d = surface->pixels + static_cast<ptrdiff_t>(sy) * surface->pitch;
            for (int col = 0; col < glyph.ink_w; col++) {
                if (!ink[row * glyph.ink_w + col]) continue;
                const int bx = left + glyph.ink_x + col;
                const long long sx = static_cast<long long>(x) + bx;
                if (bx < 0 || bx >= box || sx < 0 || sx >= surface->width) continue;
                d[sx] = index;
            }
        }
    });
    if (surface == primary_surface) Display_mark_dirty();
    return 1;
}

}  // namespace

int Text_init() { return load_atlas() ? 1 : 0; }

int Game_font_create() { return load_atlas() && glyph_faces[GAME_FACE].loaded ? 1 : 0; }

void Text_shutdown()
{
    Glyph_atlas_clear();
    atlas_tried = false;
}

int Text_draw(const char* text, int x, int y, uint32_t rgb, SURFACE* surface)
{
    return draw(DEFAULT_FACE, text, x, y, rgb, surface);
}

int Text_draw_font(const char* text, int x, int y, uint32_t rgb)
{
    return draw(GAME_FACE, text, x, y, rgb, back_surface);
}

int Text_width(const char* text)
{
    const GLYPH_FACE& face = glyph_faces[DEFAULT_FACE];
    if (!face.loaded || !text || !*text) return 0;
    return lay_out(face, text, [](const GLYPH&, int) {});
}

int Palette_nearest(uint32_t rgb)
{
    int r = static_cast<int>(rgb & 255), g = static_cast<int>(rgb >> 8 & 255), b = static_cast<int>(rgb >> 16 & 255);
    int best = 0;
    int best_distance = 1 << 30;
    for (int i = 0; i < 256; i++) {
        int dr = shadow_palette[i].red - r, dg = shadow_palette[i].green - g, db = shadow_palette[i].blue - b;
        int distance = dr * dr + dg * dg + db * db;
        if (distance < best_distance) {
            best_distance = distance;
            best = i;
        }
    }
    return best;
}
