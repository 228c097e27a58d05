// A small sequencer: notes on a beat grid, played by instruments into
// tracks, mixed through a dry and a reverberant bus.
#pragma once

#include <functional>
#include <vector>

#include "audio/synth.h"

namespace seq {

using synth::Buf;
using synth::Rng;

// Renders one note: frequency in Hz, held length in seconds, velocity 0..1.
// The result may run past the held length (the release).
using Instrument = std::function<Buf(int rate, double hz, double seconds, double vel, Rng& rng)>;

struct Note {
    double beat;
    double beats;
    double midi;
    double vel;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    double gain = 1.0;
    bool wet = false;          // through the reverb bus
    double echo_beats = 0.0;   // 0: no echo
    double echo_feedback = 0.3;
    bool melody = false;       // carries the song's themes
};

struct Song {
    double bpm = 120;
    double beats = 0;          // length of the arrangement
    double reverb_size = 1.0;
    double reverb_mix = 0.3;
    std::vector<Track> tracks;
};

Buf Render(const Song& song, int rate, Rng& rng);

// Instruments.
Buf Bass(int rate, double hz, double seconds, double vel, Rng& rng);
Buf Sub_bass(int rate, double hz, double seconds, double vel, Rng& rng);
Buf Pad(int rate, double hz, double seconds, double vel, Rng& rng);
Buf Lead(int rate, double hz, double seconds, double vel, Rng& rng);
Buf Saw_lead(int rate, double hz, double seconds, double vel, Rng& rng);
Buf Bell(int rate, double hz, double seconds, double vel, Rng& rng);
Buf Pluck(int rate, double hz, double seconds, double vel, Rng& rng);
Buf Stab(int rate, double hz, double seconds, double vel, Rng& rng);
Buf Kick(int rate, double hz, double seconds, double vel, Rng& rng);
Buf Snare(int rate, double hz, double seconds, double vel, Rng& rng);
Buf Hat(int rate, double hz, double seconds, double vel, Rng& rng);
Buf Open_hat(int rate, double hz, double seconds, double vel, Rng& rng);
Buf Tom(int rate, double hz, double seconds, double vel, Rng& rng);

// Scale helpers: a scale is its seven steps in semitones from the root.
using Scale = std::vector<int>;
double Degree_midi(const Scale& scale, int root_midi, int degree);

}  // namespace seq
