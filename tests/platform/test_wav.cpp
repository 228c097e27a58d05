// The WAV reader: files written by another program, and malformed files
// parsed from blocks of exactly their size so that any read past the end
// shows under AddressSanitizer.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/wav.h"
#include "sound_test_support.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Returns an empty vector when Wav_read_file gives null, so a test that uses a fixture has to
// check for that before it trusts the bytes. The unique_ptr owns the array, and the vector is a
// copy that outlives it.
Bytes Read_fixture(const char* name)
{
    size_t size = 0;
    std::unique_ptr<uint8_t[]> bytes(Wav_read_file((Wav_fixture_dir() + "/" + name).c_str(), &size));
    if (!bytes) return {};
    return Bytes(bytes.get(), bytes.get() + size);
}

// Parses a copy in a heap block of exactly the bytes' size.
int Parse_exact(const Bytes& bytes, WAV_SOUND* wav, const char** why = nullptr)
{
    // For an empty input this is still a valid zero-length block, so reading even one byte from it
    // is an error the sanitizer can report.
    std::unique_ptr<uint8_t[]> block(new uint8_t[bytes.size()]);
    // data() of an empty vector may be null, and memcpy must not be given a null pointer even for
    // a size of 0.
    if (!bytes.empty()) std::memcpy(block.get(), bytes.data(), bytes.size());
    int ok = Wav_parse(block.get(), bytes.size(), wav, why);
    // The block is freed on return, so a caller may use only the plain fields of wav. A test that
    // needs the samples themselves calls Wav_parse directly on a vector it keeps alive.
    wav->data = nullptr;  // it pointed into the block
    return ok;
}

