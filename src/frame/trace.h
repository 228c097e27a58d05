// The run's trace (--trace FILE): one line per frame of the frame driver with
// the mode, the craft, the world's scroll and one world object's place.
#pragma once

// Write this frame's line; nothing when no trace was asked for.
void Frame_trace();
// Close the trace file (also done at exit).
void Frame_trace_close();
