#include "audio/voice.h"

#include <algorithm>
#include <cmath>

#include "audio/espeak.h"

using namespace synth;

namespace fx {

namespace {

// Plays a buffer at a speed that follows `ratio` over the output's time:
// above 1 the voice rises in pitch and its formants with it (a smaller
// speaker), below 1 it deepens. Band-limited first for the fastest speed.
Buf Varispeed(Buf b, int rate, const Curve& ratio, double top_ratio)
{
    if (top_ratio > 1.0) {
        Filter(b, rate, Mode::Low, rate * 0.45 / top_ratio, 0.6);
        Filter(b, rate, Mode::Low, rate * 0.45 / top_ratio, 0.6);
    }
    Buf out;
    out.reserve(b.size());
    double pos = 0;
    while (pos + 1 < double(b.size())) {
        size_t k = size_t(pos);
        double u = pos - double(k);
        out.push_back(float(b[k] + (b[k + 1] - b[k]) * u));
        pos += std::max(0.05, ratio(double(out.size()) / rate));
    }
    return out;
}

// Evens the level across the syllables, as a close microphone and a quick
// compressor would: the quiet consonants come up, the vowels stay.
void Even_out(Buf& b, int rate, double ratio)
{
    double env = 0, att = std::exp(-1.0 / (0.002 * rate)), rel = std::exp(-1.0 / (0.06 * rate));
    double peak = Peak(b);
    if (peak < 1e-9) return;
    for (auto& s : b) {
        double a = std::fabs(s) / peak;
        env = a > env ? att * env + (1 - att) * a : rel * env + (1 - rel) * a;
        double over = std::max(env, 0.02);
        s = float(s * std::pow(over, 1.0 / ratio - 1.0));
    }
}

// A band for the speaker: low cut (body), high cut (the line or the room),
// and a lift where consonants are heard.
void Voice_band(Buf& b, int rate, double low_cut, double high_cut, double presence_hz, double presence)
{
    Filter(b, rate, Mode::High, low_cut, 0.7);
    Filter(b, rate, Mode::Low, std::min(high_cut, rate * 0.45), 0.7);
    Buf lift = b;
    Filter(lift, rate, Mode::Band, std::min(presence_hz, rate * 0.4), 1.2);
    Add(b, lift, 0, presence);
}

// The voices are shaped at this rate (espeak-ng's own) and brought to the
// file's rate at the end, so that pitch shifts and grit do not fold over.
const int work_rate = 22050;

// A spoken line from espeak-ng, trimmed of its leading and trailing
// silence; empty when espeak-ng fails.
Buf Spoken(const ESPEAK_LINE& line)
{
    Buf b = Espeak_say(line, work_rate);
    size_t first = 0, last = b.size();
    while (first < b.size() && std::fabs(b[first]) < 0.01f) ++first;
    while (last > first && std::fabs(b[last - 1]) < 0.01f) --last;
    if (first == last) return {};
    return Buf(b.begin() + long(first), b.begin() + long(last));
}

// Roughness of a strained voice: the level shaken at random, some tens of
// times a second.
void Roughen(Buf& b, int rate, Rng& rng, double depth)
{
    Buf shake = White(int(b.size()), rng);
    Filter(shake, rate, Mode::Low, 45, 0.7);
    Filter(shake, rate, Mode::Low, 45, 0.7);
    double p = Peak(shake);
    for (size_t i = 0; i < b.size(); ++i) b[i] *= float(1.0 + depth * shake[i] / p);
}

Buf Finish(Buf b, int rate, double tail)
{
    b = Convert_rate(std::move(b), work_rate, rate);
    Dc_block(b);
    Fade(b, rate, 0.004, 0.03);
    Pad_end(b, rate, tail);
    return b;
}

// A speaker's shaping of a spoken line: the speed curve (pitch and the
// size of the speaker), the band, how evenly the syllables are held, the
// strain in the voice and its grit.
struct Voice_shape {
    Curve ratio;
    double top_ratio;
    double low_cut, high_cut, presence_hz, presence;
    double even;         // compression ratio
    double roughness;    // 0: a steady voice
    double drive;        // 0: clean
};

Buf Shaped(const ESPEAK_LINE& line, const Voice_shape& v, Rng& rng)
{
    Buf b = Spoken(line);
    if (b.empty()) return {};
    b = Varispeed(std::move(b), work_rate, v.ratio, v.top_ratio);
    if (v.roughness > 0) Roughen(b, work_rate, rng, v.roughness);
    Voice_band(b, work_rate, v.low_cut, v.high_cut, v.presence_hz, v.presence);
    Even_out(b, work_rate, v.even);
    Normalize(b, 1.0);
    if (v.drive > 0) Drive(b, v.drive);
    return b;
}

Curve Steady(double ratio) { return [ratio](double) { return ratio; }; }

}  // namespace

// A small diver on the sea floor calling up to the craft: a young, high
// voice, quick and urgent, the second call a little higher than the first.
Buf Voice_help(int rate, Rng& rng)
{
    Curve rise = [](double t) { return t < 0.55 ? 1.12 : 1.2; };  // the second call starts after 0.55 s
    Buf b = Shaped({"Help! Help!", "en-us+f4", 80, 185}, {rise, 1.2, 220, 7000, 2800, 0.8, 2.5, 0, 0}, rng);
    return b.empty() ? b : Finish(b, rate, 0.02);
}

// The pilot when ink covers the craft's canopy: a man's startled voice over
// the helmet radio (a narrow band, a little grit).
Buf Voice_cant_see(int rate, Rng& rng)
{
    Buf b = Shaped({"I can't see!", "en-us+m3", 62, 170}, {Steady(1.04), 1.04, 320, 3600, 2200, 1.0, 3.0, 0, 1.8}, rng);
    return b.empty() ? b : Finish(b, rate, 0.02);
}

// The announcer before a wave: a deep, calm voice in a large hall.
Buf Voice_ready(int rate, Rng& rng)
{
    Buf b = Shaped({"Ready.", "en-us+m1", 38, 130}, {Steady(0.9), 0.9, 90, 4800, 1900, 0.7, 2.0, 0, 0}, rng);
    if (b.empty()) return b;
    Echo(b, work_rate, 0.11, 0.3, 0.22, 0.25);
    Reverb(b, work_rate, 1.2, 0.5, 0.12, 0.2);
    return Finish(b, rate, 0.0);
}

// A small diver caught: a short cry that breaks and falls away.
Buf Voice_diver_death(int rate, Rng& rng)
{
    Curve fall = [](double t) { return (1.3 - 0.55 * std::min(t / 0.45, 1.0)) * (1 + 0.03 * std::sin(2 * PI * 9 * t)); };
    Buf b = Shaped({"Aaaargh!", "en-us+f4", 92, 200}, {fall, 1.35, 250, 7000, 2600, 0.6, 2.0, 0.3, 2.2}, rng);
    return b.empty() ? b : Finish(b, rate, 0.02);
}

// A scream: high, strained and shaking, rising into its peak and breaking.
Buf Voice_scream(int rate, Rng& rng)
{
    Curve climb = [](double t) {
        double c = t < 0.25 ? 1.3 + 0.5 * t / 0.25 : 1.8 - 0.5 * std::min((t - 0.25) / 0.9, 1.0);
        return c * (1 + 0.05 * std::sin(2 * PI * 7 * t));
    };
    Buf b = Shaped({"Aaaaaaah!", "en-us+f4", 99, 110}, {climb, 1.9, 300, 4800, 2600, 0.7, 2.0, 0.45, 2.5}, rng);
    return b.empty() ? b : Finish(b, rate, 0.02);
}

}  // namespace fx
