// The logo's own lettering.
#include <gtest/gtest.h>

#include "pictures/logo_letters.h"
#include "pictures/pictures.h"

// A letter without a glyph would silently drop out of the logo: every line
// the pictures set has all its letters, and the test knows a missing one.
TEST(LogoLetters, EveryLineThePicturesSetHasItsGlyphs)
{
    struct Case {
        const char* text;
        bool settable;
    };
    const Case cases[] = {
        {TITLE_LOGO_TEXT, true}, {CLOSING_LOGO_TEXT, true}, {"Q", false}, {"brinefall", false}, {"A-B", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Logo_can_set(c.text), c.settable) << c.text;
}

// The logo is painted where it is asked for: centred on its line, inside
// the width it reports (with its rim and extrusion), and nothing else moves.
TEST(LogoLetters, PaintsCentredInsideItsWidth)
{
    Rgb_image img(400, 120);
    const double cap = 40, w = Logo_width("BRINE", cap);
    ASSERT_GT(w, cap * 2);
    Logo_paint(img, "BRINE", 200, 40, cap, Logo_look{{255, 240, 200}, {230, 120, 20}, {100, 30, 10}, 6});
    int left = img.w, right = -1, top = img.h, bottom = -1;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            if (img.at(x, y)[0] > 0 || img.at(x, y)[1] > 0 || img.at(x, y)[2] > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0);
    EXPECT_NEAR((left + right) / 2.0, 200, 8);
    EXPECT_LE(right - left, w + 20);
    EXPECT_GE(right - left, w - 4);
    EXPECT_GE(top, 40 - 8);
    EXPECT_LE(bottom, 40 + cap + 16);
}
