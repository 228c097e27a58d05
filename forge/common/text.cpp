// Text for the forge's pictures: DejaVu found through fontconfig, rasterised
// by SDL2_ttf into an 8-bit coverage map and written into a canvas.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

#include "common/canvas.h"

namespace {

// Asks fontconfig for the closest installed match, which may be another face than the one named;
// an empty string means that no file was found.
std::string font_file(const std::string& face)
{
    std::string file;
    if (!FcInit()) return file;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(face.c_str()));
    if (!pat) return file;
    // Both substitutions must come before FcFontMatch, which expects a pattern with the configured
    // rules and defaults filled in.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    if (match) {
        FcChar8* path = nullptr;
        // The path belongs to the matched pattern, so it is copied into file before the pattern is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return file;
}

// Keyed by face and size only, as smooth and hard text share one font. A null entry records a face
// that failed to open.
std::map<std::pair<std::string, int>, TTF_Font*>& font_cache()
{
    static std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    return fonts;
}

// Fonts stay open for the run; at exit they, the font engine and
// fontconfig's caches are released.
void close_fonts()
{
    // Fonts must be closed before TTF_Quit, and null entries have nothing to close.
    for (auto& entry : font_cache())
        if (entry.second) TTF_CloseFont(entry.second);
    font_cache().clear();
    if (TTF_WasInit()) TTF_Quit();
    FcFini();
}

TTF_Font* open_font(const Text_style& style)
{
    // The cache first, so that it outlives the exit handler that empties it.
    auto& fonts = font_cache();
    // The static initialiser runs on the first call only, so the handler is registered once.
    static const bool registered = [] { return std::atexit(close_fonts) == 0; }();
    (void)registered;
    const auto key = std::make_pair(style.face, style.size);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* font = nullptr;
    if (TTF_WasInit() || TTF_Init() == 0) {
        const std::string file = font_file(style.face);
        if (!file.empty()) font = TTF_OpenFont(file.c_str(), style.size);
        if (!font)
            std::fprintf(stderr, "forge: no font for \"%s\" (%s)\n", style.face.c_str(),
                         file.empty() ? "not found" : TTF_GetError());
        else
            TTF_SetFontHinting(font, TTF_HINTING_MONO);
    }
    // Failures are stored as well, so a missing font is searched for and reported once, not at
    // every draw.
    fonts[key] = font;
    return font;
}

// Coverage 0..255 of every pixel of the rendered text.
bool render(const std::string& text, const Text_style& style, Canvas* coverage)
{
    TTF_Font* font = open_font(style);
    if (!font || text.empty()) return false;
    SDL_Color white{255, 255, 255, 255}, black{0, 0, 0, 255};
    // White on black makes a palette colour's red channel equal to the coverage: a grey ramp for
    // smooth text, just 0 or 255 for solid.
    SDL_Surface* s = style.smooth ? TTF_RenderUTF8_Shaded(font, text.c_str(), white, black)
                                  : TTF_RenderUTF8_Solid(font, text.c_str(), white);
    if (!s) return false;
    *coverage = Canvas(s->w, s->h);
    SDL_LockSurface(s);
    const SDL_Palette* pal = s->format->palette;
    for (int y = 0; y < s->h; ++y) {
        // Rows are pitch bytes apart, which may be more than the width.
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            uint8_t v = 0;
            if (pal && row[x] < pal->ncolors) v = pal->colors[row[x]].r;
            coverage->px[size_t(y) * s->w + x] = v;
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

}  // namespace

// Returns the width of the rendered text, even where no pixel passes the threshold, or 0 when
// nothing could be rendered.
int Draw_text(Canvas& c, int x, int y, const std::string& text, const Text_style& style, const Shader& shader)
{
    Canvas cov;
    if (!render(text, style, &cov)) return 0;
    for (int yy = 0; yy < cov.h; ++yy)
        for (int xx = 0; xx < cov.w; ++xx) {
            const uint8_t v = cov.px[size_t(yy) * cov.w + xx];
            // Coverage below 96 is left out, 96 to 149 drops three levels, 150 to 199 one, and 200
            // up keeps the full colour. A smooth pixel of coverage 120 in a level 6 colour is thus
            // drawn at level 3.
            if (v < 96) continue;
            // The shader gets canvas coordinates, so a gradient is anchored to the picture and not
            // to the text.
            uint8_t colour = shader(x + xx, y + yy);
            // Smooth edges step down the colour's own ramp.
            if (style.smooth && v < 200) colour = Shade_shift(colour, v < 150 ? -3 : -1);
            c.set(x + xx, y + yy, colour);
        }
    return cov.w;
}

int Draw_text(Canvas& c, int x, int y, const std::string& text, const Text_style& style, uint8_t colour)
{
    return Draw_text(c, x, y, text, style, Flat(colour));
}

// Renders with smoothing off whatever the style says, then reduces the coverage to 1 for ink and 0
// for background. On failure out is left as it was.
bool Text_pixels(const std::string& text, const Text_style& style, Canvas* out)
{
    Text_style hard = style;
    hard.smooth = false;
    if (!render(text, hard, out)) return false;
    for (uint8_t& v : out->px) v = v ? 1 : 0;
    return true;
}

// Without a font the call is skipped and both outputs keep their old values, so check the result
// before using them.
bool Text_glyph_metrics(const Text_style& style, uint16_t code, int* min_x, int* advance)
{
    TTF_Font* font = open_font(style);
    int max_x = 0, min_y = 0, max_y = 0;
    return font && TTF_GlyphMetrics(font, code, min_x, &max_x, &min_y, &max_y, advance) == 0;
}

int Text_kerning(const Text_style& style, uint16_t first, uint16_t second)
{
    TTF_Font* font = open_font(style);
    return font ? TTF_GetFontKerningSizeGlyphs(font, first, second) : 0;
}

// Measures without rendering. Either pointer may be null, and a missing font gives 0 by 0.
void Text_size(const std::string& text, const Text_style& style, int* w, int* h)
{
    int tw = 0, th = 0;
    TTF_Font* font = open_font(style);
    if (font) TTF_SizeUTF8(font, text.c_str(), &tw, &th);
    if (w) *w = tw;
    if (h) *h = th;
}
