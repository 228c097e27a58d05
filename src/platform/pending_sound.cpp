// Stand-ins for routines other parts of the platform layer provide; each
// goes when its real definition lands.
#include <cstdio>
#include <cstring>

#include "platform/bitmap.h"
#include "platform/host/host.h"

// The audio device of the host: none yet.
int Host_audio_open(HOST_AUDIO_CALLBACK, void*, int* rate)
{
    if (rate != nullptr) *rate = 0;
    return 0;
}
void Host_audio_lock() {}
void Host_audio_unlock() {}
void Host_audio_close() {}

// The data folder of the bitmap reader.
static char pending_data_dir[512] = ".";

void Data_dir_set(const char* dir)
{
    std::snprintf(pending_data_dir, sizeof(pending_data_dir), "%s", dir ? dir : ".");
}

const char* Data_path(const char* file_name, char* out, int out_size)
{
    if (out == nullptr || out_size <= 0) return out;
    std::snprintf(out, static_cast<size_t>(out_size), "%s/%s", pending_data_dir, file_name);
    return out;
}
