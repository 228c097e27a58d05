// Stand-ins for routines and globals of the shell and the control table that
// the frame driver calls, until their own files land. They are
// weak, so that a real definition takes their place.
#include "frame/pending_frame.h"

#define PENDING __attribute__((weak))

// Shell.
PENDING void Music_update() {}
PENDING void Highscore_entry() {}
PENDING int32_t recording, playback;
PENDING uint8_t demo_frame[336];
PENDING void Demo_write_frame() {}
PENDING int Demo_read_frame() { return 0; }
PENDING void Demo_record_close() {}
PENDING void Demo_playback_close() {}

// The control table with its defaults.
PENDING int32_t controls[21] = {200, 208, 44, 45, 57, 36, 50, 35, 22, 23, 0, 0, 7, 6, 0, 1, 2, 3, 4, 5, 0};
