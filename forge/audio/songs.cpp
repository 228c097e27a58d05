// The four songs of the music rotation, arranged on the sequencer.
//   dsong: the title, deep and slow (D minor, 72 bpm)
//   asong: driving action (A minor, 128 bpm)
//   bsong: tense and stalking (E phrygian, 104 bpm)
//   csong: bright and heroic (F major, 138 bpm)
#include "audio/songs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/sequencer.h"

using namespace synth;
using namespace seq;

namespace {

const Scale MINOR = {0, 2, 3, 5, 7, 8, 10};
const Scale PHRYGIAN = {0, 1, 3, 5, 7, 8, 10};
const Scale MAJOR = {0, 2, 4, 5, 7, 9, 11};

struct Arranger {
    Song song;
    Scale scale;
    int root;                 // midi of degree 0, in the bass octave
    std::vector<int> chords;  // chord root degree of each bar, cycled

    int Chord(int bar) const { return chords[size_t(bar) % chords.size()]; }
    double Midi(int degree, int octave) const { return Degree_midi(scale, root + 12 * octave, degree); }
    // Chord tone k (0 root, 1 third, 2 fifth, 3 octave, ...) of a bar's chord.
    int Tone(int bar, int k) const { return Chord(bar) + 2 * (k % 3) + 7 * (k / 3); }

    bool Is_chord_tone(int bar, int degree) const
    {
        int rel = ((degree - Chord(bar)) % 7 + 7) % 7;
        return rel == 0 || rel == 2 || rel == 4;
    }
    int Nearest_chord_tone(int bar, int want, int low, int high) const
    {
        for (int dist = 0; dist <= 3; ++dist)
            for (int d : {want - dist, want + dist})
                if (d >= low && d <= high && Is_chord_tone(bar, d)) return d;
        return std::clamp(want, low, high);
    }

    size_t Add_track(Instrument inst, double gain, bool wet, double echo_beats = 0.0, double feedback = 0.3)
    {
        Track t;
        t.instrument = std::move(inst);
        t.gain = gain;
        t.wet = wet;
        t.echo_beats = echo_beats;
        t.echo_feedback = feedback;
        song.tracks.push_back(std::move(t));
        return song.tracks.size() - 1;
    }
    void Note_at(size_t track, double beat, double beats, double midi, double vel)
    {
        song.tracks[track].notes.push_back({beat, beats, midi, vel});
    }

    // Held chords, one per bar (or per `bars` bars), in the given octave.
    void Chords(size_t track, int b0, int b1, int octave, double vel, int bars = 1)
    {
        for (int b = b0; b < b1; b += bars)
            for (int k = 0; k < 3; ++k) Note_at(track, b * 4.0, 4.0 * bars, Midi(Tone(b, k), octave), vel);
    }

    // Sixteen steps per bar: R root, F fifth, O octave, T third, '-' holds, '.' rests.
    void Bass(size_t track, int b0, int b1, const std::string& pattern, double vel, int octave = 0)
    {
        for (int b = b0; b < b1; ++b)
            for (int s = 0; s < 16; ++s) {
                char c = pattern[size_t(s)];
                int k = c == 'R' ? 0 : c == 'T' ? 1 : c == 'F' ? 2 : c == 'O' ? 3 : -1;
                if (k < 0) continue;
                int len = 1;
                while (s + len < 16 && pattern[size_t(s + len)] == '-') ++len;
                Note_at(track, b * 4.0 + s * 0.25, len * 0.25 * 0.9, Midi(Tone(b, k), octave), vel);
            }
    }

    // One hit per 'x' (full) or 'o' (soft) of a 16-step pattern.
    void Beat(size_t track, int b0, int b1, const std::string& pattern, double vel, double midi = 60)
    {
        for (int b = b0; b < b1; ++b)
            for (int s = 0; s < 16; ++s) {
                char c = pattern[size_t(s)];
                if (c == 'x') Note_at(track, b * 4.0 + s * 0.25, 0.25, midi, vel);
                if (c == 'o') Note_at(track, b * 4.0 + s * 0.25, 0.25, midi, vel * 0.55);
            }
    }

