// A tiny step sequencer that turns a written song (chords, note patterns, drum grids) into
// one seamless stereo loop.
//
// Patterns are whitespace-separated tokens, each lasting one step unless it carries a
// ":n" suffix (n steps):
//   c5 f#4 bb3      absolute notes (lower-case letter, optional # or b, octave)
//   c5+e5+g5        several absolute notes at once
//   1 2 3 4 ...     tones of the current chord, counted upwards (1 = lowest); ' raises and
//                   , lowers by an octave, e.g. 1' or 3,
//   C               the whole current chord
//   .               holds the previous note one more step
//   -               rest
// A trailing ! accents a note, a trailing ~ plays it softly, e.g. "g5:4!".
// Drum tracks use one character per step instead: x hit, X accent, g ghost, . or - nothing
// (spaces and | are ignored).
// Chords are symbols such as C, Am, F#m7, Bbmaj7, G7, Dsus4, Bdim, Fadd9, Bbm6, each lasting
// one bar unless written with ":n" beats.
#pragma once

#include "Synth.h"
#include "SynthInstruments.h"

#include <string>
#include <vector>

namespace synth {

struct Track {
    Instrument instrument = Instrument::Pluck;
    std::string pattern{};
    double gain = 1.0;
    double pan = 0.0;    // -1 left .. 1 right
    double reverb = 0.2; // send to the shared reverb
    int base = 60;       // lowest MIDI note of the range chord tones are placed in
    bool voiced = false; // chord tones from a close voicing in [base, base + 12) rather
                         // than root position from the root upwards
    bool drum = false;   // the pattern is a one-character-per-step drum grid
    double drumHz = 0.0; // pitch for tuned percussion
    double spread = 0.0; // pan spread across the notes of a chord
    double gate = 0.9;   // fraction of the written length a note is held
};

struct Song {
    double bpm = 120.0;
    int beatsPerBar = 4;
    int stepsPerBeat = 4;
    double swing = 0.0; // offbeat eighths are delayed by this fraction of a step
    int bars = 16;
    std::string chords{};
    std::vector<Track> tracks{};
    double reverbRoom = 0.82;
    double reverbDamp = 0.35;
    double reverbReturn = 1.0;
    bool loop = true;  // false: a one-shot that keeps its tail instead of folding it
    double peak = 0.5; // final peak level (0 keeps the raw mix level)
    // When set (below 0): the loop's RMS in dBFS, which replaces `peak`, and a ceiling in
    // dBFS its peaks are limited to (the gain wraps around the loop, which stays seamless).
    double loudness = 0.0;
    double ceiling = 0.0;
    uint64_t seed = 1;
};

// Exact length of one loop in samples.
size_t loopSamples(const Song& song);

// Renders one loop into interleaved stereo. Whatever rings past the loop end is folded back
// onto the start, so the file repeats without a seam (a one-shot keeps its tail instead). Returns
// false with a message when a pattern cannot be read or does not fill the song exactly.
bool renderSong(const Song& song, Buffer& interleaved, std::string& error);

// Repeats a pattern fragment n times (with a separating space).
std::string rep(const std::string& fragment, int n);

} // namespace synth
