// Stand-ins for the host's audio device until the hosts land: no device.
#include "platform/host/host.h"

int Host_audio_open(HOST_AUDIO_CALLBACK, void*, int* rate)
{
    if (rate != nullptr) *rate = 0;
    return 0;
}
void Host_audio_lock() {}
void Host_audio_unlock() {}
void Host_audio_close() {}
