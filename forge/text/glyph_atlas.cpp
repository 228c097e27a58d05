// The glyph atlas: the game's two text faces drawn glyph by glyph through the
// font engine, with the step between every pair of glyphs measured from the
// engine's own drawing of the pair, so that the game lays strings out without
// a font engine and as the engine would.
#include "text/glyph_atlas_forge.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/canvas.h"
#include "platform/glyph_atlas.h"

namespace {

// The faces the game draws: an old system font's stand-in, 13 pixels high and
// narrow enough for the control setup's prompts, and the small serif of the
// banners.
const Text_style FACES[GLYPH_FACES] = {
    {"DejaVu Sans:style=Bold", 11, false},
    {"DejaVu Serif:style=Book", 8, false},
};

struct Forged_glyph {
    std::string text;   // UTF-8
    uint16_t code;
    int shift, advance;
    Canvas pixels;      // drawn alone: box width by line height
    int ink_x, ink_y, ink_w, ink_h;
};

std::string utf8(uint16_t code)
{
    if (code < 0x80) return std::string(1, static_cast<char>(code));
    std::string s;
    s += static_cast<char>(0xE0 | code >> 12);
    s += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (code & 0x3F));
    return s;
}

bool forge_glyph(const Text_style& style, uint16_t code, Forged_glyph* g)
{
    g->code = code;
    g->text = utf8(code);
    int min_x = 0;
    if (!Text_glyph_metrics(style, code, &min_x, &g->advance)) return false;
    g->shift = min_x < 0 ? -min_x : 0;
    if (!Text_pixels(g->text, style, &g->pixels)) return false;
    int x0 = g->pixels.w, y0 = g->pixels.h, x1 = 0, y1 = 0;
    for (int y = 0; y < g->pixels.h; y++)
        for (int x = 0; x < g->pixels.w; x++)
            if (g->pixels.get(x, y)) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
            }
    if (x1 == 0) x0 = y0 = 0;
    g->ink_x = x0, g->ink_y = y0, g->ink_w = x1 - x0, g->ink_h = y1 - y0;
    return g->pixels.w < 256 && g->pixels.h < 256 && g->shift < 256 && g->advance >= 0 && g->advance < 256;
}

// The pair drawn from the two glyphs with the second's pen `step` past the
// first's, cut to the pair's box as the engine cuts it.
bool pair_matches(const Forged_glyph& a, const Forged_glyph& b, int step, const Canvas& drawn)
{
    Canvas laid(drawn.w, drawn.h);
    const int lefts[2] = {0, a.shift + step - b.shift};
    const Forged_glyph* glyphs[2] = {&a, &b};
    for (int i = 0; i < 2; i++)
        for (int y = 0; y < glyphs[i]->pixels.h; y++)
            for (int x = 0; x < glyphs[i]->pixels.w; x++)
                if (glyphs[i]->pixels.get(x, y)) laid.set(lefts[i] + x, y, 1);
    return laid.px == drawn.px;
}

int measured_step(const Text_style& style, const Forged_glyph& a, const Forged_glyph& b)
{
    const int step = a.advance + Text_kerning(style, a.code, b.code);
    Canvas drawn;
    if (!Text_pixels(a.text + b.text, style, &drawn)) return step;
    for (int d : {0, -1, 1, -2, 2})
        if (pair_matches(a, b, step + d, drawn)) return step + d;
    return step;
}

void put(std::vector<uint8_t>& out, int v) { out.push_back(static_cast<uint8_t>(v)); }

bool forge_face(const Text_style& style, std::vector<uint8_t>& out)
{
    std::vector<Forged_glyph> glyphs(GLYPH_COUNT);
    int height = 0;   // a glyph reaching below the others makes its string's box taller
    for (int i = 0; i < GLYPH_COUNT; i++) {
        const uint16_t code = i == GLYPH_REPLACEMENT ? 0xFFFD : static_cast<uint16_t>(GLYPH_FIRST + i);
        if (!forge_glyph(style, code, &glyphs[i])) {
            std::fprintf(stderr, "forge: the glyph %u of \"%s\" cannot be drawn\n", code, style.face.c_str());
            return false;
        }
        height = std::max(height, glyphs[i].pixels.h);
    }
    put(out, height);
    put(out, GLYPH_COUNT);
    int ink = 0;
    for (const Forged_glyph& g : glyphs) {
        for (int v : {g.pixels.w, g.shift, g.advance, g.ink_x, g.ink_y, g.ink_w, g.ink_h}) put(out, v);
        ink += g.ink_w * g.ink_h;
    }
    for (const Forged_glyph& a : glyphs)
        for (const Forged_glyph& b : glyphs) {
            const int kerning = measured_step(style, a, b) - a.advance;
            if (kerning < -128 || kerning > 127) return false;
            put(out, kerning & 0xFF);
        }
    if (ink > GLYPH_PIXELS_MAX) return false;
    put(out, ink & 0xFF);
    put(out, ink >> 8);
    for (const Forged_glyph& g : glyphs)
        for (int y = 0; y < g.ink_h; y++)
            for (int x = 0; x < g.ink_w; x++) put(out, g.pixels.get(g.ink_x + x, g.ink_y + y));
    return true;
}

}  // namespace

bool Forge_glyph_atlas_bytes(std::vector<uint8_t>* out)
{
    out->assign({'B', 'F', 'G', 'L', 'Y', 'P', 'H', 'S', 1, GLYPH_FACES});
    for (const Text_style& style : FACES)
        if (!forge_face(style, *out)) return false;
    return true;
}

int Forge_glyph_atlas(const std::string& out_dir)
{
    std::vector<uint8_t> bytes;
    if (!Forge_glyph_atlas_bytes(&bytes)) {
        std::fprintf(stderr, "forge: the glyph atlas cannot be made (are the DejaVu fonts installed?)\n");
        return 0;
    }
    const std::string path = out_dir + "/" + GLYPH_ATLAS_FILE;
    FILE* f = std::fopen(path.c_str(), "wb");
    const bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f && std::fclose(f) != 0) return 0;
    if (!ok) std::fprintf(stderr, "forge: cannot write %s\n", path.c_str());
    return ok ? 1 : 0;
}
