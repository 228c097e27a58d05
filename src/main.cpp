// brinefall: parse the command line, start the host, run the program.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/bitmap.h"
#include "platform/host/host.h"
#include "platform/host/input_script.h"
#include "shell/options.h"
#include "shell/settings.h"
#include "shell/winmain.h"

static void on_signal(int) { Host_request_quit(); }

int main(int argc, char** argv)
{
    char err[OPTION_PATH_MAX + 256];
    switch (Options_parse(argc, argv, &options, err, sizeof err)) {
    case OPTIONS_HELP: Options_usage(stdout); return 0;
    case OPTIONS_VERSION: std::printf("brinefall %s\n", BRINEFALL_VERSION); return 0;
    case OPTIONS_ERROR:
        std::fprintf(stderr, "brinefall: %s\n", err);
        Options_usage(stderr);
        return 2;
    default: break;
    }
    if (options.input[0] && !Input_script_load(options.input, err, sizeof err)) {
        std::fprintf(stderr, "brinefall: input script %s\n", err);
        return 2;
    }
    // Without --data the search names the places it tried when it finds none.
    const bool data_given = options.data_dir[0] != '\0';
    if (!data_given)
        Default_data_dir(options.data_dir, sizeof options.data_dir);
    Data_dir_set(options.data_dir);
    std::error_code ec;
    if (data_given && !std::filesystem::is_directory(options.data_dir, ec))
        std::fprintf(stderr, "brinefall: no data folder at %s; pictures and sounds will be missing\n", options.data_dir);
    if (!options.save_dir[0]) {
        Default_save_dir(options.save_dir, sizeof options.save_dir);
        if (!Save_dir_set(options.save_dir)) Save_dir_set(".");
    } else if (!Save_dir_set(options.save_dir)) {
        return 2;
    }

    // Ctrl+C and a polite kill end the program the way closing the window does;
    // a second one ends it at once.
    struct sigaction action {};
    action.sa_handler = on_signal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    // The settings of the last run; the command line overrides them for this one.
    Settings_load();
    HOST_CONFIG config;
    config.headless = options.headless;
    config.fullscreen = options.mode_given ? options.fullscreen : settings.fullscreen != 0;
    config.mute = options.mute || options.headless;
    config.scale = options.scale_given ? options.scale : settings.scale;
    config.frames = options.frames;
    if (!Host_init(config)) {
        std::fprintf(stderr, "brinefall: no window could be opened; --headless runs without one\n");
        return 1;
    }
    int status = WinMain();
    Host_shutdown();
    return status;
}
