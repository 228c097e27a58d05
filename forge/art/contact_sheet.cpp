// Forge_contact_sheet: every sheet's frames on one labelled PNG, through the
// game palette, for review. Light maps are shown as the game draws them, lit
// over a patch of water; masks as their silhouette.
#include <png.h>

#include <algorithm>
#include <cstdio>

#include "art/sheets.h"
#include "forge.h"

namespace {

constexpr int PAGE_W = 1800;
constexpr int GAP = 6;

int write_png(const std::string& path, const Canvas& c)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::perror(("forge: " + path).c_str());
        return 0;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        std::fprintf(stderr, "forge: %s: cannot write PNG\n", path.c_str());
        return 0;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, c.w, c.h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const Forge_rgb* pal = Game_palette();
    std::vector<uint8_t> row(size_t(c.w) * 3);
    for (int y = 0; y < c.h; ++y) {
        for (int x = 0; x < c.w; ++x) {
            const Forge_rgb& rgb = pal[c.px[size_t(y) * c.w + x]];
            row[size_t(x) * 3] = rgb.r;
            row[size_t(x) * 3 + 1] = rgb.g;
            row[size_t(x) * 3 + 2] = rgb.b;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

// The backdrop a frame is shown on: a mid-deep water tone with a checker.
uint8_t backdrop(int x, int y)
{
    return ((x / 8 + y / 8) & 1) ? Shade(HUE_NAVY, 3) : Shade(HUE_NAVY, 4);
}

}  // namespace

int Forge_contact_sheet(const std::string& out_png) { return Contact_sheet_write(out_png, ""); }

int Contact_sheet_write(const std::string& out_png, const std::string& only)
{
    std::vector<Sheet_def> sheets;
    for (const Sheet_def& def : All_sheets())
        if (only.empty() || only.find(def.name) != std::string::npos) sheets.push_back(def);
    const Text_style label{"DejaVu Sans:bold", 13, false};
    // Lay out every sheet: its label, then its frames left to right.
    struct Placed {
        int sheet, frame, x, y;
    };
    std::vector<Placed> placed;
    std::vector<std::vector<Canvas>> frames;
    std::vector<std::pair<int, int>> labels;  // y of each sheet's label
    int y = GAP;
    for (size_t s = 0; s < sheets.size(); ++s) {
        frames.push_back(Sheet_frames(sheets[s]));
        labels.push_back({GAP, y});
        y += 18;
        int x = GAP, row_h = 0;
        for (size_t f = 0; f < frames[s].size(); ++f) {
            const int w = sheets[s].w, h = sheets[s].h;
            if (x + w > PAGE_W - GAP && x > GAP) {
                x = GAP;
                y += row_h + GAP;
                row_h = 0;
            }
            placed.push_back({int(s), int(f), x, y});
            x += w + GAP;
            row_h = std::max(row_h, h + 11);
        }
        y += row_h + 2 * GAP;
    }
    Canvas page(PAGE_W, y, Shade(HUE_SLATE, 1));
    for (size_t s = 0; s < sheets.size(); ++s) {
        char text[160];
        std::snprintf(text, sizeof text, "%s  %d x %d  %zu frames%s", sheets[s].name, sheets[s].w, sheets[s].h,
                      sheets[s].cells.size(),
                      sheets[s].kind == Sheet_kind::light ? "  (light map, shown lit over water)"
                      : sheets[s].kind == Sheet_kind::mask ? "  (also drawn as a shimmer)" : "");
        Draw_text(page, labels[s].first, labels[s].second, text, label, Shade(HUE_ICE, 8));
    }
    for (const Placed& p : placed) {
        const Sheet_def& def = sheets[p.sheet];
        const Canvas& fr = frames[p.sheet][p.frame];
        for (int yy = 0; yy < fr.h; ++yy)
            for (int xx = 0; xx < fr.w; ++xx) {
                const uint8_t bg = backdrop(xx, yy);
                const uint8_t v = fr.get(xx, yy);
                uint8_t out = bg;
                if (v) out = def.kind == Sheet_kind::light ? Light_lookup(bg, v) : v;
                page.set(p.x + xx, p.y + yy, out);
            }
        char num[8];
        std::snprintf(num, sizeof num, "%d", p.frame);
        Draw_text(page, p.x, p.y + def.h + 1, num, Text_style{"DejaVu Sans", 9, false}, Shade(HUE_GREY, 6));
    }
    return write_png(out_png, page);
}
