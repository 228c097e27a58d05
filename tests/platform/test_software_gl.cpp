// Which OpenGL drivers the SDL host treats as running on the processor.
#include <gtest/gtest.h>

#include "platform/host/software_gl.h"

namespace {

// Runs a table of OpenGL renderer strings through Gl_renderer_is_software and compares each answer
// with the expected one.
TEST(SoftwareGl, TheProcessorRasterisersAndNoGraphicsHardware)
{
    struct CASE {
        const char* renderer;
        bool software;
    };
    // The word LLVM alone must not decide: the AMD row has it and is hardware. The zink row counts
    // as software for the llvmpipe inside it. Empty and null give false.
    const CASE cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"SWR (LLVM 12.0.0, 256 bits)", true},
        {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
        {"LLVMPIPE", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"virgl (Intel(R) Xe Graphics)", false},
        {"Apple M1", false},
        {"", false},
        {nullptr, false},
    };
    for (const CASE& c : cases) EXPECT_EQ(Gl_renderer_is_software(c.renderer), c.software) << (c.renderer ? c.renderer : "null");
}

}  // namespace
