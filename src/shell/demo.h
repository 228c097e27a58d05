// Recording and playback of a game: the seed at the game start in "seed.dat"
// and one DEMO_FRAME of input per active frame in "demo.dat". Both files are
// plain bytes (no line-end translation), in the program's save folder.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/input.h"

// The layout of one frame of input, 336 bytes: the key table, then the
// joystick record.
struct DEMO_FRAME {
    uint8_t keys[256];   // copy of key_state
    JOY_STATE joy;       // copy of joy_data: axes, sliders, povs, buttons (little-endian)
};
static_assert(sizeof(DEMO_FRAME) == 336);
constexpr int DEMO_FRAME_BYTES = 336;
constexpr int DEMO_KEYS_OFFSET = 0;     // 256 bytes of key_state
constexpr int DEMO_JOY_OFFSET = 256;    // 80 bytes of joy_data
static_assert(offsetof(DEMO_FRAME, joy) == DEMO_JOY_OFFSET);

// The one buffer that holds a DEMO_FRAME on its way to or from "demo.dat".
extern uint8_t demo_frame[DEMO_FRAME_BYTES];
extern int32_t recording;   // 1 while a game is being recorded
extern int32_t playback;    // 1 while a game is being played back

// Game start (the shell): write seed to "seed.dat", create "demo.dat" and keep
// it open. The caller then sets recording to 1.
void Demo_record_open();
// Game start: read "seed.dat" into seed when it holds 4 bytes, open
// "demo.dat" for reading, set playback to 1.
void Demo_playback_open();
// Append demo_frame to "demo.dat" (nothing when it could not be created).
void Demo_write_frame();
// Read the next record of "demo.dat" into demo_frame: 1 when a whole record
// was read; at the end of the file (or a short last record) 0, and
// demo_frame keeps the last complete record.
int Demo_read_frame();
void Demo_record_close();
// Also clears joy_data when no joystick is present.
void Demo_playback_close();
// The Escape test at a frame's end is about to end a recorded game: the
// frame's record, written at the input read, is written again with Escape
// down, so that its playback ends at the same frame. The file keeps one
// record per frame.
void Demo_record_escape();

// What the frame driver calls once per active frame, right after
// Keyboard_read, Mouse_read and Joystick_read and before anything else:
//   Demo_record_input   when recording: key_state and joy_data into
//                       demo_frame, then Demo_write_frame;
//   Demo_replace_input  when playing back: Demo_read_frame, then demo_frame
//                       over key_state and joy_data, whether or not the read
//                       succeeded.
// Demo_frame_input does both tests and is the one call the driver needs.
void Demo_record_input();
void Demo_replace_input();
void Demo_frame_input();
// At the end of a game (game over or Escape): close a recording with
// Demo_record_close and a playback with Demo_playback_close; both flags end 0.
void Demo_close();
