// --trace FILE: one line per frame of play that ran, so that a replay can be
// proven exact and a game followed without pictures.
#pragma once

#include <cstdint>

// Create the trace file and write its header line; 0 (and a message) when it
// cannot be created. Without a call (or after a failure) Trace_frame does nothing.
int Trace_open(const char* file_name);
// Append the line of this frame (call after each Game_main that returned 1).
void Trace_frame();
void Trace_close();

// The 64-bit FNV-1a hash of state, x and y (little-endian 32-bit each) of
// every record of the traced pools, in the header's order.
uint64_t Trace_pools_hash();
