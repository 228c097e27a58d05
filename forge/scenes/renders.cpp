// Forge_renders: PNG views of the sceneries as the game composes them over
// the play background, and of every screen and panel, for review.
#include <cstdio>

#include "forge.h"
#include "scenes/scene_kit.h"
#include "ui/dialog_geometry.h"
#include "ui/ui_kit.h"
#include "ui/ui_pictures.h"

namespace {

// The front end as the game puts it together: the menu with its buttons and
// decorations, the high-score table's texts, and the dialogs over it.
Canvas menu_scene(int dialog)
{
    Canvas c = Menu_background();
    auto put = [&](const char* sheet, int frame, int x, int y, int w = 0, int h = 0) {
        Canvas s = Ui_sprite(sheet, frame);
        if (w) s = Scale(s, w, h);
        Blit(c, s, x, y);
    };
    put("sgame.BMP", 4, 120, 120);
    put("options.BMP", 4, 120, 170);
    put("introt.BMP", 4, 120, 220);
    put("quit.BMP", 4, 120, 270);
    put("rotship.BMP", 0, 400, 180);
    put("dudemm.BMP", 0, 367, 290);
    put("minemm.BMP", 0, 324, 130, 32, 34);
    const Text_style st = Ui_face(12, false);
    Draw_text(c, 232, 375, "ANNA       ", st, PAL_WHITE);
    Draw_text(c, 332, 375, "00052100", st, PAL_WHITE);
    for (int i = 1; i <= 10; ++i) {
        const int x = i <= 5 ? 100 : 370, y = i <= 5 ? 390 + 15 * i : 315 + 15 * i;
        Draw_text(c, x, y, "DIVER", st, Shade(HUE_ICE, 7));
        Draw_text(c, x + 100, y, "00001000", st, Shade(HUE_ICE, 7));
    }
    if (dialog == 1) {
        Blit(c, Options_dialog(), OPDIALOG_X, OPDIALOG_Y);
        Fill_rect(c, OPDIALOG_VOLUME_BAR_X, OPDIALOG_VOLUME_BAR_Y0, 540 + 4, OPDIALOG_VOLUME_BAR_Y1, PAL_VOLUME_BAR);
        put("slider.BMP", 0, 540, 40);
        put("button.BMP", 1, OPDIALOG_CHECKBOX_SPRITE_X, OPDIALOG_CHECKBOX_SPRITE_Y);
        const char* keys[10] = {"UP", "DOWN", " Z", " X", "SPACE", " J", " M", " H", " U", " I"};
        const int buttons[10] = {0, 0, 7, 6, 0, 1, 2, 3, 4, 5};
        for (int i = 0; i < 10; ++i) {
            Draw_text(c, KEY_NAME_X, CONTROL_ROWS[i].text_y, keys[i], Ui_face(13), Shade(HUE_GREEN, 8));
            if (CONTROL_ROWS[i].has_button)
                Draw_text(c, BUTTON_NUMBER_X, CONTROL_ROWS[i].text_y, std::to_string(buttons[i]), Ui_face(13),
                          Shade(HUE_GREEN, 8));
        }
    } else if (dialog == 2) {
        Blit(c, Quit_dialog(), QDIALOG_X, QDIALOG_Y);
    }
    put("pointer.BMP", 0, 300, 260);
    return c;
}

// The layers the game keeps covering the screen (all drawn three times but
// the far reef, which wraps by its own rule) placed as its scroll places
// them before they are first drawn.
void clamp_like_the_game(int scenery, std::vector<Layer_art>& layers)
{
    for (const Draw_step& step : Scenery_draw_order(scenery))
        for (Layer_art& l : layers)
            if (step.three && std::string(l.name) == step.name && std::string(l.name) != "refly3a.BMP") {
                if (l.x > 640) l.x = 640 - l.w;
                if (l.x + l.w < 640) l.x = 640;
            }
}

}  // namespace

int Forge_renders(const std::string& dir)
{
    int ok = 1;
    const Canvas bg = Play_background();
    ok &= Png_write(dir + "/bg3.png", bg);
    for (int scenery : {3, 1, 8, 6, 5}) {
        std::vector<Layer_art> layers = Scenery_layers(scenery);
        // placed as the game's first scroll places them: a layer whose right
        // edge is left of the screen's is moved to x 640, its left copy covering
        clamp_like_the_game(scenery, layers);
        ok &= Png_write(dir + "/scenery" + std::to_string(scenery) + ".png", Scenery_frame(scenery, layers, bg));
        // and half a screen further on, each layer by its own share
        for (Layer_art& l : layers) l.x -= 320 * 2 / (l.w > 1400 ? 2 : 4);
        clamp_like_the_game(scenery, layers);
        ok &= Png_write(dir + "/scenery" + std::to_string(scenery) + "b.png", Scenery_frame(scenery, layers, bg));
    }
    ok &= Png_write(dir + "/menu_scene.png", menu_scene(0));
    ok &= Png_write(dir + "/options_scene.png", menu_scene(1));
    ok &= Png_write(dir + "/quit_scene.png", menu_scene(2));
    {
        Canvas c = bg;  // the name entry over the play background
        Blit(c, Highscore_panel(), HIGHSCR_X, HIGHSCR_Y);
        Blit(c, Ui_sprite("rbar.BMP", 0), 0, 0);
        Draw_text(c, HIGHSCR_NAME_X, HIGHSCR_NAME_Y, "ANNA", Ui_face(13), Shade(HUE_ICE, 8));
        ok &= Png_write(dir + "/name_entry_scene.png", c);
        Canvas p = Split_background();  // the first page beside the split picture
        Blit(p, Instruction_pages()[0], 320, 0);
        ok &= Png_write(dir + "/panels_scene.png", p);
    }
    for (auto family : {Forged_screens, Forged_panels})
        for (const Forged_picture& p : family())
            ok &= Png_write(dir + "/" + p.name + ".png", p.sheet, p.palette.size() == 256 ? p.palette.data() : nullptr);
    return ok;
}
