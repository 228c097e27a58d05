// The four songs of the music rotation, arranged on the sequencer.
//   dsong: the title, deep and slow (D minor, 72 bpm)
//   asong: driving action (A minor, 128 bpm)
//   bsong: tense and stalking (E phrygian, 104 bpm)
//   csong: bright and heroic (F major, 138 bpm)
// Each is composed from a few themes that return and develop: a first
// theme stated and answered, a second theme and the first's head in
// sequence, and the first returning varied to close.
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

// A melody in scale degrees, lengths in eighths.
constexpr int REST = -100;
struct Mnote {
    int degree;
    int eighths;
};
using Motif = std::vector<Mnote>;

// The melodic material of a song, each motif two bars long: the first
// theme and its answer, its two closes and a second, contrasting theme.
struct Themes {
    Motif a, answer, half_close, full_close, b;
};

Motif Transposed(Motif m, int steps)
{
    for (Mnote& n : m)
        if (n.degree != REST) n.degree += steps;
    return m;
}

// The first bar of a motif.
Motif Head(const Motif& m)
{
    Motif head;
    for (int pos = 0; const Mnote& n : m) {
        if (pos >= 8) break;
        head.push_back({n.degree, std::min(n.eighths, 8 - pos)});
        pos += n.eighths;
    }
    return head;
}

// A motif with a turn in each long note (the note, the step above, the
// note again), its rhythm livelier and its line kept.
Motif Ornamented(const Motif& m)
{
    Motif out;
    for (const Mnote& n : m) {
        if (n.degree == REST || n.eighths < 3) {
            out.push_back(n);
            continue;
        }
        out.push_back({n.degree, n.eighths - 2});
        out.push_back({n.degree + 1, 1});
        out.push_back({n.degree, 1});
    }
    return out;
}

// The sections of a song's melody, eight bars each.
enum Section_kind {
    STATEMENT,    // the first theme stated and answered, closing half way
    RETURN,       // the same with the restatement ornamented
    HOMECOMING,   // ornamented, closing fully at home
    DEVELOPMENT,  // the second theme, then the first's head in sequence
};
struct Section {
    int bar;
    Section_kind kind;
    int lift = 0;  // a development's second theme this many steps higher
};

struct Arranger {
    Song song;
    Scale scale;
    int root;                 // midi of degree 0, in the bass octave
    std::vector<int> chords;  // chord root degree of each bar, cycled
    int cadence_chord = 4;    // the chord that leads home (the dominant)
    std::vector<Section> form;
    std::vector<std::pair<int, int>> cadences;  // (bar, chord) set by the form

    int Chord(int bar) const
    {
        for (auto [b, c] : cadences)
            if (b == bar) return c;
        return chords[size_t(bar) % chords.size()];
    }

    // Sets the melody's form, and with it the harmony of its closes: a half
    // close ends on the chord that leads home, a full close goes through it
    // to the tonic. Set before any part is written, so that all follow.
    void Form(std::vector<Section> sections)
    {
        form = std::move(sections);
        for (const Section& s : form) {
            if (s.kind == HOMECOMING) {
                cadences.push_back({s.bar + 6, cadence_chord});
                cadences.push_back({s.bar + 7, 0});
            } else {
                cadences.push_back({s.bar + 7, cadence_chord});
            }
        }
    }
    double Midi(int degree, int octave) const { return Degree_midi(scale, root + 12 * octave, degree); }
    // Chord tone k (0 root, 1 third, 2 fifth, 3 octave, ...) of a bar's chord.
    int Tone(int bar, int k) const { return Chord(bar) + 2 * (k % 3) + 7 * (k / 3); }

