// The music rotation over the four songs.
#pragma once

// Once per frame (front end and play): when the current song is not playing,
// the next one (1, 2, 3, 4, 1, ...) starts once, without looping.
void Music_update();
// Stop the current song.
void Music_stop();
