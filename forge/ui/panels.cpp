// "panels.BMP": eight pages of instructions, each 319 by 479, shown one at a
// time on the right half of the screen; pictures come from the forge's own
// sprite drawings.
#include <string>
#include <vector>

#include "ui/ui_kit.h"
#include "ui/ui_pictures.h"

namespace {

constexpr int W = 319, H = 479;

struct Picture_ref {
    const char* sheet;
    int frame;
    int x, y;
    int scale_w = 0, scale_h = 0;  // 0: as drawn
};

struct Page {
    const char* title;
    std::vector<std::string> paragraphs;
    std::vector<Picture_ref> pictures;
    std::vector<std::pair<const char*, const char*>> table;  // left, right
};

std::vector<Page> pages()
{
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
         {},
         {{"Climb / dive", "UP / DOWN"}, {"Turn", "Z  (button 7)"}, {"Thrust", "X  (button 6)"},
          {"Gun", "SPACE  (button 0)"}, {"Smart bomb", "J  (button 1)"}, {"Cloak", "M  (button 2)"},
          {"Teleport", "H  (button 3)"}, {"Fire weapon", "U  (button 4)"}, {"Change weapon", "I  (button 5)"},
          {"Pause", "P"}, {"End the game", "ESC"}}},
        {"THE ENEMY",
         {"Everything that swims against you is worth points."},
         {{"whale3.BMP", 0, 190, 96}, {"jelly3.BMP", 0, 215, 146}, {"puffer.BMP", 0, 210, 190, 48, 48},
          {"angler3.BMP", 0, 200, 246}, {"squidan3.BMP", 0, 196, 290, 72, 47}, {"atksub3.BMP", 0, 200, 350}},
         {{"Walker", "1000"}, {"Scuba diver", "800"}, {"Diver", "800"}, {"Jellyfish", "500"}, {"Sub pod", "500"},
          {"Squid", "400"}, {"Attack sub", "400"}, {"Depth charge", "400"}, {"Whale", "300"}, {"Anglerfish", "300"},
          {"Mini sub", "250"}, {"Puffer", "200"}, {"Baby puffer", "100"}, {"Mine", "100"}}},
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
         {{"hudwep.BMP", 0, 40, 380}, {"hudblip2.BMP", 0, 90, 386}},
         {}},
        {"SCORING",
         {"Points make the difference between a short dive and a long one."},
         {{"sub6.BMP", 3, 123, 400}},
         {{"Every 10000", "a power-up orb"}, {"Every 20000", "cloak refilled,"}, {"", "a smart bomb and"},
          {"", "a diver revived"}, {"Every 40000", "one more craft"}, {"Saved diver", "100 x level"},
          {"", ""}, {"Press SPACE or click", ""}, {"to leave the pages.", ""}}},
    };
}

Canvas page_picture(const Page& p, int number)
{
    Canvas c(W, H);
    Ui_body(c, 0, 0, W, H, 3);
    const uint8_t title = Shade(HUE_GOLD, 8), text = Shade(HUE_ICE, 8), dim = Shade(HUE_STEEL, 7);
    Ui_text_centred(c, W / 2, 14, p.title, Ui_face(20), title);
    Fill_rect(c, 20, 44, W - 20, 46, Shade(HUE_GOLD, 5));
    int y = 58;
    for (const std::string& para : p.paragraphs) y = Ui_paragraph(c, 18, y, W - 36, para, Ui_face(13, false), text, 3) + 8;
    for (const auto& [left, right] : p.table) {
        Ui_text(c, 22, y, left, Ui_face(13), dim);
        Ui_text(c, 150, y, right, Ui_face(13), text);
        y += 22;
    }
    for (const Picture_ref& r : p.pictures) {
        Canvas s = Ui_sprite(r.sheet, r.frame);
        if (!s.w) continue;
        if (r.scale_w) s = Scale(s, r.scale_w, r.scale_h);
        Blit(c, s, r.x, r.y);
    }
    Ui_text_centred(c, W / 2, H - 24, std::to_string(number) + " / 8", Ui_face(11), dim);
    return c;
}

}  // namespace

std::vector<Canvas> Instruction_pages()
{
    std::vector<Canvas> out;
    int n = 1;
    for (const Page& p : pages()) out.push_back(page_picture(p, n++));
    return out;
}
