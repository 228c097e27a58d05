/*
 * Renders sounds as float buffers, one sample after another, from oscillators, noise and
 * envelopes, which the filters, effects and mixing functions then change in place. Curves are
 * evaluated at a time in seconds obtained from the sample index and the rate, so the same rate has
 * to be passed through a whole chain. Filters and effects start from silence on each call and keep
 * nothing between calls; only the Rng carries state onward, which makes the order of the draws
 * part of the result. Levelling measures a finished buffer, so it belongs after the effects.
 */
#include "audio/synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

uint64_t Rng::next()
{
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits fill a double's mantissa exactly, and scaling by 2^-53 keeps the result below
// 1.0.
double Rng::uni() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
double Rng::bi() { return uni() * 2.0 - 1.0; }

int Samples(double seconds, int rate) { return std::max(0, int(std::lround(seconds * rate))); }
double Midi_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Polynomial band-limited step, removes most of the aliasing of the edges.
static double Blep(double t, double dt)
{
    // t is the phase in cycles and dt the phase step of one sample, so only the samples next to an
    // edge are corrected. With dt at 0 neither branch is taken, which avoids the division.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// The phase is accumulated rather than computed from time, so a changing frequency bends the pitch
// without a jump in the wave.
Buf Osc(Wave wave, int n, int rate, const Curve& freq, double pulse_width, double phase)
{
    Buf out(n);
    double tri = 0.0;
    for (int i = 0; i < n; ++i) {
        double f = freq(double(i) / rate);
        // A step below half a cycle keeps the two corrected zones of Blep apart and lets a single
        // subtraction wrap the phase.
        double dt = std::clamp(f / rate, 0.0, 0.45);
        double v = 0.0;
        switch (wave) {
        case Wave::Sine: v = std::sin(2.0 * PI * phase); break;
        case Wave::Saw: v = 2.0 * phase - 1.0 - Blep(phase, dt); break;
        case Wave::Square:
        case Wave::Triangle: {
            v = phase < pulse_width ? 1.0 : -1.0;
            v += Blep(phase, dt);
            // Shifts the phase so that the falling edge lands on 0: with a pulse width of 0.25,
            // phase 0.25 becomes 0.
            v -= Blep(std::fmod(phase + 1.0 - pulse_width, 1.0), dt);
            if (wave == Wave::Triangle) {  // leaky integration of the square
                // A half cycle lasts 0.5 / dt samples, so steps of 4 * dt climb by 2 at any pitch,
                // from -1 to 1. The leak drains about 5% of any offset per cycle.
                tri = dt * v * 4.0 + (1.0 - dt * 0.05) * tri;
                v = tri;
            }
            break;
        }
        }
        out[i] = float(v);
        phase += dt;
        if (phase >= 1.0) phase -= 1.0;
    }
    return out;
}

Buf Fm(int n, int rate, const Curve& carrier, double ratio, const Curve& index)
{
    Buf out(n);
    double pc = 0.0, pm = 0.0;
    for (int i = 0; i < n; ++i) {
        double t = double(i) / rate;
        double f = carrier(t);
        double mod = std::sin(2.0 * PI * pm) * index(t);
        // Phases count cycles while the index adds radians directly.
        out[i] = float(std::sin(2.0 * PI * pc + mod));
        pc += f / rate;
        pm += f * ratio / rate;
        pc -= std::floor(pc);
        pm -= std::floor(pm);
    }
    return out;
}

Buf White(int n, Rng& rng)
{
    Buf out(n);
    for (auto& s : out) s = float(rng.bi());
    return out;
}

Buf Brown(int n, Rng& rng)
{
    Buf out(n);
    double v = 0.0;
    for (auto& s : out) {
        // The leak stops the sum from wandering off. The output is not normalised: its RMS settles
        // near 1.7, so it needs levelling.
        v = v * 0.995 + rng.bi() * 0.1;
        s = float(v * 3.0);
    }
    return out;
}

Buf Env_points(int n, int rate, std::vector<std::pair<double, double>> points)
{
    Buf out(n);
    // k only moves forward, so the points must be in time order, and at least one is needed. Two
    // points at the same time make a jump to the later one.
    size_t k = 0;
    for (int i = 0; i < n; ++i) {
        double t = double(i) / rate;
        while (k + 1 < points.size() && points[k + 1].first <= t) ++k;
        if (k + 1 >= points.size()) {
            out[i] = float(points.back().second);
            continue;
        }
        auto [t0, v0] = points[k];
        auto [t1, v1] = points[k + 1];
        double u = t1 > t0 ? std::clamp((t - t0) / (t1 - t0), 0.0, 1.0) : 1.0;
        out[i] = float(v0 + (v1 - v0) * u);
    }
    return out;
}

Buf Env_adsr(int n, int rate, double a, double d, double s, double r)
{
    double len = double(n) / rate;
    // On a short note the release waits for the decay and is squeezed: 0.3 s with a + d = 0.15 and
    // r = 0.2 releases from 0.15, not 0.1.
    double rel = std::max(a + d, len - r);
    return Env_points(n, rate, {{0, 0}, {a, 1}, {a + d, s}, {rel, s}, {len, 0}});
}

Buf Env_decay(int n, int rate, double attack, double tau)
{
    Buf out(n);
    for (int i = 0; i < n; ++i) {
        double t = double(i) / rate;
        double v = t < attack ? t / attack : std::exp(-(t - attack) / tau);
        out[i] = float(v);
    }
    // Close the tail so that no sound ends on a step.
    int tail = std::min(n, rate / 200 + 1);
    // Counts back from the last sample, which is multiplied by 0.
    for (int i = 0; i < tail; ++i) out[n - 1 - i] *= float(double(i) / tail);
    return out;
}

Curve Line(double from, double to, double seconds)
{
    return [=](double t) { return t >= seconds ? to : from + (to - from) * t / seconds; };
}

Curve Expo(double from, double to, double seconds)
{
    return [=](double t) {
        double u = std::min(t / seconds, 1.0);
        // Equal times give equal ratios: 200 to 800 over 1 s passes 400 at 0.5 s. Both ends must
        // be nonzero and of the same sign.
        return from * std::pow(to / from, u);
    };
}

namespace {
// State-variable filter whose two integrators, ic1 and ic2, survive set(), so the cutoff can move
// mid-sound without restarting it.
struct Svf {
    double ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0, k = 1.0;
    void set(double cutoff, double q, int rate)
    {
        // Staying below half the rate keeps the tangent finite and positive.
        double fc = std::clamp(cutoff, 10.0, rate * 0.45);
        double g = std::tan(PI * fc / rate);
        k = 1.0 / q;
        a1 = 1.0 / (1.0 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    double run(double v0, Mode mode)
    {
        double v3 = v0 - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        switch (mode) {
        case Mode::Low: return v2;
        case Mode::Band: return v1;
        case Mode::High: return v0 - k * v1 - v2;
        case Mode::Notch: return v0 - k * v1;
        }
        return v2;
    }
};
}  // namespace

void Filter(Buf& b, int rate, Mode mode, const Curve& cutoff, double q)
{
    Svf f;
    for (size_t i = 0; i < b.size(); ++i) {
        // The curve and the tangent are costly, so the coefficients are refreshed only every
        // eighth sample.
        if ((i & 7) == 0) f.set(cutoff(double(i) / rate), q, rate);
        b[i] = float(f.run(b[i], mode));
    }
}

void Filter(Buf& b, int rate, Mode mode, double cutoff, double q)
{
    Svf f;
    f.set(cutoff, q, rate);
    for (auto& s : b) s = float(f.run(s, mode));
}

void Dc_block(Buf& b)
{
    double x1 = 0, y1 = 0;
    for (auto& s : b) {
        // The difference cancels a constant level, and the feedback keeps the lows; the corner
        // scales with the rate, about 18 Hz at 22050.
        double y = s - x1 + 0.995 * y1;
        x1 = s;
        y1 = y;
        s = float(y);
    }
}

void Drive(Buf& b, double gain)
{
    // Dividing by tanh(gain) keeps full scale at full scale while quieter samples rise; gain must
    // not be 0.
    double norm = std::tanh(gain);
    for (auto& s : b) s = float(std::tanh(s * gain) / norm);
}

void Crush(Buf& b, int hold)
{
    // Each group repeats its first sample, which is itself left unchanged: with hold 4, samples 5
    // to 7 copy sample 4. hold must be at least 1.
    for (size_t i = 0; i < b.size(); ++i)
        if (i % hold) b[i] = b[i - i % hold];
}

void Echo(Buf& b, int rate, double delay, double feedback, double mix, double tail)
{
    // Padding comes first because the repeats are only written within the buffer's length.
    Pad_end(b, rate, tail);
    int d = std::max(1, Samples(delay, rate));
    Buf wet(b.size(), 0.0f);
    // Reads the dry signal and the earlier wet one, giving repeats of 1, feedback, feedback
    // squared and so on; feedback below 1 makes them die away.
    for (size_t i = size_t(d); i < b.size(); ++i) wet[i] = float(b[i - d] + feedback * wet[i - d]);
    for (size_t i = 0; i < b.size(); ++i) b[i] += float(mix * wet[i]);
}

void Reverb(Buf& b, int rate, double size, double damp, double mix, double tail)
{
    Pad_end(b, rate, tail);
    static const int combs[4] = {1557, 1617, 1491, 1422};
    static const int passes[2] = {556, 441};
    // The delay lengths are in samples at 44100 Hz, so size 1 at 22050 turns 1557 into 778.
    double scale = size * rate / 44100.0;
    Buf wet(b.size(), 0.0f);
    for (int c = 0; c < 4; ++c) {
        int len = std::max(8, int(combs[c] * scale));
        Buf line(len, 0.0f);
        double lp = 0.0;
        int pos = 0;
        for (size_t i = 0; i < b.size(); ++i) {
            double out = line[pos];
            lp = out * (1.0 - damp) + lp * damp;
            // Four parallel combs share the input. The low-passed feedback makes high notes fade
            // sooner, and 0.84 keeps the loop decaying.
            line[pos] = float(b[i] * 0.25 + lp * 0.84);
            wet[i] += float(out);
            if (++pos == len) pos = 0;
        }
    }
    for (int p = 0; p < 2; ++p) {
        int len = std::max(4, int(passes[p] * scale));
        Buf line(len, 0.0f);
        int pos = 0;
        for (auto& s : wet) {
            double bufout = line[pos];
            double in = s;
            line[pos] = float(in + bufout * 0.5);
            // Two all-pass stages in series smear the comb echoes into a denser tail.
            s = float(bufout - in);
            if (++pos == len) pos = 0;
        }
    }
    for (size_t i = 0; i < b.size(); ++i) b[i] += float(mix * wet[i]);
}

void Tremolo(Buf& b, int rate, double hz, double depth)
{
    for (size_t i = 0; i < b.size(); ++i)
        b[i] *= float(1.0 - depth * 0.5 * (1.0 - std::cos(2.0 * PI * hz * double(i) / rate)));
}

void Mul(Buf& b, const Buf& env)
{
    // Samples beyond the end of the envelope are silenced.
    for (size_t i = 0; i < b.size(); ++i) b[i] *= i < env.size() ? env[i] : 0.0f;
}

void Gain(Buf& b, double g)
{
    for (auto& s : b) s = float(s * g);
}

void Add(Buf& dst, const Buf& src, int offset, double gain)
{
    // A negative offset moves the whole source to the start; nothing is cut from it.
    if (offset < 0) offset = 0;
    if (dst.size() < src.size() + size_t(offset)) dst.resize(src.size() + size_t(offset), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[size_t(offset) + i] += float(src[i] * gain);
}

void Add_wrapped(Buf& dst, const Buf& src, int offset, double gain)
{
    if (dst.empty()) return;
    size_t n = dst.size();
    // The second modulo brings negative offsets into range: -3 in a buffer of 10 becomes 7.
    size_t at = size_t(((offset % long(n)) + long(n)) % long(n));
    for (size_t i = 0; i < src.size(); ++i) dst[(at + i) % n] += float(src[i] * gain);
}

void Fade(Buf& b, int rate, double in, double out)
{
    int ni = std::min<int>(Samples(in, rate), int(b.size()));
    int no = std::min<int>(Samples(out, rate), int(b.size()));
    for (int i = 0; i < ni; ++i) b[i] *= float(double(i) / ni);
    // Both ramps reach exactly 0 at the buffer's ends, and they multiply where they overlap in a
    // short buffer.
    for (int i = 0; i < no; ++i) b[b.size() - 1 - i] *= float(double(i) / no);
}

void Pad_end(Buf& b, int rate, double seconds) { b.resize(b.size() + Samples(seconds, rate), 0.0f); }

double Peak(const Buf& b)
{
    double p = 0.0;
    for (auto s : b) p = std::max(p, double(std::fabs(s)));
    return p;
}

double Rms(const Buf& b, int from, int count)
{
    if (count < 0) count = int(b.size()) - from;
    if (count <= 0) return 0.0;
    double sum = 0.0;
    for (int i = from; i < from + count; ++i) sum += double(b[i]) * b[i];
    return std::sqrt(sum / count);
}

void Normalize(Buf& b, double peak)
{
    double p = Peak(b);
    if (p > 1e-9) Gain(b, peak / p);
}

double Loudest(const Buf& b, int rate, double window)
{
    int w = std::max(1, Samples(window, rate));
    // A sound shorter than the window is measured over its own length, not padded with silence.
    if (int(b.size()) <= w) return Rms(b);
    double sum = 0.0, best = 0.0;
    for (int i = 0; i < int(b.size()); ++i) {
        sum += double(b[i]) * b[i];
        // The running sum drops the sample leaving the window, so the cost does not grow with the
        // window's length.
        if (i >= w) sum -= double(b[i - w]) * b[i - w];
        if (i >= w - 1) best = std::max(best, sum);
    }
    return std::sqrt(std::max(best, 0.0) / w);
}

namespace {
// Samples above the knee (a share of the cap) pass through a tanh curve
// that stays under the cap.
void Soft_limit(Buf& b, double peak_cap, double knee_share)
{
    double knee = knee_share * peak_cap, room = peak_cap - knee;
    // The curve leaves the knee with slope 1, so there is no corner. With cap 1 and share 0.7, a
    // sample of 1.3 becomes 0.7 + 0.3 * tanh(2), about 0.99.
    for (auto& s : b) {
        double a = std::fabs(s);
        if (a > knee) s = float(std::copysign(knee + room * std::tanh((a - knee) / room), s));
    }
}
}  // namespace

void Level(Buf& b, int rate, double target_db, double peak_cap)
{
    double loud = Loudest(b, rate), peak = Peak(b);
    // Near silence is left alone, as the gain would otherwise blow up.
    if (loud < 1e-9 || peak < 1e-9) return;
    // Up to 4 dB past the peak cap is taken through a soft knee, so that a
    // spiky sound reaches its loudness without clipping.
    double g = std::min(std::pow(10.0, target_db / 20.0) / loud, 1.6 * peak_cap / peak);
    // The smaller gain wins, so a very spiky sound stays quieter than target_db.
    Gain(b, g);
    if (peak * g <= peak_cap) return;
    Soft_limit(b, peak_cap, 0.7);
}

void Level_peak(Buf& b, double peak_cap)
{
    if (b.empty()) return;
    std::vector<float> mags(b.size());
    for (size_t i = 0; i < b.size(); ++i) mags[i] = std::fabs(b[i]);
    // In a million samples this index leaves 50 magnitudes above it; below 20000 samples it is the
    // peak itself, and no limiting follows.
    size_t at = b.size() - 1 - b.size() / 20000;
    std::nth_element(mags.begin(), mags.begin() + long(at), mags.end());
    double top = mags[at], peak = Peak(b);
    if (top < 1e-9) return;
    double g = std::min(peak_cap / top, 1.26 * peak_cap / peak);
    Gain(b, g);
    if (peak * g > peak_cap) Soft_limit(b, peak_cap, 0.9);
}

void Make_loop(Buf& b, int x)
{
    int n = int(b.size()) - x;
    if (x <= 0 || n < x) return;
    for (int i = 0; i < x; ++i) {
        double t = (i + 0.5) / x;
        // b[0] becomes almost entirely b[n], the sample that followed b[n - 1], so the wrap
        // continues the original sound. Squared weights add up to 1. The tail must be read before
        // the resize drops it.
        b[i] = float(b[i] * std::sin(t * PI / 2) + b[n + i] * std::cos(t * PI / 2));
    }
    b.resize(n);
}

Buf Resample(const Buf& b, int from_rate, int to_rate)
{
    if (b.empty() || from_rate <= 0 || to_rate <= 0) return {};
    size_t n = size_t(double(b.size()) * to_rate / from_rate);
    Buf out(n);
    for (size_t i = 0; i < n; ++i) {
        double pos = double(i) * from_rate / to_rate;
        size_t k = size_t(pos);
        double u = pos - k;
        double a = b[std::min(k, b.size() - 1)];
        // The last position has no right neighbour, so the final sample is held.
        double c = b[std::min(k + 1, b.size() - 1)];
        out[i] = float(a + (c - a) * u);
    }
    return out;
}

Buf Convert_rate(Buf b, int from_rate, int to_rate)
{
    if (from_rate == to_rate) return b;
    if (from_rate > to_rate)  // an eighth-order Butterworth low-pass
        for (double q : {0.51, 0.60, 0.90, 2.56}) Filter(b, from_rate, Mode::Low, to_rate * 0.42, q);
    return Resample(b, from_rate, to_rate);
}

}  // namespace synth
