// The glyph atlas reader: every count and size checked against the bytes
// present before anything is copied.
#include "platform/glyph_atlas.h"

#include <cstdio>
#include <cstring>
#include <vector>

// Reads a font atlas file into glyph_faces and steps through text one glyph at a time.
// Glyph_atlas_load gathers the file's bytes and passes them to Glyph_atlas_parse, which clears the
// loaded flags, fills the faces in order and sets the flags only once the whole input has been
// accepted. Any refusal leaves all faces unloaded, with a reason for the message.
GLYPH_FACE glyph_faces[GLYPH_FACES];

namespace {

constexpr char MAGIC[8] = {'B', 'F', 'G', 'L', 'Y', 'P', 'H', 'S'};
constexpr uint8_t VERSION = 1;

// Returns 0 so that a failed check can clear the faces, give its reason and leave in one
// statement.
int refuse(const char** why, const char* reason)
{
    Glyph_atlas_clear();
    if (why) *why = reason;
    return 0;
}

struct Reader {
    const uint8_t* at;
    const uint8_t* end;
    bool take(size_t n, const uint8_t** out)
    {
        // Compares with the bytes left instead of moving the pointer first, so a large n cannot
        // carry it past the end. A failed take changes nothing.
        if (static_cast<size_t>(end - at) < n) return false;
        *out = at;
        at += n;
        return true;
    }
};

}  // namespace

void Glyph_atlas_clear()
{
    // Only the flag is reset; old tables and ink remain, so it must be checked before they are
    // used.
    for (GLYPH_FACE& face : glyph_faces) face.loaded = 0;
}

int Glyph_atlas_parse(const uint8_t* bytes, size_t size, const char** why)
{
    Glyph_atlas_clear();
    if (!bytes) return refuse(why, "no bytes");
    Reader r{bytes, bytes + size};
    const uint8_t* p;
    if (!r.take(sizeof MAGIC + 2, &p)) return refuse(why, "too short for its header");
    if (std::memcmp(p, MAGIC, sizeof MAGIC) != 0) return refuse(why, "not a glyph atlas");
    if (p[8] != VERSION) return refuse(why, "an atlas of another version");
    if (p[9] != GLYPH_FACES) return refuse(why, "the wrong number of faces");
    for (GLYPH_FACE& face : glyph_faces) {
        if (!r.take(2, &p)) return refuse(why, "cut short in a face's header");
        face.height = p[0];
        if (p[1] != GLYPH_COUNT) return refuse(why, "the wrong number of glyphs");
        int ink = 0;
        for (GLYPH& g : face.glyphs) {
            if (!r.take(GLYPH_RECORD_SIZE, &p)) return refuse(why, "cut short in the glyph table");
            // `ink` is the sum of the earlier areas and so this glyph's offset: after a first
            // glyph of 5 by 7, the second starts at 35.
            g = GLYPH{p[0], p[1], p[2], p[3], p[4], p[5], p[6], static_cast<uint16_t>(ink)};
            if (g.ink_x + g.ink_w > g.box_width || g.ink_y + g.ink_h > face.height)
                return refuse(why, "a glyph's ink lies outside its box");
            ink += g.ink_w * g.ink_h;
            // Checked after every glyph, which bounds both the offsets and the later copy into
            // face.pixels.
            if (ink > GLYPH_PIXELS_MAX) return refuse(why, "more ink than a face may hold");
        }
        if (!r.take(sizeof face.kerning, &p)) return refuse(why, "cut short in the kerning table");
        std::memcpy(face.kerning, p, sizeof face.kerning);
        if (!r.take(2, &p)) return refuse(why, "cut short before the ink");
        // The size is stored low byte first: bytes 44 and 1 mean 44 + 256 = 300.
        if (p[0] + (p[1] << 8) != ink) return refuse(why, "the ink's size disagrees with the glyphs");
        if (!r.take(static_cast<size_t>(ink), &p)) return refuse(why, "cut short in the ink");
        std::memcpy(face.pixels, p, static_cast<size_t>(ink));
    }
    if (r.at != r.end) return refuse(why, "bytes past the last face");
    // Set together at the end, so no face counts as loaded when a later one is refused.
    for (GLYPH_FACE& face : glyph_faces) face.loaded = 1;
    return 1;
}

int Glyph_atlas_load(const char* path)
{
    std::vector<uint8_t> bytes;
    // Stands when the file cannot be opened; a failed parse replaces it.
    const char* why = "cannot be read";
    if (FILE* f = path ? std::fopen(path, "rb") : nullptr) {
        uint8_t chunk[4096];
        size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
        std::fclose(f);
        if (Glyph_atlas_parse(bytes.data(), bytes.size(), &why)) return 1;
    } else {
        Glyph_atlas_clear();
    }
    std::fprintf(stderr, "brinefall: %s: %s; text will not be drawn\n", path ? path : GLYPH_ATLAS_FILE, why);
    return 0;
}

// Gives the next glyph's index and moves *text past its character, or gives -1 at the end or on
// null without moving.
int Glyph_next(const char** text)
{
    // Read as unsigned, so bytes from 0x80 up do not compare as negative.
    const auto* p = reinterpret_cast<const uint8_t*>(*text);
    if (!p || *p == 0) return -1;
    const uint8_t c = *p++;
    if (c >= GLYPH_FIRST && c <= GLYPH_LAST) {
        *text = reinterpret_cast<const char*>(p);
        return c - GLYPH_FIRST;
    }
    // A lead byte takes its continuation bytes with it: one mark a character.
    if (c >= 0xC0)
        for (int i = 0; i < 3 && (*p & 0xC0) == 0x80; i++) p++;
    *text = reinterpret_cast<const char*>(p);
    // Bytes C3 A9 give one mark, as does a stray continuation byte. The terminating zero is no
    // continuation byte, so a cut-off sequence stops before it.
    return GLYPH_REPLACEMENT;
}
