// Building blocks of the forge's sound synthesis: float sample buffers at a
// given rate, oscillators, envelopes, filters, effects and mixing. Every
// random draw comes from the forge's own Synth_rng, seeded per sound, so a
// sound is the same on every run.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace synth {

using Buf = std::vector<float>;
using Curve = std::function<double(double t)>;  // a value over time in seconds

// The forge's own generator (splitmix64); never the game's.
struct Rng {
    uint64_t state;
    explicit Rng(uint64_t seed) : state(seed) {}
    uint64_t next();
    double uni();  // [0, 1)
    double bi();   // [-1, 1)
};

constexpr double PI = 3.14159265358979323846;

int Samples(double seconds, int rate);
double Midi_hz(double midi);

enum class Wave { Sine, Square, Saw, Triangle };

// Band-limited oscillator with a frequency curve (Hz over time).
Buf Osc(Wave wave, int n, int rate, const Curve& freq, double pulse_width = 0.5,
        double phase = 0.0);
// Frequency modulation: carrier curve, modulator at ratio x carrier, index curve.
Buf Fm(int n, int rate, const Curve& carrier, double ratio, const Curve& index);
Buf White(int n, Rng& rng);
// Brown-ish noise: integrated white noise, kept near zero.
Buf Brown(int n, Rng& rng);

// Envelopes.
Buf Env_points(int n, int rate, std::vector<std::pair<double, double>> points);  // (t, v) linear
Buf Env_adsr(int n, int rate, double a, double d, double s, double r);  // release at the end
Buf Env_decay(int n, int rate, double attack, double tau);  // quick rise, exponential fall
Curve Line(double from, double to, double seconds);  // linear ramp, held after
Curve Expo(double from, double to, double seconds);  // exponential ramp, held after

// Filters (state-variable, time-varying cutoff in Hz, resonance q >= 0.5).
enum class Mode { Low, Band, High, Notch };
void Filter(Buf& b, int rate, Mode mode, const Curve& cutoff, double q = 0.707);
void Filter(Buf& b, int rate, Mode mode, double cutoff, double q = 0.707);
void Dc_block(Buf& b);

// Effects.
void Drive(Buf& b, double gain);               // tanh distortion
void Crush(Buf& b, int hold);                  // sample-and-hold decimation
void Echo(Buf& b, int rate, double delay, double feedback, double mix, double tail);
void Reverb(Buf& b, int rate, double size, double damp, double mix, double tail);
void Tremolo(Buf& b, int rate, double hz, double depth);

// Arithmetic.
void Mul(Buf& b, const Buf& env);
void Gain(Buf& b, double g);
void Add(Buf& dst, const Buf& src, int offset = 0, double gain = 1.0);  // grows dst
void Add_wrapped(Buf& dst, const Buf& src, int offset, double gain = 1.0);  // wraps around
void Fade(Buf& b, int rate, double in, double out);
void Pad_end(Buf& b, int rate, double seconds);
double Peak(const Buf& b);
double Rms(const Buf& b, int from = 0, int count = -1);
void Normalize(Buf& b, double peak);
// RMS of the loudest window (100 ms unless told), as a linear level.
double Loudest(const Buf& b, int rate, double window = 0.1);
// Scales so that the loudest 100 ms sit at target_db (dB of full scale);
// peaks beyond peak_cap are softly limited under it (at most 4 dB of them).
void Level(Buf& b, int rate, double target_db, double peak_cap);
// Scales so that the peak sits at peak_cap, but lets the few highest
// transients (one sample in 20000) past it, limited softly under the cap
// (at most 2 dB of them, above 0.9 of it): one stray peak does not lower a whole song.
void Level_peak(Buf& b, double peak_cap);
// Turn a buffer of n + x samples into a seamless loop of n samples: the last
// x samples are cross-faded into the first x (equal power).
void Make_loop(Buf& b, int x);

// Resample by linear interpolation (used for previews).
Buf Resample(const Buf& b, int from_rate, int to_rate);
// Resample to a rate, band-limited first when the rate falls, so that what
// the new rate cannot carry does not fold back into the band.
Buf Convert_rate(Buf b, int from_rate, int to_rate);

}  // namespace synth
