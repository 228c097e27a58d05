// Screen_clear and the scan-code character table.
#include <cstring>

#include "platform/display.h"
#include "shell/globals.h"
#include "shell/shell.h"

void Screen_clear(int colour) { Rect_fill(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, colour, primary_surface); }

void Scan_chars_init()
{
    // The characters of scan codes 0 to 53, then four spaces and Caps Lock's
    // zero byte (58); every other code types a space.
    static constexpr char typed[] = "e~1234567890-=BTQWERTYUIOP[]*?ASDFGHJKL:'~ |ZXCVBNM<>?    ";
    static_assert(sizeof typed == 59);   // the terminator is entry 58
    std::memset(scan_chars, ' ', sizeof scan_chars);
    std::memcpy(scan_chars, typed, sizeof typed);
}
