// Screen text: non-antialiased TrueType faces found through fontconfig,
// drawn over the existing pixels of our 8-bit surfaces in the palette entry
// nearest to the asked colour.
#include "platform/text.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <string>

#include "platform/display.h"

namespace {

// The default face stands in for an old system font: 13 pixels high, and
// narrow enough that the control setup's prompts stay inside the boxes
// cleared for them. game_font is the small serif face of the banners.
constexpr const char* DEFAULT_PATTERN = "DejaVu Sans:style=Bold";
constexpr int DEFAULT_SIZE = 11;
constexpr const char* GAME_FONT_PATTERN = "DejaVu Serif:style=Book";
constexpr int GAME_FONT_SIZE = 8;

FcConfig* font_config;  // our own, so that shutting down frees all of it
TTF_Font* default_font;
TTF_Font* game_font;
bool ttf_started;
bool warned;

void warn_once(const char* what, const char* detail)
{
    if (warned) return;
    warned = true;
    std::fprintf(stderr, "brinefall: %s (%s); text will not be drawn\n", what, detail);
}

bool start_ttf()
{
    if (ttf_started) return true;
    if (TTF_Init() != 0) {
        warn_once("cannot start the font renderer", TTF_GetError());
        return false;
    }
    ttf_started = true;
    return true;
}

// The file fontconfig chooses for a pattern, empty when there is none.
std::string font_file(const char* pattern)
{
    std::string file;
    if (!font_config) font_config = FcInitLoadConfigAndFonts();
    if (!font_config) return file;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return file;
    FcConfigSubstitute(font_config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(font_config, pat, &result);
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
        file = reinterpret_cast<const char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pat);
    return file;
}

TTF_Font* open_font(const char* pattern, int size)
{
    if (!start_ttf()) return nullptr;
    std::string file = font_file(pattern);
    if (file.empty()) {
        warn_once("no font found", pattern);
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (!font) {
        warn_once("cannot open the font", file.c_str());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_MONO);
    return font;
}

int draw(TTF_Font* font, const char* text, int x, int y, uint32_t rgb, SURFACE* surface)
{
    if (!surface || !surface->pixels || surface->locked) return 0;
    if (!text || !*text) return 1;
    if (!font) return 0;
    SDL_Color colour{static_cast<Uint8>(rgb & 255), static_cast<Uint8>(rgb >> 8 & 255),
                     static_cast<Uint8>(rgb >> 16 & 255), 255};
    SDL_Surface* glyphs = TTF_RenderUTF8_Solid(font, text, colour);
    if (!glyphs) return 1;
    if (static_cast<long long>(x) >= surface->width || static_cast<long long>(y) >= surface->height ||
        static_cast<long long>(x) + glyphs->w <= 0 || static_cast<long long>(y) + glyphs->h <= 0) {
        SDL_FreeSurface(glyphs);
        return 1;
    }
    uint8_t index = static_cast<uint8_t>(Palette_nearest(rgb));
    // Cut to the surface: only pixels inside its memory are written.
    int x0 = x < 0 ? -x : 0;
    int y0 = y < 0 ? -y : 0;
    int x1 = glyphs->w;
    int y1 = glyphs->h;
    if (x + x1 > surface->width) x1 = surface->width - x;
    if (y + y1 > surface->height) y1 = surface->height - y;
    if (SDL_MUSTLOCK(glyphs)) SDL_LockSurface(glyphs);
    const uint8_t* src = static_cast<const uint8_t*>(glyphs->pixels);
    for (int row = y0; row < y1; row++) {
        const uint8_t* s = src + static_cast<ptrdiff_t>(row) * glyphs->pitch;
        uint8_t* d = surface->pixels + static_cast<ptrdiff_t>(y + row) * surface->pitch + x;
        for (int col = x0; col < x1; col++)
            if (s[col]) d[col] = index;
    }
    if (SDL_MUSTLOCK(glyphs)) SDL_UnlockSurface(glyphs);
    SDL_FreeSurface(glyphs);
    if (surface == primary_surface) Display_mark_dirty();
    return 1;
}

}  // namespace

int Text_init()
{
    if (!default_font) default_font = open_font(DEFAULT_PATTERN, DEFAULT_SIZE);
    return default_font ? 1 : 0;
}

int Game_font_create()
{
    if (!game_font) game_font = open_font(GAME_FONT_PATTERN, GAME_FONT_SIZE);
    return game_font ? 1 : 0;
}

void Text_shutdown()
{
    if (default_font) TTF_CloseFont(default_font);
    if (game_font) TTF_CloseFont(game_font);
    default_font = game_font = nullptr;
    if (ttf_started) TTF_Quit();
    ttf_started = false;
    if (font_config) FcConfigDestroy(font_config);
    font_config = nullptr;
}

int Text_draw(const char* text, int x, int y, uint32_t rgb, SURFACE* surface)
{
    return draw(default_font, text, x, y, rgb, surface);
}

int Text_draw_font(const char* text, int x, int y, uint32_t rgb)
{
    return draw(game_font, text, x, y, rgb, back_surface);
}

int Text_width(const char* text)
{
    int w = 0, h = 0;
    if (!default_font || !text || !*text || TTF_SizeUTF8(default_font, text, &w, &h) != 0) return 0;
    return w;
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
