// The forged sceneries, backgrounds, pictures and panels as the game reads
// them, and the sceneries scrolled the way the game scrolls and repeats them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/palette.h"
#include "forge/bmp_reader.h"
#include "platform/bitmap.h"
#include "platform/bob.h"
#include "platform/display.h"

namespace {

std::string data_path(const std::string& name) { return std::string(BRINEFALL_DATA) + "/" + name; }

enum class Cut {
    cells,     // a sprite's frames from cells (0 .. frames-1, 0)
    screen,    // a 640 by 480 picture from pixel (0, 0)
    faded,     // the 639 by 479 picture from cell (0, 0) the fades show
};

struct File_case {
    const char* name;
    int w, h;
    Cut cut;
    int frames;
    bool own_palette;

    bool is_layer() const { return cut == Cut::cells && frames == 1 && (w > 640 || h == 32); }
};

// Every file the game reads for its sceneries, backgrounds, panels and the
// title and closing sequences, with the size and cut its loader uses.
const std::vector<File_case>& file_cases()
{
    static const std::vector<File_case> cases = {
        {"refly3a.BMP", 960, 160, Cut::cells, 1, false},  {"refly1a.BMP", 800, 186, Cut::cells, 1, false},
        {"refly1b.BMP", 800, 186, Cut::cells, 1, false},  {"refly2a.BMP", 2400, 32, Cut::cells, 1, false},
        {"refly2b.BMP", 2400, 32, Cut::cells, 1, false},  {"cityly4.BMP", 950, 190, Cut::cells, 1, false},
        {"cityly3b.BMP", 1254, 216, Cut::cells, 1, false}, {"cityly2.BMP", 1766, 97, Cut::cells, 1, false},
        {"cityly1.BMP", 3166, 194, Cut::cells, 1, false}, {"crysly3.BMP", 798, 243, Cut::cells, 1, false},
        {"crysly2.BMP", 1210, 246, Cut::cells, 1, false}, {"crysly1.BMP", 1498, 196, Cut::cells, 1, false},
        {"underly5.BMP", 1200, 254, Cut::cells, 1, false}, {"underly4.BMP", 1498, 115, Cut::cells, 1, false},
        {"underly3.BMP", 1998, 410, Cut::cells, 1, false}, {"underly1.BMP", 1598, 478, Cut::cells, 1, false},
        {"underly0.BMP", 1598, 478, Cut::cells, 1, false}, {"cave3t.BMP", 800, 53, Cut::cells, 1, false},
        {"cave3b.BMP", 800, 53, Cut::cells, 1, false},    {"cave2t.BMP", 1200, 97, Cut::cells, 1, false},
        {"cave2b.BMP", 1200, 108, Cut::cells, 1, false},  {"cave1t.BMP", 1200, 154, Cut::cells, 1, false},
        {"cave1b.BMP", 1200, 164, Cut::cells, 1, false},  {"cave0b.BMP", 1200, 20, Cut::cells, 1, false},
        {"bg3.BMP", 640, 480, Cut::screen, 1, false},     {"mainmenv.BMP", 640, 480, Cut::screen, 1, false},
        {"splitpan.BMP", 640, 480, Cut::screen, 1, false}, {"highscr.BMP", 325, 160, Cut::cells, 1, false},
        {"qdialog.BMP", 325, 160, Cut::cells, 1, false},  {"opdialog.BMP", 600, 470, Cut::cells, 1, false},
        {"panels.BMP", 319, 479, Cut::cells, 8, false},   {"vorlan8.bmp", 639, 479, Cut::faded, 1, true},
        {"quenby.bmp", 639, 479, Cut::faded, 1, true},    {"title.bmp", 639, 479, Cut::faded, 1, true},
        {"end.bmp", 639, 479, Cut::faded, 1, true},
    };
    return cases;
}

// The w by h pixels the loader took, row by row.
struct Loaded {
    int w = 0, h = 0;
    std::vector<std::vector<uint8_t>> frames;
};

Loaded load_as_the_game_does(const File_case& fc, BMP_SHEET* sheet)
{
    Loaded out;
    out.w = fc.w;
    out.h = fc.h;
    if (fc.cut == Cut::cells) {
        BOB bob{};
        if (BOB_create(&bob, 0, 0, fc.w, fc.h, fc.frames, BOB_ATTR_SINGLE, BOB_MEMORY_SYSTEM) != 1) return out;
        for (int i = 0; i < fc.frames; ++i) {
            EXPECT_EQ(BOB_load_frame(&bob, sheet, i, i, 0, 0), 1);
            const SURFACE* img = bob.frames[i];
            std::vector<uint8_t> f(size_t(fc.w) * fc.h);
            for (int y = 0; y < fc.h; ++y) std::memcpy(&f[size_t(y) * fc.w], img->pixels + size_t(y) * img->pitch, size_t(fc.w));
            out.frames.push_back(std::move(f));
        }
        BOB_destroy(&bob);
    } else {
        PICTURE pic{};
        const bool faded = fc.cut == Cut::faded;
        if (Picture_create(&pic, 0, 0, fc.w, fc.h) != 1) return out;
        EXPECT_EQ(Picture_load(&pic, sheet, 0, 0, faded ? 0 : 1), 1);
        out.frames.emplace_back(pic.pixels, pic.pixels + size_t(fc.w) * fc.h);
        Picture_destroy(&pic);
    }
    return out;
}

}  // namespace

