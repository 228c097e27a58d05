// The platform's folders on the desktop: the program's own and the user's
// data folder (~/.local/share/brinefall/ on Linux), as SDL finds them.
#include <SDL.h>

#include <cstdio>

#include "platform/host/host.h"

namespace {

int copy_out(char* found, char* out, int size)
{
    const int n = found ? std::snprintf(out, static_cast<size_t>(size), "%s", found) : -1;
    SDL_free(found);
    if (n < 0 || n >= size) {
        if (size > 0) out[0] = 0;
        return 0;
    }
    return 1;
}

}  // namespace

int Host_program_folder(char* out, int size) { return copy_out(SDL_GetBasePath(), out, size); }

int Host_user_data_folder(char* out, int size) { return copy_out(SDL_GetPrefPath("", "brinefall"), out, size); }

// Files written on the desktop stay where they were written.
void Host_saves_written() {}
