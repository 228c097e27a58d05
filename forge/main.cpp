// forge --out DIR                 write every art and sound file into DIR
// forge --contact-sheet FILE.png  every sprite sheet's frames on one picture
// forge --preview NAME OUT.wav    one sound resampled to 44100 Hz as heard
// forge --icons DIR               the desktop icons, brinefall-N.png
// forge --renders DIR             PNG views of the sceneries, screens and panels
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "forge.h"
#include "icon/icon.h"
#include "text/glyph_atlas_forge.h"

static void usage(FILE* to)
{
    std::fprintf(to,
        "usage: forge --out DIR\n"
        "       forge --contact-sheet FILE.png\n"
        "       forge --preview NAME OUT.wav\n"
        "       forge --icons DIR\n"
        "       forge --renders DIR\n");
}

int main(int argc, char** argv)
{
    auto make_dir = [](const char* dir) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec) std::fprintf(stderr, "forge: cannot create %s: %s\n", dir, ec.message().c_str());
        return !ec;
    };
    if (argc == 3 && std::strcmp(argv[1], "--out") == 0) {
        if (!make_dir(argv[2])) return 1;
        int ok = Forge_art(argv[2]);
        ok &= Forge_sounds(argv[2]);
        ok &= Forge_glyph_atlas(argv[2]);
        return ok ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "--contact-sheet") == 0)
        return Forge_contact_sheet(argv[2]) ? 0 : 1;
    if (argc == 3 && std::strcmp(argv[1], "--icons") == 0) return Forge_icons(argv[2]) ? 0 : 1;
    if (argc == 3 && std::strcmp(argv[1], "--renders") == 0)
        return make_dir(argv[2]) && Forge_renders(argv[2]) ? 0 : 1;
    if (argc == 4 && std::strcmp(argv[1], "--preview") == 0)
        return Forge_preview(argv[2], argv[3]) ? 0 : 1;
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        usage(stdout);
        return 0;
    }
    usage(stderr);
    return 2;
}
