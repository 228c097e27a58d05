// The forged dialogs placed where the front end puts them: every place the
// front end tests a click on, or writes a text into, lies on a drawn control
// and not on the dialog's plain body.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/palette.h"
#include "platform/bitmap.h"
#include "platform/bob.h"
#include "platform/display.h"
#include "ui/dialog_geometry.h"

namespace {

// A panel loaded as the front end loads it (one frame from cell (0, 0)) and
// seen on the screen at its place.
struct Placed {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<uint8_t> px;

    bool inside(int sx, int sy) const { return sx >= x && sy >= y && sx < x + w && sy < y + h; }
    uint8_t at(int sx, int sy) const { return px[size_t(sy - y) * w + (sx - x)]; }
};

Placed place(const char* file, int x, int y, int w, int h)
{
    Placed p;
    BMP_SHEET sheet{};
    if (Bitmap_load(&sheet, file) != 1) return p;
    BOB bob{};
    if (BOB_create(&bob, x, y, w, h, 1, BOB_ATTR_SINGLE, BOB_MEMORY_SYSTEM) == 1 &&
        BOB_load_frame(&bob, &sheet, 0, 0, 0, 0) == 1) {
        p = {x, y, w, h, std::vector<uint8_t>(size_t(w) * h)};
        const SURFACE* img = bob.frames[0];
        for (int r = 0; r < h; ++r) std::memcpy(&p.px[size_t(r) * w], img->pixels + size_t(r) * img->pitch, size_t(w));
    }
    BOB_destroy(&bob);
    Bitmap_unload(&sheet);
    return p;
}

// The dialogs' plain body is drawn in the navy ramp; controls use others.
bool on_body(uint8_t p) { return p == 0 || Shade_of(p).hue == HUE_NAVY; }

double lightness(uint8_t p)
{
    const Forge_rgb& c = Game_palette()[p];
    return c.r * 0.3 + c.g * 0.59 + c.b * 0.11;
}

// The centre of an area and four points a little inside its corners.
std::vector<std::pair<int, int>> probes(const Ui_area& a)
{
    const int in = 3;
    return {{(a.x0 + a.x1) / 2, (a.y0 + a.y1) / 2}, {a.x0 + in, a.y0 + in}, {a.x1 - in, a.y0 + in},
            {a.x0 + in, a.y1 - in}, {a.x1 - in, a.y1 - in}};
}

struct Area_case {
    std::string what;
    Ui_area area;
};

void expect_on_controls(const Placed& d, const std::vector<Area_case>& cases)
{
    for (const Area_case& ac : cases) {
        SCOPED_TRACE(ac.what);
        for (const auto& [sx, sy] : probes(ac.area)) {
            ASSERT_TRUE(d.inside(sx, sy)) << sx << "," << sy;
            EXPECT_FALSE(on_body(d.at(sx, sy))) << "at " << sx << "," << sy;
        }
    }
}

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Display_init(640, 480, 8), 1);
        Data_dir_set(BRINEFALL_DATA);
    }
    void TearDown() override { Display_shutdown(); }
};

}  // namespace

// The options dialog at (30, 10): the checkbox's place, the defaults button,
// OK, Cancel, the music slider's track and, for each of the ten control rows,
// the key button and (rows 3 to 10) the joystick button lie on drawn controls.
TEST_F(Dialogs, OptionsClickAreasLieOnTheirControls)
{
    const Placed d = place("opdialog.BMP", OPDIALOG_X, OPDIALOG_Y, OPDIALOG_W, OPDIALOG_H);
    ASSERT_EQ(d.w, OPDIALOG_W);
    std::vector<Area_case> cases = {
        {"checkbox", OPDIALOG_CHECKBOX}, {"defaults", OPDIALOG_DEFAULTS}, {"OK", OPDIALOG_OK},
        {"cancel", OPDIALOG_CANCEL},     {"slider", OPDIALOG_SLIDER},
    };
    for (int i = 0; i < 10; ++i) {
        const Control_row& r = CONTROL_ROWS[i];
        cases.push_back({"key row " + std::to_string(i + 1), {KEY_CLICK_X0, r.y0, KEY_CLICK_X1, r.y1}});
        if (r.has_button)
            cases.push_back({"button row " + std::to_string(i + 1), {BUTTON_CLICK_X0, r.y0, BUTTON_CLICK_X1, r.y1}});
    }
    expect_on_controls(d, cases);

    // OK and Cancel are told apart by their colour (beside their captions)
    const auto face = [&](const Ui_area& a) { return d.at(a.x0 + 3, a.y0 + 3); };
    EXPECT_NE(Shade_of(face(OPDIALOG_OK)).hue, Shade_of(face(OPDIALOG_CANCEL)).hue);

    // the volume bar the game fills lies on the track from its left end
    for (int x = OPDIALOG_VOLUME_BAR_X; x < OPDIALOG_SLIDER.x1; x += 7)
        EXPECT_FALSE(on_body(d.at(x, (OPDIALOG_VOLUME_BAR_Y0 + OPDIALOG_VOLUME_BAR_Y1) / 2))) << x;

    // where the key names and button numbers are written in green, the
    // dialog is a dark field, not the body and not a bright control
    for (const Control_row& r : CONTROL_ROWS) {
        SCOPED_TRACE(r.text_y);
        for (int dx : {2, 30, 60}) {
            const uint8_t p = d.at(KEY_NAME_X + dx, r.text_y + 7);
            EXPECT_FALSE(on_body(p));
            EXPECT_LT(lightness(p), 70.0);
        }
        if (r.has_button) {
            const uint8_t p = d.at(BUTTON_NUMBER_X + 4, r.text_y + 7);
            EXPECT_FALSE(on_body(p));
            EXPECT_LT(lightness(p), 70.0);
        }
    }
}

// The quit dialog at (150, 150): yes and no lie on two different buttons.
TEST_F(Dialogs, QuitAnswersLieOnTheirButtons)
{
    const Placed d = place("qdialog.BMP", QDIALOG_X, QDIALOG_Y, QDIALOG_W, QDIALOG_H);
    ASSERT_EQ(d.w, QDIALOG_W);
    expect_on_controls(d, {{"yes", QDIALOG_YES}, {"no", QDIALOG_NO}});
    const uint8_t yes = d.at(QDIALOG_YES.x0 + 3, QDIALOG_YES.y0 + 3), no = d.at(QDIALOG_NO.x0 + 3, QDIALOG_NO.y0 + 3);
    EXPECT_NE(Shade_of(yes).hue, Shade_of(no).hue);
    // nothing of the buttons reaches into the gap between the two areas
    EXPECT_TRUE(on_body(d.at((QDIALOG_YES.x1 + QDIALOG_NO.x0) / 2, (QDIALOG_YES.y0 + QDIALOG_YES.y1) / 2)));
}

// The name-entry panel at (150, 150): the name the game writes at (220, 258)
// falls on the panel's dark field, eleven letters wide.
TEST_F(Dialogs, NameEntryFieldLiesUnderTheTypedName)
{
    const Placed d = place("highscr.BMP", HIGHSCR_X, HIGHSCR_Y, HIGHSCR_W, HIGHSCR_H);
    ASSERT_EQ(d.w, HIGHSCR_W);
    for (int dx = 0; dx < 11 * 11; dx += 10)
        for (int dy : {2, 8, 14}) {
            const uint8_t p = d.at(HIGHSCR_NAME_X + dx, HIGHSCR_NAME_Y + dy);
            EXPECT_FALSE(on_body(p)) << dx << "," << dy;
            EXPECT_LT(lightness(p), 70.0) << dx << "," << dy;
        }
}
