/*
 * Replaces the old contents of runtime.log with one opening line, and quietly does nothing when
 * that fails.
 */
#include <cstdio>

#include "shell/options.h"
#include "shell/shell.h"

void Run_log_init()
{
    char path[OPTION_PATH_MAX + 32];
    if (!Save_path("runtime.log", path, sizeof path))
        return;
    FILE* log = std::fopen(path, "w");
    if (!log)
        return;
    std::fputs("File initialized\n\n", log);
    std::fclose(log);
}
