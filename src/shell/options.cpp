// The command line.
#include "shell/options.h"


#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/host/host.h"
#include "platform/screenshot.h"

OPTIONS options;
char save_dir[OPTION_PATH_MAX];

namespace {

// The limit includes the terminator: 4095 characters fit the field, 4096 do not. A refused value
// leaves out untouched.
bool copy_path(char* out, const char* value)
{
    size_t n = std::strlen(value);
    if (n == 0 || n >= OPTION_PATH_MAX) return false;
    std::memcpy(out, value, n + 1);
    return true;
}

// Accepts a whole decimal number from lo to hi. An empty value is refused up front, as strtol
// would read it as 0. For "16x" strtol stops at the x, so *end is not 0 and the value is refused.
// A number too large for long shows only in errno, which is cleared first because strtol never
// resets it.
bool parse_count(const char* value, long lo, long hi, long* out)
{
    if (!value || !*value) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(value, &end, 10);
    if (errno != 0 || *end != 0 || v < lo || v > hi) return false;
    *out = v;
    return true;
}

// The options that name a folder or a file, and where each is kept.
char* path_option(OPTIONS* out, const char* name, const char** what)
{
    struct ROW {
        const char* name;
        // A pointer to member lets one static table serve whichever OPTIONS the caller passes;
        // out->*row.field is that object's own array.
        char (OPTIONS::*field)[OPTION_PATH_MAX];
        const char* what;
    };
    static const ROW rows[] = {
        {"--data", &OPTIONS::data_dir, "folder"},      {"--save-dir", &OPTIONS::save_dir, "folder"},
        {"--screenshot", &OPTIONS::screenshot, "file"}, {"--input", &OPTIONS::input, "file"},
        {"--trace", &OPTIONS::trace, "file"},
    };
    for (const ROW& row : rows)
        if (std::strcmp(name, row.name) == 0) {
            *what = row.what;
            return out->*row.field;
        }
    return nullptr;
}

}  // namespace

void Options_usage(FILE* to)
{
    std::fprintf(to,
        "usage: brinefall [options]\n"
        "  --window           play in a window\n"
        "  --fullscreen       play full screen on the desktop's mode (the default)\n"
        "  --scale N          show the 640x480 screen N times larger (1-16)\n"
        "  --data DIR         read the art and sound files from DIR\n"
        "                     (default: the data folder beside the program)\n"
        "  --save-dir DIR     keep scores.dat, seed.dat, demo.dat and runtime.log in DIR\n"
        "                     (default: the user's data folder; created when missing)\n"
        "  --no-intro         skip the title pictures at start-up\n"
        "  --mute             no sound\n"
        "  --headless         no window and no sound; a virtual clock runs at full speed\n"
        "  --frames N         end the program after N page flips\n"
        "  --screenshot FILE  at exit, write what the screen shows as a 640x480 PNG\n"
        "  --input FILE       play the input events of a script (see README.md)\n"
        "  --trace FILE       write a trace of the run to FILE\n"
        "  --help             show this help\n"
        "  --version          show the version\n");
    std::fprintf(to,
        "The controls, the arrow-keys choice, the music volume and window or full screen\n"
        "with its scale are kept in settings.txt in the save folder; --window,\n"
        "--fullscreen and --scale override them for one run.\n");
}

