// The soundtrack: the title theme and five level themes, written for the step sequencer and
// rendered as seamless stereo loops.
#include "Generators.h"
#include "SynthSequencer.h"
#include "media/Assets.h"

#include <cctype>
#include <cstdio>
#include <functional>
#include <sstream>
#include <thread>

using namespace synth;

namespace {

// Moves every absolute note of a pattern by whole octaves.
std::string octave(const std::string& pattern, int shift) {
    std::istringstream in(pattern);
    std::string token, out;
    while (in >> token) {
        if (std::islower(static_cast<unsigned char>(token[0])) && token[0] >= 'a' &&
            token[0] <= 'g') {
            std::string moved;
            for (size_t i = 0; i < token.size(); ++i) {
                if (std::isdigit(static_cast<unsigned char>(token[i])) &&
                    (i == 0 || token[i - 1] != ':')) {
                    size_t j = i;
                    while (j < token.size() && std::isdigit(static_cast<unsigned char>(token[j])))
                        ++j;
                    moved += std::to_string(std::stoi(token.substr(i, j - i)) + shift);
                    i = j - 1;
                } else {
                    moved += token[i];
                }
            }
            token = moved;
        }
        out += token + " ";
    }
    return out;
}

std::string rest(int steps) {
    return "-:" + std::to_string(steps) + " ";
}

Track melodic(Instrument instrument, std::string pattern, double gain, double pan, double reverb) {
    Track t;
    t.instrument = instrument;
    t.pattern = std::move(pattern);
    t.gain = gain;
    t.pan = pan;
    t.reverb = reverb;
    return t;
}

Track chordal(Instrument instrument, std::string pattern, int base, bool voiced, double gain,
              double pan, double reverb, double spread = 0.0) {
    Track t = melodic(instrument, std::move(pattern), gain, pan, reverb);
    t.base = base;
    t.voiced = voiced;
    t.spread = spread;
    return t;
}

Track drums(Instrument instrument, std::string grid, double gain, double pan, double reverb,
            double hz = 0.0) {
    Track t = melodic(instrument, std::move(grid), gain, pan, reverb);
    t.drum = true;
    t.drumHz = hz;
    return t;
}

// Title theme: a curious, slightly spooky garden waltz-march in D minor.
Song titleTheme() {
    Song s;
    s.bpm = 104;
    s.bars = 24;
    s.seed = 11;
    const std::string chordsA = "Dm Dm Bb C Dm Dm Gm A7 ";
    const std::string chordsB = "F C Gm Dm Bb F Gm A7 ";
    s.chords = chordsA + chordsB + chordsA;
    const std::string melodyA = "d5:2 f5:2 a5:4 g5:2 f5:2 e5:2 f5:2 "
                                "d5:4 a4:4 -:8 "
                                "d5:2 f5:2 bb5:4 a5:2 g5:2 f5:2 d5:2 "
                                "e5:4 c5:4 g5:6 -:2 "
                                "d5:2 f5:2 a5:4 g5:2 f5:2 e5:2 f5:2 "
                                "a5:4 d6:4 c6:2 a5:2 f5:4 "
                                "g5:2 bb5:2 a5:2 g5:2 f5:2 e5:2 d5:2 e5:2 "
                                "c#5:4 e5:4 a4:4 -:4 ";
    const std::string melodyB = "c6:4 a5:2 f5:2 c5:4 f5:4 "
                                "e5:2 f5:2 g5:4 e5:4 c5:4 "
                                "bb5:4 a5:2 g5:2 d5:4 g5:4 "
                                "f5:4 e5:2 d5:2 a4:8 "
                                "bb4:2 d5:2 f5:2 bb5:2 a5:4 f5:4 "
                                "a5:2 g5:2 f5:2 c5:2 f5:8 "
                                "g5:2 a5:2 bb5:4 d6:4 bb5:4 "
                                "a5:4 g5:2 e5:2 c#5:8 ";
    s.tracks.push_back(melodic(Instrument::Marimba, melodyA + rest(128) + melodyA, 1.0, 0.1, 0.25));
    s.tracks.push_back(melodic(Instrument::Flute, rest(128) + melodyB + rest(128), 0.9, 0.1, 0.3));
    s.tracks.push_back(melodic(Instrument::Bell, rest(256) + octave(melodyA, 1), 0.18, -0.2, 0.4));
    s.tracks.push_back(chordal(Instrument::RoundBass, rep("1:4 -:2 1:2 3:4 1:2 3:2", 24), 38, false,
                               0.9, 0.0, 0.05));
    s.tracks.push_back(chordal(Instrument::Pluck, rep("1:2 2:2 3:2 4:2 3:2 2:2 1:2 2:2", 24), 62,
                               true, 0.8, -0.35, 0.3));
    s.tracks.push_back(chordal(Instrument::Pad, rep("C:16", 24), 57, true, 0.4, 0.0, 0.45, 0.6));
    s.tracks.push_back(drums(Instrument::Shaker, rep(".gxg.gxg.gxg.gxg", 24), 0.5, 0.4, 0.1));
    s.tracks.push_back(drums(Instrument::Kick,
                             rep("----------------", 8) + rep("x.........x.....", 16), 0.6, 0.0,
                             0.05));
    s.tracks.push_back(drums(Instrument::Woodblock,
                             rep("....x.......x...", 7) + "....x.......x.xx" +
                                 rep("....x.......x...", 15) + "....x.....x.x.xx",
                             0.35, -0.3, 0.2, 880.0));
    return s;
}

// Level 1: a sunny, bouncy day theme in G major.
Song dayTheme() {
    Song s;
    s.bpm = 124;
    s.bars = 32;
    s.seed = 21;
    const std::string chordsA = "G Em C D G Em Am:2 D:2 G ";
    const std::string chordsB = "C D Bm Em C D G D7 ";
    s.chords = chordsA + chordsA + chordsB + chordsA;
    const std::string melodyA7 = "g5:2 b5:2 d6:4 b5:2 g5:2 a5:4 "
                                 "g5:2 e5:2 b4:4 e5:2 g5:2 b5:4 "
                                 "c6:4 b5:2 a5:2 g5:4 e5:4 "
                                 "f#5:2 g5:2 a5:4 d5:8 "
                                 "g5:2 b5:2 d6:4 b5:2 g5:2 a5:4 "
                                 "b5:2 c6:2 b5:2 g5:2 e5:8 "
                                 "c6:2 b5:2 a5:4 d5:2 e5:2 f#5:4 ";
    const std::string melodyA = melodyA7 + "g5:8 -:4 d5:2 e5:2 ";
    const std::string melodyA2 = melodyA7 + "g5:8 -:4 b5:2 d6:2 ";
    const std::string melodyB = "e6:4 d6:2 c6:2 g5:4 e5:4 "
                                "f#5:2 a5:2 d6:4 c6:2 a5:2 f#5:4 "
                                "d6:4 b5:4 f#5:4 b5:4 "
                                "g5:2 f#5:2 e5:4 b4:4 e5:4 "
                                "c5:2 e5:2 g5:4 c6:4 b5:2 a5:2 "
                                "a5:4 f#5:4 d5:4 a5:4 "
                                "b5:2 a5:2 g5:4 d5:4 g5:4 "
                                "d6:4 c6:2 a5:2 f#5:4 d5:4 ";
    s.tracks.push_back(
        melodic(Instrument::Lead, melodyA + melodyA2 + melodyB + melodyA, 1.1, 0.05, 0.2));
    s.tracks.push_back(melodic(Instrument::Marimba,
                               rest(128) + octave(melodyA2, -1) + rest(128) + octave(melodyA, -1),
                               0.45, -0.25, 0.15));
    s.tracks.push_back(chordal(Instrument::PluckBass,
                               rep("1:2 1':2 3:2 1':2 1:2 1':2 3:2 2':2", 32), 36, false, 0.85, 0.0,
                               0.05));
    s.tracks.push_back(chordal(Instrument::Pluck, rep("1:2 3:2 2:2 3:2 4:2 3:2 2:2 3:2", 32), 64,
                               true, 0.7, 0.35, 0.25));
    s.tracks.push_back(chordal(Instrument::Pad, rep("C:16", 32), 55, true, 0.3, 0.0, 0.4, 0.6));
    s.tracks.push_back(chordal(Instrument::EPiano,
                               rest(256) + rep("-:2 C:2 -:2 C:2 -:2 C:2 -:2 C:2", 8) + rest(128),
                               60, true, 0.35, -0.3, 0.2, 0.3));
    const std::string beat = "x.......x.x.....";
    s.tracks.push_back(
        drums(Instrument::Kick, rep("----------------", 8) + rep(beat, 24), 0.7, 0.0, 0.0));
    const std::string clap = "....x.......x...";
    const std::string clapFill = "....x.......x.xx";
    s.tracks.push_back(drums(Instrument::Clap,
                             rep("----------------", 7) + "............x.xx" + rep(clap, 7) +
                                 clapFill + rep(clap, 7) + clapFill + rep(clap, 7) + clapFill,
                             0.8, 0.1, 0.2));
    s.tracks.push_back(drums(Instrument::HatClosed, rep("g.x.g.x.g.x.g.x.", 32), 0.6, -0.3, 0.05));
    s.tracks.push_back(drums(Instrument::Crash,
                             rep("----------------", 8) + "x..............." +
                                 rep("----------------", 15) + "x..............." +
                                 rep("----------------", 7),
                             0.35, 0.2, 0.2));
    return s;
}

// Level 2: a night-time waltz in A minor with bells and harp.
Song nightTheme() {
    Song s;
    s.bpm = 84;
    s.beatsPerBar = 3;
    s.stepsPerBeat = 2;
    s.bars = 32;
    s.seed = 31;
    s.reverbRoom = 0.88;
    const std::string chordsA = "Am F C G Am F Dm E ";
    const std::string chordsB = "F G Em Am Dm G C E7 ";
    s.chords = chordsA + chordsB + chordsA + chordsB;
    const std::string melodyA = "e5:2 a5:2 c6:2 "
                                "c6:3 a5:1 f5:2 "
                                "g5:4 e5:2 "
                                "d5:6 "
                                "e5:2 a5:2 b5:2 "
                                "c6:2 b5:2 a5:2 "
                                "f5:2 a5:2 d6:2 "
                                "b5:4 g#5:2 ";
    const std::string melodyB7 = "a5:3 g5:1 f5:2 "
                                 "g5:3 f5:1 d5:2 "
                                 "e5:2 g5:2 b5:2 "
                                 "c6:4 a5:2 "
                                 "d6:3 c6:1 a5:2 "
                                 "b5:3 a5:1 g5:2 "
                                 "e5:2 g5:2 c6:2 ";
    const std::string melodyB = melodyB7 + "b5:4 g#5:2 ";
    const std::string melodyB2 = melodyB7 + "d6:2 b5:2 g#5:2 ";
    s.tracks.push_back(
        melodic(Instrument::Bell, melodyA + melodyB + melodyA + melodyB2, 0.8, 0.1, 0.35));
    s.tracks.push_back(melodic(Instrument::MusicBox,
                               rest(48) + octave(melodyB, 1) + rest(48) + octave(melodyB2, 1), 0.22,
                               0.45, 0.4));
    s.tracks.push_back(
        melodic(Instrument::Flute, rest(96) + octave(melodyA, -1) + rest(48), 0.4, -0.2, 0.35));
    s.tracks.push_back(
        chordal(Instrument::RoundBass, rep("1:4 3:2", 32), 33, false, 0.85, 0.0, 0.1));
    s.tracks.push_back(
        chordal(Instrument::Harp, rep("1 2 3 4 3 2", 32), 57, true, 0.8, -0.35, 0.4));
    s.tracks.push_back(chordal(Instrument::Strings, rep("C:6", 32), 52, true, 0.35, 0.0, 0.5, 0.7));
    s.tracks.push_back(drums(Instrument::Brush, rep("..x.x.", 32), 0.5, 0.3, 0.25));
    s.tracks.push_back(
        drums(Instrument::Kick, rep("------", 8) + rep("x.....", 24), 0.45, 0.0, 0.1));
    s.tracks.push_back(
        drums(Instrument::Rim, rep("------", 16) + rep(".g.g.g", 16), 0.4, -0.4, 0.3));
    return s;
}

// Level 3: a driving, urgent theme in E minor.
Song chaseTheme() {
    Song s;
    s.bpm = 140;
    s.bars = 32;
    s.seed = 41;
    const std::string chordsA = "Em C G D Em C Am B ";
    const std::string chordsB = "C D Em Em C D B B7 ";
    s.chords = chordsA + chordsB + chordsA + chordsB;
    const std::string melodyA = "e5:3 g5:3 b5:2 a5:2 g5:2 f#5:2 g5:2 "
                                "e5:4 -:2 c5:2 e5:2 g5:2 c6:4 "
                                "b5:3 a5:3 g5:2 d5:4 g5:4 "
                                "f#5:3 a5:3 d6:2 c6:2 a5:2 f#5:4 "
                                "e5:3 g5:3 b5:2 e6:4 d6:2 b5:2 "
                                "c6:3 b5:3 g5:2 e5:8 "
                                "a5:3 c6:3 e6:2 d6:2 c6:2 a5:4 "
                                "b5:6 f#5:2 d#5:4 b4:4 ";
    const std::string melodyB = "g5:2 g5:2 e5:2 g5:2 c6:4 b5:4 "
                                "a5:2 a5:2 f#5:2 a5:2 d6:4 c6:4 "
                                "b5:4 g5:4 e5:4 b5:4 "
                                "e6:8 d6:4 b5:4 "
                                "c6:2 b5:2 a5:2 g5:2 e5:4 g5:4 "
                                "f#5:2 g5:2 a5:2 b5:2 c6:4 d6:4 "
                                "d#6:6 b5:2 a5:4 f#5:4 "
                                "d#5:4 f#5:4 b5:8 ";
    s.tracks.push_back(
        melodic(Instrument::SawLead, melodyA + melodyB + melodyA + melodyB, 1.3, 0.0, 0.2));
    s.tracks.push_back(
        melodic(Instrument::Pluck, rest(256) + octave(melodyA, 1) + rest(128), 0.6, 0.4, 0.25));
    s.tracks.push_back(chordal(Instrument::SynthBass, rep("1:2 1:2 1':2 1:2 1:2 1:2 1':2 1:2", 32),
                               33, false, 0.8, 0.0, 0.0));
    s.tracks.push_back(chordal(Instrument::Pluck, rep("1 2 3 4 3 2 1 2 1 2 3 4 3 2 1 2", 32), 64,
                               true, 0.28, -0.4, 0.2));
    s.tracks.push_back(chordal(Instrument::Strings,
                               rest(128) + rep("C:16", 8) + rest(128) + rep("C:16", 8), 55, true,
                               0.4, 0.0, 0.4, 0.6));
    const std::string kick = "x.......x.x.....";
    s.tracks.push_back(drums(Instrument::Kick, rep(kick, 32), 0.75, 0.0, 0.0));
    const std::string snare = "....X.......X...";
    const std::string fill = "....X.......XgXX";
    s.tracks.push_back(drums(Instrument::Snare, rep(rep(snare, 7) + fill, 4), 0.55, 0.05, 0.15));
    s.tracks.push_back(drums(Instrument::HatClosed, rep("x.x.x.x.x.x.x...", 32), 0.5, -0.25, 0.05));
    s.tracks.push_back(drums(Instrument::HatOpen, rep("--------------x.", 32), 0.25, -0.25, 0.1));
    s.tracks.push_back(drums(Instrument::Crash,
                             rep("x..............." + rep("----------------", 7), 4), 0.35, 0.25,
                             0.2));
    return s;
}

// Level 4: a relaxed swing in F major with vibes and electric piano.
Song swingTheme() {
    Song s;
    s.bpm = 100;
    s.bars = 24;
    s.swing = 0.6;
    s.seed = 51;
    s.reverbRoom = 0.78;
    const std::string chordsA = "Fmaj7 Dm7 Gm7 C7 Am7 D7 Gm7 C7 ";
    const std::string chordsB = "Bbmaj7 Bbm6 Am7 D7 Gm7 C7 F C7 ";
    s.chords = chordsA + chordsA + chordsB;
    const std::string melodyA7 = "a5:2 c6:2 e6:2 c6:2 a5:4 g5:4 "
                                 "f5:2 a5:2 c6:4 -:2 a5:2 d6:4 "
                                 "bb5:2 a5:2 g5:2 f5:2 d5:4 f5:4 "
                                 "e5:6 g5:2 bb5:4 -:4 "
                                 "c6:2 e6:2 g5:4 a5:4 -:4 "
                                 "f#5:2 a5:2 c6:2 d6:2 a5:8 "
                                 "bb5:4 a5:2 g5:2 f5:4 d5:4 ";
    const std::string melodyA = melodyA7 + "e5:4 g5:4 c5:8 ";
    const std::string melodyA2 = melodyA7 + "e5:2 g5:2 bb5:2 d6:2 c6:8 ";
    const std::string melodyB = "d6:4 c6:2 a5:2 f5:8 "
                                "db6:4 bb5:2 g5:2 f5:8 "
                                "e5:2 g5:2 c6:4 e6:4 c6:4 "
                                "c6:4 a5:2 f#5:2 d5:8 "
                                "bb5:2 d6:2 f6:4 d6:4 bb5:4 "
                                "g5:2 bb5:2 e6:4 c6:4 g5:4 "
                                "a5:4 g5:2 f5:2 c5:8 "
                                "bb5:2 g5:2 e5:2 c5:2 g5:8 ";
    s.tracks.push_back(melodic(Instrument::Vibes, melodyA + melodyA2 + melodyB, 0.8, 0.1, 0.25));
    s.tracks.push_back(
        melodic(Instrument::Flute, rest(128) + octave(melodyA2, -1) + rest(128), 0.35, -0.3, 0.3));
    s.tracks.push_back(chordal(Instrument::RoundBass, rep("1:4 2:4 3:4 4:4 1:4 4,:4 3,:4 2,:4", 12),
                               36, false, 0.75, 0.0, 0.05));
    s.tracks.push_back(chordal(Instrument::EPiano, rep("C:3 -:3 C:2 -:8 -:4 C:2 -:6 C:2 -:2", 12),
                               55, true, 0.4, -0.25, 0.2, 0.4));
    s.tracks.push_back(drums(Instrument::HatClosed, rep("X...x.g.X...x.g.", 24), 0.5, 0.3, 0.1));
    s.tracks.push_back(drums(Instrument::Brush, rep("....x.......x...", 24), 0.55, -0.1, 0.15));
    s.tracks.push_back(drums(Instrument::Kick, rep("x.........g.....", 24), 0.5, 0.0, 0.05));
    s.tracks.push_back(drums(Instrument::Rim,
                             rep("----------------", 16) + rep("..........x.....", 8), 0.25, -0.4,
                             0.2));
    return s;
}

// Level 5: a dark, heroic march in C minor with brass and timpani.
Song battleTheme() {
    Song s;
    s.bpm = 132;
    s.bars = 32;
    s.seed = 61;
    s.reverbRoom = 0.85;
    const std::string chordsA = "Cm Ab Eb Bb Cm Ab Fm G ";
    const std::string chordsB = "Ab Bb Gm Cm Ab Bb G G7 ";
    s.chords = chordsA + chordsB + chordsA + chordsB;
    const std::string melodyA = "c5:4 g5:4 eb5:2 d5:2 c5:4 "
                                "eb5:4 c6:4 ab5:8 "
                                "g5:4 bb5:4 eb6:4 d6:2 bb5:2 "
                                "d6:6 c6:2 bb5:8 "
                                "c6:4 g5:4 eb6:2 d6:2 c6:4 "
                                "c6:2 bb5:2 ab5:4 eb5:8 "
                                "f5:4 ab5:4 c6:4 f6:4 "
                                "d6:6 b5:2 g5:8 ";
    const std::string melodyB = "ab5:2 g5:2 ab5:4 c6:4 eb6:4 "
                                "d6:4 bb5:4 f5:8 "
                                "g5:2 f5:2 g5:4 bb5:4 d6:4 "
                                "c6:8 g5:8 "
                                "eb6:4 d6:2 c6:2 ab5:4 c6:4 "
                                "d6:4 c6:2 bb5:2 f5:4 d5:4 "
                                "b5:4 d6:4 g6:8 "
                                "f6:4 d6:4 b5:4 g5:4 ";
    s.tracks.push_back(
        melodic(Instrument::Brass, melodyA + melodyB + melodyA + melodyB, 1.1, 0.05, 0.3));
    s.tracks.push_back(
        melodic(Instrument::SawLead, rest(384) + octave(melodyB, -1), 0.3, -0.3, 0.3));
    s.tracks.push_back(chordal(Instrument::SynthBass, rep("1:2 1 1 1:2 1 1 1:2 1 1 1:2 1 1", 32),
                               36, false, 0.75, 0.0, 0.0));
    s.tracks.push_back(
        chordal(Instrument::Strings, rep("C:16", 32), 55, true, 0.45, 0.0, 0.45, 0.7));
    s.tracks.push_back(chordal(Instrument::Brass,
                               rest(128) + rep("C:3 -:3 C:3 -:3 C:4", 8) + rest(128) +
                                   rep("C:3 -:3 C:3 -:3 C:4", 8),
                               53, true, 0.3, -0.2, 0.3, 0.5));
    const std::string kick = "x.......x.x.....";
    s.tracks.push_back(drums(Instrument::Kick, rep(kick, 32), 0.75, 0.0, 0.0));
    const std::string snare = "....X.......X...";
    s.tracks.push_back(
        drums(Instrument::Snare, rep(rep(snare, 7) + "....X.......XXXX", 4), 0.5, 0.05, 0.2));
    s.tracks.push_back(drums(Instrument::HatClosed, rep("gxgxgxgxgxgxgxgx", 32), 0.4, -0.3, 0.05));
    s.tracks.push_back(drums(Instrument::Tom,
                             rep(rep("----------------", 7) + "........x.x.x.x.", 4), 0.5, 0.3, 0.2,
                             110.0));
    s.tracks.push_back(drums(Instrument::Timpani,
                             rep("X.......x......." + rep("----------------", 3), 8), 0.6, -0.1,
                             0.3, 65.4));
    s.tracks.push_back(drums(Instrument::Crash,
                             rep("x..............." + rep("----------------", 7), 4), 0.35, 0.25,
                             0.2));
    return s;
}

} // namespace

bool generateMusic(const std::filesystem::path& out) {
    const std::function<Song()> songs[kMusicCount] = {titleTheme, dayTheme,   nightTheme,
                                                      chaseTheme, swingTheme, battleTheme};
    bool ok[kMusicCount] = {};
    std::string errors[kMusicCount];
    std::vector<std::thread> workers;
    for (int i = 0; i < kMusicCount; ++i) {
        workers.emplace_back([&, i] {
            Buffer pcm;
            if (!renderSong(songs[i](), pcm, errors[i])) return;
            ok[i] = writeOgg(out / kMusicFiles[i], pcm, 2);
            if (!ok[i]) errors[i] = "cannot write the file";
        });
    }
    for (std::thread& w : workers) w.join();
    bool all = true;
    for (int i = 0; i < kMusicCount; ++i) {
        if (!ok[i]) {
            std::fprintf(stderr, "assetgen: %s: %s\n", kMusicFiles[i], errors[i].c_str());
            all = false;
        }
    }
    return all;
}
