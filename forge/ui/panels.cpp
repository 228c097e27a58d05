// "panels.BMP": eight pages of instructions, each 319 by 479, shown one at a
// time on the right half of the screen; pictures come from the forge's own
// sprite drawings.
#include <algorithm>
#include <string>
#include <vector>

#include "art/art_kit.h"
#include "ui/ui_kit.h"
#include "ui/ui_pictures.h"

namespace {

// One less than the 320 pixel step at which Forged_panels lays the pages out, so a free column
// stays between neighbours: page 0 covers sheet columns 1 to 319 and page 1 starts at 321.
constexpr int W = 319, H = 479;

// A sprite at a fixed place on the page, x and y being its top left corner in page pixels. The
// place doesn't move with the text above it.
struct Picture_ref {
    const char* sheet;
    int frame;
    int x, y;
    // Only scale_w is tested, and then both values go to Scale, so a scaled picture must give
    // both, as the 64 by 58 one on the weapons page does.
    int scale_w = 0, scale_h = 0;  // 0: as drawn
};

// The tables fill this by position, so the order of the fields matters; a new field belongs at the
// end with a default, or the existing entries shift onto the wrong members.
struct Page {
    const char* title;
    std::vector<std::string> paragraphs;
    std::vector<Picture_ref> pictures;
    std::vector<std::pair<const char*, const char*>> table;  // left, right
    // Runs after the paragraphs and the table but before the pictures. It isn't told where the
    // text ended, so it has to pick its own y.
    void (*extra)(Canvas& page) = nullptr;                   // a drawing of its own
    // A picture beside each row of the table, in the table's order (a null
    // sheet for none), fitted into the row's height; the rows are then
    // spaced to hold them.
    std::vector<std::pair<const char*, int>> row_pictures = {};
};

constexpr int ROW_H = 22, PICTURE_ROW_H = 25;
// The column for row pictures, 214 to 309: at most 95 pixels wide, to the right of the table's
// second text column at 160.
constexpr int ROW_PICTURE_X0 = 214, ROW_PICTURE_X1 = W - 10;

// The drawn part of a sprite frame scaled down (never up) to fit w by h.
Canvas fitted(const Canvas& frame, int w, int h)
{
    int x0, y0, x1, y1;
    // A frame with nothing drawn gives an empty canvas, which the caller recognises by its zero
    // width. The four bounds start unset, so they may be read only past this test.
    if (!Drawn_box(frame, &x0, &y0, &x1, &y1)) return Canvas();
    const Canvas art = Crop(frame, x0, y0, x1 - x0, y1 - y0);
    // The tighter side decides, and 1.0 caps the result. Art of 190 by 46 for a 95 by 23 space
    // gives 0.5 on both sides. Art of 200 by 1 gives 0.475, whose height rounds to 0; the max with
    // 1 keeps it one pixel high.
    const double k = std::min({1.0, double(w) / art.w, double(h) / art.h});
    return k < 1.0 ? Scale(art, std::max(1, int(art.w * k + 0.5)), std::max(1, int(art.h * k + 0.5))) : art;
}

// The radar window cut from the tray, with marks as the radar shows them
// and a key to their colours.
void radar_key(Canvas& c)
{
    const Canvas tray = Ui_sprite("rbar.BMP", 0);
    if (!tray.w) return;
    const Canvas window = Crop(tray, 211, 0, 216, 60);
    // The 216 wide window is centred at x 51. Its top is fixed at 250, so the page's paragraphs
    // have to end above that.
    const int x0 = (W - window.w) / 2, y0 = 250;
    Blit(c, window, x0, y0, false);
    // Positions count from the window's top left corner, not the page's, so they must stay within
    // 216 by 60.
    struct Mark {
        uint8_t colour;
        int x, y;
        bool box;
    };
    const Mark marks[] = {{PAL_RADAR_CRAFT, 100, 28, true},     {PAL_RADAR_SMALL_DIVER, 40, 54, false},
                          {PAL_RADAR_SMALL_DIVER, 150, 54, false}, {PAL_RADAR_SMALL_DIVER, 170, 54, false},
                          {PAL_RADAR_ATTACK_SUB, 60, 30, false},  {PAL_RADAR_SQUID, 140, 20, false},
                          {PAL_RADAR_MINE, 120, 40, false},       {PAL_RADAR_WHALE, 30, 18, false},
                          {PAL_RADAR_JELLY, 180, 36, false}};
    for (const Mark& m : marks) {
        // The box is drawn around its point and the dot starts at it. The craft at (100, 28) gets
        // an outline from page x 148 to 155 and y 276 to 281, right and bottom exclusive.
        if (m.box)
            Draw_rect(c, x0 + m.x - 3, y0 + m.y - 2, x0 + m.x + 4, y0 + m.y + 3, m.colour);
        else
            Fill_rect(c, x0 + m.x, y0 + m.y, x0 + m.x + 2, y0 + m.y + 2, m.colour);
    }
    const std::pair<uint8_t, const char*> key[] = {{PAL_RADAR_CRAFT, "your craft"},
                                                   {PAL_RADAR_SMALL_DIVER, "small divers"},
                                                   {PAL_RADAR_ATTACK_SUB, "attack subs"},
                                                   {PAL_RADAR_SQUID, "squids"},
                                                   {PAL_RADAR_MINE, "mines"},
                                                   {PAL_RADAR_WHALE, "whales"}};
    int y = y0 + 76;
    for (const auto& [colour, name] : key) {
        Fill_rect(c, 40, y + 4, 48, y + 12, colour);
        Draw_rect(c, 39, y + 3, 49, y + 13, PAL_OUTLINE);
        Ui_text(c, 58, y, name, Ui_face(13, false), Shade(HUE_ICE, 8));
        y += 20;
    }
}

// The order here is the order of the cells in the sheet and gives the printed numbers. The count
// is tied to the "/ 8" in the footer and to Forged_panels, which places no more than eight.
std::vector<Page> pages()
{
    // In a table, a row with an empty left text continues the row above, and a row of two empty
    // texts leaves a blank line, since each still takes a full row height.
    return {
        {"THE GOAL",
         {"The sea below the city is full of hunters. Twenty small divers walk the sea floor, and the enemy wants them.",
          "Fly your craft through the wrapping world, destroy every enemy of the wave and keep the divers safe. "
          "Clear a wave and the next level begins.",
          "You have a few craft; the game ends when the last one is lost."},
         {{"sub6.BMP", 0, 123, 380}, {"lildude3.BMP", 0, 60, 400}, {"lildude3.BMP", 2, 230, 400}},
         {}},
        {"THE CONTROLS",
         {"Keys and joystick buttons can be changed in the options."},
         {{"thrust2.BMP", 0, 60, 400}, {"sub6.BMP", 0, 123, 390}},
         {{"Climb / dive", "UP / DOWN"}, {"Turn", "Z  (button 7)"}, {"Thrust", "X  (button 6)"},
          {"Gun", "SPACE  (button 0)"}, {"Smart bomb", "J  (button 1)"}, {"Cloak", "M  (button 2)"},
          {"Teleport", "H  (button 3)"}, {"Fire weapon", "U  (button 4)"}, {"Change weapon", "I  (button 5)"},
          {"Pause", "P"}, {"End the game", "ESC"}},
         nullptr},
        {"THE ENEMY",
         {"Everything that swims against you is worth points."},
         {},
         {{"Walker", "1000"}, {"Scuba diver", "800"}, {"Diver", "800"}, {"Jellyfish", "500"}, {"Sub pod", "500"},
          {"Squid", "400"}, {"Attack sub", "400"}, {"Depth charge", "400"}, {"Whale", "300"}, {"Anglerfish", "300"},
          {"Mini sub", "250"}, {"Puffer", "200"}, {"Baby puffer", "100"}, {"Mine", "100"}},
         nullptr,
         {{"walker2.BMP", 0}, {"scuba3.BMP", 0}, {"diver3.BMP", 0}, {"jelly3.BMP", 3}, {"subpod.BMP", 0},
          {"squidan3.BMP", 0}, {"atksub3.BMP", 0}, {"dcharge4.BMP", 0}, {"whale3.BMP", 0}, {"angler3.BMP", 0},
          {"minisub2.BMP", 0}, {"puffer.BMP", 2}, {"babypuf2.BMP", 0}, {"mine3.BMP", 0}}},
        {"SAVE THE DIVERS",
         {"Attack subs and squids snatch small divers and carry them up. Shoot the carrier and the diver falls.",
          "Catch a falling diver with your craft: the faster it falls, the bigger the bonus. Carry it down to the "
          "floor and set it down for 500 more.",
          "A diver that lands too fast, or is carried to the surface, is lost for good. At the end of a wave every "
          "saved diver is worth 100 points times the level."},
         {{"lildude3.BMP", 5, 40, 420}, {"250bonus.BMP", 0, 110, 424}, {"500bonus.BMP", 0, 180, 424},
          {"1kbonus.BMP", 0, 250, 424}},
         {}},
        {"WEAPONS",
         {"The gun fires laser shots straight ahead. Bombs drop from the craft, sink and burst on the sea floor.",
          "Super thrust throws the craft forward at speed. The smart bomb clears every enemy on the screen.",
          "The cloak hides the craft while its energy lasts. Change weapon picks what Fire weapon sets loose; "
          "the gauge on the tray shows it.",
          "Catch a power-up orb for more bombs or super thrusts."},
         {{"sonlas.BMP", 0, 30, 404}, {"bomb.BMP", 0, 180, 404}, {"balls.BMP", 0, 220, 390, 64, 58}},
         {}},
        {"TELEPORT AND GATE",
         {"Teleport calls the pod: it opens under the craft, its beam destroys every enemy in its column, and the "
          "craft is sent to a random place in the world.",
          "The gate stands at one place in the world. Touch it and it teleports you too.",
          "Each new craft arrives by pod."},
         {{"tpod2.BMP", 1, 40, 400}, {"gate2.BMP", 0, 190, 360}},
         {}},
        {"THE RADAR",
         {"The strip at the top of the screen shows the whole world at once. Every enemy is a coloured dot, the small "
          "divers are green and your craft is the white box.",
          "Watch it to see where enemies gather and which divers are in danger: the world wraps around, so the "
          "quickest way may be behind you."},
         {},
         {},
         radar_key},
        {"SCORING",
         {"Points make the difference between a short dive and a long one."},
         {{"sub6.BMP", 3, 123, 400}},
         {{"Every 10000", "a power-up orb"}, {"Every 20000", "cloak refilled,"}, {"", "a smart bomb and"},
          {"", "a diver revived"}, {"Every 40000", "one more craft"}, {"Saved diver", "100 x level"},
          {"", ""}, {"Press SPACE or click", ""}, {"to leave the pages.", ""}}},
    };
}

// Lays the page out downwards: y carries the end of each paragraph to the next and then to the
// table. The extra drawing and the pictures ignore y, so longer text can call for moving them.
Canvas page_picture(const Page& p, int number)
{
    Canvas c(W, H);
    Ui_body(c, 0, 0, W, H, 3);
    const uint8_t title = Shade(HUE_GOLD, 8), text = Shade(HUE_ICE, 8), dim = Shade(HUE_STEEL, 7);
    Ui_text_centred(c, W / 2, 14, p.title, Ui_face(20), title);
    Fill_rect(c, 20, 44, W - 20, 46, Shade(HUE_GOLD, 5));
    int y = 58;
    for (const std::string& para : p.paragraphs) y = Ui_paragraph(c, 18, y, W - 36, para, Ui_face(13, false), text, 3) + 8;
    // One height serves the whole page, even for rows without a picture. Fourteen pictured rows
    // take 14 * 25 = 350 pixels.
    const int row_h = p.row_pictures.empty() ? ROW_H : PICTURE_ROW_H;
    for (size_t i = 0; i < p.table.size(); ++i) {
        Ui_text(c, 22, y, p.table[i].first, Ui_face(13), dim);
        Ui_text(c, 160, y, p.table[i].second, Ui_face(13), text);
        // The list may be shorter than the table; the index is tested first so that the lookup
        // stays in range.
        if (i < p.row_pictures.size() && p.row_pictures[i].first) {
            // Centred in its column on the row's line of text.
            const Canvas s = fitted(Ui_sprite(p.row_pictures[i].first, p.row_pictures[i].second),
                                    ROW_PICTURE_X1 - ROW_PICTURE_X0, row_h - 2);
            // A picture of the full 23 pixels starts at y - 3 and ends at y + 19, while the next
            // row's can start no higher than y + 22, so neighbours don't touch.
            if (s.w) Blit(c, s, (ROW_PICTURE_X0 + ROW_PICTURE_X1 - s.w) / 2, y + 8 - s.h / 2);
        }
        y += row_h;
    }
    if (p.extra) p.extra(c);
    for (const Picture_ref& r : p.pictures) {
        Canvas s = Ui_sprite(r.sheet, r.frame);
        // A sprite that comes back with no width is left out and the page is still made.
        if (!s.w) continue;
        if (r.scale_w) s = Scale(s, r.scale_w, r.scale_h);
        Blit(c, s, r.x, r.y);
    }
    Ui_text_centred(c, W / 2, H - 24, std::to_string(number) + " / 8", Ui_face(11), dim);
    return c;
}

}  // namespace

// Numbers count from 1 while the sheet's cells count from 0, so the page in cell i reads i + 1.
std::vector<Canvas> Instruction_pages()
{
    std::vector<Canvas> out;
    int n = 1;
    for (const Page& p : pages()) out.push_back(page_picture(p, n++));
    return out;
}
