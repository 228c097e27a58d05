// --screenshot: what the screen shows, through the palette in force, as PNG.
#pragma once

// Write the screen as a 640 by 480 RGB PNG; 1 when written, else 0 and a
// message on stderr.
int Screenshot_write(const char* file_name);