// Reads argv from left to right and stops at the first error, --help or --version, so "--help
// --bogus" shows the help while "--bogus --help" is an error. A repeated option overrides the
// earlier one. After an error, out keeps what was already taken.
int Options_parse(int argc, const char* const* argv, OPTIONS* out, char* err, int err_size)
{
    *out = OPTIONS{};
    auto fail = [&](const char* fmt, const char* a, const char* b) {
        std::snprintf(err, static_cast<size_t>(err_size), fmt, a, b);
        return static_cast<int>(OPTIONS_ERROR);
    };
    for (int i = 1; i < argc; i++) {
        const char* arg = argv[i];
        // --name=value is taken as --name value.
        char name[64];
        const char* value = nullptr;
        const char* eq = std::strchr(arg, '=');
        // For "--scale=2" the equals sign is at offset 7, so name becomes "--scale" and value "2".
        // Only the first equals sign splits, so a path may contain others. A name of 64 or more
        // characters is not split, because the terminator needs room too.
        if (std::strncmp(arg, "--", 2) == 0 && eq && eq - arg < static_cast<long>(sizeof name)) {
            std::memcpy(name, arg, static_cast<size_t>(eq - arg));
            name[eq - arg] = 0;
            value = eq + 1;
        } else {
            // An argument too long for name becomes "?", which matches no option, rather than a
            // shortened name; the error message still prints the full arg.
            std::snprintf(name, sizeof name, "%s", std::strlen(arg) < sizeof name ? arg : "?");
        }
        bool inline_value = value != nullptr;
        // An inline value wins, even an empty one. Otherwise moving i on consumes the next
        // argument, whatever it looks like: "--data --mute" names a folder "--mute". Null means
        // that argv has run out.
        auto take_value = [&]() -> const char* {
            if (inline_value) return value;
            if (i + 1 < argc) return argv[++i];
            return nullptr;
        };
        // An inline value, as in "--mute=1", is refused before target is touched.
        auto flag = [&](bool* target, bool v) {
            if (inline_value) return false;
            *target = v;
            return true;
        };
        long n = 0;
        const char* v = nullptr;
        const char* what = nullptr;
        if (std::strcmp(name, "--help") == 0 || std::strcmp(name, "-h") == 0) {
            if (inline_value) return fail("%s takes no value", name, "");
            return OPTIONS_HELP;
        } else if (std::strcmp(name, "--version") == 0) {
            if (inline_value) return fail("%s takes no value", name, "");
            return OPTIONS_VERSION;
        } else if (std::strcmp(name, "--window") == 0) {
            if (!flag(&out->fullscreen, false)) return fail("%s takes no value", name, "");
            // fullscreen starts as true, so its value alone cannot tell a given --fullscreen from
            // the default.
            out->mode_given = true;
        } else if (std::strcmp(name, "--fullscreen") == 0) {
            if (!flag(&out->fullscreen, true)) return fail("%s takes no value", name, "");
            out->mode_given = true;
        } else if (std::strcmp(name, "--no-intro") == 0) {
            if (!flag(&out->no_intro, true)) return fail("%s takes no value", name, "");
        } else if (std::strcmp(name, "--mute") == 0) {
            if (!flag(&out->mute, true)) return fail("%s takes no value", name, "");
        } else if (std::strcmp(name, "--headless") == 0) {
            if (!flag(&out->headless, true)) return fail("%s takes no value", name, "");
        } else if (std::strcmp(name, "--scale") == 0) {
            v = take_value();
            if (!v) return fail("%s needs a number", name, "");
            if (!parse_count(v, 1, 16, &n)) return fail("%s: '%s' is not a scale from 1 to 16", name, v);
            out->scale = static_cast<int>(n);
            out->scale_given = true;
        } else if (std::strcmp(name, "--frames") == 0) {
            v = take_value();
            if (!v) return fail("%s needs a number", name, "");
            if (!parse_count(v, 1, 1000000000, &n))
                return fail("%s: '%s' is not a count of frames from 1 to 1000000000", name, v);
            out->frames = static_cast<uint32_t>(n);
        } else if (char* target = path_option(out, name, &what)) {
            v = take_value();
            if (!v) return fail("%s needs a %s", name, what);
            if (!copy_path(target, v)) return fail("%s: the %s name is empty or too long", name, what);
        } else {
            return fail("unknown option '%s'%s", arg, "");
        }
    }
    return OPTIONS_RUN;
}

void Screenshot_at_exit()
{
    if (options.screenshot[0]) Screenshot_write(options.screenshot);
}

