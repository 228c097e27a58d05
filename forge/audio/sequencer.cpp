#include "audio/sequencer.h"

#include <algorithm>
#include <cmath>

using namespace synth;

namespace seq {

Buf Render(const Song& song, int rate, Rng& rng)
{
    double spb = 60.0 / song.bpm;
    int n = Samples(song.beats * spb, rate);
    Buf dry(n, 0.0f), wet(n, 0.0f);
    for (const Track& track : song.tracks) {
        Buf out(n, 0.0f);
        for (const Note& note : track.notes) {
            if (note.beat >= song.beats) continue;
            Buf v = track.instrument(rate, Midi_hz(note.midi), note.beats * spb, note.vel, rng);
            Add(out, v, Samples(note.beat * spb, rate));
        }
        if (track.echo_beats > 0) Echo(out, rate, track.echo_beats * spb, track.echo_feedback, 0.35, 0.0);
        Add(track.wet ? wet : dry, out, 0, track.gain);
    }
    Reverb(wet, rate, song.reverb_size, 0.45, song.reverb_mix, 0.0);
    Add(dry, wet);
    dry.resize(n);
    Dc_block(dry);
    return dry;
}

double Degree_midi(const Scale& scale, int root_midi, int degree)
{
    int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    int step = degree - octave * 7;
    return root_midi + 12 * octave + scale[size_t(step)];
}

namespace {
// Note length plus release; every instrument closes its tail to silence.
int Length(int rate, double seconds, double release) { return Samples(seconds + release, rate); }
}  // namespace

Buf Bass(int rate, double hz, double seconds, double vel, Rng&)
{
    int n = Length(rate, seconds, 0.06);
    Buf b = Osc(Wave::Saw, n, rate, [hz](double) { return hz; });
    Buf sub = Osc(Wave::Square, n, rate, [hz](double) { return hz * 0.5; }, 0.5);
    Add(b, sub, 0, 0.4);
    Filter(b, rate, Mode::Low, [](double t) { return 250 + 1600 * std::exp(-t / 0.09); }, 1.6);
    Mul(b, Env_adsr(n, rate, 0.004, 0.12, 0.7, 0.06));
    Gain(b, vel);
    return b;
}

Buf Sub_bass(int rate, double hz, double seconds, double vel, Rng&)
{
    int n = Length(rate, seconds, 0.4);
    Buf b = Osc(Wave::Triangle, n, rate, [hz](double) { return hz; });
    Buf s = Osc(Wave::Sine, n, rate, [hz](double) { return hz * 2; });
    Add(b, s, 0, 0.25);
    Mul(b, Env_adsr(n, rate, 0.08, 0.3, 0.8, 0.4));
    Gain(b, vel);
    return b;
}

Buf Pad(int rate, double hz, double seconds, double vel, Rng& rng)
{
    int n = Length(rate, seconds, 0.9);
    Buf b(n, 0.0f);
    for (int d = -1; d <= 1; ++d) {
        double f = hz * (1.0 + 0.0045 * d);
        Add(b, Osc(Wave::Saw, n, rate, [f](double) { return f; }, 0.5, rng.uni()), 0, 0.33);
    }
    Filter(b, rate, Mode::Low, [](double t) { return 700 + 500 * std::sin(2 * PI * 0.2 * t); }, 0.9);
    Mul(b, Env_adsr(n, rate, 0.5, 0.4, 0.8, 0.9));
    Gain(b, vel);
    return b;
}

Buf Lead(int rate, double hz, double seconds, double vel, Rng&)
{
    int n = Length(rate, seconds, 0.12);
    Buf b = Osc(Wave::Square, n, rate,
                [hz](double t) { return hz * (1.0 + (t > 0.18 ? 0.012 * std::sin(2 * PI * 5.5 * t) : 0.0)); }, 0.35);
    Filter(b, rate, Mode::Low, [](double t) { return 1800 + 2500 * std::exp(-t / 0.15); }, 1.0);
    Mul(b, Env_adsr(n, rate, 0.01, 0.15, 0.7, 0.12));
    Gain(b, vel);
    return b;
}

Buf Saw_lead(int rate, double hz, double seconds, double vel, Rng&)
{
    int n = Length(rate, seconds, 0.12);
    Buf b = Osc(Wave::Saw, n, rate,
                [hz](double t) { return hz * (1.0 + (t > 0.2 ? 0.01 * std::sin(2 * PI * 6 * t) : 0.0)); });
    Buf c = Osc(Wave::Saw, n, rate, [hz](double) { return hz * 1.006; });
    Add(b, c, 0, 0.7);
    Filter(b, rate, Mode::Low, [](double t) { return 1500 + 3000 * std::exp(-t / 0.2); }, 1.2);
    Mul(b, Env_adsr(n, rate, 0.015, 0.2, 0.75, 0.12));
    Gain(b, vel * 0.7);
    return b;
}

Buf Bell(int rate, double hz, double seconds, double vel, Rng&)
{
    int n = Length(rate, seconds, 1.2);
    Buf b = Fm(n, rate, [hz](double) { return hz; }, 3.5, [](double t) { return 2.2 * std::exp(-t / 0.4); });
    Mul(b, Env_decay(n, rate, 0.003, 0.6));
    Gain(b, vel);
    return b;
}

// Plucked string (a delay line with an averaging filter).
Buf Pluck(int rate, double hz, double seconds, double vel, Rng& rng)
{
    int n = Length(rate, seconds, 0.3);
    int len = std::max(2, int(std::lround(rate / hz)));
    Buf line(len);
    for (auto& s : line) s = float(rng.bi());
    Buf b(n);
    int pos = 0;
    for (int i = 0; i < n; ++i) {
        int next = (pos + 1) % len;
        b[i] = line[pos];
        line[pos] = 0.5f * (line[pos] + line[next]) * 0.996f;
        pos = next;
    }
    Filter(b, rate, Mode::Low, 3500, 0.7);
    Mul(b, Env_adsr(n, rate, 0.002, 0.05, 1.0, 0.3));
    Gain(b, vel);
    return b;
}

Buf Stab(int rate, double hz, double seconds, double vel, Rng&)
{
    int n = Length(rate, seconds, 0.05);
    Buf b = Osc(Wave::Saw, n, rate, [hz](double) { return hz; });
    Buf c = Osc(Wave::Saw, n, rate, [hz](double) { return hz * 1.008; });
    Add(b, c, 0, 0.8);
    Filter(b, rate, Mode::Low, [](double t) { return 400 + 2600 * std::exp(-t / 0.06); }, 2.0);
    Mul(b, Env_adsr(n, rate, 0.003, 0.08, 0.5, 0.05));
    Gain(b, vel * 0.6);
    return b;
}

Buf Kick(int rate, double, double, double vel, Rng&)
{
    int n = Samples(0.35, rate);
    Buf b = Osc(Wave::Sine, n, rate, Expo(160, 45, 0.09));
    Mul(b, Env_decay(n, rate, 0.001, 0.11));
    Gain(b, vel);
    return b;
}

Buf Snare(int rate, double, double, double vel, Rng& rng)
{
    int n = Samples(0.25, rate);
    Buf noise = White(n, rng);
    Filter(noise, rate, Mode::High, 1400, 0.7);
    Mul(noise, Env_decay(n, rate, 0.001, 0.06));
    Buf tone = Osc(Wave::Sine, n, rate, Expo(220, 170, 0.05));
    Mul(tone, Env_decay(n, rate, 0.001, 0.04));
    Add(noise, tone, 0, 0.7);
    Gain(noise, vel * 0.8);
    return noise;
}

Buf Hat(int rate, double, double, double vel, Rng& rng)
{
    int n = Samples(0.06, rate);
    Buf b = White(n, rng);
    Filter(b, rate, Mode::High, 7000, 0.8);
    Mul(b, Env_decay(n, rate, 0.0005, 0.014));
    Gain(b, vel * 0.5);
    return b;
}

Buf Open_hat(int rate, double, double, double vel, Rng& rng)
{
    int n = Samples(0.3, rate);
    Buf b = White(n, rng);
    Filter(b, rate, Mode::High, 6500, 0.8);
    Mul(b, Env_decay(n, rate, 0.001, 0.09));
    Gain(b, vel * 0.4);
    return b;
}

Buf Tom(int rate, double hz, double, double vel, Rng&)
{
    int n = Samples(0.4, rate);
    Buf b = Osc(Wave::Sine, n, rate, Expo(hz * 1.6, hz, 0.08));
    Mul(b, Env_decay(n, rate, 0.002, 0.14));
    Gain(b, vel);
    return b;
}

}  // namespace seq