// Every file loads through the game's own reader and loaders with the size
// and cells its loader cuts, lies inside its sheet (the loaders do not clip),
// holds a drawing in every frame, and carries the game palette or, for the
// title and closing pictures, a palette of its own.
TEST(ForgedScenes, EveryFileLoadsAsItsReaderNeeds)
{
    ASSERT_EQ(Display_init(640, 480, 8), 1);
    Data_dir_set(BRINEFALL_DATA);
    const Forge_rgb* game = Game_palette();
    for (const File_case& fc : file_cases()) {
        SCOPED_TRACE(fc.name);
        const Read_bmp file = Read_bmp_file(data_path(fc.name));
        ASSERT_EQ(file.error, "");
        if (fc.cut == Cut::screen) {
            EXPECT_EQ(file.width, 640);
            EXPECT_EQ(file.height, 480);
        } else {
            EXPECT_GE(file.width, (fc.frames - 1) * (fc.w + 1) + 1 + fc.w);
            EXPECT_GE(file.height, fc.h + 1);
        }
        BMP_SHEET sheet{};
        ASSERT_EQ(Bitmap_load(&sheet, fc.name), 1);
        EXPECT_EQ(sheet.info_header.width, file.width);
        const Loaded l = load_as_the_game_does(fc, &sheet);
        ASSERT_EQ(int(l.frames.size()), fc.frames);
        std::set<std::vector<uint8_t>> distinct;
        for (const auto& f : l.frames) {
            const size_t drawn = size_t(std::count_if(f.begin(), f.end(), [](uint8_t p) { return p != 0; }));
            EXPECT_GE(drawn, f.size() / 50);  // the foreground of the vaults is sparse
            distinct.insert(f);
        }
        EXPECT_EQ(int(distinct.size()), fc.frames);
        bool same_as_game = true;
        for (int i = 0; i < 256; ++i)
            same_as_game &= file.palette[i][0] == game[i].r && file.palette[i][1] == game[i].g && file.palette[i][2] == game[i].b;
        if (fc.own_palette) {
            EXPECT_FALSE(same_as_game);
            // the fades keep entries 0 and 255 black: nothing may rely on them
            for (int i : {0, 255}) EXPECT_EQ(file.palette[i][0] + file.palette[i][1] + file.palette[i][2], 0);
            std::set<uint8_t> used(l.frames[0].begin(), l.frames[0].end());
            EXPECT_GE(used.size(), 64u);  // a picture, not a blank
        } else {
            EXPECT_TRUE(same_as_game);
        }
        Bitmap_unload(&sheet);
    }
    Display_shutdown();
}

