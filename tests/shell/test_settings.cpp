// The settings file: its lines, a damaged or missing file, and two runs of
// the game, the second finding what the first chose in the options.
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "frame/craft.h"
#include "frontend/controls.h"
#include "frontend/menu.h"
#include "platform/input.h"
#include "shell/settings.h"
#include "shell/sprites.h"
#include "shell_test_support.h"

namespace {

// What a missing or damaged file must lead to; the tests compare with it and copy it, but do not
// change it.
const SETTINGS DEFAULTS = Settings_defaults();

// Compares raw bytes, so any padding inside SETTINGS would count as well.
bool Same(const SETTINGS& a, const SETTINGS& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(Settings, DefaultsAreTheGamesOwn)
{
    // The order is that of the numbers on the "keys" line of the file; the gun is the fifth, index
    // 4.
    const int32_t keys[] = {DIK_UP, DIK_DOWN, DIK_Z, DIK_X, DIK_SPACE, DIK_J, DIK_M, DIK_H, DIK_U, DIK_I};
    const int32_t buttons[] = {7, 6, 0, 1, 2, 3, 4, 5};
    EXPECT_EQ(std::memcmp(DEFAULTS.keys, keys, sizeof keys), 0);
    EXPECT_EQ(std::memcmp(DEFAULTS.buttons, buttons, sizeof buttons), 0);
    EXPECT_EQ(DEFAULTS.arrow_keys, 1);
    EXPECT_EQ(DEFAULTS.music_volume, 100);
    EXPECT_EQ(DEFAULTS.fullscreen, 1);
    EXPECT_EQ(DEFAULTS.scale, 0);
}

TEST(Settings, WrittenTextReadsBackTheSame)
{
    // Each field changed here differs from its default, so one that was not written, or not read
    // back, shows up as the default.
    SETTINGS s = DEFAULTS;
    s.keys[4] = DIK_L;
    s.buttons[7] = 31;
    s.arrow_keys = 0;
    s.music_volume = 0;
    s.fullscreen = 0;
    s.scale = 16;
    char text[SETTINGS_TEXT_MAX], err[128] = "";
    Settings_format(s, text, sizeof text);
    SETTINGS back{};
    ASSERT_EQ(Settings_parse(text, &back, err, sizeof err), 1) << err << "\n" << text;
    EXPECT_TRUE(Same(back, s)) << text;
}

TEST(Settings, LinesOfAFile)
{
    // One bad line spoils the whole file: the good "music_volume 40" after a short "keys" line is
    // dropped too. A line that is too long is bad even if it is a comment.
    struct CASE {
        const char* what;
        std::string text;
        bool good;
        int32_t volume;   // what music_volume reads (defaults when not good)
    } cases[] = {
        {"empty", "", true, 100},
        {"comments, blanks and CR line ends", "# mine\r\n\r\n  music_volume 40\r\n", true, 40},
        {"unknown names are passed over", "colour blue\nmusic_volume 30\nwindow_x 12 13\n", true, 30},
        {"the last of two lines wins", "music_volume 30\nmusic_volume 31\n", true, 31},
        {"no line end at the end", "music_volume 7", true, 7},
        {"a value out of range", "music_volume 101\n", false, 100},
        {"a negative value", "music_volume -1\n", false, 100},
        {"not a number", "music_volume loud\n", false, 100},
        {"too few numbers", "keys 200 208 44\nmusic_volume 40\n", false, 100},
        {"too many numbers", "arrow_keys 1 1\n", false, 100},
        {"Escape bound to a key", "keys 1 208 44 45 57 36 50 35 22 23\n", false, 100},
        {"a name alone", "scale\n", false, 100},
        {"a line too long", "# " + std::string(300, 'x') + "\nmusic_volume 40\n", false, 100},
    };
    for (const CASE& c : cases) {
        // Starts at zero, so the 100 expected from an empty or damaged text must have been put
        // there by the parser.
        SETTINGS s{};
        char err[128] = "";
        EXPECT_EQ(Settings_parse(c.text.c_str(), &s, err, sizeof err), c.good ? 1 : 0) << c.what;
        EXPECT_EQ(s.music_volume, c.volume) << c.what;
        if (!c.good) {
            EXPECT_TRUE(Same(s, DEFAULTS)) << c.what << ": a damaged file gives every default";
            EXPECT_NE(std::string(err).find("line"), std::string::npos) << c.what << ": " << err;
        }
    }
}

class SettingsFile : public SaveDirTest {};

TEST_F(SettingsFile, MissingDamagedAndGoodFiles)
{
    using namespace std::string_literals;
    // The s suffix keeps the three zero bytes in the "not text" case; a plain literal would stop
    // at the first one and turn it into a good file. In the "damaged" case fullscreen 2 is out of
    // range, which costs the volume of 25 as well.
    struct { const char* what; bool present; std::string bytes; int loaded; int32_t volume; } cases[] = {
        {"missing", false, "", 0, 100},
        {"good", true, "music_volume 25\nfullscreen 0\n", 1, 25},
        {"damaged", true, "music_volume 25\nfullscreen 2\n", 0, 100},
        {"not text", true, "music_volume 25\n\0\0\0"s, 0, 100},
        {"too large", true, std::string(5000, '#'), 0, 100},
    };
    for (const auto& c : cases) {
        // The file of the previous case must not stand in for the missing one.
        std::filesystem::remove(path(SETTINGS_FILE));
        if (c.present)
            Spit(path(SETTINGS_FILE), c.bytes);
        EXPECT_EQ(Settings_load(), c.loaded) << c.what;
        // Checked after failed loads too: the 25 of the "good" case must have given way to the
        // default.
        EXPECT_EQ(settings.music_volume, c.volume) << c.what;
    }
}

TEST_F(SettingsFile, SavingKeepsWhatIsInForceAndDropsUnknownLines)
{
    // Two settings that nothing below changes before the save, and one line that no setting
    // matches.
    Spit(path(SETTINGS_FILE), "fullscreen 0\nscale 2\nsomething else\n");
    ASSERT_EQ(Settings_load(), 1);
    Controls_default();
    // Saving takes the keys, buttons, arrow switch and volume from the game's live variables, so
    // the test changes those and not the settings record.
    controls[CONTROL_KEY_GUN] = DIK_L;
    controls[CONTROL_BUTTON_GUN] = 9;
    arrow_thrust = 0;
    music_volume = 64;
    ASSERT_EQ(Settings_save(), 1);
    const std::string text = Slurp(path(SETTINGS_FILE));
    // The defaults with one number replaced: 38 (L) stands where 57 (Space) was.
    EXPECT_NE(text.find("keys 200 208 44 45 38 36 50 35 22 23\n"), std::string::npos) << text;
    EXPECT_NE(text.find("buttons 7 6 9 1 2 3 4 5\n"), std::string::npos) << text;
    // The last two values come from the loaded file, so a save keeps what the options did not
    // touch.
    EXPECT_NE(text.find("arrow_keys 0\nmusic_volume 64\nfullscreen 0\nscale 2\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("something"), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(path("settings.txt.new")));

    // Writes the file by itself; there is no call of Settings_save before the next check.
    Settings_window_mode(1);
    EXPECT_NE(Slurp(path(SETTINGS_FILE)).find("fullscreen 1\n"), std::string::npos);
    // These variables outlive the test, and the fixture does not reset them.
    Controls_default();
    arrow_thrust = 1;
    music_volume = MUSIC_VOLUME_FULL;
}

TEST_F(SettingsFile, ApplyingPutsThemToWork)
{
    // Only the record is filled in here; the checks below show that Settings_apply carries it to
    // the live controls, the copy being edited, and the checkbox and slider of the options.
    settings = DEFAULTS;
    settings.keys[CONTROL_KEY_THRUST] = DIK_A;
    settings.arrow_keys = 0;
    settings.music_volume = 50;
    Settings_apply();
    EXPECT_EQ(controls[CONTROL_KEY_THRUST], DIK_A);
    EXPECT_EQ(controls_edit[CONTROL_KEY_THRUST], DIK_A);
    EXPECT_EQ(arrow_thrust, 0);
    EXPECT_EQ(option_checkbox.frame, 0);
    EXPECT_EQ(music_volume, 50);
    EXPECT_EQ(slider_knob.x, 500) << "the knob shows the volume: (500 - 430) * 100 / 140 is 50";
    // The way back from knob to volume rounds down, so the way there must round up. Volume 78 lies
    // at 109.2 columns: 109 would read back as 77, while 110 gives 78.
    for (int v : {0, 1, 50, 78, 99, 100})
        EXPECT_EQ((Slider_knob_x(v) - 430) * 100 / 140, v) << v;
}

// The game binary, twice over one save folder: the first run changes the
// options and leaves with OK, the second finds them.
class SettingsRuns : public SaveDirTest {
protected:
    // Plays a script through the real program and returns its exit code, or -1 if it did not exit
    // normally.
    int Run(const std::string& script)
    {
        Spit(path("input.txt"), script);
        // The run is limited to 60 frames, so the events of a script must come before that. The
        // messages go to a file that each run starts anew, and the quotes keep paths with spaces
        // whole.
        const std::string command = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '" + std::string(BRINEFALL_GAME_EXE) +
                                    "' --headless --no-intro --data '" + std::string(BRINEFALL_DATA) +
                                    "' --save-dir '" + dir + "' --frames 60 --input '" + path("input.txt") +
                                    "' >/dev/null 2>'" + path("stderr.txt") + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// Onto the options button (the pointer starts at (320, 240)) and a click.
const std::string OPEN_OPTIONS = "1 mouse -170 -60\n2 button 0 down\n3 button 0 up\n";
// From the options button to OK at (430, 410) and a click.
const std::string OK_FROM_OPTIONS = "30 mouse 280 230\n32 button 0 down\n33 button 0 up\n";

TEST_F(SettingsRuns, TheSecondRunFindsWhatTheFirstChose)
{
    // Mouse steps are relative and add up: from the options button at (150, 180), a step of 280
    // and -60 reaches (430, 120), and the next starts there. Changing one step shifts all the
    // later targets.
    const std::string choose = OPEN_OPTIONS +
                               "5 mouse 280 -60\n6 button 0 down\n7 button 0 up\n"       // the box at (430, 120)
                               "9 mouse 70 -70\n10 button 0 down\n11 button 0 up\n"      // the slider at (500, 50)
                               "13 mouse -420 190\n14 button 0 down\n14 key L down\n"    // the gun's key row (80, 240)
                               "15 button 0 up\n15 key L up\n"
                               "17 mouse 350 170\n19 button 0 down\n20 button 0 up\n";  // OK at (430, 410)
    ASSERT_EQ(Run(choose), 0) << Slurp(path("stderr.txt"));
    const std::string first = Slurp(path(SETTINGS_FILE));
    EXPECT_NE(first.find("keys 200 208 44 45 38 "), std::string::npos) << first;
    // The click at column 500 gives (500 - 430) * 100 / 140 = 50.
    EXPECT_NE(first.find("arrow_keys 0\nmusic_volume 50\n"), std::string::npos) << first;

    // The second run only opens the options and leaves with OK: what it
    // writes is what it found (an unknown line aside).
    Spit(path(SETTINGS_FILE), first + "from a later version 1\n");
    // Leaving with OK writes the file again, which drops the added line; the text must then equal
    // the first run's byte for byte.
    ASSERT_EQ(Run(OPEN_OPTIONS + OK_FROM_OPTIONS), 0) << Slurp(path("stderr.txt"));
    EXPECT_EQ(Slurp(path(SETTINGS_FILE)), first);
    // An unknown line is passed over without a message.
    EXPECT_EQ(Slurp(path("stderr.txt")), "");
}

TEST_F(SettingsRuns, ADamagedFileGivesTheDefaultsAndOneMessage)
{
    Spit(path(SETTINGS_FILE), "keys 200 208\nmusic_volume 50\n");
    ASSERT_EQ(Run(OPEN_OPTIONS + OK_FROM_OPTIONS), 0);
    const std::string err = Slurp(path("stderr.txt"));
    EXPECT_NE(err.find("settings.txt is damaged (line 1"), std::string::npos) << err;
    // The first line end is also the last character. An empty text would pass this as well, but
    // the check above has already ruled that out.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    char text[SETTINGS_TEXT_MAX];
    Settings_format(DEFAULTS, text, sizeof text);
    // Leaving the options with OK replaced the damaged file with a complete one holding the
    // defaults.
    EXPECT_EQ(Slurp(path(SETTINGS_FILE)), text);
}

}  // namespace