    // Chord tones by digit ('0' root, '1' third, '2' fifth, '3' octave ...), `step` beats each.
    void Arp(size_t track, int b0, int b1, const std::string& pattern, double step, int octave, double vel)
    {
        int per_bar = int(std::lround(4.0 / step));
        for (int b = b0; b < b1; ++b)
            for (int s = 0; s < per_bar; ++s) {
                char c = pattern[size_t(s) % pattern.size()];
                if (c < '0' || c > '9') continue;
                Note_at(track, b * 4.0 + s * step, step * 0.9, Midi(Tone(b, c - '0'), octave), vel);
            }
    }

    // A melody over the chords: each bar follows a rhythm (lengths in
    // eighths, negative for rests); strong notes land on chord tones, the
    // others step (or skip a third) through the scale. The second four bars answer the first.
    void Melody(size_t track, int b0, int b1, const std::vector<std::vector<int>>& rhythms, int octave,
                double vel, Rng& rng, int low = 0, int high = 9)
    {
        struct Mnote {
            double beat, beats;
            int degree;
        };
        std::vector<Mnote> phrase;
        int degree = 4;
        for (int b = b0; b < b1; ++b) {
            int in_phrase = (b - b0) % 8;
            if (in_phrase >= 4 && in_phrase < 7) {  // repeat the phrase's opening bars
                for (const Mnote& m : phrase) {
                    if (m.beat < (in_phrase - 4) * 4.0 || m.beat >= (in_phrase - 3) * 4.0) continue;
                    int d = m.degree;
                    // Under a different chord, a note on beat 1 or 3 moves to
                    // the nearest tone of the new chord.
                    if (std::fmod(m.beat, 2.0) == 0.0 && !Is_chord_tone(b, d)) d = Nearest_chord_tone(b, d, low, high);
                    Note_at(track, (b - in_phrase + 4) * 4.0 + m.beat, m.beats, Midi(d, octave), vel);
                }
                continue;
            }
            if (in_phrase == 0) phrase.clear();
            const std::vector<int>& rhythm = rhythms[size_t(b - b0) % rhythms.size()];
            int pos = 0;
            for (size_t i = 0; i < rhythm.size(); ++i) {
                int len = rhythm[i];
                bool rest = len < 0;
                len = std::abs(len);
                if (!rest) {
                    bool last = in_phrase == 7 && i + 1 == rhythm.size();
                    if (last) {
                        degree = Chord(b) + 7 * ((degree - Chord(b) + 3) / 7);  // land on the chord root
                    } else if (pos % 4 == 0) {  // strong: nearest chord tone to a small leap
                        int want = degree + int(rng.next() % 9) - 4;
                        degree = Nearest_chord_tone(b, want, low, high);
                    } else {
                        int step = rng.next() % 3 == 0 ? 2 : 1;  // a step, now and then a third
                        degree += (rng.next() % 2) ? step : -step;
                    }
                    degree = std::clamp(degree, low, high);
                    double beat = pos * 0.5;
                    Note_at(track, b * 4.0 + beat, len * 0.5 * 0.92, Midi(degree, octave), vel);
                    if (in_phrase < 4) phrase.push_back({in_phrase * 4.0 + beat, len * 0.5 * 0.92, degree});
                }
                pos += len;
            }
        }
    }
};

Buf Finish(Buf b, int rate, double fade_out)
{
    Fade(b, rate, 0.02, fade_out);
    return b;
}

}  // namespace

