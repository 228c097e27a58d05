// The glyph atlas: the game's text drawn from it matches the font engine's
// own drawing, and a broken atlas is refused whole.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/canvas.h"
#include "platform/display.h"
#include "platform/glyph_atlas.h"
#include "platform/text.h"
#include "text/glyph_atlas_forge.h"

namespace {

// Forges a fresh atlas for each test, parses it into the shared glyph tables that the text calls
// read, and clears them afterwards so no test inherits another's state. The tests then compare the
// drawn text with the font engine pixel by pixel, decode odd characters, and parse damaged copies
// of the forged bytes.
class GlyphAtlas : public ::testing::Test {
protected:
    std::vector<uint8_t> bytes;
    void SetUp() override
    {
        ASSERT_TRUE(Forge_glyph_atlas_bytes(&bytes));
        const char* why = nullptr;
        ASSERT_EQ(Glyph_atlas_parse(bytes.data(), bytes.size(), &why), 1) << why;
        // Only entry 1 is white and the rest are black, so the white text drawn below has a single
        // exact match in the palette.
        for (auto& e : shadow_palette) e = PALETTE_ENTRY{0, 0, 0, 4};
        shadow_palette[1] = PALETTE_ENTRY{255, 255, 255, 4};
    }
    void TearDown() override { Glyph_atlas_clear(); }
};

// The text drawn by the game into a surface the size of the engine's box.
Canvas drawn_by_the_game(const std::string& text, int w, int h)
{
    // The pitch equals the width, so rows lie without gaps and the buffer can become the canvas
    // pixels as it is.
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h, 0);
    SURFACE s{};
    s.width = w, s.height = h, s.pitch = w, s.pixels = pixels.data();
    Text_draw(text.c_str(), 0, 0, RGB(255, 255, 255), &s);
    Canvas c(w, h);
    c.px = pixels;
    return c;
}

TEST_F(GlyphAtlas, TheDefaultFaceDrawsWhatTheFontEngineDraws)
{
    const Text_style face{"DejaVu Sans:style=Bold", 11, false};
    std::vector<std::string> texts = {
        "LOADING...", "Quit the game?", "Press the key you want for the selected control",
        "AVAST! A WAVE OF 12", "Wg_|}jJ", "V. AV To Ty", "~`!@#$%^&*()_+-={}[]:;\"'<>,.?/\\",
    };
    // The fixed seed gives the same 400 strings on every run, each 1 to 14 characters long with
    // codes 32 to 126.
    std::mt19937 rng(7);
    for (int t = 0; t < 400; t++) {
        std::string s;
        for (int n = 1 + static_cast<int>(rng() % 14); n > 0; n--) s += static_cast<char>(32 + rng() % 95);
        texts.push_back(s);
    }
    for (const std::string& text : texts) {
        Canvas engine;
        ASSERT_TRUE(Text_pixels(text, face, &engine)) << text;
        EXPECT_EQ(Text_width(text.c_str()), engine.w) << text;
        EXPECT_TRUE(drawn_by_the_game(text, engine.w, engine.h).px == engine.px) << "\"" << text << "\"";
    }
}

TEST_F(GlyphAtlas, CharactersOutsidePrintableAsciiDrawOneMarkEach)
{
    const char* texts[] = {"\xC3\xA9", "\x01", "\xFF", "\xE2\x82\xAC"};
    for (const char* text : texts) {
        const char* at = text;
        EXPECT_EQ(Glyph_next(&at), GLYPH_REPLACEMENT) << text;
        // The end right after one mark shows that the first call consumed every byte of the
        // sequence.
        EXPECT_EQ(Glyph_next(&at), -1) << "one mark for the whole character";
    }
    EXPECT_EQ(Text_width("\xC3\xA9"), Text_width("\xEF\xBF\xBD"));
}

TEST_F(GlyphAtlas, ABrokenAtlasIsRefusedWhole)
{
    struct CASE {
        const char* what;
        size_t keep;         // bytes kept (0: all)
        size_t at;           // a byte changed ...
        uint8_t value;       // ... to this
    };
    const size_t first_glyph = 12;   // header 10, face height and count 2
    const CASE cases[] = {
        {"empty", 1, 0, 0},
        {"cut in the header", 9, 0, 'B'},
        {"wrong magic", 0, 0, 'X'},
        {"another version", 0, 8, 2},
        {"wrong face count", 0, 9, 3},
        {"wrong glyph count", 0, 11, 95},
        {"ink past its box", 0, first_glyph + 5, 250},
        {"cut in the kerning", first_glyph + 100, 0, 'B'},
        {"cut in the ink", bytes.size() - 1, 0, 'B'},
    };
    for (const CASE& c : cases) {
        std::vector<uint8_t> broken = bytes;
        // Since 0 keeps everything, a keep of 1 stands for the empty file; 9 keeps nine bytes.
        if (c.keep) broken.resize(c.keep == 1 ? 0 : c.keep);
        // The byte change applies to cut copies as well; the empty one has no byte to change.
        if (!broken.empty()) broken[c.at] = c.value;
        const char* why = nullptr;
        EXPECT_EQ(Glyph_atlas_parse(broken.data(), broken.size(), &why), 0) << c.what;
        EXPECT_NE(why, nullptr) << c.what;
        // SetUp left a good atlas loaded, so the first case also shows that a refused parse drops
        // the faces loaded before it.
        EXPECT_EQ(glyph_faces[0].loaded | glyph_faces[1].loaded, 0) << c.what;
        EXPECT_EQ(Text_width("text"), 0) << c.what;
    }
    // One byte too many must be refused as well: the size has to match the contents exactly. The
    // null third argument shows that the reason is optional.
    std::vector<uint8_t> longer = bytes;
    longer.push_back(0);
    EXPECT_EQ(Glyph_atlas_parse(longer.data(), longer.size(), nullptr), 0) << "bytes past the end";
    EXPECT_EQ(Glyph_atlas_parse(nullptr, 0, nullptr), 0);
}

}  // namespace