// The play background, the sceneries and the name-entry panel keep clear of
// the entries the game changes at run time: 255 stays black after the level
// intro's fade-in (a white there would show black), and 140 to 150 are the
// specks drifting between the layers, which must stand out from them. The
// background is the open sea: darker with depth, never the transparent black,
// painted in the water ramp's small steps (neighbours at most two levels
// apart, so no dither pattern), using most of its levels.
TEST(ForgedScenes, PlayArtAvoidsTheEntriesTheGameRepurposes)
{
    for (const File_case& fc : file_cases()) {
        const std::string name = fc.name;
        const bool name_panel = name == "highscr.BMP";  // shown over the play after a game
        if (!fc.is_layer() && name != "bg3.BMP" && !name_panel) continue;
        SCOPED_TRACE(fc.name);
        const Read_bmp file = Read_bmp_file(data_path(fc.name));
        ASSERT_EQ(file.error, "");
        std::set<uint8_t> used(file.pixels.begin(), file.pixels.end());
        EXPECT_EQ(used.count(255), 0u);
        if (name_panel) continue;
        for (int band = 0; band < 6; ++band) EXPECT_EQ(used.count(Pal_speck(band)), 0u) << band;
    }
    const Read_bmp bg = Read_bmp_file(data_path("bg3.BMP"));
    ASSERT_EQ(bg.error, "");
    EXPECT_EQ(std::count(bg.pixels.begin(), bg.pixels.end(), 0), 0);
    EXPECT_EQ(std::count(bg.pixels.begin(), bg.pixels.end(), PAL_BLINK), 0);
    auto band_light = [&](int y0, int y1) {
        double sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < bg.width; ++x) {
                const uint8_t* c = bg.palette[bg.at(x, y)];
                sum += c[0] * 0.3 + c[1] * 0.59 + c[2] * 0.11;
            }
        return sum / ((y1 - y0) * bg.width);
    };
    EXPECT_GT(band_light(60, 140), band_light(160, 240));
    EXPECT_GT(band_light(160, 240), band_light(400, 480));
    std::set<int> levels;
    int rough = 0;
    for (int y = 0; y < bg.height; ++y)
        for (int x = 0; x < bg.width; ++x) {
            const int l = Water_level_of(bg.at(x, y));
            ASSERT_GE(l, 0) << "pixel " << x << ", " << y << " is not water";
            levels.insert(l);
            if (x > 0 && std::abs(l - Water_level_of(bg.at(x - 1, y))) > 2) ++rough;
            if (y > 0 && std::abs(l - Water_level_of(bg.at(x, y - 1))) > 2) ++rough;
        }
    EXPECT_EQ(rough, 0);
    EXPECT_GE(levels.size(), 20u);
}

namespace {
int layer_row(const std::string& name);
}

// Depth by colour: in each scenery the farthest layers lean to blue and sit
// closest to the colour of the water behind them (the haze of distance),
// nearer layers stand further from it (the foreground of the vaults, a
// silhouette in front of the play, is left out).
TEST(ForgedScenes, FarLayersSinkIntoTheWater)
{
    struct Stack {
        std::vector<const char*> far, nearer;
    };
    const Stack stacks[] = {
        {{"cityly4.BMP"}, {"cityly3b.BMP", "cityly2.BMP", "cityly1.BMP"}},
        {{"refly3a.BMP"}, {"refly1a.BMP", "refly1b.BMP", "refly2a.BMP", "refly2b.BMP"}},
        {{"crysly3.BMP"}, {"crysly2.BMP", "crysly1.BMP"}},
        {{"underly5.BMP"}, {"underly4.BMP", "underly3.BMP", "underly1.BMP"}},
        {{"cave3t.BMP", "cave3b.BMP"}, {"cave2t.BMP", "cave2b.BMP", "cave1t.BMP", "cave1b.BMP", "cave0b.BMP"}},
    };
    const Read_bmp water = Read_bmp_file(data_path("bg3.BMP"));
    ASSERT_EQ(water.error, "");
    struct Tone {
        double r = 0, g = 0, b = 0, from_water = 0;
    };
    auto tone = [&](const char* name) {
        const Read_bmp bmp = Read_bmp_file(data_path(name));
        EXPECT_EQ(bmp.error, "") << name;
        const int row = layer_row(name);
        Tone t;
        double n = 0;
        for (int y = 0; y < bmp.height; ++y)
            for (int x = 0; x < bmp.width; ++x) {
                const uint8_t p = bmp.at(x, y);
                const int sy = row + y - 1;  // the picture sits at (1, 1) of its cell
                if (!p || sy < 0 || sy >= 480) continue;
                const uint8_t* c = bmp.palette[p];
                const uint8_t* w = water.palette[water.at(x % 640, sy)];
                t.r += c[0];
                t.g += c[1];
                t.b += c[2];
                t.from_water += std::hypot(std::hypot(c[0] - w[0], c[1] - w[1]), c[2] - w[2]);
                n += 1;
            }
        if (n > 0) {
            t.r /= n;
            t.g /= n;
            t.b /= n;
            t.from_water /= n;
        }
        return t;
    };
    for (const Stack& st : stacks)
        for (const char* f : st.far) {
            SCOPED_TRACE(f);
            const Tone far = tone(f);
            EXPECT_GT(far.b, far.r);
            EXPECT_GT(far.b, far.g);
            for (const char* n : st.nearer) EXPECT_LT(far.from_water, tone(n).from_water) << n;
        }
}