void Put_u32(Bytes& b, uint32_t v)
{
    // Low byte first, as RIFF stores numbers: 11025 is 0x2B11 and goes out as 11 2B 00 00.
    for (int i = 0; i < 4; i++) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put_u16(Bytes& b, uint16_t v)
{
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
// A negative size writes the true body size. Any other value goes into the size field as given
// while the body stays as it is, which is how the tests make a chunk lie. The parameter is 64 bits
// wide so that 0xffffffff stays distinct from -1.
void Put_chunk(Bytes& b, const char* id, const Bytes& body, int64_t size = -1)
{
    for (int i = 0; i < 4; i++) b.push_back(static_cast<uint8_t>(id[i]));
    Put_u32(b, size < 0 ? static_cast<uint32_t>(body.size()) : static_cast<uint32_t>(size));
    b.insert(b.end(), body.begin(), body.end());
    // The pad byte follows the real body length, not the claimed one, and the size field does not
    // count it. The five samples therefore take 8 + 5 + 1 = 14 bytes as a chunk.
    if (body.size() & 1) b.push_back(0);
}
// Gives 16 bytes plus extra zeros. The derived fields use integer division: mono at 4 bits gives
// 5512 bytes per second and a block size of 0.
Bytes Fmt(uint16_t tag, uint16_t channels, uint16_t bits, size_t extra = 0)
{
    Bytes f;
    Put_u16(f, tag);
    Put_u16(f, channels);
    Put_u32(f, 11025);
    Put_u32(f, 11025u * channels * bits / 8);
    Put_u16(f, static_cast<uint16_t>(channels * bits / 8));
    Put_u16(f, bits);
    f.insert(f.end(), extra, 0);
    return f;
}
Bytes Riff(const Bytes& chunks, int64_t riff_size = -1)
{
    Bytes b{'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own 8-byte header but counts the WAVE tag. With a 24-byte
    // format chunk and a 14-byte data chunk it is 4 + 38 = 42, in a file of 50 bytes.
    Put_u32(b, riff_size < 0 ? static_cast<uint32_t>(4 + chunks.size()) : static_cast<uint32_t>(riff_size));
    b.insert(b.end(), {'W', 'A', 'V', 'E'});
    b.insert(b.end(), chunks.begin(), chunks.end());
    return b;
}
Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}
Bytes Chunk(const char* id, const Bytes& body, int64_t size = -1)
{
    Bytes b;
    Put_chunk(b, id, body, size);
    return b;
}

// n must not exceed the size of b, or the end iterator would lie outside the vector.
Bytes Head(const Bytes& b, size_t n) { return Bytes(b.begin(), b.begin() + static_cast<long>(n)); }

const Bytes samples5{10, 20, 30, 40, 50};

}  // namespace

TEST(Wav, FilesWrittenBySoxLoad)
{
    struct Case {
        const char* file;
        uint32_t rate;
        int32_t length;
    } cases[] = {
        {"tone11k.wav", 11025, 1103},
        {"tone22k.wav", 22050, 2205},
        {"list22k.wav", 22050, 2205},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Bytes bytes = Read_fixture(c.file);
        ASSERT_FALSE(bytes.empty());
        WAV_SOUND wav;
        ASSERT_EQ(Parse_exact(bytes, &wav), 1);
        EXPECT_EQ(wav.samples_per_sec, c.rate);
        EXPECT_EQ(wav.length, c.length);
    }
    // The LIST chunk before the data changes nothing of the samples.
    Bytes plain = Read_fixture("tone22k.wav"), listed = Read_fixture("list22k.wav");
    // Parsed in place and not through Parse_exact, because a.data and b.data are compared below
    // and point into plain and listed.
    WAV_SOUND a, b;
    ASSERT_EQ(Wav_parse(plain.data(), plain.size(), &a, nullptr), 1);
    ASSERT_EQ(Wav_parse(listed.data(), listed.size(), &b, nullptr), 1);
    // This has to stop the test on a mismatch, since the memcmp below uses a.length for both
    // buffers.
    ASSERT_EQ(a.length, b.length);
    EXPECT_EQ(std::memcmp(a.data, b.data, static_cast<size_t>(a.length)), 0);
}

TEST(Wav, CompressedFileFromSoxIsRefused)
{
    Bytes bytes = Read_fixture("adpcm.wav");
    ASSERT_FALSE(bytes.empty());
    WAV_SOUND wav;
    const char* why = nullptr;
    EXPECT_EQ(Parse_exact(bytes, &wav, &why), 0);
    // The tag is filled in even though the file is refused, so a caller can tell which format it
    // met.
    EXPECT_EQ(wav.format_tag, 2);
    EXPECT_STREQ(why, "not PCM (compressed)");
}

TEST(Wav, MalformedFiles)
{
    // These two chunks take 24 and 14 bytes, and the RIFF sizes below are sums over them. 4 + 24 +
    // 8 + 2 covers the WAVE tag, the format chunk, the data header and two samples, so the length
    // is 2 and cut_short is set. 4 + 8 + 6 ends after 6 of the 16 format bytes, which is refused.
    const Bytes fmt = Chunk("fmt ", Fmt(1, 1, 8));
    const Bytes data = Chunk("data", samples5);
    struct Case {
        const char* name;
        Bytes bytes;
        int ok;
        int32_t length;  // when ok
        // Set only where fewer samples are present than the data chunk claims. A RIFF size that is
        // merely too large loses no samples and leaves it 0.
        int cut_short = 0;
    } cases[] = {
        {"empty file", {}, 0, 0},
        {"eleven bytes", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V'}, 0, 0},
        {"not RIFF", Cat({Bytes{'R', 'I', 'F', 'X'}, Bytes(8, 0)}), 0, 0},
        {"not WAVE", Cat({Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}, fmt, data}), 0, 0},
        {"header only", Riff({}), 0, 0},
        {"plain", Riff(Cat({fmt, data})), 1, 5},
        {"18-byte format chunk", Riff(Cat({Chunk("fmt ", Fmt(1, 1, 8, 2)), data})), 1, 5},
        {"14-byte format chunk", Riff(Cat({Chunk("fmt ", Head(Fmt(1, 1, 8), 14)), data})), 0, 0},
        {"format chunk cut by the file end", Head(Riff(fmt), 12 + 8 + 10), 0, 0},
        {"format size beyond the file", Riff(Chunk("fmt ", Fmt(1, 1, 8), 4000)), 0, 0},
        {"no format chunk", Riff(data), 0, 0},
        {"no data chunk", Riff(fmt), 0, 0},
        {"data before format", Riff(Cat({data, fmt})), 1, 5},
        {"empty data", Riff(Cat({fmt, Chunk("data", {})})), 0, 0},
        // A lying data size takes what the file holds: here its 5 samples and pad byte.
        {"data size lies past the end", Riff(Cat({fmt, Chunk("data", samples5, 1000000)})), 1, 6, 1},
        {"data size of 4 GiB", Riff(Cat({fmt, Chunk("data", samples5, 0xffffffffLL)})), 1, 6, 1},
        {"RIFF size lies past the end", Riff(Cat({fmt, data}), 0x7fffffff), 1, 5},
        {"RIFF size stops before the data", Riff(Cat({fmt, data}), 4 + 24 + 8 + 2), 1, 2, 1},
        {"RIFF size stops inside the format", Riff(Cat({fmt, data}), 4 + 8 + 6), 0, 0},
        {"odd chunk padded before data",
         Riff(Cat({fmt, Chunk("cue ", Bytes{1, 2, 3}), Chunk("fact", Bytes{4, 0, 0, 0}), data})), 1, 5},
        {"unknown chunk of lying size hides the rest", Riff(Cat({fmt, Chunk("LIST", Bytes{1}, 0xfffffff0LL), data})), 0, 0},
        {"MS ADPCM", Riff(Cat({Chunk("fmt ", Fmt(2, 1, 4, 34)), data})), 0, 0},
        {"IEEE float", Riff(Cat({Chunk("fmt ", Fmt(3, 1, 32)), data})), 0, 0},
        {"extensible", Riff(Cat({Chunk("fmt ", Fmt(0xfffe, 1, 8, 24)), data})), 0, 0},
        {"16-bit PCM", Riff(Cat({Chunk("fmt ", Fmt(1, 1, 16)), data})), 0, 0},
        {"stereo PCM", Riff(Cat({Chunk("fmt ", Fmt(1, 2, 8)), data})), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WAV_SOUND wav;
        // Starts null for each case, so the check in the refusal branch shows that this very parse
        // gave a reason.
        const char* why = nullptr;
        EXPECT_EQ(Parse_exact(c.bytes, &wav, &why), c.ok) << (why ? why : "");
        if (c.ok) {
            EXPECT_EQ(wav.length, c.length);
            EXPECT_EQ(wav.cut_short, c.cut_short);
        } else {
            EXPECT_NE(why, nullptr);
        }
    }
}

// Every prefix of real files: a cut in the headers is refused, a cut in the
// samples keeps the samples up to the cut; nothing is read past the cut.
TEST(Wav, FilesCutAtEveryByte)
{
    for (const char* name : {"tone11k.wav", "list22k.wav"}) {
        SCOPED_TRACE(name);
        const Bytes whole = Read_fixture(name);
        WAV_SOUND full;
        ASSERT_EQ(Wav_parse(whole.data(), whole.size(), &full, nullptr), 1);
        // Offset of the first sample, taken from the parser's own pointer so that it holds
        // whatever chunks stand before the data.
        const size_t data_at = static_cast<size_t>(full.data - whole.data());
        // Runs up to and including the full size, so the uncut file goes through the same checks.
        for (size_t cut = 0; cut <= whole.size(); cut++) {
            const Bytes prefix = Head(whole, cut);
            WAV_SOUND wav;
            const int ok = Parse_exact(prefix, &wav);
            // A cut exactly at data_at keeps the whole data header but no sample, and is refused
            // just like an empty data chunk.
            if (cut <= data_at) {
                EXPECT_EQ(ok, 0) << "cut at " << cut;
            } else {
                ASSERT_EQ(ok, 1) << "cut at " << cut;
                // A cut 7 bytes after data_at leaves 7 samples and sets cut_short. The minimum
                // matters once the cut passes the last sample: tone11k.wav has 1103 samples, an
                // odd number, so losing only what follows them is not a shortened sound.
                const size_t expect = std::min(cut - data_at, static_cast<size_t>(full.length));
                EXPECT_EQ(static_cast<size_t>(wav.length), expect) << "cut at " << cut;
                EXPECT_EQ(wav.cut_short, expect < static_cast<size_t>(full.length) ? 1 : 0) << "cut at " << cut;
            }
        }
    }
}
