// The command line, and the folder where the program's own files live.
#pragma once

#include <cstdint>
#include <cstdio>

constexpr int OPTION_PATH_MAX = 4096;

struct OPTIONS {
    bool fullscreen = true;
    int scale = 0;                          // 0: the largest that fits
    bool mode_given = false;                // --window or --fullscreen was given
    bool scale_given = false;               // --scale was given
    char data_dir[OPTION_PATH_MAX] = "";    // empty: found by Default_data_dir
    char save_dir[OPTION_PATH_MAX] = "";    // empty: the user's data folder
    bool no_intro = false;
    bool mute = false;
    bool headless = false;
    uint32_t frames = 0;                    // 0: no limit
    char screenshot[OPTION_PATH_MAX] = "";
    char input[OPTION_PATH_MAX] = "";
    char trace[OPTION_PATH_MAX] = "";
};

extern OPTIONS options;

enum OPTIONS_RESULT : int {
    OPTIONS_RUN = 0,      // start the program
    OPTIONS_HELP = 1,     // --help: print the usage, exit 0
    OPTIONS_VERSION = 2,  // --version: print the version, exit 0
    OPTIONS_ERROR = 3,    // the message is in err: print it and the usage, exit 2
};

// Parse argv into out (defaults first). Leaves the folders empty when not given.
int Options_parse(int argc, const char* const* argv, OPTIONS* out, char* err, int err_size);
void Options_usage(FILE* to);

// Write the screenshot that --screenshot asked for, if any; called at exit
// while the display still shows the last screen.
void Screenshot_at_exit();

// Where the art and sound files are when --data is not given: the "data"
// folder beside the running executable (a build tree), else
// "../share/brinefall/data" from it (an installed prefix), else
// "../share/games/brinefall/data" (a game packaged into PREFIX/games, its
// data in PREFIX/share/games/brinefall). Returns 1 with the
// first that exists in out; else 0, out holding the first place, and one
// message on stderr naming every place tried.
int Default_data_dir(char* out, int size);
// The same search from a given executable path, quiet; `tried` (when not
// null) gets the places looked at, separated by ", ".
int Find_data_dir(const char* exe_path, char* out, int size, char* tried, int tried_size);

// Where "scores.dat", "seed.dat", "demo.dat" and "runtime.log" live. Set
// creates the folder when missing; 1 on success, else 0 and a message.
extern char save_dir[OPTION_PATH_MAX];
int Save_dir_set(const char* dir);
// Whether a file can be made in save_dir; when not, one line on stderr
// saying so (Save_dir_set asks it once). 1 when writable.
int Save_dir_check_writable();
// The user's data folder (created by the system), or "." when there is none.
void Default_save_dir(char* out, int size);
// save_dir joined with a file name of the program; null if it does not fit.
const char* Save_path(const char* name, char* out, int size);
