// Whether an OpenGL renderer string names a rasteriser that runs on the
// processor (Mesa's llvmpipe and softpipe, the classic swrast, SWR): on such
// a driver, drawing the screen through OpenGL costs far more than handing the
// window its pixels directly, so the SDL host uses its plain software path.
#pragma once

bool Gl_renderer_is_software(const char* renderer);