// ---- The seam test ------------------------------------------------------
//
// A scenery layer shows no seam when every two neighbouring columns on the
// screen are two neighbouring columns of the layer's own picture (with the
// other copies of the layer, or the other half of a reef pair, laid over it
// as the game draws them). A column with no layer in it next to one with
// rock is a gap unless the picture itself has open water beside that rock.

namespace {

struct Seam_layer {
    int w, h, y;                        // size and screen row
    std::vector<uint8_t> px;            // h rows of w
};

// Column contents (the rows that reach the screen) numbered by their bytes.
struct Column_index {
    std::unordered_map<std::string, int> ids;
    std::unordered_set<uint64_t> pairs;  // neighbouring columns of the pictures
    int empty_id = -2;                   // the id of an all-open column, if a picture has one

    int id_of(const std::string& col) const
    {
        auto it = ids.find(col);
        return it == ids.end() ? -1 : it->second;
    }
    static uint64_t key(int a, int b) { return uint64_t(uint32_t(a)) << 32 | uint32_t(b); }
};

struct Seam_checker {
    std::vector<const Seam_layer*> parts;  // one layer, or the two halves of a pair
    int screen_w = 640, screen_h = 480;
    int r0 = 0, r1 = 0;                    // layer rows on screen
    Column_index index;
    std::vector<std::vector<int>> col_ids;  // per part, per column
    std::string first_fault;
    long checked = 0;

    std::string column(const Seam_layer& l, int x) const
    {
        std::string s(size_t(r1 - r0), '\0');
        for (int r = r0; r < r1; ++r) s[size_t(r - r0)] = char(l.px[size_t(r) * l.w + x]);
        return s;
    }

    void build()
    {
        const Seam_layer& l0 = *parts[0];
        r0 = std::max(0, -l0.y);
        r1 = std::min(l0.h, screen_h - l0.y);
        for (const Seam_layer* l : parts) {
            std::vector<int> ids;
            for (int x = 0; x < l->w; ++x) {
                const auto [it, fresh] = index.ids.emplace(column(*l, x), int(index.ids.size()));
                ids.push_back(it->second);
            }
            for (int x = 0; x + 1 < l->w; ++x) index.pairs.insert(Column_index::key(ids[size_t(x)], ids[size_t(x + 1)]));
            col_ids.push_back(std::move(ids));
        }
        index.empty_id = index.id_of(std::string(size_t(r1 - r0), '\0'));
    }

