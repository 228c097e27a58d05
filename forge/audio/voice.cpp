#include "audio/voice.h"

#include "audio/espeak.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace synth;

namespace voice {

namespace {

enum Kind { VOWEL, SONORANT, FRICATIVE, STOP, ASPIRATE, SILENCE };

struct Phoneme {
    const char* symbol;
    Kind kind;
    double f[4];      // formant frequencies
    double bw[4];     // formant bandwidths
    double voicing;   // voiced source amplitude
    double aspirate;  // noise through the formants
    double frication; // noise through the fricative band
    double fric_hz;
    bool voiced_stop;
};

const Phoneme phonemes[] = {
    {"a", VOWEL, {730, 1090, 2440, 3400}, {90, 110, 160, 250}, 1.0, 0, 0, 0, false},
    {"ae", VOWEL, {660, 1720, 2410, 3400}, {90, 110, 160, 250}, 1.0, 0, 0, 0, false},
    {"E", VOWEL, {530, 1840, 2480, 3500}, {80, 100, 150, 250}, 1.0, 0, 0, 0, false},
    {"i", VOWEL, {280, 2250, 2950, 3600}, {60, 100, 150, 250}, 0.9, 0, 0, 0, false},
    {"I", VOWEL, {390, 1990, 2550, 3500}, {70, 100, 150, 250}, 0.9, 0, 0, 0, false},
    {"o", VOWEL, {570, 840, 2410, 3400}, {80, 100, 150, 250}, 1.0, 0, 0, 0, false},
    {"u", VOWEL, {300, 870, 2240, 3400}, {70, 100, 150, 250}, 0.9, 0, 0, 0, false},
    {"@", VOWEL, {500, 1500, 2500, 3500}, {80, 110, 160, 250}, 0.9, 0, 0, 0, false},
    {"l", SONORANT, {360, 1050, 2800, 3500}, {80, 150, 200, 300}, 0.55, 0, 0, 0, false},
    {"r", SONORANT, {420, 1250, 1650, 3300}, {80, 120, 150, 250}, 0.65, 0, 0, 0, false},
    {"n", SONORANT, {280, 1700, 2600, 3400}, {60, 300, 300, 300}, 0.4, 0, 0, 0, false},
    {"m", SONORANT, {280, 1100, 2500, 3400}, {60, 300, 300, 300}, 0.4, 0, 0, 0, false},
    {"h", ASPIRATE, {500, 1500, 2500, 3500}, {200, 200, 250, 300}, 0.0, 0.9, 0, 0, false},
    {"s", FRICATIVE, {400, 1600, 2600, 3500}, {200, 200, 250, 300}, 0.0, 0.0, 0.5, 5500, false},
    {"p", STOP, {400, 1100, 2400, 3400}, {200, 200, 250, 300}, 0.0, 0.3, 0.5, 1100, false},
    {"t", STOP, {400, 1700, 2600, 3400}, {200, 200, 250, 300}, 0.0, 0.3, 0.7, 4000, false},
    {"k", STOP, {400, 1800, 2400, 3400}, {200, 200, 250, 300}, 0.0, 0.3, 0.7, 2000, false},
    {"d", STOP, {400, 1700, 2600, 3400}, {200, 200, 250, 300}, 0.25, 0.1, 0.4, 3500, true},
    {"_", SILENCE, {500, 1500, 2500, 3500}, {200, 200, 250, 300}, 0.0, 0.0, 0, 0, false},
};

const Phoneme& Find(const char* symbol)
{
    for (const auto& p : phonemes)
        if (std::strcmp(p.symbol, symbol) == 0) return p;
    return phonemes[sizeof(phonemes) / sizeof(phonemes[0]) - 1];
}

// Two-pole resonator of the classic cascade formant synthesiser.
struct Resonator {
    double y1 = 0, y2 = 0;
    double run(double x, double f, double bw, int rate)
    {
        double tt = 1.0 / rate;
        f = std::min(f, rate * 0.45);
        double c = -std::exp(-2 * PI * bw * tt);
        double b = 2 * std::exp(-PI * bw * tt) * std::cos(2 * PI * f * tt);
        double a = 1 - b - c;
        double y = a * x + b * y1 + c * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Glottal flow of one period (Rosenberg): rise, fall, closed.
double Glottal(double p)
{
    if (p < 0.4) return 0.5 * (1 - std::cos(PI * p / 0.4));
    if (p < 0.56) return std::cos(PI * (p - 0.4) / 0.32);
    return 0.0;
}

}  // namespace

Buf Speak(const std::vector<Segment>& segments, int rate, Rng& rng, const Voice_style& style)
{
    double total = 0;
    for (const auto& s : segments) total += s.seconds;
    int n = Samples(total, rate);
    Buf out(n, 0.0f);
    Resonator res[4];
    double fric_x1 = 0, fric_x2 = 0, fric_y1 = 0, fric_y2 = 0;
    double phase = 0, prev_flow = 0, jitter = 0;
    int period_count = 0;
    const double trans = 0.03;  // formant glide between phonemes

    size_t seg = 0;
    double seg_start = 0;
    for (int i = 0; i < n; ++i) {
        double t = double(i) / rate;
        while (seg + 1 < segments.size() && t >= seg_start + segments[seg].seconds) seg_start += segments[seg++].seconds;
        const Segment& s = segments[seg];
        const Phoneme& cur = Find(s.phoneme);
        const Phoneme& prev = seg > 0 ? Find(segments[seg - 1].phoneme) : cur;
        double local = t - seg_start;
        double u = std::clamp(local / trans, 0.0, 1.0);
        double frac = std::clamp(local / s.seconds, 0.0, 1.0);
        double next_pitch = seg + 1 < segments.size() ? segments[seg + 1].pitch : s.pitch * 0.85;

        double f[4], bw[4];
        for (int k = 0; k < 4; ++k) {
            f[k] = (prev.f[k] + (cur.f[k] - prev.f[k]) * u) * style.formant_shift;
            bw[k] = prev.bw[k] + (cur.bw[k] - prev.bw[k]) * u;
        }
        double voicing = prev.voicing + (cur.voicing - prev.voicing) * u;
        double aspirate = cur.aspirate;
        double frication = cur.frication;
        if (cur.kind == STOP) {
            bool burst = frac > 0.65;
            voicing = cur.voiced_stop && !burst ? cur.voicing : 0.0;
            double decay = burst ? std::exp(-(frac - 0.65) * s.seconds / 0.015) : 0.0;
            aspirate *= decay;
            frication *= decay;
        }
        if (cur.kind == SILENCE) voicing = aspirate = frication = 0;
        if (cur.kind == FRICATIVE) frication *= std::sin(PI * frac);

        // Source: pitch with vibrato and jitter, glottal pulse derivative.
        double pitch = s.pitch + (next_pitch - s.pitch) * frac;
        pitch *= 1.0 + style.vibrato * std::sin(2 * PI * style.vibrato_hz * t) + jitter;
        phase += pitch / rate;
        if (phase >= 1.0) {
            phase -= 1.0;
            ++period_count;
            jitter = style.jitter * rng.bi();
        }
        double flow = Glottal(phase);
        double source = (flow - prev_flow) * rate / (pitch * 8.0);
        prev_flow = flow;
        if (style.growl > 0 && (period_count & 1)) source *= 1.0 - style.growl;
        double noise = rng.bi();
        double excitation = source * voicing + noise * (aspirate + style.breath * voicing) * (0.5 + flow);

        double v = excitation;
        for (int k = 0; k < 4; ++k) v = res[k].run(v, f[k], bw[k], rate);

        // Fricative band: a two-pole band-pass of the noise with unit gain
        // at its centre, stable up to the top of the band.
        {
            double fc = std::min(cur.fric_hz > 0 ? cur.fric_hz : 3000.0, rate * 0.42);
            double r = std::exp(-PI * std::min(fc * 0.5, 2000.0) / rate);
            double y = (1 - r * r) * 0.5 * (noise - fric_x2) + 2 * r * std::cos(2 * PI * fc / rate) * fric_y1 -
                       r * r * fric_y2;
            fric_x2 = fric_x1;
            fric_x1 = noise;
            fric_y2 = fric_y1;
            fric_y1 = y;
            v += y * frication * 2.0;
        }
        out[i] = float(v);
    }
    Dc_block(out);
    Fade(out, rate, 0.005, 0.02);
    return out;
}

}  // namespace voice

namespace fx {

using voice::Segment;
using voice::Speak;
using voice::Voice_style;

namespace {
// A spoken line from espeak-ng, trimmed of its leading and trailing
// silence, with its ends faded; empty when espeak-ng is not there.
Buf Spoken(const ESPEAK_LINE& line, int rate)
{
    Buf b = Espeak_say(line, rate);
    size_t first = 0, last = b.size();
    while (first < b.size() && std::fabs(b[first]) < 0.01f) ++first;
    while (last > first && std::fabs(b[last - 1]) < 0.01f) --last;
    if (first == last) return {};
    b = Buf(b.begin() + long(first), b.begin() + long(last));
    Dc_block(b);
    Fade(b, rate, 0.005, 0.03);
    Pad_end(b, rate, 0.02);
    return b;
}
}  // namespace

Buf Voice_help(int rate, Rng& rng)
{
    Buf spoken = Spoken({"Help! Help!", "en-us+f3", 85, 175}, rate);
    if (!spoken.empty()) return spoken;
    Voice_style st;
    st.formant_shift = 1.15;
    st.vibrato = 0.02;
    st.jitter = 0.015;
    st.breath = 0.1;
    Buf out = Speak({{"h", 0.07, 330}, {"E", 0.17, 350}, {"l", 0.06, 330}, {"p", 0.11, 300}, {"_", 0.14, 300},
                     {"h", 0.06, 370}, {"E", 0.2, 390}, {"l", 0.07, 350}, {"p", 0.11, 300}, {"_", 0.06, 300}},
                    rate, rng, st);
    return out;
}

Buf Voice_cant_see(int rate, Rng& rng)
{
    Buf spoken = Spoken({"I can't see!", "en-us+m3", 60, 165}, rate);
    if (!spoken.empty()) return spoken;
    Voice_style st;
    st.jitter = 0.015;
    st.vibrato = 0.015;
    Buf out = Speak({{"a", 0.12, 190}, {"i", 0.08, 210}, {"k", 0.08, 220}, {"ae", 0.16, 230}, {"n", 0.06, 225},
                     {"t", 0.07, 220}, {"s", 0.14, 230}, {"i", 0.32, 250}, {"_", 0.05, 190}},
                    rate, rng, st);
    return out;
}

Buf Voice_ready(int rate, Rng& rng)
{
    Buf spoken = Spoken({"Ready.", "en-us+m1", 35, 140}, rate);
    if (!spoken.empty()) {
        Echo(spoken, rate, 0.12, 0.25, 0.25, 0.2);
        Fade(spoken, rate, 0.0, 0.05);
        return spoken;
    }
    Voice_style st;
    st.jitter = 0.006;
    st.breath = 0.03;
    Buf out = Speak({{"r", 0.09, 135}, {"E", 0.15, 150}, {"d", 0.07, 140}, {"i", 0.28, 135}, {"_", 0.04, 110}},
                    rate, rng, st);
    Echo(out, rate, 0.12, 0.25, 0.25, 0.2);
    return out;
}

Buf Voice_diver_death(int rate, Rng& rng)
{
    Voice_style st;
    st.formant_shift = 1.12;
    st.jitter = 0.05;
    st.growl = 0.45;
    st.breath = 0.2;
    st.vibrato = 0.03;
    st.vibrato_hz = 9;
    Buf out = Speak({{"a", 0.25, 380}, {"a", 0.35, 320}, {"@", 0.18, 190}, {"h", 0.12, 150}}, rate, rng, st);
    return out;
}

Buf Voice_scream(int rate, Rng& rng)
{
    Voice_style st;
    st.formant_shift = 1.2;
    st.jitter = 0.03;
    st.breath = 0.25;
    st.vibrato = 0.05;
    st.vibrato_hz = 7;
    Buf out = Speak({{"ae", 0.15, 620}, {"a", 0.45, 880}, {"a", 0.4, 780}, {"a", 0.25, 520}}, rate, rng, st);
    return out;
}

}  // namespace fx