int Find_data_dir(const char* exe_path, char* out, int size, char* tried, int tried_size)
{
    namespace fs = std::filesystem;
    // For /usr/games/brinefall the places are /usr/games/data, /usr/share/brinefall/data and
    // /usr/share/games/brinefall/data; lexically_normal removes the ".." as text, without looking
    // at the disk. A null path gives places relative to the working directory.
    const fs::path bin = fs::path(exe_path ? exe_path : "").parent_path();
    // Beside the program in a build tree; under the prefix's share folder when
    // the program was installed into PREFIX/bin; under share/games when it was
    // installed as a distribution's game, into PREFIX/games.
    const fs::path places[] = {bin / "data", (bin / ".." / "share" / "brinefall" / "data").lexically_normal(),
                               (bin / ".." / "share" / "games" / "brinefall" / "data").lexically_normal()};
    constexpr int count = sizeof places / sizeof places[0];
    if (tried && tried_size > 0) tried[0] = 0;
    int found = -1;
    size_t used = 0;
    for (int i = 0; i < count; i++) {
        std::error_code ec;
        // The first folder found wins, but the loop goes on so that tried can list the later
        // places. With ec, a failed lookup counts as absent instead of throwing.
        if (found < 0 && fs::is_directory(places[i], ec)) found = i;
        // snprintf returns the length it wanted, so after a cut-off used is at least tried_size
        // and this test stops further writes.
        if (tried && tried_size > 0 && used < static_cast<size_t>(tried_size)) {
            int n = std::snprintf(tried + used, static_cast<size_t>(tried_size) - used, "%s%s", i ? ", " : "",
                                  places[i].c_str());
            if (n > 0) used += static_cast<size_t>(n);
        }
    }
    const fs::path& pick = places[found < 0 ? 0 : found];
    int n = std::snprintf(out, static_cast<size_t>(size), "%s", pick.c_str());
    // A path cut short would name another folder, so out is emptied and the result is 0 even when
    // a folder was found. Default_data_dir tests out[0] for this case.
    if (n < 0 || n >= size) {
        out[0] = 0;
        return 0;
    }
    return found >= 0;
}

int Default_data_dir(char* out, int size)
{
    std::error_code ec;
    // On Linux this link leads to the running program; if it cannot be read, ec is set and the
    // host is asked for the folder.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::string exe_path;
    if (!ec) {
        exe_path = exe.string();
    } else if (char base[OPTION_PATH_MAX]; Host_program_folder(base, sizeof base)) {
        // The file name is filler that parent_path removes again. It is joined without a
        // separator, so base has to end in a slash.
        exe_path = std::string(base) + "brinefall";
    } else {
        exe_path = "./brinefall";
    }
    char tried[3 * OPTION_PATH_MAX + 16];
    if (Find_data_dir(exe_path.c_str(), out, size, tried, sizeof tried)) return 1;
    std::fprintf(stderr, "brinefall: no data folder found (looked in %s); --data DIR names one\n", tried);
    if (!out[0]) std::snprintf(out, static_cast<size_t>(size), "data");
    return 0;
}

void Default_save_dir(char* out, int size)
{
    if (!Host_user_data_folder(out, size)) std::snprintf(out, static_cast<size_t>(size), ".");
}

int Save_dir_set(const char* dir)
{
    if (!dir || !*dir || std::strlen(dir) >= sizeof save_dir) {
        std::fprintf(stderr, "brinefall: the save folder name is empty or too long\n");
        return 0;
    }
    std::error_code ec;
    // Missing parents are created too, and a folder that already exists is no error. The
    // is_directory check then catches a name that is taken by something else.
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        std::fprintf(stderr, "brinefall: cannot use the save folder %s: %s\n", dir,
                     ec ? ec.message().c_str() : "not a folder");
        return 0;
    }
    // Set only after the checks, so a refused dir leaves the former folder in force, and before
    // the write probe, which reads save_dir. The probe's result is not passed on: an unwritable
    // folder still returns 1.
    std::snprintf(save_dir, sizeof save_dir, "%s", dir);
    Save_dir_check_writable();
    return 1;
}

int Save_dir_check_writable()
{
    char probe[OPTION_PATH_MAX + 64];
    std::snprintf(probe, sizeof probe, "%s/.brinefall-write-test-%d", save_dir, static_cast<int>(::getpid()));
    // O_EXCL refuses an existing file and the process id keeps two running copies apart, so the
    // probe does not truncate or unlink a file it did not make.
    const int fd = ::open(probe, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::fprintf(stderr, "brinefall: the save folder %s cannot be written (%s); high scores, settings and "
                             "recordings will not be kept\n", save_dir, std::strerror(errno));
        return 0;
    }
    ::close(fd);
    ::unlink(probe);
    return 1;
}

const char* Save_path(const char* name, char* out, int size)
{
    if (!out || size <= 0) return nullptr;
    size_t len = std::strlen(save_dir);
    const char* sep = len == 0 || save_dir[len - 1] == '/' ? "" : "/";
    int n = std::snprintf(out, static_cast<size_t>(size), "%s%s%s", len ? save_dir : ".", sep, name);
    // A name cut short would point at a different file, so the caller gets null instead.
    if (n < 0 || n >= size) {
        out[0] = 0;
        return nullptr;
    }
    return out;
}