    // One frame: copies (part, x) in drawing order, later ones over earlier.
    void frame(const std::vector<std::pair<int, int>>& copies, const std::string& where)
    {
        int prev = 0;
        for (int s = 0; s < screen_w; ++s) {
            int n = 0, last = -1, col = 0;
            for (size_t k = 0; k < copies.size(); ++k) {
                const int c = s - copies[k].second;
                if (c >= 0 && c < parts[size_t(copies[k].first)]->w) {
                    ++n;
                    last = int(k);
                    col = c;
                }
            }
            int id;
            if (n == 0) {
                id = index.empty_id;
            } else if (n == 1) {
                id = col_ids[size_t(copies[size_t(last)].first)][size_t(col)];
            } else {  // overlapping copies: compose the column pixel by pixel
                std::string v(size_t(r1 - r0), '\0');
                for (const auto& [part, x] : copies) {
                    const int c = s - x;
                    if (c < 0 || c >= parts[size_t(part)]->w) continue;
                    const std::string cv = column(*parts[size_t(part)], c);
                    for (size_t i = 0; i < v.size(); ++i)
                        if (cv[i]) v[i] = cv[i];
                }
                id = index.id_of(v);
            }
            if (s > 0 && first_fault.empty()) {
                ++checked;
                if (id == -2 || prev == -2)
                    first_fault = where + ": a gap at screen column " + std::to_string(id == -2 ? s : s - 1);
                else if (id < 0 || prev < 0 || !index.pairs.count(Column_index::key(prev, id)))
                    first_fault = where + ": seam between screen columns " + std::to_string(s - 1) + " and " +
                                  std::to_string(s);
            }
            prev = id;
        }
    }
};

// The layers the game keeps joined, how each moves and how it is repeated.
enum class Rule {
    clamp,      // Layer_clamp, drawn three times
    far_reef,   // its own wrap, drawn three times
    pair,       // the reef pairs, each half drawn once
};

struct Scroll_case {
    const char* name;
    const char* partner;  // the second half of a pair
    int x, partner_x;
    int divisor;
    Rule rule;
};

const std::vector<Scroll_case>& scroll_cases()
{
    static const std::vector<Scroll_case> cases = {
        {"refly3a.BMP", nullptr, -160, 0, 5, Rule::far_reef},
        {"refly1a.BMP", "refly1b.BMP", -480, 320, 3, Rule::pair},
        {"refly2a.BMP", "refly2b.BMP", -2078, 320, 1, Rule::pair},
        {"cityly4.BMP", nullptr, -80, 0, 6, Rule::clamp},   {"cityly3b.BMP", nullptr, -280, 0, 4, Rule::clamp},
        {"cityly2.BMP", nullptr, -280, 0, 2, Rule::clamp},  {"cityly1.BMP", nullptr, -280, 0, 1, Rule::clamp},
        {"crysly3.BMP", nullptr, -180, 0, 6, Rule::clamp},  {"crysly2.BMP", nullptr, -580, 0, 3, Rule::clamp},
        {"crysly1.BMP", nullptr, -879, 0, 1, Rule::clamp},  {"underly5.BMP", nullptr, -280, 0, 6, Rule::clamp},
        {"underly4.BMP", nullptr, -430, 0, 4, Rule::clamp}, {"underly3.BMP", nullptr, -680, 0, 3, Rule::clamp},
        {"underly1.BMP", nullptr, -480, 0, 1, Rule::clamp}, {"underly0.BMP", nullptr, -480, 0, 1, Rule::clamp},
        {"cave3t.BMP", nullptr, -80, 0, 6, Rule::clamp},    {"cave3b.BMP", nullptr, -80, 0, 6, Rule::clamp},
        {"cave2t.BMP", nullptr, -280, 0, 3, Rule::clamp},   {"cave2b.BMP", nullptr, -280, 0, 3, Rule::clamp},
        {"cave1t.BMP", nullptr, -280, 0, 2, Rule::clamp},   {"cave1b.BMP", nullptr, -280, 0, 2, Rule::clamp},
        {"cave0b.BMP", nullptr, -280, 0, 1, Rule::clamp},
    };
    return cases;
}

// The screen row of each layer (its place in the game's table).
int layer_row(const std::string& name)
{
    static const std::map<std::string, int> rows = {
        {"refly3a.BMP", 224}, {"refly1a.BMP", 294}, {"refly1b.BMP", 294}, {"refly2a.BMP", 450},
        {"refly2b.BMP", 450}, {"cityly4.BMP", 143}, {"cityly3b.BMP", 126}, {"cityly2.BMP", 274},
        {"cityly1.BMP", 310}, {"crysly3.BMP", 50},  {"crysly2.BMP", 132}, {"crysly1.BMP", 334},
        {"underly5.BMP", 140}, {"underly4.BMP", 100}, {"underly3.BMP", 39}, {"underly1.BMP", 30},
        {"underly0.BMP", 25}, {"cave3t.BMP", 59},   {"cave3b.BMP", 331}, {"cave2t.BMP", 26},
        {"cave2b.BMP", 317}, {"cave1t.BMP", 0},     {"cave1b.BMP", 300}, {"cave0b.BMP", 463},
    };
    return rows.at(name);
}

Seam_layer load_layer(const std::string& name)
{
    Seam_layer l{};
    for (const File_case& fc : file_cases())
        if (name == fc.name) {
            BMP_SHEET sheet{};
            if (Bitmap_load(&sheet, fc.name) != 1) return l;
            const Loaded got = load_as_the_game_does(fc, &sheet);
            Bitmap_unload(&sheet);
            if (got.frames.empty()) return l;
            l.w = fc.w;
            l.h = fc.h;
            l.y = layer_row(name);
            l.px = got.frames[0];
        }
    return l;
}

// The game's moves of one frame with scroll step s.
void scroll(const Scroll_case& sc, int w, int partner_w, int s, int* ax, int* bx)
{
    const int d = s / sc.divisor;
    switch (sc.rule) {
    case Rule::clamp:
        *ax += d;
        if (*ax > 640) *ax = 640 - w;
        if (*ax + w < 640) *ax = 640;
        break;
    case Rule::far_reef:
        *ax += d;
        if (*ax > w) *ax = -w;
        if (*ax < -w) *ax = w;
        break;
    case Rule::pair:
        *ax += d;
        *bx += d;
        if (*ax > 0) *bx = *ax - partner_w + 1;
        if (*bx > 0) *ax = *bx - partner_w + 1;
        if (*ax + w < 640) *bx = *ax + w - 1;
        if (*bx + partner_w < 640) *ax = *bx + partner_w - 1;
        break;
    }
}

std::vector<std::pair<int, int>> copies(const Scroll_case& sc, int w, int ax, int bx)
{
    if (sc.rule == Rule::pair) return {{0, ax}, {1, bx}};
    return {{0, ax}, {0, ax + w + 1}, {0, ax - w + 2}};
}

}  // namespace

