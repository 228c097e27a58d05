// Forge_contact_sheet: every sheet's frames on one labelled PNG, through the
// game palette, for review. Light maps are shown as the game draws them, lit
// over a patch of water; masks as their silhouette.

#include <algorithm>
#include <cstdio>

#include "art/sheets.h"
#include "forge.h"
#include "common/png_writer.h"

namespace {

// The width is fixed; the height follows from the layout.
constexpr int PAGE_W = 1800;
constexpr int GAP = 6;

int write_png(const std::string& path, const Canvas& c)
{
    const Forge_rgb* pal = Game_palette();
    // The cast comes first so that the product is computed in size_t, not int.
    std::vector<uint8_t> rgb(size_t(c.w) * c.h * 3);
    for (size_t i = 0; i < size_t(c.w) * c.h; ++i) {
        rgb[i * 3] = pal[c.px[i]].r;
        rgb[i * 3 + 1] = pal[c.px[i]].g;
        rgb[i * 3 + 2] = pal[c.px[i]].b;
    }
    return Png_write(path, c.w, c.h, rgb.data(), 3);
}

// The backdrop a frame is shown on: a mid-deep water tone with a checker.
uint8_t backdrop(int x, int y)
{
    // Squares of 8 pixels: (0, 0) gets shade 4 and (8, 0) shade 3. Callers pass coordinates within
    // the frame, so the pattern starts alike under each one.
    return ((x / 8 + y / 8) & 1) ? Shade(HUE_NAVY, 3) : Shade(HUE_NAVY, 4);
}

// The result points into `all`, so it holds only while that vector is neither changed nor
// destroyed; nullptr when no sheet has the name.
const Sheet_def* find(const std::vector<Sheet_def>& all, const char* name)
{
    for (const Sheet_def& d : all)
        if (std::string(d.name) == name) return &d;
    return nullptr;
}

// A frame of play as the game would compose it, to judge the sprites
// together: water, the floor, enemies, the craft and its flame, the gate and
// its light, the pod's beam, ink, effects, the tray and radar marks.
Canvas mock_play_view(const std::vector<Sheet_def>& all)
{
    // The order of the calls below is the layering: a later sprite covers an earlier one, and a
    // light map acts on what is already there.
    Canvas v(640, 480);
    Fill_ramp(v, 0, 0, 640, 480, HUE_NAVY, 5, 1, true);
    Fill_ramp(v, 0, 455, 640, 480, HUE_SAND, 4, 2, true);
    // A fixed seed, so the specks do not change from run to run.
    Forge_rng rng(7);
    for (int i = 0; i < 120; ++i) v.set(rng.below(640), rng.range(60, 470), Pal_speck(rng.below(6)));
    // Puts one frame with its top left corner at (x, y). An unknown sheet is skipped silently, a
    // frame number past the end wraps round, and sw = 0 keeps the natural size, whatever sh is.
    auto put = [&](const char* name, int frame, int x, int y, int sw = 0, int sh = 0) {
        const Sheet_def* d = find(all, name);
        if (!d) return;
        std::vector<Canvas> frames = Sheet_frames(*d);
        Canvas f = frames[size_t(frame) % frames.size()];
        if (sw) f = Scale(f, sw, sh);
        for (int yy = 0; yy < f.h; ++yy)
            for (int xx = 0; xx < f.w; ++xx) {
                const uint8_t p = f.get(xx, yy);
                if (!p) continue;
                const uint8_t under = v.get(x + xx, y + yy);
                // A light map's pixel is no colour of its own: it is looked up together with the
                // colour under it.
                v.set(x + xx, y + yy, d->kind == Sheet_kind::light ? Light_lookup(under, p) : p);
            }
    };
    put("mine3.BMP", 0, 40, 120, 32, 34);
    put("mine3.BMP", 2, 590, 300, 32, 34);
    put("subpod.BMP", 3, 150, 90);
    put("jelly3.BMP", 1, 420, 110);
    put("puffer.BMP", 2, 20, 250);
    put("babypuf2.BMP", 1, 110, 230);
    put("angler3.BMP", 0, 520, 390);
    put("alaser.BMP", 1, 460, 400);
    put("dcharge4.BMP", 0, 330, 70);
    put("minisub2.BMP", 2, 250, 150);
    put("minisub2.BMP", 9, 280, 170);
    put("walker2.BMP", 3, 430, 416);
    put("scuba3.BMP", 1, 160, 300);
    put("diver3.BMP", 0, 600, 436);
    put("squidan3.BMP", 1, 60, 360);
    put("atksub3.BMP", 1, 300, 200);
    put("whale3.BMP", 2, 480, 250);
    put("gatelt.BMP", 0, 509, 132);
    put("tpod2.BMP", 2, 180, 430);
    put("lildude3.BMP", 2, 380, 440);
    put("lildude3.BMP", 7, 30, 440);
    put("sonlas.BMP", 0, 330, 365);
    put("sub6.BMP", 0, 260, 350);
    // The flame is 80 wide with its base at the right, so its cell ends at 192 + 80 = 272, 12
    // columns into the craft's cell at 260. The 5 rows down bring its middle to the engine's row.
    put("thrust2.BMP", 7, 260 - 80 + 12, 355);
    put("gate2.BMP", 3, 500, 130);
    put("bullet.BMP", 1, 350, 230);
    put("bullet.BMP", 2, 365, 240);
    put("exp2.BMP", 6, 110, 160, 55, 45);
    put("bubble.BMP", 0, 100, 150, 8, 15);
    put("bubble.BMP", 1, 170, 140, 6, 12);
    put("balls.BMP", 2, 560, 190, 64, 58);
    put("250bonus.BMP", 0, 372, 400);
    put("bomb.BMP", 1, 300, 400);
    // The beam is a light map, so it has to follow the water and the pod it shines on.
    put("teleray2.BMP", 1, 168, 25);
    // These three clouds overlap, and where they do each darkens the result of the one before.
    put("ink2.BMP", 2, 160, 350);
    put("ink2.BMP", 4, 175, 362);
    put("ink2.BMP", 1, 150, 370);
    put("rbar.BMP", 0, 0, 0);
    put("hudwep.BMP", 1, 477, -5);
    // Radar marks: one of each kind in the window.
    const uint8_t marks[] = {PAL_RADAR_GATE, PAL_RADAR_PUFFER, PAL_RADAR_DIVER, PAL_RADAR_SCUBA, PAL_RADAR_SMALL_DIVER,
                             PAL_RADAR_MINE, PAL_RADAR_JELLY, PAL_RADAR_ANGLER, PAL_RADAR_SQUID, PAL_RADAR_SUB_POD,
                             PAL_RADAR_MINI_SUB, PAL_RADAR_ATTACK_SUB, PAL_RADAR_BULLET, PAL_RADAR_DEPTH_CHARGE,
                             PAL_RADAR_WHALE, PAL_RADAR_WALKER, PAL_RADAR_CRAFT, PAL_RADAR_SHOT};
    // The marks are single bytes, so sizeof is also their number. They stand 10 columns apart and
    // must come after the tray, which would cover them.
    for (size_t i = 0; i < sizeof marks; ++i) Fill_rect(v, 226 + int(i) * 10, 30, 229 + int(i) * 10, 33, marks[i]);
    // Taking 8 off both coordinates puts the frame's point (8, 8) at (258, 31), on the fourth
    // mark.
    put("hudblip2.BMP", 1, 258 - 8, 31 - 8);
    const Text_style hud{"DejaVu Sans", 10, false};
    Draw_text(v, 30, 23, "00012500", hud, Nearest_index(0, 255, 0));
    Draw_text(v, 94, 13, "3", Text_style{"DejaVu Sans", 14, false}, Nearest_index(0, 255, 0));
    Draw_text(v, 502, 13, "33", Text_style{"DejaVu Sans", 14, false}, Nearest_index(0, 255, 0));
    Draw_text(v, 535, 13, "2", Text_style{"DejaVu Sans", 14, false}, Nearest_index(0, 255, 0));
    Fill_rect(v, 590, 25, 612, 32, PAL_CLOAK_COVER);
    return v;
}

}  // namespace

