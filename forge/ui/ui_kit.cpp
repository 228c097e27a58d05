/*
 * Paints dialog parts onto a caller's canvas by layering: a ramp or flat fill first, then edge
 * strips, then the outline, so each step covers part of the one before. Raised and sunken looks
 * differ only in which edges get the light shades. All lettering here ends in Ui_text, reached
 * directly or through the centring and wrapping helpers. Sprite frames come from a cache that
 * lives as long as the program.
 */
#include "ui/ui_kit.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

#include "art/sheets.h"

Text_style Ui_face(int size, bool bold, bool condensed)
{
    Text_style s;
    s.face = std::string("DejaVu Sans") + (condensed ? " Condensed" : "") + (bold ? ":bold" : "");
    s.size = size;
    s.smooth = false;
    return s;
}

void Ui_body(Canvas& c, int x0, int y0, int x1, int y1, int rim)
{
    Fill_ramp(c, x0, y0, x1, y1, HUE_NAVY, 4, 2, true);
    for (int i = 0; i < rim; ++i) {
        // With a rim of 4 the light edges step through shades 7, 6, 5, 4 and the dark ones through
        // 2, 2, 3, 3, so the bevel flattens inward. A rim above 8 would ask for a negative light
        // shade.
        const uint8_t light = Shade(HUE_STEEL, 7 - i), dark = Shade(HUE_STEEL, 2 + i / 2);
        Fill_rect(c, x0 + i, y0 + i, x1 - i, y0 + i + 1, light);
        Fill_rect(c, x0 + i, y0 + i, x0 + i + 1, y1 - i, light);
        Fill_rect(c, x0 + i, y1 - i - 1, x1 - i, y1 - i, dark);
        Fill_rect(c, x1 - i - 1, y0 + i, x1 - i, y1 - i, dark);
    }
    Draw_rect(c, x0, y0, x1, y1, PAL_OUTLINE);
}

void Ui_button(Canvas& c, int x0, int y0, int x1, int y1, const std::string& caption, int size, Hue hue)
{
    Fill_ramp(c, x0, y0, x1, y1, hue, 6, 3, true);
    Fill_rect(c, x0, y0, x1, y0 + 2, Shade(hue, 8));
    Fill_rect(c, x0, y0, x0 + 2, y1, Shade(hue, 8));
    Fill_rect(c, x0, y1 - 2, x1, y1, Shade(hue, 1));
    Fill_rect(c, x1 - 2, y0, x1, y1, Shade(hue, 1));
    Draw_rect(c, x0, y0, x1, y1, PAL_OUTLINE);
    if (caption.empty()) return;
    // one or two lines ('\n'), centred
    std::vector<std::string> lines;
    std::stringstream ss(caption);
    // A trailing newline adds no line, but a blank line in the middle is kept and takes up height.
    for (std::string l; std::getline(ss, l, '\n');) lines.push_back(l);
    const Text_style st = Ui_face(size, true, true);
    int w = 0, h = 0;
    Text_size("Ag", st, &w, &h);
    const int line_h = size + 1;
    // For a box from 0 to 40, size 12, two lines and h 16: 20 - 13 - 2 - 1 puts the first line at
    // 4.
    int y = (y0 + y1) / 2 - int(lines.size()) * line_h / 2 - (h - size) / 2 - 1;
    for (const std::string& l : lines) {
        Ui_text_centred(c, (x0 + x1) / 2, y, l, st, Shade(HUE_ICE, 9));
        y += line_h;
    }
}

void Ui_field(Canvas& c, int x0, int y0, int x1, int y1)
{
    Fill_rect(c, x0, y0, x1, y1, Shade(HUE_SLATE, 1));
    Fill_rect(c, x0, y0, x1, y0 + 1, Shade(HUE_SLATE, 0));
    Fill_rect(c, x0, y0, x0 + 1, y1, Shade(HUE_SLATE, 0));
    Fill_rect(c, x0, y1 - 1, x1, y1, Shade(HUE_STEEL, 6));
    Fill_rect(c, x1 - 1, y0, x1, y1, Shade(HUE_STEEL, 6));
}

int Ui_text(Canvas& c, int x, int y, const std::string& text, const Text_style& style, uint8_t colour)
{
    // The shadow goes first so that the lettering covers it where they overlap.
    Draw_text(c, x + 1, y + 1, text, style, PAL_OUTLINE);
    return Draw_text(c, x, y, text, style, colour);
}

int Ui_text_centred(Canvas& c, int cx, int y, const std::string& text, const Text_style& style, uint8_t colour)
{
    int w = 0, h = 0;
    Text_size(text, style, &w, &h);
    return Ui_text(c, cx - w / 2, y, text, style, colour);
}

int Ui_paragraph(Canvas& c, int x, int y, int width, const std::string& text, const Text_style& style, uint8_t colour,
                 int line_gap)
{
    std::stringstream ss(text);
    std::string word, line;
    int w = 0, h = 0;
    Text_size("Ag", style, &w, &h);
    auto flush = [&] {
        if (!line.empty()) Ui_text(c, x, y, line, style, colour);
        y += h + line_gap;
        line.clear();
    };
    // Extraction splits on any whitespace, so newlines in the text do not break lines.
    while (ss >> word) {
        const std::string trial = line.empty() ? word : line + " " + word;
        Text_size(trial, style, &w, &h);
        // A single word wider than the width gets its own line and overruns it; it is never split.
        if (w > width && !line.empty()) {
            flush();
            line = word;
        } else {
            line = trial;
        }
    }
    // Runs even for empty text, so y still moves down by one line.
    flush();
    return y;
}

Canvas Ui_sprite(const char* sheet_name, int frame)
{
    static std::map<std::string, std::vector<Canvas>> painted;  // each sheet painted once per run
    auto it = painted.find(sheet_name);
    if (it == painted.end()) {
        std::vector<Canvas> frames;
        for (const Sheet_def& def : All_sheets())
            if (std::string(def.name) == sheet_name) frames = Sheet_frames(def);
        // An unknown name is stored too, with no frames, so the sheets are searched once per name.
        it = painted.emplace(sheet_name, std::move(frames)).first;
    }
    if (frame >= 0 && frame < int(it->second.size())) return it->second[size_t(frame)];
    return Canvas();
}