// The checker itself, on a small layer: a picture that repeats every
// width - 2 columns joins its copies; one that does not (a plain left-to-right
// ramp) shows a seam where the left copy meets it.
TEST(SceneryJoins, TheCheckerFindsASeamInASmallLayer)
{
    const int w = 12;
    Seam_layer good{w, 1, 0, {}}, bad{w, 1, 0, {}};
    for (int x = 0; x < w; ++x) {
        good.px.push_back(uint8_t(1 + x % (w - 2)));
        bad.px.push_back(uint8_t(1 + x));
    }
    const Scroll_case sc{"small", nullptr, 0, 0, 1, Rule::clamp};
    for (const Seam_layer* l : {&good, &bad}) {
        Seam_checker ck;
        ck.parts = {l};
        ck.screen_w = 8;
        ck.screen_h = 1;
        ck.build();
        int x = -2;
        for (int f = 0; f < 30; ++f) {  // one pixel a frame, kept covering the 8-pixel screen
            x += 1;
            if (x > 8) x = 8 - w;
            if (x + w < 8) x = 8;
            ck.frame(copies(sc, w, x, 0), "frame " + std::to_string(f));
        }
        EXPECT_EQ(ck.first_fault.empty(), l == &good) << ck.first_fault;
    }
}

// Every layer of the five sceneries, moved and repeated by the game's rules,
// shows no seam and no gap while the world scrolls more than a full layer
// width to the right and then to the left.
TEST(SceneryJoins, NoSeamOrGapWhileScrollingEitherWay)
{
    ASSERT_EQ(Display_init(640, 480, 8), 1);
    Data_dir_set(BRINEFALL_DATA);
    for (const Scroll_case& sc : scroll_cases()) {
        SCOPED_TRACE(sc.name);
        const Seam_layer a = load_layer(sc.name);
        ASSERT_GT(a.w, 0);
        Seam_layer b{};
        if (sc.partner) {
            b = load_layer(sc.partner);
            ASSERT_EQ(b.w, a.w);
        }
        Seam_checker ck;
        ck.parts = {&a};
        if (sc.partner) ck.parts.push_back(&b);
        ck.build();
        for (int step : {12, -12}) {
            int ax = sc.x, bx = sc.partner_x, moved = 0;
            for (int f = 0; moved < a.w + 40 && ck.first_fault.empty(); ++f) {
                scroll(sc, a.w, b.w, step, &ax, &bx);
                moved += std::abs(step / sc.divisor);
                ck.frame(copies(sc, a.w, ax, bx),
                         "step " + std::to_string(step) + " frame " + std::to_string(f) + " x " + std::to_string(ax));
            }
        }
        EXPECT_EQ(ck.first_fault, "");
        EXPECT_GT(ck.checked, 1000);
    }
    Display_shutdown();
}