int Forge_contact_sheet(const std::string& out_png) { return Contact_sheet_write(out_png, ""); }

int Contact_sheet_write(const std::string& out_png, const std::string& only)
{
    std::vector<Sheet_def> sheets;
    // The sheet's name is sought inside `only`, not the other way round: "sub6.BMP,exp2.BMP" picks
    // both sheets, while a shortened "sub6" does not pick sub6.BMP.
    for (const Sheet_def& def : All_sheets())
        if (only.empty() || only.find(def.name) != std::string::npos) sheets.push_back(def);
    const Text_style label{"DejaVu Sans:bold", 13, false};
    // Lay out every sheet: its label, then its frames left to right.
    struct Placed {
        // sheet and frame are indices into `sheets` and `frames`; x and y are the frame's top left
        // corner on the page.
        int sheet, frame, x, y;
    };
    std::vector<Placed> placed;
    std::vector<std::vector<Canvas>> frames;
    std::vector<std::pair<int, int>> labels;  // y of each sheet's label
    // The layout runs before anything is drawn because the page can only be created once its
    // height is known; y ends up as that height.
    int y = GAP;
    const bool whole = only.empty();
    // The picture takes rows 24 to 503, below its 18-row caption, and the first sheet's label
    // starts at 6 + 510 = 516.
    if (whole) y += 480 + 18 + 2 * GAP;  // the mock frame of play comes first
    for (size_t s = 0; s < sheets.size(); ++s) {
        // frames and labels grow in step with sheets, so one index serves the three of them.
        frames.push_back(Sheet_frames(sheets[s]));
        labels.push_back({GAP, y});
        y += 18;
        int x = GAP, row_h = 0;
        for (size_t f = 0; f < frames[s].size(); ++f) {
            const int w = sheets[s].w, h = sheets[s].h;
            // Frames 470 wide land at 6, 482 and 958; a fourth at 1434 would end at 1904, past
            // 1794, and wraps. The second test keeps a frame wider than the page at the start of
            // its row instead of moving it down for nothing.
            if (x + w > PAGE_W - GAP && x > GAP) {
                x = GAP;
                y += row_h + GAP;
                row_h = 0;
            }
            placed.push_back({int(s), int(f), x, y});
            x += w + GAP;
            // The 11 extra rows hold the frame number drawn under each frame.
            row_h = std::max(row_h, h + 11);
        }
        y += row_h + 2 * GAP;
    }
    Canvas page(PAGE_W, y, Shade(HUE_SLATE, 1));
    // Only the full page shows the picture, since a filtered list would lack many of its sprites.
    if (whole) {
        Draw_text(page, GAP, GAP, "A frame of play put together from the sheets", label, Shade(HUE_ICE, 8));
        Blit(page, mock_play_view(sheets), GAP, GAP + 18, false);
    }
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
                // Index 0 lets the backdrop through. A light map is looked up against the checker,
                // so one value can show in two tones.
                if (v) out = def.kind == Sheet_kind::light ? Light_lookup(bg, v) : v;
                page.set(p.x + xx, p.y + yy, out);
            }
        char num[8];
        std::snprintf(num, sizeof num, "%d", p.frame);
        Draw_text(page, p.x, p.y + def.h + 1, num, Text_style{"DejaVu Sans", 9, false}, Shade(HUE_GREY, 6));
    }
    // The caller gets the PNG writer's own result.
    return write_png(out_png, page);
}
