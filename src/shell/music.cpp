/*
 * Polls the current song and, once it is not playing, starts the next, wrapping from 4 to 1.
 */
#include "shell/music.h"

#include "platform/sound.h"
#include "shell/globals.h"

void Music_update()
{
    if (Sound_status(songs[song_index]) == SOUND_STATUS_PLAYING)
        return;
    song_index = song_index >= 4 ? 1 : song_index + 1;
    Sound_play(songs[song_index], SOUND_PLAY_ONCE);
}

void Music_stop() { Sound_stop(songs[song_index]); }
