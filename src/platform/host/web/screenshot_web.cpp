// Screenshots in the browser: the canvas is the picture. At the end of a run
// the screen, through the palette in force, is put on the canvas and left
// there (as the desktop writes it to a PNG), whatever the closing steps draw.
#include "platform/screenshot.h"

#include <emscripten.h>

#include <cstdint>

#include "platform/display.h"

EM_JS(void, page_show_rgb_and_hold, (const uint8_t* rgb, int w, int h), {
    const canvas = Module.canvas;
    if (!canvas) return;
    const context = Module.brinefallContext || canvas.getContext('2d', {alpha: false});
    Module.brinefallContext = context;
    const image = context.createImageData(w, h);
    for (let i = 0, j = 0; i < w * h * 3; i += 3, j += 4) {
        image.data[j] = HEAPU8[rgb + i];
        image.data[j + 1] = HEAPU8[rgb + i + 1];
        image.data[j + 2] = HEAPU8[rgb + i + 2];
        image.data[j + 3] = 255;
    }
    context.putImageData(image, 0, 0);
    Module.brinefallHold = true;
});

namespace {
uint8_t rgb[SCREEN_WIDTH * SCREEN_HEIGHT * 3];
}

int Screenshot_write(const char*)
{
    Display_snapshot_rgb(rgb);
    page_show_rgb_and_hold(rgb, SCREEN_WIDTH, SCREEN_HEIGHT);
    return 1;
}
