/*
 * Synthesises sound effects from oscillators and noise; each public function returns a finished
 * mono-style buffer of samples at the rate it is given. The usual path is to make a source, filter
 * it, multiply it by an envelope and mix it into the output at an offset in samples and a gain;
 * echo, reverb, trimming and fades come last, since they act on the whole mix. The small helpers
 * supply recurring layers such as bells, clicks and bubbles. The caller's random generator is
 * passed by reference and moves on with each draw, so adding or reordering draws changes what
 * follows. The loops keep their periodic parts to whole cycles and leave out end fades.
 */
#include "audio/effects.h"

#include <algorithm>
#include <cmath>

using namespace synth;

namespace fx {

namespace {

// Wraps a fixed pitch as a curve, for the calls that expect frequency as a function of time.
Curve Hz(double f) { return [f](double) { return f; }; }

// A tone with a quick attack and an exponential fall.
Buf Tone(Wave w, int rate, double seconds, const Curve& f, double tau, double attack = 0.003)
{
    int n = Samples(seconds, rate);
    Buf b = Osc(w, n, rate, f);
    Mul(b, Env_decay(n, rate, attack, tau));
    return b;
}

// A struck tone made by frequency modulation. The modulation index decays with half the time
// constant of the loudness, so the strike starts bright and mellows before it dies away. With
// index 2.5 and tau 0.09, the index is down to about 0.92 after 45 ms.
Buf Bell(int rate, double seconds, double f, double ratio, double index, double tau)
{
    int n = Samples(seconds, rate);
    Buf b = Fm(n, rate, Hz(f), ratio, [=](double t) { return index * std::exp(-t / (tau * 0.5)); });
    Mul(b, Env_decay(n, rate, 0.002, tau));
    return b;
}

// A short filtered noise tick: the mechanical part of a click.
Buf Click(int rate, Rng& rng, double cutoff, double seconds = 0.02)
{
    int n = Samples(seconds, rate);
    Buf b = White(n, rng);
    Filter(b, rate, Mode::Band, cutoff, 2.0);
    // The time constant is a fifth of the length, so whatever length is asked for, the tick has
    // decayed to under one percent when the buffer ends and the cut is not heard.
    Mul(b, Env_decay(n, rate, 0.0005, seconds / 5));
    return b;
}

// A rising bubble blip: a sine whose pitch climbs as it decays.
Buf Bubble(int rate, double f, double seconds)
{
    int n = Samples(seconds, rate);
    // The climb is measured against the length, so any bubble ends at 3.5 times its starting
    // pitch: one begun at 500 Hz reaches 1750 Hz.
    Buf b = Osc(Wave::Sine, n, rate, [=](double t) { return f * (1.0 + 2.5 * t / seconds); });
    Mul(b, Env_decay(n, rate, 0.002, seconds / 3));
    return b;
}

// Low-passed noise with a decay. The cutoff is a curve, so a burst can darken while it fades,
// which a single fixed cutoff would not give.
Buf Noise_burst(int rate, Rng& rng, double seconds, const Curve& cutoff, double tau, double q = 0.8)
{
    int n = Samples(seconds, rate);
    Buf b = White(n, rng);
    Filter(b, rate, Mode::Low, cutoff, q);
    Mul(b, Env_decay(n, rate, 0.002, tau));
    return b;
}

}  // namespace

Buf Catch_orb(int rate, Rng& rng)
{
    Buf out;
    Add(out, Bell(rate, 0.30, 1318.5, 2.0, 2.5, 0.09));
    // The second bell starts 70 ms after the first and sounds a fifth above it (1975.5 / 1318.5 is
    // about 1.5). It starts before the first has ended, so the two ring together.
    Add(out, Bell(rate, 0.32, 1975.5, 2.0, 2.0, 0.10), Samples(0.07, rate), 0.9);
    Buf chirp = Tone(Wave::Sine, rate, 0.12, Line(700, 2600, 0.12), 0.05);
    Add(out, chirp, 0, 0.4);
    Add(out, Click(rate, rng, 5000), 0, 0.3);
    Pad_end(out, rate, 0.02);
    return out;
}

Buf Value_chime(int rate, Rng& rng)
{
    Buf out;
    // A C major triad, C6, E6 and G6. The notes enter 60 ms apart and each is 0.15 quieter than
    // the one before, giving gains of 1.0, 0.85 and 0.7.
    const double notes[3] = {1046.5, 1318.5, 1568.0};
    for (int i = 0; i < 3; ++i)
        Add(out, Bell(rate, 0.4, notes[i], 3.5, 1.6, 0.12), Samples(0.06 * i, rate), 1.0 - 0.15 * i);
    // The echo goes in before the fade, so that the fade also closes the repeats; in the other
    // order they could end abruptly.
    Echo(out, rate, 0.09, 0.3, 0.35, 0.15);
    Fade(out, rate, 0.0, 0.05);
    (void)rng;
    return out;
}

Buf Super_thrust(int rate, Rng& rng)
{
    double len = 1.3;
    int n = Samples(len, rate);
    Buf roar = White(n, rng);
    Filter(roar, rate, Mode::Low, Expo(7000, 300, len), 1.2);
    Mul(roar, Env_points(n, rate, {{0, 0}, {0.03, 1}, {0.3, 0.7}, {len, 0}}));
    Buf body = Osc(Wave::Saw, n, rate, Expo(110, 38, len));
    Filter(body, rate, Mode::Low, Expo(1500, 200, len), 1.5);
    // Driven before the envelope is applied, so the distortion works on a steady level. After the
    // envelope, the quiet end would be distorted less than the start and the shape of the fade
    // would change.
    Drive(body, 2.5);
    Mul(body, Env_points(n, rate, {{0, 0}, {0.02, 1}, {0.5, 0.5}, {len, 0}}));
    Buf out;
    Add(out, roar, 0, 0.8);
    Add(out, body, 0, 0.7);
    Dc_block(out);
    return out;
}

Buf Vortex_arm(int rate, Rng& rng)
{
    Buf out;
    Add(out, Click(rate, rng, 3500), 0, 0.8);
    int n = Samples(0.45, rate);
    // The pitch climbs from 300 Hz to 930 Hz over the 0.45 s, with a wobble of 60 Hz either way,
    // 18 times a second, which makes the swirl.
    Buf swirl = Fm(n, rate, [](double t) { return 300 + 1400 * t + 60 * std::sin(2 * PI * 18 * t); }, 1.5,
                   [](double) { return 1.2; });
    Mul(swirl, Env_points(n, rate, {{0, 0}, {0.03, 1}, {0.3, 0.8}, {0.45, 0}}));
    Add(out, swirl, Samples(0.02, rate), 0.7);
    return out;
}

Buf Tractor_arm(int rate, Rng& rng)
{
    Buf out;
    Add(out, Click(rate, rng, 2500), 0, 0.8);
    Buf a = Tone(Wave::Square, rate, 0.12, Hz(660), 0.05);
    Buf b = Tone(Wave::Square, rate, 0.22, Hz(990), 0.07);
    Filter(a, rate, Mode::Low, 3000);
    Filter(b, rate, Mode::Low, 3500);
    // The first beep starts at 0.03 s and lasts 0.12 s, so it ends just as the second starts at
    // 0.15 s. A change to either length or offset opens a gap or an overlap.
    Add(out, a, Samples(0.03, rate), 0.5);
    Add(out, b, Samples(0.15, rate), 0.5);
    Pad_end(out, rate, 0.02);
    return out;
}

Buf Bomb_arm(int rate, Rng& rng)
{
    Buf out;
    Add(out, Click(rate, rng, 1800, 0.03), 0, 1.0);
    Add(out, Click(rate, rng, 2600, 0.03), Samples(0.09, rate), 0.9);
    Buf thunk = Tone(Wave::Saw, rate, 0.35, Expo(220, 90, 0.3), 0.09);
    Filter(thunk, rate, Mode::Low, 900, 2.0);
    Add(out, thunk, Samples(0.1, rate), 0.9);
    Pad_end(out, rate, 0.02);
    return out;
}

Buf Thrust_arm(int rate, Rng& rng)
{
    Buf out;
    Add(out, Click(rate, rng, 3000), 0, 0.8);
    int n = Samples(0.42, rate);
    Buf charge = Osc(Wave::Saw, n, rate, Expo(180, 1300, 0.38));
    // The cutoff climbs faster than the pitch: it is about 2.2 times the fundamental at the start
    // and 4.6 times at the end. More harmonics come through as the note rises, so the charge
    // brightens as well as climbing.
    Filter(charge, rate, Mode::Low, Expo(400, 6000, 0.38), 3.0);
    Mul(charge, Env_points(n, rate, {{0, 0}, {0.02, 0.6}, {0.35, 1}, {0.42, 0}}));
    Add(out, charge, Samples(0.02, rate), 0.6);
    return out;
}

Buf Power_up(int rate, Rng& rng)
{
    // MIDI note numbers of a C major arpeggio over two octaves, from 60 (middle C) to 84.
    const double notes[7] = {60, 64, 67, 72, 76, 79, 84};
    Buf out;
    for (int i = 0; i < 7; ++i) {
        Buf t = Tone(Wave::Square, rate, 0.16, Hz(Midi_hz(notes[i])), 0.06);
        Filter(t, rate, Mode::Low, 5000);
        Add(out, t, Samples(0.055 * i, rate), 0.45);
    }
    Buf top = Bell(rate, 0.6, Midi_hz(84), 2.0, 1.5, 0.18);
    // 0.385 s is seven steps of 0.055 s, so the bell falls where an eighth note of the run would,
    // repeating its top note. If the step or the number of notes changes, this offset must change
    // too.
    Add(out, top, Samples(0.385, rate), 0.5);
    Echo(out, rate, 0.11, 0.35, 0.4, 0.25);
    Fade(out, rate, 0.0, 0.08);
    (void)rng;
    return out;
}

Buf Whale_song(int rate, Rng& rng)
{
    double len = 3.6;
    int n = Samples(len, rate);
    Buf out(n, 0.0f);
    // Two moans: a long rising-falling call and a higher answer.
    auto moan = [&](double start, double seconds, std::vector<std::pair<double, double>> pitch, double amp) {
        int m = Samples(seconds, rate);
        // The pitch contour is drawn with the envelope builder, but its values are hertz rather
        // than gains. The last point's time should equal the length of the moan, as it does in
        // both calls.
        Buf p = Env_points(m, rate, pitch);
        // Looks the contour up by time. The index is held to the last sample because rounding, or
        // a time at the very end, could otherwise read past the buffer. The curve refers to p
        // without copying it, so it must not be used after this call of moan returns.
        Curve f = [&p, rate](double t) { return p[std::min<size_t>(size_t(t * rate), p.size() - 1)]; };
        Buf v = Fm(m, rate, f, 1.0, [](double t) { return 0.9 + 0.4 * std::sin(2 * PI * 3 * t); });
        // A weak overtone slightly off the octave. When the call is at 200 Hz it sounds at 402 Hz
        // and beats about twice a second against the voice's own second harmonic at 400 Hz.
        Buf h = Osc(Wave::Sine, m, rate, [&f](double t) { return 2.01 * f(t); });
        Add(v, h, 0, 0.25);
        Filter(v, rate, Mode::Band, 700, 0.9);
        Mul(v, Env_points(m, rate, {{0, 0}, {seconds * 0.25, 1}, {seconds * 0.7, 0.8}, {seconds, 0}}));
        Add(out, v, Samples(start, rate), amp);
    };
    moan(0.0, 2.3, {{0, 130}, {0.5, 210}, {1.2, 360}, {1.7, 300}, {2.3, 120}}, 1.0);
    // The answer enters at 1.6 s, while the first call runs to 2.3 s, so they overlap for 0.7 s.
    // It ends at 3.3 s, inside the 3.6 s buffer.
    moan(1.6, 1.7, {{0, 380}, {0.4, 620}, {1.0, 700}, {1.7, 330}}, 0.5);
    Buf hiss = White(n, rng);
    Filter(hiss, rate, Mode::Low, 300);
    Add(out, hiss, 0, 0.05);
    Reverb(out, rate, 1.3, 0.5, 0.45, 0.6);
    Fade(out, rate, 0.0, 0.4);
    return out;
}

Buf Wind(int rate, Rng& rng)
{
    double len = 5.0;
    int n = Samples(len, rate);
    Buf gust = White(n, rng);
    // Two slow sines of unrelated rates move the band, so the gusts do not settle into an obvious
    // rhythm. Their depths add up to 600, which keeps the centre between 50 and 1250 Hz; deeper
    // swings could take it below zero.
    Filter(gust, rate, Mode::Band,
           [](double t) { return 650 + 380 * std::sin(2 * PI * 0.31 * t) + 220 * std::sin(2 * PI * 0.83 * t + 1); },
           5.0);
    Buf body = White(n, rng);
    Filter(body, rate, Mode::Low, 500, 0.7);
    Buf out;
    Add(out, gust, 0, 1.0);
    Add(out, body, 0, 0.35);
    Tremolo(out, rate, 0.45, 0.5);
    Mul(out, Env_points(n, rate, {{0, 0}, {1.2, 1}, {3.2, 0.9}, {len, 0}}));
    return out;
}

Buf Water_swirl(int rate, Rng& rng)
{
    double len = 2.6;
    int n = Samples(len, rate);
    Buf out = Brown(n, rng);
    // The cutoff sinks from 900 Hz to 250 Hz at 2.6 s. The slope would reach zero at 3.6 s, so a
    // longer sound needs a gentler one.
    Filter(out, rate, Mode::Low, [](double t) { return 900 - 250 * t; }, 1.0);
    Gain(out, 0.6);
    for (int i = 0; i < 28; ++i) {
        double at = rng.uni() * (len - 0.4);
        double f = 350 + rng.uni() * 900;
        Add(out, Bubble(rate, f, 0.04 + rng.uni() * 0.06), Samples(at, rate), 0.3 + rng.uni() * 0.4);
    }
    // Holds the mix to n samples, the length for which the envelope below is built.
    out.resize(n);
    Mul(out, Env_points(n, rate, {{0, 0}, {0.15, 1}, {1.6, 0.7}, {len, 0}}));
    return out;
}

Buf Thunder(int rate, Rng& rng)
{
    // A near strike: a tearing crack of several quick bursts, then rolls
    // of rumble that carry in the low mids (where small speakers still
    // play), each duller and further than the last, over a sub-bass floor.
    double len = 5.0;
    int n = Samples(len, rate);
    Buf out(n, 0.0f);
    double at = 0.0;
    for (int k = 0; k < 5; ++k) {
        Buf burst = White(Samples(0.12, rate), rng);
        Filter(burst, rate, Mode::High, 700, 0.7);
        // Each burst is duller than the last, its upper limit stepping down from 7000 Hz to 3800
        // Hz, while the gain falls from 0.9 to 0.42.
        Filter(burst, rate, Mode::Low, 7000 - 800 * k, 0.7);
        Mul(burst, Env_decay(int(burst.size()), rate, 0.0008, 0.025));
        Add(out, burst, Samples(at, rate), 0.9 - 0.12 * k);
        // The fixed 20 ms keeps two bursts from landing together; the random part, up to 35 ms,
        // keeps them from sounding like a regular rattle.
        at += 0.02 + 0.035 * rng.uni();
    }
    // The rolls: bands of noise that swell and fade, in the low mids.
    double t = 0.08;
    double fade = 1.0;
    // Each pass moves t on by at least 0.2 s, so the loop ends. A roll can last up to 1.4 s and
    // may start just before 4.1 s, so late ones can run past the end and are cut by the resize
    // further down.
    while (t < len - 0.9) {
        double roll_len = 0.6 + rng.uni() * 0.8;
        int rn = Samples(roll_len, rate);
        Buf roll = White(rn, rng);
        // One fade value drives pitch, brightness and level together. The first roll is centred on
        // 560 Hz; after three rolls fade is 0.512 and the centre is about 355 Hz. It approaches
        // 140 Hz but never goes below it.
        double centre = 420 * fade + 140;
        Filter(roll, rate, Mode::Band, centre, 0.8);
        Filter(roll, rate, Mode::Low, 400 + 1400 * fade, 0.7);
        Mul(roll, Env_points(rn, rate, {{0, 0}, {roll_len * 0.2, 1}, {roll_len, 0}}));
        Add(out, roll, Samples(t, rate), 2.2 * fade * (0.5 + 0.5 * rng.uni()));
        t += 0.2 + rng.uni() * 0.45;
        fade *= 0.8;
    }
    // The floor under it: sub-bass that swells with the first rolls.
    Buf floor = Brown(n, rng);
    Filter(floor, rate, Mode::Low, 160, 0.8);
    Mul(floor, Env_points(n, rate, {{0, 0}, {0.15, 1}, {1.5, 0.6}, {len, 0}}));
    Add(out, floor, 0, 0.1);
    // Driven, so that the rumble's lows gain harmonics above them.
    Drive(out, 2.0);
    Reverb(out, rate, 1.5, 0.6, 0.3, 0.0);
    // Rolls and reverb may run past the intended length. The cut comes before the fade so that the
    // fade ends on the last sample kept; fading first would leave the cut in the middle of the
    // sound.
    out.resize(n);
    Fade(out, rate, 0.0, 0.6);
    Dc_block(out);
    return out;
}

Buf Splash(int rate, Rng& rng)
{
    double len = 1.0;
    Buf out = Noise_burst(rate, rng, len, Expo(6000, 700, 0.5), 0.18, 1.2);
    for (int i = 0; i < 14; ++i) {
        double at = 0.05 + rng.uni() * 0.6;
        Add(out, Bubble(rate, 500 + rng.uni() * 1200, 0.03 + rng.uni() * 0.05), Samples(at, rate),
            0.25 + rng.uni() * 0.3);
    }
    out.resize(Samples(len, rate));
    Fade(out, rate, 0.0, 0.1);
    return out;
}

Buf Gate_warp(int rate, Rng& rng)
{
    double len = 1.3;
    int n = Samples(len, rate);
    // The modulation reaches zero just as the sound ends, so the tone gets purer while it rises.
    // The 1.3 in the lambda repeats len and must be changed with it.
    Buf sweep = Fm(n, rate, Expo(180, 2200, 1.0), 1.5, [](double t) { return 2.5 * (1 - t / 1.3); });
    Tremolo(sweep, rate, 22, 0.7);
    Mul(sweep, Env_points(n, rate, {{0, 0}, {0.05, 1}, {0.9, 0.8}, {len, 0}}));
    Buf whoosh = White(n, rng);
    Filter(whoosh, rate, Mode::Band, Expo(400, 5000, 1.1), 3.0);
    Mul(whoosh, Env_points(n, rate, {{0, 0}, {0.6, 1}, {len, 0}}));
    Buf out;
    Add(out, sweep, 0, 0.6);
    Add(out, whoosh, 0, 0.6);
    Reverb(out, rate, 1.0, 0.4, 0.3, 0.3);
    Fade(out, rate, 0.0, 0.15);
    return out;
}

Buf Ambient_loop(int rate, Rng& rng)
{
    // Periodic parts repeat exactly every `period` seconds; the noise is
    // made longer and cross-faded into its start.
    const double period = 6.0;
    // n is the length of the loop and x the overlap. Noise is made n + x long, and Make_loop uses
    // the extra to hide the seam, leaving n samples for the loops below.
    int n = Samples(period, rate), x = Samples(0.5, rate);
    Buf water = Brown(n + x, rng);
    // The cutoff makes one full cycle per period, so in the extra half second it repeats its
    // opening values and the two stretches being cross-faded have the same colour.
    Filter(water, rate, Mode::Low, [=](double t) { return 380 + 120 * std::sin(2 * PI * t / period); }, 0.8);
    Buf hiss = White(n + x, rng);
    Filter(hiss, rate, Mode::Band, 1800, 0.7);
    Add(water, hiss, 0, 0.04);
    Make_loop(water, x);
    // The surf: a band of noise in the middle, swelling twice per loop.
    Buf surf = White(n + x, rng);
    Filter(surf, rate, Mode::Band, 800, 0.8);
    Make_loop(surf, x);
    for (int i = 0; i < n; ++i) {
        double t = double(i) / rate;
        water[i] += float(surf[i] * 0.09 * (0.55 + 0.45 * std::sin(2 * PI * t / period * 2 + 1.0)));
    }
    // Swell of the water, a low hum and bubbles, all periodic.
    for (int i = 0; i < n; ++i) {
        double t = double(i) / rate;
        double swell = 0.75 + 0.25 * std::sin(2 * PI * t / period * 2);
        // Both hum tones fit whole cycles into six seconds, 330 at 55 Hz and 495 at 82.5 Hz, so
        // the last sample leads smoothly into the first. A new pitch or period must keep this true
        // or the loop will click.
        double hum = 0.10 * std::sin(2 * PI * 55 * t) + 0.05 * std::sin(2 * PI * 82.5 * t + 0.3);
        water[i] = float(water[i] * swell + hum * (0.8 + 0.2 * std::sin(2 * PI * t / period * 3)));
    }
    for (int i = 0; i < 16; ++i) {
        double at = rng.uni() * period;
        // Bubbles may start right up to the end of the loop, so they are added with wrapping: one
        // of 80 ms placed at 5.97 s finishes in the first 50 ms.
        Add_wrapped(water, Bubble(rate, 300 + rng.uni() * 700, 0.03 + rng.uni() * 0.07), Samples(at, rate),
                    0.12 + rng.uni() * 0.2);
    }
    return water;
}

Buf Hover_blip(int rate, Rng&)
{
    Buf b = Tone(Wave::Sine, rate, 0.05, Line(1500, 1700, 0.05), 0.012, 0.001);
    Buf h = Tone(Wave::Sine, rate, 0.05, Hz(3000), 0.006, 0.001);
    Add(b, h, 0, 0.2);
    return b;
}

Buf Soft_blip(int rate, Rng&)
{
    Buf b = Tone(Wave::Triangle, rate, 0.07, Hz(880), 0.018, 0.002);
    Filter(b, rate, Mode::Low, 3000);
    return b;
}

Buf Bonus_tune(int rate, Rng& rng)
{
    const double notes[4] = {79, 84, 88, 91};
    Buf out;
    for (int i = 0; i < 4; ++i) {
        double len = i == 3 ? 0.5 : 0.2;
        Buf t = Bell(rate, len, Midi_hz(notes[i]), 1.0, 1.2, i == 3 ? 0.16 : 0.06);
        // The square wave doubles the bell an octave lower, twelve semitones down, to give it
        // body. The fourth note gets longer times in both layers so that the tune comes to rest on
        // it.
        Buf sq = Tone(Wave::Square, rate, len, Hz(Midi_hz(notes[i] - 12)), i == 3 ? 0.12 : 0.05);
        Filter(sq, rate, Mode::Low, 2500);
        Add(t, sq, 0, 0.3);
        Add(out, t, Samples(0.075 * i, rate), 0.8);
    }
    Echo(out, rate, 0.075, 0.3, 0.3, 0.15);
    Fade(out, rate, 0.0, 0.05);
    (void)rng;
    return out;
}

Buf Long_resonance(int rate, Rng& rng)
{
    double len = 4.2;
    int n = Samples(len, rate);
    const double chord[4] = {45, 52, 57, 64};
    Buf pad(n, 0.0f);
    for (double m : chord)
        for (int d = -1; d <= 1; ++d) {
            // Three saws per note, 0.4 percent apart. Around 110 Hz they lie at about 109.6, 110
            // and 110.4 Hz, and their slow beating makes the pad move.
            double f = Midi_hz(m) * (1.0 + 0.004 * d);
            Buf v = Osc(Wave::Saw, n, rate, Hz(f), 0.5, rng.uni());
            Add(pad, v, 0, 0.18);
        }
    // The resonant cutoff opens from 150 Hz to 6000 Hz in 1.4 s, then closes to 300 Hz over the
    // other 2.8 s. Both branches give 6000 at 1.4 s, so there is no jump; changing len or the
    // turning point means changing these constants together.
    Filter(pad, rate, Mode::Low,
           [](double t) { return t < 1.4 ? 150 * std::pow(40.0, t / 1.4) : 6000 * std::pow(0.05, (t - 1.4) / 2.8); },
           7.0);
    Mul(pad, Env_points(n, rate, {{0, 0}, {0.4, 1}, {2.2, 0.8}, {len, 0}}));
    Reverb(pad, rate, 1.4, 0.5, 0.4, 0.0);
    pad.resize(n);
    Fade(pad, rate, 0.0, 0.3);
    return pad;
}

Buf Sonar_ping(int rate, Rng&)
{
    Buf b = Tone(Wave::Sine, rate, 0.18, Line(1250, 1180, 0.18), 0.05, 0.002);
    Buf h = Tone(Wave::Sine, rate, 0.18, Hz(2500), 0.02, 0.002);
    Add(b, h, 0, 0.15);
    Echo(b, rate, 0.11, 0.35, 0.4, 0.3);
    Fade(b, rate, 0.0, 0.04);
    return b;
}

Buf Sub_attack(int rate, Rng& rng)
{
    double len = 1.0;
    int n = Samples(len, rate);
    Buf alarm = Osc(Wave::Square, n, rate, [](double t) {
        // Seven high-low pairs a second, each half lasting about 71 ms, while the whole alarm sags
        // by a quarter over the second. At 0.5 s the fraction is exactly 0.5, so the low tone is
        // chosen, at 470 times 0.875, or about 411 Hz.
        double base = std::fmod(t * 7.0, 1.0) < 0.5 ? 620.0 : 470.0;
        return base * (1.0 - 0.25 * t);
    });
    Filter(alarm, rate, Mode::Low, 2200, 1.5);
    Mul(alarm, Env_points(n, rate, {{0, 0}, {0.01, 1}, {0.7, 0.8}, {len, 0}}));
    // The ratio 1.41 is not a whole number, so the overtones do not line up as harmonics and the
    // strike sounds like metal.
    Buf clank = Bell(rate, 0.5, 180, 1.41, 4.0, 0.12);
    Buf out;
    Add(out, alarm, 0, 0.6);
    Add(out, clank, 0, 0.7);
    Add(out, Click(rate, rng, 1200, 0.04), 0, 0.8);
    return out;
}

Buf Squid_attack(int rate, Rng& rng)
{
    double len = 0.85;
    int n = Samples(len, rate);
    Buf squelch = White(n, rng);
    // Since t also multiplies the rate inside the sine, the wobble speeds up by 12 Hz per second,
    // from 9 Hz to about 19 Hz at the end. Its depth shrinks meanwhile, so the squelch tightens
    // towards 700 Hz.
    Filter(squelch, rate, Mode::Band,
           [](double t) { return 700 + 500 * std::sin(2 * PI * (9 + 6 * t) * t) * (1 - t); }, 6.0);
    Mul(squelch, Env_points(n, rate, {{0, 0}, {0.02, 1}, {0.4, 0.6}, {len, 0}}));
    Buf gurgle = Fm(n, rate, Expo(260, 90, len), 0.5, [](double t) { return 3.0 * (1 - t); });
    Mul(gurgle, Env_decay(n, rate, 0.01, 0.25));
    Buf out;
    Add(out, squelch, 0, 1.0);
    Add(out, gurgle, 0, 0.5);
    return out;
}

Buf Mini_sub_klaxon(int rate, Rng&)
{
    // A two-tone klaxon, high then low: a brassy horn (saw and square
    // through a horn's resonance, driven) whose pitch scoops up into each
    // tone. Played again while a mini sub is near, the pair alternates on.
    const double tone_len = 0.115, gap = 0.01;
    const double pitches[2] = {622.0, 466.0};
    Buf out;
    for (int k = 0; k < 2; ++k) {
        int n = Samples(tone_len, rate);
        double f0 = pitches[k];
        // Each tone starts 6 percent flat and closes most of that within a few hundredths of a
        // second: the first goes from about 585 Hz up to 622 Hz.
        Curve f = [f0](double t) { return f0 * (1.0 - 0.06 * std::exp(-t / 0.012)); };
        Buf horn = Osc(Wave::Saw, n, rate, f);
        Add(horn, Osc(Wave::Square, n, rate, f, 0.3), 0, 0.6);
        Filter(horn, rate, Mode::Low, 3800, 0.7);
        // Filter works in place, so the resonance is made on a copy and added back; filtering horn
        // itself would lose the full tone beneath it.
        Buf bell = horn;
        Filter(bell, rate, Mode::Band, 1400, 1.5);
        Add(horn, bell, 0, 1.2);
        Drive(horn, 2.0);
        Mul(horn, Env_points(n, rate, {{0, 0}, {0.004, 1}, {tone_len - 0.012, 0.85}, {tone_len, 0}}));
        Add(out, horn, Samples(k * (tone_len + gap), rate));
    }
    Dc_block(out);
    return out;
}

Buf Smart_bomb(int rate, Rng& rng)
{
    double len = 2.8;
    int n = Samples(len, rate);
    Buf zap = Fm(Samples(0.3, rate), rate, Expo(2400, 300, 0.3), 2.7, [](double) { return 4.0; });
    Mul(zap, Env_decay(int(zap.size()), rate, 0.002, 0.08));
    Buf boom = Tone(Wave::Sine, rate, 1.6, Expo(90, 28, 1.2), 0.45, 0.004);
    Buf blast = Noise_burst(rate, rng, len, Expo(5000, 150, 2.0), 0.55, 1.0);
    Buf out;
    Add(out, zap, 0, 0.6);
    Add(out, boom, Samples(0.03, rate), 1.2);
    Add(out, blast, Samples(0.02, rate), 1.0);
    // The layers are driven as one mix, so the loud boom and the blast distort together and sound
    // like a single event.
    Drive(out, 2.0);
    Reverb(out, rate, 1.6, 0.6, 0.3, 0.0);
    out.resize(n);
    Fade(out, rate, 0.0, 0.4);
    Dc_block(out);
    return out;
}

Buf Cloak_loop(int rate, Rng& rng)
{
    // Sines on a 0.5 Hz grid repeat exactly every two seconds; so does the
    // 4 Hz shimmer. The airy noise is cross-faded into its start.
    const double period = 2.0;
    int n = Samples(period, rate), x = Samples(0.3, rate);
    Buf air = White(n + x, rng);
    Filter(air, rate, Mode::Band, 3200, 1.5);
    Make_loop(air, x);
    Buf out(n, 0.0f);
    // 330 and 331.5 Hz beat 1.5 times a second, which is three whole beats per loop. Other pitches
    // must stay on multiples of 0.5 Hz to close the loop.
    const double f[5] = {330.0, 331.5, 495.0, 660.5, 990.0};
    const double a[5] = {0.5, 0.5, 0.3, 0.25, 0.12};
    for (int i = 0; i < n; ++i) {
        double t = double(i) / rate;
        double v = 0.0;
        for (int k = 0; k < 5; ++k) v += a[k] * std::sin(2 * PI * f[k] * t + k);
        double shimmer = 0.7 + 0.3 * std::sin(2 * PI * 4.0 * t);
        out[i] = float(v * shimmer * 0.5 + air[i] * 0.15);
    }
    return out;
}

Buf Plasma_shot(int rate, Rng& rng)
{
    double len = 0.28;
    int n = Samples(len, rate);
    Buf b = Fm(n, rate, Expo(950, 180, len), 0.5, [](double) { return 3.0; });
    Drive(b, 2.0);
    Filter(b, rate, Mode::Low, 4500);
    Mul(b, Env_decay(n, rate, 0.003, 0.08));
    Add(b, Click(rate, rng, 2500), 0, 0.4);
    return b;
}

Buf Teleport(int rate, Rng& rng)
{
    double len = 1.3;
    int n = Samples(len, rate);
    Buf out(n, 0.0f);
    for (int k = 0; k < 6; ++k) {
        // The bases are spaced by half of 220 Hz (220, 330, 440 and so on), each slightly detuned
        // at random. All of them triple in pitch over the sound, so the chord keeps its intervals
        // as it rises.
        double base = 220.0 * (1 + k * 0.5) * (1.0 + 0.01 * rng.bi());
        Buf v = Osc(Wave::Sine, n, rate, [=](double t) { return base * std::pow(3.0, t / len); });
        Add(out, v, 0, 0.3 / (1 + k * 0.3));
    }
    Tremolo(out, rate, 16, 0.8);
    Buf sparkle = White(n, rng);
    Filter(sparkle, rate, Mode::Band, Expo(1500, 6500, len), 4.0);
    Tremolo(sparkle, rate, 11, 0.9);
    Add(out, sparkle, 0, 0.4);
    Mul(out, Env_points(n, rate, {{0, 0}, {0.08, 1}, {0.9, 0.8}, {len, 0}}));
    Reverb(out, rate, 0.9, 0.4, 0.25, 0.0);
    out.resize(n);
    Fade(out, rate, 0.0, 0.1);
    return out;
}

Buf Engine_drone(int rate, Rng& rng)
{
    // One second: every tone is a whole number of hertz and the throb is
    // 4 Hz, so they repeat exactly; the noise is cross-faded into its start.
    int n = rate, x = Samples(0.25, rate);
    Buf rumble = White(n + x, rng);
    Filter(rumble, rate, Mode::Band, 240, 1.2);
    Make_loop(rumble, x);
    Buf hum(n, 0.0f);
    for (int i = 0; i < n; ++i) {
        double t = double(i) / rate;
        double v = 0.0;
        // Harmonics of 55 Hz up to 660 Hz, falling off as 1/h like a saw, with the even ones cut
        // to 0.6 for a hollower tone.
        for (int h = 1; h <= 12; ++h) v += std::sin(2 * PI * 55.0 * h * t) / h * (h % 2 ? 1.0 : 0.6);
        v += 0.5 * std::sin(2 * PI * 28.0 * t);
        double throb = 0.8 + 0.2 * std::sin(2 * PI * 4.0 * t);
        hum[i] = float(v * throb * 0.5 + rumble[i] * 1.2);
    }
    // A gentle low-pass, made periodic by running it over three copies and
    // keeping the last.
    Buf three;
    for (int k = 0; k < 3; ++k) Add(three, hum, k * n);
    Filter(three, rate, Mode::Low, 900, 0.7);
    // A filter starts from rest, so the first copy has a start-up transient. By the third copy it
    // has settled into the repeating signal, and that copy's end meets its own beginning.
    return Buf(three.begin() + 2 * n, three.end());
}

Buf Fish_laser(int rate, Rng&)
{
    double len = 0.3;
    int n = Samples(len, rate);
    Buf b = Osc(Wave::Saw, n, rate, Expo(2000, 320, 0.25));
    Buf ring = Osc(Wave::Sine, n, rate, Hz(70));
    // The 70 Hz sine swings the level between 0.2 and 1.0, fast enough to be heard as roughness
    // rather than as a tremble.
    for (int i = 0; i < n; ++i) b[i] *= float(0.6 + 0.4 * ring[i]);
    Filter(b, rate, Mode::Band, Expo(3000, 600, 0.25), 2.0);
    Mul(b, Env_decay(n, rate, 0.002, 0.08));
    return b;
}

Buf Explosion(int rate, Rng& rng)
{
    // Heard at every kill, often several at once: a firm punch in the low
    // mids with a warm body, a short crack on top and a dark tail, with no
    // sustained hiss or rasp to tire the ear.
    double len = 1.0;
    int n = Samples(len, rate);
    Buf crack = White(Samples(0.03, rate), rng);
    Filter(crack, rate, Mode::Band, 2600, 0.9);
    Mul(crack, Env_decay(int(crack.size()), rate, 0.0005, 0.006));
    // The punch: a falling tone with its second and third harmonics, so that
    // small speakers hear it as well as large ones.
    int pn = Samples(0.45, rate);
    Curve fall = Expo(170, 55, 0.3);
    Buf punch = Osc(Wave::Sine, pn, rate, fall);
    Add(punch, Osc(Wave::Sine, pn, rate, [&](double t) { return 2 * fall(t); }), 0, 0.5);
    Add(punch, Osc(Wave::Sine, pn, rate, [&](double t) { return 3 * fall(t); }), 0, 0.22);
    Mul(punch, Env_decay(pn, rate, 0.002, 0.1));
    // The body: noise in a band that sinks from the low mids.
    Buf body = White(n, rng);
    Filter(body, rate, Mode::Band, Expo(520, 170, 0.5), 1.1);
    Filter(body, rate, Mode::Low, 900, 0.7);
    Mul(body, Env_decay(n, rate, 0.004, 0.2));
    // The tail: debris darkening as it settles, unevenly.
    Buf tail = White(n, rng);
    Filter(tail, rate, Mode::Low, Expo(3600, 220, 0.6), 0.8);
    // The level dips to 0.55 at 0.12 s and rises again to 0.7 at 0.2 s before dying away; this
    // second swell is the unevenness.
    Mul(tail, Env_points(n, rate, {{0, 0}, {0.01, 1}, {0.12, 0.55}, {0.2, 0.7}, {0.45, 0.22}, {0.7, 0.08}, {len, 0}}));
    Buf out;
    Add(out, punch, 0, 1.0);
    Add(out, body, 0, 2.4);
    Add(out, tail, Samples(0.005, rate), 0.7);
    Add(out, crack, 0, 0.8);
    Drive(out, 1.2);
    Reverb(out, rate, 0.5, 0.6, 0.12, 0.0);
    out.resize(n);
    Fade(out, rate, 0.0, 0.25);
    Dc_block(out);
    return out;
}

Buf Laser_pulse(int rate, Rng&)
{
    double len = 0.15;
    int n = Samples(len, rate);
    Buf b = Osc(Wave::Square, n, rate, Expo(1600, 420, 0.12), 0.3);
    // The sine stays exactly an octave above the square, since both of its end pitches are doubled
    // and the sweep time is the same. Change the two sweeps together or the layers drift apart.
    Buf s = Osc(Wave::Sine, n, rate, Expo(3200, 840, 0.12));
    Add(b, s, 0, 0.3);
    Filter(b, rate, Mode::Low, 4800);
    Mul(b, Env_decay(n, rate, 0.001, 0.04));
    return b;
}

}  // namespace fx