namespace fx {

Buf Song_title(int rate, Rng& rng)
{
    Arranger a;
    a.song.bpm = 72;
    a.song.beats = 32 * 4;
    a.song.reverb_size = 1.6;
    a.song.reverb_mix = 0.45;
    a.scale = MINOR;
    a.root = 38;  // D2
    a.chords = {0, 5, 2, 6, 0, 3, 5, 4};
    size_t pad = a.Add_track(Pad, 0.5, true);
    size_t bass = a.Add_track(Sub_bass, 0.9, false);
    size_t bell = a.Add_track(Bell, 0.35, true, 0.75, 0.4);
    size_t pluck = a.Add_track(Pluck, 0.3, true, 0.75, 0.3);
    size_t kick = a.Add_track(Kick, 0.6, false);
    size_t hat = a.Add_track(Hat, 0.25, true);
    size_t ping = a.Add_track(Bell, 0.25, true, 1.5, 0.45);

    a.Chords(pad, 0, 32, 1, 0.8);
    for (int b = 0; b < 32; b += 2) a.Note_at(ping, b * 4.0, 1.0, a.Midi(0, 3), 0.6);  // the sonar
    a.Bass(bass, 4, 30, "R-------R---F---", 0.9);
    a.Beat(kick, 4, 28, "x.....x.........", 0.8);
    a.Beat(hat, 12, 28, "....o.......o..o", 0.6);
    a.Melody(bell, 4, 12, {{4, 2, 2}, {6, -2}, {2, 2, 4}, {8}}, 2, 0.8, rng, 0, 9);
    a.Arp(pluck, 12, 28, "0120312.", 0.5, 2, 0.6);
    a.Melody(bell, 20, 28, {{2, 2, 4}, {3, 1, 4}, {4, 4}, {8}}, 2, 0.8, rng, 2, 11);
    return Finish(Render(a.song, rate, rng), rate, 6.0);
}

Buf Song_action(int rate, Rng& rng)
{
    Arranger a;
    a.song.bpm = 128;
    a.song.beats = 52 * 4;
    a.song.reverb_size = 0.9;
    a.song.reverb_mix = 0.25;
    a.scale = MINOR;
    a.root = 33;  // A1
    a.chords = {0, 5, 6, 0, 0, 5, 3, 4};
    size_t bass = a.Add_track(Bass, 0.7, false);
    size_t pad = a.Add_track(Pad, 0.3, true);
    size_t lead = a.Add_track(Lead, 0.3, true, 0.75, 0.3);
    size_t arp = a.Add_track(Pluck, 0.28, true, 0.5, 0.25);
    size_t kick = a.Add_track(Kick, 0.9, false);
    size_t snare = a.Add_track(Snare, 0.5, false);
    size_t hat = a.Add_track(Hat, 0.35, false);
    size_t tom = a.Add_track(Tom, 0.5, false);

    const std::string drive = "R.RORFR.R.RORFRO";
    a.Bass(bass, 0, 24, drive, 0.9, 1);
    a.Bass(bass, 28, 48, drive, 0.9, 1);
    a.Bass(bass, 48, 52, "R-------R-------", 0.9, 1);
    a.Beat(kick, 0, 24, "x.....x.x.......", 1.0);
    a.Beat(kick, 28, 48, "x.....x.x.......", 1.0);
    a.Beat(snare, 4, 24, "....x.......x..o", 1.0);
    a.Beat(snare, 28, 48, "....x.......x..o", 1.0);
    a.Beat(hat, 0, 48, "x.o.x.o.x.o.x.ox", 1.0);
    for (int b : {11, 19, 27, 47}) a.Beat(tom, b, b + 1, "............xoxx", 0.9, 45);
    a.Chords(pad, 4, 52, 2, 0.7);
    a.Melody(lead, 4, 12, {{3, 1, 2, 2}, {2, 2, 1, 1, 2}, {3, 3, 2}, {8}}, 3, 0.8, rng, 0, 9);
    a.Arp(arp, 12, 28, "0123210120123210", 0.25, 3, 0.6);
    a.Melody(lead, 12, 20, {{1, 1, 2, 1, 1, 2}, {4, -2, 2}, {2, 2, 2, 2}, {6, -2}}, 3, 0.8, rng, 2, 11);
    a.Melody(lead, 28, 36, {{3, 1, 2, 2}, {2, 2, 1, 1, 2}, {3, 3, 2}, {8}}, 3, 0.8, rng, 0, 9);
    a.Arp(arp, 36, 48, "0123210120123210", 0.25, 3, 0.6);
    a.Melody(lead, 36, 44, {{1, 1, 2, 1, 1, 2}, {4, -2, 2}, {2, 2, 2, 2}, {6, -2}}, 3, 0.8, rng, 2, 11);
    return Finish(Render(a.song, rate, rng), rate, 4.0);
}

Buf Song_tension(int rate, Rng& rng)
{
    Arranger a;
    a.song.bpm = 104;
    a.song.beats = 40 * 4;
    a.song.reverb_size = 1.2;
    a.song.reverb_mix = 0.35;
    a.scale = PHRYGIAN;
    a.root = 28;  // E1
    a.chords = {0, 1, 0, 6, 0, 1, 5, 6};
    size_t bass = a.Add_track(Bass, 0.7, false);
    size_t stab = a.Add_track(Stab, 0.35, true, 0.75, 0.35);
    size_t pad = a.Add_track(Pad, 0.3, true);
    size_t lead = a.Add_track(Lead, 0.27, true, 0.5, 0.35);
    size_t kick = a.Add_track(Kick, 0.9, false);
    size_t tom = a.Add_track(Tom, 0.6, false);
    size_t hat = a.Add_track(Hat, 0.3, false);
    size_t snare = a.Add_track(Snare, 0.4, true);

    a.Bass(bass, 0, 38, "RRRRRRRRRRRRRRRF", 0.8, 1);
    a.Beat(kick, 4, 36, "x.......x.x.....", 1.0);
    a.Beat(tom, 4, 36, "...x.....x....o.", 0.8, 52);
    a.Beat(hat, 8, 36, "x.xxx.xxx.xxx.xx", 0.8);
    a.Beat(snare, 12, 36, "........x.......", 0.9);
    a.Chords(pad, 0, 40, 2, 0.6, 2);
    for (int b = 8; b < 36; ++b)
        for (double at : {1.5, 3.0})
            for (int k = 0; k < 3; ++k) a.Note_at(stab, b * 4.0 + at, 0.3, a.Midi(a.Tone(b, k), 3), 0.7);
    a.Melody(lead, 12, 20, {{6, -2}, {3, 1, 4}, {2, 2, 2, 2}, {8}}, 3, 0.8, rng, 0, 7);
    a.Melody(lead, 24, 32, {{2, 2, 4}, {1, 1, 1, 1, 4}, {4, 4}, {8}}, 3, 0.8, rng, 2, 9);
    return Finish(Render(a.song, rate, rng), rate, 5.0);
}

Buf Song_heroic(int rate, Rng& rng)
{
    Arranger a;
    a.song.bpm = 138;
    a.song.beats = 56 * 4;
    a.song.reverb_size = 1.0;
    a.song.reverb_mix = 0.28;
    a.scale = MAJOR;
    a.root = 29;  // F1
    a.chords = {0, 4, 5, 3, 0, 4, 3, 4};
    size_t bass = a.Add_track(Bass, 0.65, false);
    size_t pad = a.Add_track(Pad, 0.3, true);
    size_t lead = a.Add_track(Saw_lead, 0.35, true, 0.75, 0.3);
    size_t arp = a.Add_track(Pluck, 0.3, true, 0.75, 0.2);
    size_t kick = a.Add_track(Kick, 0.9, false);
    size_t snare = a.Add_track(Snare, 0.5, false);
    size_t hat = a.Add_track(Open_hat, 0.35, false);
    size_t tom = a.Add_track(Tom, 0.5, false);

    a.Arp(arp, 0, 52, "02130213", 0.5, 3, 0.6);
    a.Bass(bass, 4, 52, "R.R.O.R.R.R.O.RF", 0.85, 1);
    a.Beat(kick, 8, 52, "x...x...x...x...", 1.0);
    a.Beat(snare, 8, 52, "....x.......x...", 1.0);
    a.Beat(hat, 8, 52, "..x...x...x...x.", 1.0);
    for (int b : {7, 15, 23, 31, 39, 51}) a.Beat(tom, b, b + 1, "........x.x.xxxx", 0.9, 48);
    a.Chords(pad, 0, 56, 2, 0.7, 1);
    a.Melody(lead, 8, 16, {{2, 2, 2, 1, 1}, {4, 4}, {2, 1, 1, 2, 2}, {8}}, 3, 0.8, rng, 0, 9);
    a.Melody(lead, 16, 24, {{3, 3, 2}, {2, 2, 4}, {1, 1, 2, 2, 2}, {8}}, 3, 0.8, rng, 2, 11);
    a.Melody(lead, 32, 40, {{2, 2, 2, 1, 1}, {4, 4}, {2, 1, 1, 2, 2}, {8}}, 3, 0.8, rng, 0, 9);
    a.Melody(lead, 40, 48, {{3, 3, 2}, {2, 2, 4}, {1, 1, 2, 2, 2}, {8}}, 3, 0.8, rng, 4, 11);
    return Finish(Render(a.song, rate, rng), rate, 5.0);
}

}  // namespace fx
