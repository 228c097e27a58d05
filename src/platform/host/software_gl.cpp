/*
 * Looks for known words anywhere in the renderer's name, whatever its case; a null name counts as
 * no match.
 */
#include "platform/host/software_gl.h"

#include <cctype>
#include <cstring>

namespace {

// strstr without regard to case.
bool contains(const char* text, const char* word)
{
    const size_t n = std::strlen(word);
    for (const char* p = text; *p; ++p) {
        size_t i = 0;
        // Only the text is lowered, so the words searched for must be in lower case; the test on
        // p[i] stops at the text's end.
        while (i < n && p[i] && std::tolower(static_cast<unsigned char>(p[i])) == word[i])
            ++i;
        if (i == n)
            return true;
    }
    return false;
}

}  // namespace

bool Gl_renderer_is_software(const char* renderer)
{
    if (!renderer)
        return false;
    static const char* const words[] = {"llvmpipe", "softpipe", "software rasterizer", "swrast", "swr ("};
    for (const char* w : words)
        if (contains(renderer, w))
            return true;
    return false;
}
