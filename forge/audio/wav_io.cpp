/*
 * Turns float sample buffers into bytes and stores them as mono PCM WAV files. The 8-bit route
 * takes two calls, Wav_dither8 to make the bytes and Wav_write8 to store them, while Wav_write16
 * converts and stores in one. Both writers end in Write_file, which builds the complete file in
 * memory, writes it in one go and returns 1, or 0 with a message on stderr.
 */
#include "audio/wav_io.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Low byte first, as RIFF wants, so 0x1234 is stored as 34 12; bits above the sixteenth are
// dropped.
void Put16(std::vector<uint8_t>& v, uint32_t x)
{
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}

void Put32(std::vector<uint8_t>& v, uint32_t x)
{
    Put16(v, x & 0xFFFF);
    Put16(v, x >> 16);
}

void Put_tag(std::vector<uint8_t>& v, const char* tag) { v.insert(v.end(), tag, tag + 4); }

int Write_file(const std::string& path, int rate, int bits, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> file;
    const uint32_t fmt_size = 18;
    const uint32_t pad = data.size() & 1;
    Put_tag(file, "RIFF");
    // Counts all that follows this field: the WAVE tag, the format chunk and its 8-byte header,
    // the data header, the samples and the pad. 100 data bytes give 138.
    Put32(file, uint32_t(4 + 8 + fmt_size + 8 + data.size() + pad));
    Put_tag(file, "WAVE");
    Put_tag(file, "fmt ");
    Put32(file, fmt_size);
    Put16(file, 1);  // PCM
    Put16(file, 1);  // mono
    Put32(file, uint32_t(rate));
    Put32(file, uint32_t(rate * bits / 8));
    Put16(file, uint32_t(bits / 8));
    Put16(file, uint32_t(bits));
    Put16(file, 0);  // no extension
    Put_tag(file, "data");
    Put32(file, uint32_t(data.size()));
    file.insert(file.end(), data.begin(), data.end());
    // RIFF chunks take an even number of bytes, so odd data gets one more, which the data size
    // above leaves out.
    if (pad) file.push_back(bits == 8 ? 128 : 0);

    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "forge: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return 0;
    }
    size_t wrote = std::fwrite(file.data(), 1, file.size(), f);
    // Buffered bytes may reach the disk only here, so a failed close counts as a failed write.
    int closed = std::fclose(f);
    if (wrote != file.size() || closed != 0) {
        std::fprintf(stderr, "forge: short write to %s\n", path.c_str());
        return 0;
    }
    return 1;
}

}  // namespace

std::vector<uint8_t> Wav_dither8(const synth::Buf& b, int rate, synth::Rng& rng)
{
    // Noise transfer (1 - a z^-1)^2: a double zero near the lowest
    // frequencies, lifting the noise towards the top of the band.
    const double a = rate >= 44100 ? 0.9 : rate >= 22050 ? 0.75 : 0.5;
    const double h1 = 2 * a, h2 = -a * a;
    // How present the sound is near each sample, in steps: the larger of a
    // decaying envelope run forwards and one run backwards (20 ms).
    const size_t n = b.size();
    std::vector<float> near(n, 0.0f);
    // The envelope falls to 1/e in 20 ms, which is 441 samples at 22050 Hz.
    const double fall = std::exp(-1.0 / (0.02 * rate));
    double env = 0;
    for (size_t i = 0; i < n; ++i) near[i] = float(env = std::max(std::fabs(double(b[i])) * 127.0, env * fall));
    env = 0;
    for (size_t i = n; i-- > 0;) {
        env = std::max(std::fabs(double(b[i])) * 127.0, env * fall);
        near[i] = std::max(near[i], float(env));
    }
    std::vector<uint8_t> out(n);
    double e1 = 0, e2 = 0;
    for (size_t i = 0; i < n; ++i) {
        double x = double(b[i]) * 127.0;
        // A level of 1.25 steps gives 0.5. At 0 both the feedback and the dither vanish, leaving
        // plain rounding.
        double amount = std::clamp((double(near[i]) - 0.5) / 1.5, 0.0, 1.0);  // none below half a step
        double v = x - amount * (h1 * e1 + h2 * e2);
        double d = amount * (rng.uni() - rng.uni());  // triangular, +-1 step
        long q = std::clamp(std::lround(v + d), -128L, 127L);
        // Measured against v, so it holds the dither as well as the rounding. The limit stops a
        // clipped peak from feeding back a huge error.
        double e = std::clamp(double(q) - v, -2.0, 2.0);
        e2 = e1;
        e1 = e;
        out[i] = uint8_t(q + 128);
    }
    return out;
}

int Wav_write8(const std::string& path, int rate, const std::vector<uint8_t>& samples)
{
    return Write_file(path, rate, 8, samples);
}

int Wav_write16(const std::string& path, int rate, const synth::Buf& b)
{
    std::vector<uint8_t> data;
    data.reserve(b.size() * 2);
    for (float s : b) {
        // Clamped before the cast, since 1.2 scales to 39320 and would wrap to a negative sample.
        long v = std::clamp(std::lround(double(s) * 32767.0), -32768L, 32767L);
        Put16(data, uint32_t(uint16_t(int16_t(v))));
    }
    return Write_file(path, rate, 16, data);
}
