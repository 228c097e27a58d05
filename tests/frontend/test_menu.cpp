// One pass of the main menu and its dialogs, driven through the input
// records: the buttons' hit ranges, the pointer, the pulse, the dialogs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frontend/controls.h"
#include "frontend/menu.h"
#include "frame/craft.h"
#include "shell/music.h"
#include "shell/options.h"
#include "shell/scores.h"
#include "shell/winmain.h"
#include "frontend_test_support.h"
#include "platform/display.h"
#include "platform/mixer.h"
#include "platform/sound.h"

namespace {

// Base for the menu tests: Menu_fixture sets up the menu's state, then Input_clear empties the
// input records, so no key or button carries over from an earlier test. Pass_at leaves the button
// as it set it, so a test that needs a fresh press first runs a pass with the button up.
class Menu : public ::testing::Test {
protected:
    void SetUp() override
    {
        Menu_fixture();
        Input_clear();
    }
};

TEST_F(Menu, StartButtonHitRangeAtY120)
{
    // At y 120 the button takes x 105 to 247, both ends included; 104 and 248 miss.
    struct { int x; bool starts; } cases[] = {{104, false}, {105, true}, {180, true}, {247, true}, {248, false}};
    for (const auto& c : cases) {
        // A case that hits leaves the state at GAME_STATE_PLAY, so it is set back before the next
        // one. The button stays down across the cases: start acts on a held button and needs no
        // new press.
        game_state = GAME_STATE_FRONT_END;
        Pass_at(c.x, 120, true);
        EXPECT_EQ(game_state, c.starts ? GAME_STATE_PLAY : GAME_STATE_FRONT_END) << "x " << c.x;
    }
}

TEST_F(Menu, HoldingTheButtonWhileEnteringStartsAtOnce)
{
    // At x 80 the pointer is 25 pixels short of the button's left edge at 105. The second pass
    // adds the mouse movement before it tests for a hit, 80 + 40 = 120, so one pass both moves and
    // starts.
    pointer.x = 80;
    pointer.y = 120;
    mouse_data.buttons[0] = 0x80;
    Front_end_update();
    EXPECT_EQ(game_state, GAME_STATE_FRONT_END);
    mouse_data.x = 40;  // onto the button with the button still held
    Front_end_update();
    EXPECT_EQ(pointer.x, 120);
    EXPECT_EQ(game_state, GAME_STATE_PLAY);
}

TEST_F(Menu, JoystickButtonZeroClicksToo)
{
    pointer.x = 150;
    pointer.y = 120;
    // The mouse buttons are clear after SetUp, so the joystick's button alone causes the start.
    joy_data.buttons[0] = 0x80;
    Front_end_update();
    EXPECT_EQ(game_state, GAME_STATE_PLAY);
}

TEST_F(Menu, ArrivalShowsFramesThreeToZeroOnceThenRests)
{
    int frames[7];
    Pass_at(500, 30, false);  // away first: every button rests on frame 4
    for (int& f : frames) {
        Pass_at(150, 175, false);  // over the options button
        f = button_options.frame;
    }
    // The fourth pass over the button reaches frame 0; from the fifth on it rests on 4 although
    // the pointer has not left.
    const int expected[7] = {3, 2, 1, 0, 4, 4, 4};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(frames[i], expected[i]) << "pass " << i;
    EXPECT_EQ(button_start.frame, 4);
    // One pass away is enough: button_done[1] is 0 again and the next arrival starts over at frame
    // 3.
    Pass_at(500, 30, false);  // away, and back
    EXPECT_EQ(button_options.frame, 4);
    EXPECT_EQ(button_done[1], 0);
    Pass_at(150, 175, false);
    EXPECT_EQ(button_options.frame, 3);
}

TEST_F(Menu, PointerFollowsMouseAndStickWithinTheScreen)
{
    // Stick readings of 4 either way are ignored, while 5 moves the pointer by the full 5, with
    // nothing subtracted. The pointer is held to x 0 to 576 and y 0 to 410: 320 + 256 = 576 just
    // reaches the limit, 255 stops one short.
    struct { int mx, my, jx, jy, x, y; } cases[] = {
        {5, -7, 0, 0, 325, 233},     {0, 0, 4, -4, 320, 240},    {0, 0, 5, -5, 325, 235},
        {0, 0, 16, 16, 336, 256},    {1000, 1000, 0, 0, 576, 410}, {-1000, -1000, 0, 0, 0, 0},
        {256, 170, 0, 0, 576, 410},  {255, 169, 0, 0, 575, 409},
    };
    for (const auto& c : cases) {
        pointer.x = 320;
        pointer.y = 240;
        mouse_data.x = c.mx;
        mouse_data.y = c.my;
        joy_data.x = c.jx;
        joy_data.y = c.jy;
        Front_end_update();
        EXPECT_EQ(pointer.x, c.x) << c.mx << "," << c.my << " stick " << c.jx << "," << c.jy;
        EXPECT_EQ(pointer.y, c.y) << c.mx << "," << c.my << " stick " << c.jx << "," << c.jy;
    }
}

TEST_F(Menu, PointerFrameSwingsBackAndForth)
{
    // The end frames 3 and 0 show for one pass each before the swing turns.
    const int expected[] = {1, 2, 3, 2, 1, 0, 1, 2};
    for (int f : expected) {
        Pass_at(500, 30, false);
        EXPECT_EQ(pointer.frame, f);
    }
}

TEST_F(Menu, PulseRisesToFullFallsToTwentyAndRisesAgain)
{
    int seen[50];
    for (int& p : seen) {
        Front_end_update();
        p = pulse;
    }
    // The pulse climbs 15 a pass, 17 x 15 = 255 at index 16, then drops 15 a pass to 30 at index
    // 31. The next step would give 15 but stops at the floor of 20. From there it rises to 20 + 15
    // x 15 = 245 at index 47; another 15 would pass 255, so it turns to 240 and the second peak
    // does not show 255.
    EXPECT_EQ(seen[0], 15);
    EXPECT_EQ(seen[16], 255);
    EXPECT_EQ(seen[17], 240);
    EXPECT_EQ(seen[31], 30);
    EXPECT_EQ(seen[32], 20);
    EXPECT_EQ(seen[33], 35);
    EXPECT_EQ(seen[47], 245);
    EXPECT_EQ(seen[48], 240);
}

TEST_F(Menu, EscapeOpensTheQuitDialogWhichOnlyYesOrNoCloses)
{
    key_state[DIK_ESCAPE] = 0x80;
    Front_end_update();
    EXPECT_EQ(quit_dialog.state, 1);
    // Escape is still down in this second pass, which must leave the dialog open instead of
    // toggling it shut.
    Front_end_update();
    EXPECT_EQ(quit_dialog.state, 1);
    key_state[DIK_ESCAPE] = 0;
    Pass_at(150, 120, true);  // the start button does nothing under the dialog
    EXPECT_EQ(game_state, GAME_STATE_FRONT_END);
    // The release makes the click on "no" a new press; the dialog ignores a button still held from
    // before it opened.
    Pass_at(500, 30, false);
    Pass_at(325, 271, true);  // no
    EXPECT_EQ(quit_dialog.state, 0);
    EXPECT_EQ(program_running, 1);
    EXPECT_EQ(game_state, GAME_STATE_FRONT_END);
}

TEST_F(Menu, QuitDialogYesAndNoAreas)
{
    // "Yes" takes x 196 to 299 and y 271 to 289, ends included; "no" reaches to x 426. Points in
    // the gap between them, such as x 300 and 310, answer nothing and leave the dialog open.
    struct { int x, y; int open_after; int running_after; } cases[] = {
        {195, 271, 1, 1}, {196, 271, 0, 0}, {299, 289, 0, 0}, {300, 289, 1, 1}, {250, 270, 1, 1},
        {250, 290, 1, 1}, {325, 280, 0, 1}, {426, 289, 0, 1}, {427, 289, 1, 1}, {310, 280, 1, 1},
    };
    for (const auto& c : cases) {
        Menu_fixture();
        quit_dialog.state = 1;
        Pass_at(c.x, c.y, false);
        Pass_at(c.x, c.y, true);
        EXPECT_EQ(quit_dialog.state, c.open_after) << c.x << "," << c.y;
        EXPECT_EQ(program_running, c.running_after) << c.x << "," << c.y;
        // "Yes" moves the state to GAME_STATE_PLAY as well as clearing program_running, so the
        // state alone does not tell a started game from a quit.
        EXPECT_EQ(game_state, c.running_after ? GAME_STATE_FRONT_END : GAME_STATE_PLAY) << c.x << "," << c.y;
    }
}

TEST_F(Menu, TheClickThatOpensTheQuitDialogDoesNotAnswerIt)
{
    // (200, 275) is on the quit button and on the dialog's "yes".
    Pass_at(200, 275, true);
    ASSERT_EQ(quit_dialog.state, 1);
    // The button has not come up since the opening click, so this pass must not count as an
    // answer; only after the release below does the same spot mean "yes".
    Pass_at(200, 275, true);
    EXPECT_EQ(program_running, 1);
    Pass_at(200, 275, false);
    Pass_at(200, 275, true);
    EXPECT_EQ(program_running, 0);
    EXPECT_EQ(game_state, GAME_STATE_PLAY);
}

TEST_F(Menu, CheckboxTogglesOncePerPress)
{
    options_dialog.state = 1;
    // The box's frame and arrow_thrust carry the same setting and a toggle changes both, so they
    // have to start equal.
    arrow_thrust = option_checkbox.frame = 1;
    // Held for four passes: the first toggles, the others keep it.
    for (int pass = 0; pass < 4; ++pass) {
        Pass_at(430, 120, true);
        EXPECT_EQ(option_checkbox.frame, 0) << "held, pass " << pass;
        EXPECT_EQ(arrow_thrust, 0) << "held, pass " << pass;
    }
    Pass_at(430, 120, false);
    EXPECT_EQ(option_checkbox.frame, 0) << "the release toggles nothing";
    Pass_at(430, 120, true);
    EXPECT_EQ(option_checkbox.frame, 1);
    EXPECT_EQ(arrow_thrust, 1);
    // Its edges.
    struct { int x, y; bool toggles; } cases[] = {
        {421, 115, true}, {472, 147, true}, {420, 115, false}, {473, 147, false}, {421, 114, false}, {421, 148, false},
    };
    // The box covers x 421 to 472 and y 115 to 147, ends included. Hits flip the frame from case
    // to case, so it is compared with its value just before the click.
    for (const auto& c : cases) {
        const int before = option_checkbox.frame;
        Pass_at(c.x, c.y, false);
        Pass_at(c.x, c.y, true);
        EXPECT_EQ(option_checkbox.frame != before, c.toggles) << c.x << "," << c.y;
    }
}

TEST_F(Menu, OkKeepsTheEditsAndCancelThrowsThemAway)
{
    // Two points on OK, then two on Cancel. controls_edit is the dialog's working copy: OK carries
    // it into controls and Cancel refills it from controls, so after either one the two agree.
    struct { int x, y; bool keeps; } cases[] = {
        {418, 405, true}, {497, 432, true}, {516, 405, false}, {591, 432, false},
    };
    for (const auto& c : cases) {
        Menu_fixture();
        options_dialog.state = 1;
        controls_edit[CONTROL_KEY_GUN] = DIK_L;
        Pass_at(c.x, c.y, true);
        EXPECT_EQ(options_dialog.state, 0) << c.x << "," << c.y;
        EXPECT_EQ(controls[CONTROL_KEY_GUN], c.keeps ? DIK_L : DIK_SPACE);
        EXPECT_EQ(controls_edit[CONTROL_KEY_GUN], c.keeps ? DIK_L : DIK_SPACE);
    }
}

TEST_F(Menu, JoystickRowWithoutAJoystickDoesNothing)
{
    options_dialog.state = 1;
    joystick_present = 0;
    Pass_at(340, 248, true);  // the gun's button row
    EXPECT_EQ(controls_edit[CONTROL_BUTTON_GUN], 0);
    EXPECT_EQ(options_dialog.state, 1);
}

TEST_F(Menu, JoystickRowCaptureCancelledByEscapeKeepsTheBinding)
{
    Display_init(SCREEN_WIDTH, SCREEN_HEIGHT, 8);
    // The joy line moves the stick by nothing; it is there so that a joystick counts as present,
    // which the next line confirms. Escape is down from the start, so the capture ends without a
    // button.
    Headless_with_script("0 joy x 0\n0 key ESCAPE down\n");
    ASSERT_EQ(joystick_present, 1);
    options_dialog.state = 1;
    Pass_at(340, 248, true);
    EXPECT_EQ(controls_edit[CONTROL_BUTTON_GUN], 0);
    EXPECT_EQ(options_dialog.state, 1);
}

TEST_F(Menu, KeyRowClickRebindsTheWorkingCopyOnly)
{
    Display_init(SCREEN_WIDTH, SCREEN_HEIGHT, 8);
    // Both keys are down when the capture runs. A key row takes L and passes over Escape, unlike a
    // joystick row, whose capture Escape cancels.
    Headless_with_script("0 key ESCAPE down\n0 key L down\n");
    options_dialog.state = 1;
    Pass_at(80, 240, true);  // the gun's key row
    EXPECT_EQ(controls_edit[CONTROL_KEY_GUN], DIK_L);
    EXPECT_EQ(controls[CONTROL_KEY_GUN], DIK_SPACE);
    EXPECT_EQ(options_dialog.state, 1) << "Escape during the capture closes nothing";
}

TEST_F(Menu, DefaultsButtonRestoresTheWorkingCopyAtTheNextDrawing)
{
    Display_init(SCREEN_WIDTH, SCREEN_HEIGHT, 8);
    options_dialog.state = 1;
    // Both copies start at L, so a SPACE found later must come from the defaults and not from
    // controls; in the same way 7 differs from the default button 0.
    controls[CONTROL_KEY_GUN] = controls_edit[CONTROL_KEY_GUN] = DIK_L;
    controls_edit[CONTROL_BUTTON_GUN] = 7;
    Pass_at(430, 180, true);
    EXPECT_EQ(defaults_requested, 1);
    Pass_at(430, 180, true);  // still held: asked once
    // The click only sets defaults_requested; drawing does the restoring and clears the request.
    Front_end_draw();
    EXPECT_EQ(defaults_requested, 0);
    EXPECT_EQ(controls[CONTROL_KEY_GUN], DIK_L) << "in force only after OK";
    EXPECT_EQ(controls_edit[CONTROL_KEY_GUN], DIK_SPACE);
    EXPECT_EQ(controls_edit[CONTROL_BUTTON_GUN], 0);
    EXPECT_EQ(option_checkbox.y, 114) << "the pressed look is drawn without moving the checkbox";
    EXPECT_EQ(option_checkbox.frame, 1);
    Display_shutdown();
}

// Adds four loaded songs on offline sound, so a test can read the volume the slider sets back from
// each song's buffer.
class MenuSlider : public Menu {
protected:
    void SetUp() override
    {
        // This override replaces Menu's SetUp, so the menu has to be set up by an explicit call.
        Menu::SetUp();
        ASSERT_EQ(Sound_init_offline(22050), 1);
        Data_dir_set(BRINEFALL_FIXTURES "/wav");
        // Songs count from 1. A negative slot number must not get through, because Attenuation
        // uses it as an index into sound_slots.
        for (int song = 1; song <= 4; ++song) {
            songs[song] = Sound_load_wav("tone22k.wav", 0);
            ASSERT_GE(songs[song], 0);
        }
        options_dialog.state = 1;
    }
    int32_t Attenuation(int song) const { return sound_slots[songs[song]].buffer->attenuation; }
};

TEST_F(MenuSlider, VolumeRunsFromZeroAt431To99At569)
{
    // Attenuation is -30 for each step below 100: volume 0 gives -3000, 50 gives -1500 and 99
    // gives -30, so the right end of the track stays just short of full.
    struct { int x; int volume; } cases[] = {{431, 0}, {500, 50}, {569, 99}};
    for (const auto& c : cases) {
        Pass_at(c.x, 50, true);
        EXPECT_EQ(slider_knob.x, c.x);
        for (int song = 1; song <= 4; ++song)
            EXPECT_EQ(Attenuation(song), -30 * (100 - c.volume)) << "x " << c.x << " song " << song;
    }
}

TEST_F(MenuSlider, NothingChangesOutsideTheTrack)
{
    Pass_at(500, 50, true);
    const int32_t before = Attenuation(1);
    // The track takes x 431 to 569 and y 37 to 63. A point one pixel outside is ignored, not
    // pulled to the nearest end: x 430 leaves the knob at 500, even with the button still held
    // from the drag.
    struct { int x, y; } outside[] = {{430, 50}, {570, 50}, {500, 36}, {500, 64}};
    for (const auto& o : outside) {
        Pass_at(o.x, o.y, true);
        EXPECT_EQ(slider_knob.x, 500) << o.x << "," << o.y;
        EXPECT_EQ(Attenuation(1), before) << o.x << "," << o.y;
    }
    Pass_at(431, 50, false);  // no click: no drag
    EXPECT_EQ(slider_knob.x, 500);
}

// Cancel forgets every change made in the dialog: the keys, the arrow-keys
// box and the volume; OK keeps them all.
TEST_F(MenuSlider, CancelForgetsEveryChangeOkKeepsThem)
{
    struct { const char* what; int finish_x; bool kept; } cases[] = {{"Cancel", 530, false}, {"OK", 430, true}};
    for (const auto& c : cases) {
        Menu_fixture();
        arrow_thrust = 1;
        Music_volume_set(MUSIC_VOLUME_FULL);
        options_dialog.state = 0;
        // The dialog is opened by its own function, after the arrow-keys setting and the volume
        // are set, so that these are the values from before the dialog that Cancel must bring
        // back.
        Options_dialog_open();
        Pass_at(300, 300, false);
        Pass_at(430, 120, true);  // the arrow-keys box
        Pass_at(430, 120, false);
        controls_edit[CONTROL_KEY_GUN] = DIK_L;  // as a key row's capture leaves it
        Pass_at(500, 50, true);   // the slider to 50
        Pass_at(500, 50, false);
        Pass_at(c.finish_x, 410, true);
        EXPECT_EQ(options_dialog.state, 0) << c.what;
        // The single click on the box turned 1 into 0, so 0 means the change was kept.
        EXPECT_EQ(arrow_thrust, c.kept ? 0 : 1) << c.what;
        EXPECT_EQ(option_checkbox.frame, arrow_thrust) << c.what;
        // 540 is where the knob stood before the drag, and attenuation 0 is the full volume set
        // above.
        EXPECT_EQ(slider_knob.x, c.kept ? 500 : 540) << c.what;
        EXPECT_EQ(Attenuation(1), c.kept ? -30 * 50 : 0) << c.what;
        EXPECT_EQ(controls[CONTROL_KEY_GUN], c.kept ? DIK_L : DIK_SPACE) << c.what;
        EXPECT_EQ(controls_edit[CONTROL_KEY_GUN], controls[CONTROL_KEY_GUN]) << c.what;
    }
}

TEST_F(Menu, AJoystickRowWithoutAJoystickSaysSo)
{
    joystick_present = 0;
    options_dialog.state = 1;
    // The earlier test of this row checks that the dialog stays open; this one checks that the
    // click also raises the notice.
    Pass_at(340, 240, true);  // the gun's button row
    EXPECT_GT(no_joystick_passes, 0);
    EXPECT_EQ(controls_edit[CONTROL_BUTTON_GUN], 0) << "nothing was bound";
}

}  // namespace
