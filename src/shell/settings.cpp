/*
 * Moves the player's settings between a text file, the settings struct and live variables such as
 * controls, arrow_thrust and music_volume. Settings_load fills the struct from the file and
 * Settings_apply then copies it to the live variables. Settings_save goes the other way, gathering
 * the live values before it formats and writes them. The window mode and scale are not gathered or
 * applied here; they are only carried along in the struct.
 */
#include "shell/settings.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame/craft.h"
#include "frontend/menu.h"
#include "shell/options.h"
#include "shell/save_file.h"
#include "shell/sprites.h"

// This initialiser runs before main, so Settings_defaults already calls Controls_default at that
// point.
SETTINGS settings = Settings_defaults();

namespace {

constexpr int LINE_MAX = 200;

// One line's name, how many numbers it holds and their range, and where
// they go.
struct SETTING_LINE {
    const char* name;
    int count;
    int32_t low, high;
    // Gives the first of the count numbers inside the SETTINGS passed in, so one table serves any
    // copy.
    int32_t* (*field)(SETTINGS&);
};
const SETTING_LINE setting_lines[] = {
    {"keys", CONTROL_KEY_COUNT, 2, 255, [](SETTINGS& s) { return s.keys; }},
    {"buttons", CONTROL_BUTTON_COUNT, 0, 31, [](SETTINGS& s) { return s.buttons; }},
    {"arrow_keys", 1, 0, 1, [](SETTINGS& s) { return &s.arrow_keys; }},
    {"music_volume", 1, 0, MUSIC_VOLUME_FULL, [](SETTINGS& s) { return &s.music_volume; }},
    {"fullscreen", 1, 0, 1, [](SETTINGS& s) { return &s.fullscreen; }},
    {"scale", 1, 0, 16, [](SETTINGS& s) { return &s.scale; }},
};

// The numbers of one known line into field; false when they are not
// exactly `count` whole numbers in range.
bool Parse_numbers(const char* p, const SETTING_LINE& line, int32_t* field)
{
    for (int i = 0; i < line.count; ++i) {
        char* end = nullptr;
        errno = 0;
        const long v = std::strtol(p, &end, 10);
        if (end == p || errno != 0 || v < line.low || v > line.high)
            return false;
        field[i] = static_cast<int32_t>(v);
        p = end;
    }
    // Only blanks and a carriage return may follow the last number: "scale 2x" passes the loop
    // with 2 and is refused here because of the x.
    while (*p == ' ' || *p == '\t' || *p == '\r')
        ++p;
    return *p == 0;
}

SETTINGS Settings_in_force()
{
    SETTINGS s = settings;
    for (int i = 0; i < CONTROL_KEY_COUNT; ++i)
        s.keys[i] = controls[i];
    for (int i = 0; i < CONTROL_BUTTON_COUNT; ++i)
        s.buttons[i] = controls[CONTROL_BUTTON_FIRST + i];
    s.arrow_keys = arrow_thrust ? 1 : 0;
    s.music_volume = music_volume;
    return s;
}

// A write_body callback receives only a descriptor, so Settings_save passes the text to Write_text
// through this buffer.
char save_text[SETTINGS_TEXT_MAX];

int Write_text(int fd)
{
    return Write_all(fd, save_text, std::strlen(save_text)) ? 0 : (errno ? errno : EIO);
}

}  // namespace

SETTINGS Settings_defaults()
{
    SETTINGS s{};
    // Controls_default writes into controls itself, so the live bindings are set aside here and
    // put back once the defaults have been copied out.
    int32_t kept[CONTROL_ENTRIES];
    std::memcpy(kept, controls, sizeof kept);
    Controls_default();
    for (int i = 0; i < CONTROL_KEY_COUNT; ++i)
        s.keys[i] = controls[i];
    for (int i = 0; i < CONTROL_BUTTON_COUNT; ++i)
        s.buttons[i] = controls[CONTROL_BUTTON_FIRST + i];
    std::memcpy(controls, kept, sizeof controls);
    s.arrow_keys = 1;
    s.music_volume = MUSIC_VOLUME_FULL;
    s.fullscreen = 1;
    s.scale = 0;
    return s;
}

