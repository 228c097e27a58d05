// A clear stand-in drawing for any frame: a lit ball with the frame number.
#include "art/placeholder.h"

#include <string>

void Paint_placeholder(Canvas& f, int index, Forge_rng&)
{
    const Hue hue = Hue((index * 3 + 4) % HUE_COUNT);
    Fill_ellipse_lit(f, f.w / 2.0, f.h / 2.0, f.w / 2.0 - 1.5, f.h / 2.0 - 1.5, hue);
    Outline(f, PAL_OUTLINE);
    Draw_text(f, 2, 1, std::to_string(index), Text_style{"DejaVu Sans:bold", 10, false}, PAL_WHITE);
}