    bool Is_chord_tone(int bar, int degree) const
    {
        int rel = ((degree - Chord(bar)) % 7 + 7) % 7;
        return rel == 0 || rel == 2 || rel == 4;
    }
    // The chord tone nearest to a written degree, within a third: on a tie
    // the one on the side the line is moving to, and never a repeat of the
    // previous note where the written line moves.
    int Fit(int bar, int want, int written_before, int played_before) const
    {
        int dir = want > written_before ? 1 : want < written_before ? -1 : 0;
        int best = want, best_cost = 1000;
        for (int d = want - 2; d <= want + 2; ++d) {
            if (!Is_chord_tone(bar, d)) continue;
            int cost = 4 * std::abs(d - want);
            if (dir != 0 && (d - played_before) * dir <= 0) cost += 6;  // against the line, or a repeat
            if (d != want && (d - want) * dir < 0) cost += 1;
            if (cost < best_cost) best = d, best_cost = cost;
        }
        return best;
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

    // A motif from a bar on: strong notes (beats 1 and 3) that fall outside
    // the chord under them move to a tone of it (see Fit), so that a theme
    // fits each harmony it returns over and keeps its line.
    void Phrase(size_t track, int bar, const Motif& m, int octave, double vel)
    {
        int pos = 0;  // in eighths from the bar
        int written = REST, played = REST;
        for (const Mnote& n : m) {
            if (n.degree != REST) {
                int b = bar + pos / 8, d = n.degree;
                if (pos % 4 == 0 && !Is_chord_tone(b, d))
                    d = written == REST ? Fit(b, d, d, d) : Fit(b, d, written, played);
                Note_at(track, bar * 4.0 + pos * 0.5, n.eighths * 0.5 * 0.92, Midi(d, octave), vel);
                written = n.degree;
                played = d;
            }
            pos += n.eighths;
        }
    }

    // The melody of the whole form on a track.
    void Melody(size_t track, const Themes& t, int octave, double vel)
    {
        for (const Section& s : form) {
            if (s.kind == DEVELOPMENT)
                Development(track, s.bar, t, octave, vel, s.lift);
            else
                Period(track, s.bar, t, octave, vel, s.kind != STATEMENT, s.kind == HOMECOMING);
        }
    }

    // Eight bars of the first theme: stated, answered, stated again (plain
    // or ornamented) and closed, half way (leading on) or fully (home).
    void Period(size_t track, int bar, const Themes& t, int octave, double vel, bool ornament, bool home)
    {
        Phrase(track, bar, t.a, octave, vel);
        Phrase(track, bar + 2, t.answer, octave, vel);
        Phrase(track, bar + 4, ornament ? Ornamented(t.a) : t.a, octave, vel);
        Phrase(track, bar + 6, home ? t.full_close : t.half_close, octave, vel);
    }

    // Eight bars of development: the second theme, the same a step higher,
    // then the first theme's head climbing in sequence, and a half close.
    void Development(size_t track, int bar, const Themes& t, int octave, double vel, int lift = 0)
    {
        Phrase(track, bar, Transposed(t.b, lift), octave, vel);
        Phrase(track, bar + 2, Transposed(t.b, lift + 1), octave, vel);
        Motif head = Head(t.a);
        Phrase(track, bar + 4, Transposed(head, 2), octave, vel);
        Phrase(track, bar + 5, Transposed(head, 4), octave, vel);
        Phrase(track, bar + 6, t.half_close, octave, vel);
    }
};

Buf Finish(Buf b, int rate, double fade_out)
{
    Fade(b, rate, 0.02, fade_out);
    return b;
}

// The title: a slow bell theme over the sonar, developed over a plucked
// arpeggio and returning ornamented to close at home.
Song Score_title()
{
    Arranger a;
    a.song.bpm = 72;
    a.song.beats = 32 * 4;
    a.song.reverb_size = 1.6;
    a.song.reverb_mix = 0.45;
    a.scale = MINOR;
    a.root = 38;  // D2
    a.chords = {0, 5, 2, 6, 0, 3, 5, 4};
    a.Form({{4, STATEMENT}, {12, DEVELOPMENT}, {20, HOMECOMING}});
    const Themes t = {
        {{4, 3}, {3, 1}, {2, 2}, {0, 2}, {2, 3}, {3, 1}, {4, 4}},
        {{5, 3}, {4, 1}, {3, 2}, {2, 2}, {1, 2}, {2, 2}, {3, 4}},
        {{4, 2}, {2, 2}, {3, 2}, {1, 2}, {1, 8}},
        {{4, 2}, {3, 2}, {2, 2}, {1, 2}, {0, 8}},
        {{7, 4}, {6, 2}, {5, 2}, {4, 6}, {REST, 2}},
    };
    size_t pad = a.Add_track(Pad, 0.5, true);
    size_t bass = a.Add_track(Sub_bass, 0.9, false);
    size_t bell = a.Add_track(Bell, 0.35, true, 0.75, 0.4);
    size_t pluck = a.Add_track(Pluck, 0.3, true, 0.75, 0.3);
    size_t kick = a.Add_track(Kick, 0.6, false);
    size_t hat = a.Add_track(Hat, 0.25, true);
    size_t ping = a.Add_track(Bell, 0.25, true, 1.5, 0.45);
    a.song.tracks[bell].melody = true;

    a.Chords(pad, 0, 32, 1, 0.8);
    for (int b = 0; b < 32; b += 2) a.Note_at(ping, b * 4.0, 1.0, a.Midi(0, 3), 0.6);  // the sonar
    a.Bass(bass, 4, 30, "R-------R---F---", 0.9);
    a.Beat(kick, 4, 28, "x.....x.........", 0.8);
    a.Beat(hat, 12, 28, "....o.......o..o", 0.6);
    a.Arp(pluck, 12, 28, "0120312.", 0.5, 2, 0.6);
    a.Phrase(bell, 28, Head(t.a), 3, 0.5);  // an echo of the theme, high, as it fades
    a.Melody(bell, t, 2, 0.8);
    return a.song;
}

// Action: a syncopated lead over the driving bass; the development comes
// twice, the second time higher, and the theme ends the song at home.
Song Score_action()
{
    Arranger a;
    a.song.bpm = 128;
    a.song.beats = 52 * 4;
    a.song.reverb_size = 0.9;
    a.song.reverb_mix = 0.25;
    a.scale = MINOR;
    a.root = 33;  // A1
    a.chords = {0, 5, 6, 0, 0, 5, 3, 4};
    a.Form({{4, STATEMENT}, {12, DEVELOPMENT}, {28, RETURN}, {36, DEVELOPMENT, 2}, {44, HOMECOMING}});
    const Themes t = {
        {{0, 2}, {0, 1}, {2, 1}, {4, 2}, {3, 1}, {2, 1}, {4, 3}, {2, 1}, {0, 4}},
        {{4, 2}, {4, 1}, {5, 1}, {6, 2}, {4, 2}, {3, 3}, {2, 1}, {1, 4}},
        {{2, 2}, {3, 2}, {2, 2}, {1, 2}, {4, 8}},
        {{2, 2}, {1, 2}, {-1, 2}, {1, 2}, {0, 8}},
        {{7, 1}, {6, 1}, {7, 2}, {4, 2}, {5, 2}, {6, 1}, {5, 1}, {6, 2}, {3, 4}},
    };
    size_t bass = a.Add_track(Bass, 0.7, false);
    size_t pad = a.Add_track(Pad, 0.3, true);
    size_t lead = a.Add_track(Lead, 0.3, true, 0.75, 0.3);
    size_t arp = a.Add_track(Pluck, 0.28, true, 0.5, 0.25);
    size_t kick = a.Add_track(Kick, 0.9, false);
    size_t snare = a.Add_track(Snare, 0.5, false);
    size_t hat = a.Add_track(Hat, 0.35, false);
    size_t tom = a.Add_track(Tom, 0.5, false);
    a.song.tracks[lead].melody = true;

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
    a.Arp(arp, 12, 28, "0123210120123210", 0.25, 3, 0.6);
    a.Arp(arp, 36, 48, "0123210120123210", 0.25, 3, 0.6);
    a.Melody(lead, t, 3, 0.8);
    return a.song;
}

// Tension: a creeping half-step theme over the pulsing bass, a restless
// second theme, and the first returning ornamented.
Song Score_tension()
{
    Arranger a;
    a.song.bpm = 104;
    a.song.beats = 40 * 4;
    a.song.reverb_size = 1.2;
    a.song.reverb_mix = 0.35;
    a.scale = PHRYGIAN;
    a.root = 28;  // E1
    a.chords = {0, 1, 0, 6, 0, 1, 5, 6};
    a.cadence_chord = 1;  // the phrygian close: the chord a half step above home
    a.Form({{12, STATEMENT}, {20, DEVELOPMENT}, {28, HOMECOMING}});
    const Themes t = {
        {{0, 3}, {1, 1}, {0, 2}, {-1, 2}, {0, 6}, {REST, 2}},
        {{2, 2}, {3, 2}, {4, 3}, {3, 1}, {1, 4}, {0, 4}},
        {{4, 2}, {3, 2}, {1, 2}, {0, 2}, {1, 8}},
        {{4, 2}, {3, 2}, {1, 2}, {1, 2}, {0, 8}},
        {{4, 1}, {4, 1}, {5, 2}, {4, 1}, {4, 1}, {7, 2}, {6, 4}, {4, 4}},
    };
    size_t bass = a.Add_track(Bass, 0.7, false);
    size_t stab = a.Add_track(Stab, 0.35, true, 0.75, 0.35);
    size_t pad = a.Add_track(Pad, 0.3, true);
    size_t lead = a.Add_track(Lead, 0.27, true, 0.5, 0.35);
    size_t kick = a.Add_track(Kick, 0.9, false);
    size_t tom = a.Add_track(Tom, 0.6, false);
    size_t hat = a.Add_track(Hat, 0.3, false);
    size_t snare = a.Add_track(Snare, 0.4, true);
    a.song.tracks[lead].melody = true;

    a.Bass(bass, 0, 38, "RRRRRRRRRRRRRRRF", 0.8, 1);
    a.Beat(kick, 4, 36, "x.......x.x.....", 1.0);
    a.Beat(tom, 4, 36, "...x.....x....o.", 0.8, 52);
    a.Beat(hat, 8, 36, "x.xxx.xxx.xxx.xx", 0.8);
    a.Beat(snare, 12, 36, "........x.......", 0.9);
    a.Chords(pad, 0, 40, 2, 0.6, 2);
    for (int b = 8; b < 36; ++b)
        for (double at : {1.5, 3.0})
            for (int k = 0; k < 3; ++k) a.Note_at(stab, b * 4.0 + at, 0.3, a.Midi(a.Tone(b, k), 3), 0.7);
    a.Melody(lead, t, 3, 0.8);
    return a.song;
}

// Heroic: a rising fanfare over the bright arpeggio; each return of the
// theme is livelier, and the last one lands home.
Song Score_heroic()
{
    Arranger a;
    a.song.bpm = 138;
    a.song.beats = 56 * 4;
    a.song.reverb_size = 1.0;
    a.song.reverb_mix = 0.28;
    a.scale = MAJOR;
    a.root = 29;  // F1
    a.chords = {0, 4, 5, 3, 0, 4, 3, 4};
    a.Form({{8, STATEMENT}, {16, DEVELOPMENT}, {32, RETURN}, {40, DEVELOPMENT, 2}, {48, HOMECOMING}});
    const Themes t = {
        {{0, 2}, {2, 1}, {4, 1}, {7, 4}, {6, 2}, {4, 2}, {5, 4}},
        {{5, 2}, {4, 1}, {3, 1}, {4, 2}, {2, 2}, {3, 3}, {2, 1}, {1, 4}},
        {{3, 2}, {2, 2}, {3, 2}, {5, 2}, {4, 8}},
        {{4, 2}, {2, 1}, {1, 1}, {-1, 2}, {1, 2}, {0, 8}},
        {{4, 3}, {3, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 1}, {4, 4}},
    };
    size_t bass = a.Add_track(Bass, 0.65, false);
    size_t pad = a.Add_track(Pad, 0.3, true);
    size_t lead = a.Add_track(Saw_lead, 0.35, true, 0.75, 0.3);
    size_t arp = a.Add_track(Pluck, 0.3, true, 0.75, 0.2);
    size_t kick = a.Add_track(Kick, 0.9, false);
    size_t snare = a.Add_track(Snare, 0.5, false);
    size_t hat = a.Add_track(Open_hat, 0.35, false);
    size_t tom = a.Add_track(Tom, 0.5, false);
    a.song.tracks[lead].melody = true;

    a.Arp(arp, 0, 52, "02130213", 0.5, 3, 0.6);
    a.Bass(bass, 4, 52, "R.R.O.R.R.R.O.RF", 0.85, 1);
    a.Beat(kick, 8, 52, "x...x...x...x...", 1.0);
    a.Beat(snare, 8, 52, "....x.......x...", 1.0);
    a.Beat(hat, 8, 52, "..x...x...x...x.", 1.0);
    for (int b : {7, 15, 23, 31, 39, 51}) a.Beat(tom, b, b + 1, "........x.x.xxxx", 0.9, 48);
    a.Chords(pad, 0, 56, 2, 0.7, 1);
    a.Melody(lead, t, 3, 0.8);
    return a.song;
}

}  // namespace

Song Song_score(const std::string& file)
{
    if (file == "dsong.WAV") return Score_title();
    if (file == "asong.WAV") return Score_action();
    if (file == "bsong.WAV") return Score_tension();
    if (file == "csong.WAV") return Score_heroic();
    return {};
}

namespace fx {

Buf Song_title(int rate, Rng& rng) { return Finish(Render(Score_title(), rate, rng), rate, 6.0); }
Buf Song_action(int rate, Rng& rng) { return Finish(Render(Score_action(), rate, rng), rate, 4.0); }
Buf Song_tension(int rate, Rng& rng) { return Finish(Render(Score_tension(), rate, rng), rate, 5.0); }
Buf Song_heroic(int rate, Rng& rng) { return Finish(Render(Score_heroic(), rate, rng), rate, 5.0); }

}  // namespace fx