// Works on s and copies it to out only at the end, so a bad line leaves out at the defaults, not
// half changed. A missing line keeps its default, a repeated one takes the last value, and an
// unknown name is skipped together with its numbers.
int Settings_parse(const char* text, SETTINGS* out, char* err, int err_size)
{
    *out = Settings_defaults();
    SETTINGS s = *out;
    int number = 0;
    for (const char* at = text; *at;) {
        const char* end = std::strchr(at, '\n');
        const size_t length = end ? static_cast<size_t>(end - at) : std::strlen(at);
        ++number;
        if (length >= LINE_MAX) {
            std::snprintf(err, static_cast<size_t>(err_size), "line %d is too long", number);
            return 0;
        }
        char line[LINE_MAX];
        std::memcpy(line, at, length);
        line[length] = 0;
        at += length + (end ? 1 : 0);

        char* p = line;
        while (*p == ' ' || *p == '\t')
            ++p;
        if (*p == 0 || *p == '#' || *p == '\r')
            continue;
        char* name_end = p;
        while (*name_end && *name_end != ' ' && *name_end != '\t')
            ++name_end;
        // The name is ended in place for strcmp, then the blank is put back because Parse_numbers
        // starts there: for "scale 2" it gets " 2".
        const char saved = *name_end;
        *name_end = 0;
        for (const SETTING_LINE& known : setting_lines) {
            if (std::strcmp(p, known.name) != 0)
                continue;
            *name_end = saved;
            if (!Parse_numbers(name_end, known, known.field(s))) {
                std::snprintf(err, static_cast<size_t>(err_size), "line %d: %s needs %d whole number%s from %d to %d",
                              number, known.name, known.count, known.count > 1 ? "s" : "",
                              static_cast<int>(known.low), static_cast<int>(known.high));
                return 0;
            }
            break;
        }
    }
    *out = s;
    return 1;
}

void Settings_format(const SETTINGS& s, char* out, int out_size)
{
    int used = std::snprintf(out, static_cast<size_t>(out_size),
                             "# Brinefall settings, written by the game (OK in the options, Alt+Enter)\nkeys");
    auto add = [&](const char* fmt, int value) {
        // used counts the length wanted, so once the text overflows out this test stops further
        // writes and leaves it cut off but terminated.
        if (used >= 0 && used < out_size)
            used += std::snprintf(out + used, static_cast<size_t>(out_size - used), fmt, value);
    };
    for (int32_t k : s.keys)
        add(" %d", k);
    add("\nbuttons %d", s.buttons[0]);
    for (int i = 1; i < CONTROL_BUTTON_COUNT; ++i)
        add(" %d", s.buttons[i]);
    add("\narrow_keys %d", s.arrow_keys);
    add("\nmusic_volume %d", s.music_volume);
    add("\nfullscreen %d", s.fullscreen);
    add("\nscale %d\n", s.scale);
}

int Settings_load()
{
    settings = Settings_defaults();
    char path[OPTION_PATH_MAX + 32];
    if (!Save_path(SETTINGS_FILE, path, sizeof path))
        return 0;
    FILE* f = std::fopen(path, "rb");
    if (!f)
        return 0;   // the first run: the defaults
    // A settings file is a few hundred bytes; anything much larger is not one.
    char text[4096];
    const size_t n = std::fread(text, 1, sizeof text - 1, f);
    // feof is set only when the read came up short, so 4094 bytes is the most accepted; a file of
    // 4095 fills the read and counts as too large.
    const bool whole = std::feof(f) != 0;
    std::fclose(f);
    text[n] = 0;
    char err[128] = "";
    if (!whole)
        std::snprintf(err, sizeof err, "it is too large");
    else if (std::memchr(text, 0, n))
        std::snprintf(err, sizeof err, "it is not text");
    if (err[0] || !Settings_parse(text, &settings, err, sizeof err)) {
        settings = Settings_defaults();
        std::fprintf(stderr, "brinefall: %s is damaged (%s); the default settings are used\n", path, err);
        return 0;
    }
    return 1;
}

void Settings_apply()
{
    for (int i = 0; i < CONTROL_KEY_COUNT; ++i)
        controls[i] = settings.keys[i];
    for (int i = 0; i < CONTROL_BUTTON_COUNT; ++i)
        controls[CONTROL_BUTTON_FIRST + i] = settings.buttons[i];
    std::memcpy(controls_edit, controls, sizeof controls_edit);
    option_checkbox.frame = arrow_thrust = settings.arrow_keys;
    // An unchanged volume leaves both the music and the slider knob alone.
    if (settings.music_volume != music_volume) {
        Music_volume_set(settings.music_volume);
        slider_knob.x = Slider_knob_x(settings.music_volume);
    }
}

int Settings_save()
{
    // The struct takes the live values even if the write then fails.
    settings = Settings_in_force();
    Settings_format(settings, save_text, sizeof save_text);
    return Save_file_replace(SETTINGS_FILE, "the settings", Write_text);
}

void Settings_window_mode(int fullscreen)
{
    // Set before Settings_save, whose Settings_in_force starts from this struct and so keeps the
    // new mode.
    settings.fullscreen = fullscreen ? 1 : 0;
    Settings_save();
}
