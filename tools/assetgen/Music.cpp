// The soundtrack: the title theme and five level themes, written for the step sequencer and
// rendered as seamless stereo loops.
#include "Generators.h"
#include "SynthSequencer.h"
#include "media/Assets.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <sstream>
#include <thread>

using namespace synth;

namespace {

// Moves every absolute note of a pattern by whole octaves.
std::string octave(const std::string& pattern, int shift) {
    // Reading with >> splits on any run of whitespace, so the result always has single spaces
    // between tokens and ends in one space, ready to be joined to other pattern strings.
    std::istringstream in(pattern);
    std::string token, out;
    while (in >> token) {
        // Only tokens that begin with a lowercase a to g count as absolute notes. Rests such as
        // "-:4", chord tokens such as "C:16" and degree tokens such as "1:2" are copied unchanged.
        if (std::islower(static_cast<unsigned char>(token[0])) && token[0] >= 'a' &&
            token[0] <= 'g') {
            // The octave digits of each note; a length after ':' stays as it is.
            const size_t colon = std::min(token.find(':'), token.size());
            std::string moved;
            // Characters before the colon are copied one by one, except digit runs, which are
            // replaced by their shifted value. Accidentals such as '#' and the second 'b' of "bb"
            // pass through because they are not digits.
            for (size_t i = 0; i < colon; ++i) {
                if (std::isdigit(static_cast<unsigned char>(token[i]))) {
                    size_t j = i;
                    // The run is read to its end in one go, so a multi-digit octave is shifted as
                    // one number. The scan stops at ':' because it is not a digit.
                    while (j < token.size() && std::isdigit(static_cast<unsigned char>(token[j])))
                        ++j;
                    // Example: "c#5:4" with shift 1 gives "c#6" here and keeps ":4" from the tail,
                    // making "c#6:4". "bb5" with shift -1 gives "bb4". The result is not held to
                    // any range.
                    moved += std::to_string(std::stoi(token.substr(i, j - i)) + shift);
                    // Setting i to the last digit of the run lets the loop's ++i resume at the
                    // first character after it.
                    i = j - 1;
                } else {
                    moved += token[i];
                }
            }
            // The untouched tail keeps the note length, so a shifted copy of a melody lasts
            // exactly as long as the original and can replace it section for section.
            token = moved + token.substr(colon);
        }
        // Shifted notes and copied tokens alike get a trailing space, so the output of octave
        // concatenates like the literal patterns.
        out += token + " ";
    }
    return out;
}

// One rest token of any length. The trailing space lets it sit directly before or after a melody
// string in a concatenation.
std::string rest(int steps) {
    // For example, rest(128) yields "-:128 ". That is one eight-bar section in the themes with
    // 16-step bars, where every melody line sums to 16 steps and eight lines make 128.
    return "-:" + std::to_string(steps) + " ";
}

// Title theme: a curious, slightly spooky garden waltz-march in D minor.
Song titleTheme() {
    // Each chord string holds one chord per bar for an eight-bar section and ends in a space so
    // sections can be chained. A, B, A makes the 24 chords that match .bars = 24.
    const std::string chordsA = "Dm Dm Bb C Dm Dm Gm A7 ";
    const std::string chordsB = "F C Gm Dm Bb F Gm A7 ";
    // Every line of melodyA is one 16-step bar, for example 2+2+4+2+2+2+2 in the first line. The
    // eight lines give 128 steps, the same as rest(128) and as melodyB.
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
    // Designated initializers must follow the declaration order of Song's members, and any member
    // not named keeps its default. Per 128-step section, the marimba plays A, rest, A. The flute
    // fills only the middle B. The bell doubles the last A an octave up. So every melodic track is
    // 384 steps, the 24 repeats of the 16-character drum lines.
    return Song{
        .bpm = 104,
        .bars = 24,
        .chords = chordsA + chordsB + chordsA,
        .tracks =
            {
                {.instrument = Instrument::Marimba,
                 .pattern = melodyA + rest(128) + melodyA,
                 .gain = 1.0,
                 .pan = 0.1,
                 .reverb = 0.25},
                {.instrument = Instrument::Flute,
                 .pattern = rest(128) + melodyB + rest(128),
                 .gain = 0.9,
                 .pan = 0.1,
                 .reverb = 0.3},
                {.instrument = Instrument::Bell,
                 .pattern = rest(256) + octave(melodyA, 1),
                 .gain = 0.18,
                 .pan = -0.2,
                 .reverb = 0.4},
                {.instrument = Instrument::RoundBass,
                 .pattern = rep("1:4 -:2 1:2 3:4 1:2 3:2", 24),
                 .gain = 0.9,
                 .reverb = 0.05,
                 .base = 38},
                {.instrument = Instrument::Pluck,
                 .pattern = rep("1:2 2:2 3:2 4:2 3:2 2:2 1:2 2:2", 24),
                 .gain = 0.8,
                 .pan = -0.35,
                 .reverb = 0.3,
                 .base = 62,
                 .voiced = true},
                {.instrument = Instrument::Pad,
                 .pattern = rep("C:16", 24),
                 .gain = 0.4,
                 .reverb = 0.45,
                 .base = 57,
                 .voiced = true,
                 .spread = 0.6},
                {.instrument = Instrument::Shaker,
                 .pattern = rep(".gxg.gxg.gxg.gxg", 24),
                 .gain = 0.5,
                 .pan = 0.4,
                 .reverb = 0.1,
                 .drum = true},
                {.instrument = Instrument::Kick,
                 .pattern = rep("----------------", 8) + rep("x.........x.....", 16),
                 .gain = 0.6,
                 .reverb = 0.05,
                 .drum = true},
                {.instrument = Instrument::Woodblock,
                 .pattern = rep("....x.......x...", 7) + "....x.......x.xx" +
                            rep("....x.......x...", 15) + "....x.....x.x.xx",
                 .gain = 0.35,
                 .pan = -0.3,
                 .reverb = 0.2,
                 .drum = true,
                 .drumHz = 880.0},
            },
        // As far under the old -6 dBFS as the level themes are under their first loudness.
        .peak = 0.32,
        .seed = 11,
    };
}

// The level themes sit about 4 dB under the loudness they first had and their peaks are held lower
// still, which leaves the effects of a busy match room on top of them (the effects came down
// by as much, so they sit against the music as before).
constexpr double kThemeCeiling = -13.0;

// Level 1: a sunny, bouncy day theme in G major. A A B A, then a bridge in E minor played
// twice (a quiet breakdown, then with the band), B again on the vibraphone, and A.
Song dayTheme() {
    // The chord sections follow the lead's order A A B A C C B A, eight sections for the 64 bars.
    const std::string chordsA = "G Em C D G Em Am:2 D:2 G ";
    const std::string chordsB = "C D Bm Em C D G D7 ";
    const std::string chordsC = "Em Bm C G Am Em F D ";
    // melodyA7 is the seven bars (7 × 16 = 112 steps) that melodyA and melodyA2 share. Each of
    // them adds its own 16-step closing bar, for example 8+4+2+2.
    const std::string melodyA7 = "g5:2 b5:2 d6:4 b5:2 g5:2 a5:4 "
                                 "g5:2 e5:2 b4:4 e5:2 g5:2 b5:4 "
                                 "c6:4 b5:2 a5:2 g5:4 e5:4 "
                                 "f#5:2 g5:2 a5:4 d5:8 "
                                 "g5:2 b5:2 d6:4 b5:2 g5:2 a5:4 "
                                 "b5:2 c6:2 b5:2 g5:2 e5:8 "
                                 "c6:2 b5:2 a5:4 d5:2 e5:2 f#5:4 ";
    const std::string melodyA = melodyA7 + "g5:8 -:4 d5:2 e5:2 ";
    // melodyA2's last bar ends on b5 d6 rather than d5 e5, rising toward the e6 that opens
    // melodyB, which follows it in the lead.
    const std::string melodyA2 = melodyA7 + "g5:8 -:4 b5:2 d6:2 ";
    const std::string melodyB = "e6:4 d6:2 c6:2 g5:4 e5:4 "
                                "f#5:2 a5:2 d6:4 c6:2 a5:2 f#5:4 "
                                "d6:4 b5:4 f#5:4 b5:4 "
                                "g5:2 f#5:2 e5:4 b4:4 e5:4 "
                                "c5:2 e5:2 g5:4 c6:4 b5:2 a5:2 "
                                "a5:4 f#5:4 d5:4 a5:4 "
                                "b5:2 a5:2 g5:4 d5:4 g5:4 "
                                "d6:4 c6:2 a5:2 f#5:4 d5:4 ";
    const std::string melodyC = "b5:8 a5:4 g5:4 "
                                "f#5:8 d5:8 "
                                "e5:4 g5:4 c6:8 "
                                "b5:12 -:4 "
                                "a5:4 c6:4 e6:4 c6:4 "
                                "b5:8 g5:4 e5:4 "
                                "f5:4 a5:4 c6:4 a5:4 "
                                "f#5:8 a5:4 d6:4 ";
    // Eight bars of "-", one bar per 16-character string, used wherever a drum waits out a whole
    // section.
    const std::string silent8 = rep("----------------", 8);
    const std::string beat = "x.......x.x.....";
    const std::string clap = "....x.......x...";
    const std::string clapFill = "....x.......x.xx";
    // 32 bars that start quietly: the opening and the bridge both use them.
    const std::string kickHalf = silent8 + rep(beat, 24);
    // This is 7 silent bars, one pickup bar, then three runs of seven clap bars and a fill bar: 8
    // + 3 × 8 = 32 bars. Each fill closes an eight-bar section.
    const std::string clapHalf = rep("----------------", 7) + "............x.xx" + rep(clap, 7) +
                                 clapFill + rep(clap, 7) + clapFill + rep(clap, 7) + clapFill;
    // Crashes land on bars 9 and 25 of each half (8 silent, a crash bar, 15 silent, a crash bar, 7
    // silent). These are the first bars of sections 2 and 4, then 6 and 8.
    const std::string crashHalf = silent8 + "x..............." + rep("----------------", 15) +
                                  "x..............." + rep("----------------", 7);
    // Every track sums to 1024 steps, 64 bars of 16. The lead runs A, A2, B, A, rest, C, rest, A.
    // The marimba doubles it an octave down only in sections 2, 4 and 6. The flute carries C in
    // section 5 and the vibes carry B in section 7, both sections where the lead rests. The EPiano
    // plays its offbeat bars in section 3 and in sections 6 and 7.
    return Song{
        .bpm = 124,
        .bars = 64,
        .chords = chordsA + chordsA + chordsB + chordsA + chordsC + chordsC + chordsB + chordsA,
        .tracks =
            {
                {.instrument = Instrument::Lead,
                 .pattern = melodyA + melodyA2 + melodyB + melodyA + rest(128) + melodyC +
                            rest(128) + melodyA,
                 .gain = 1.1,
                 .pan = 0.05,
                 .reverb = 0.2},
                {.instrument = Instrument::Marimba,
                 .pattern = rest(128) + octave(melodyA2, -1) + rest(128) + octave(melodyA, -1) +
                            rest(128) + octave(melodyC, -1) + rest(256),
                 .gain = 0.45,
                 .pan = -0.25,
                 .reverb = 0.15},
                {.instrument = Instrument::Flute,
                 .pattern = rest(512) + melodyC + rest(384),
                 .gain = 0.9,
                 .pan = 0.1,
                 .reverb = 0.35},
                {.instrument = Instrument::Vibes,
                 .pattern = rest(768) + melodyB + rest(128),
                 .gain = 0.9,
                 .pan = 0.15,
                 .reverb = 0.25},
                {.instrument = Instrument::PluckBass,
                 .pattern = rep("1:2 1':2 3:2 1':2 1:2 1':2 3:2 2':2", 64),
                 .gain = 0.85,
                 .reverb = 0.05,
                 .base = 36},
                {.instrument = Instrument::Pluck,
                 .pattern = rep("1:2 3:2 2:2 3:2 4:2 3:2 2:2 3:2", 64),
                 .gain = 0.7,
                 .pan = 0.35,
                 .reverb = 0.25,
                 .base = 64,
                 .voiced = true},
                {.instrument = Instrument::Pad,
                 .pattern = rep("C:16", 64),
                 .gain = 0.3,
                 .reverb = 0.4,
                 .base = 55,
                 .voiced = true,
                 .spread = 0.6},
                {.instrument = Instrument::EPiano,
                 .pattern = rest(256) + rep("-:2 C:2 -:2 C:2 -:2 C:2 -:2 C:2", 8) + rest(128) +
                            rest(128) + rep("-:2 C:2 -:2 C:2 -:2 C:2 -:2 C:2", 16) + rest(128),
                 .gain = 0.35,
                 .pan = -0.3,
                 .reverb = 0.2,
                 .base = 60,
                 .voiced = true,
                 .spread = 0.3},
                {.instrument = Instrument::Kick,
                 .pattern = kickHalf + kickHalf,
                 .gain = 0.7,
                 .drum = true},
                {.instrument = Instrument::Clap,
                 .pattern = clapHalf + clapHalf,
                 .gain = 0.8,
                 .pan = 0.1,
                 .reverb = 0.2,
                 .drum = true},
                {.instrument = Instrument::HatClosed,
                 .pattern = rep("g.x.g.x.g.x.g.x.", 64),
                 .gain = 0.6,
                 .pan = -0.3,
                 .reverb = 0.05,
                 .drum = true},
                {.instrument = Instrument::Crash,
                 .pattern = crashHalf + crashHalf,
                 .gain = 0.35,
                 .pan = 0.2,
                 .reverb = 0.2,
                 .drum = true},
            },
        .loudness = -25.2,
        .ceiling = kThemeCeiling,
        .seed = 21,
    };
}

// Level 2: a night-time waltz in A minor with bells and harp. A B A B, then a brighter bridge
// in C major on the music box and the flute, and A B once more.
Song nightTheme() {
    // Eight chords, one per bar of three beats.
    const std::string chordsA = "Am F C G Am F Dm E ";
    const std::string chordsB = "F G Em Am Dm G C E7 ";
    const std::string chordsC = "C G Am Em F C Dm E ";
    // Each line is one bar of 6 steps (3 beats × stepsPerBeat 2), for example 3+1+2. Eight bars
    // give 48 steps, so in this theme rest(48) is one section and rest(96) two.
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
    // melodyB7 is seven bars (42 steps). melodyB closes with a 4+2 bar and melodyB2 with three
    // 2-step notes, both 6 steps long.
    const std::string melodyB = melodyB7 + "b5:4 g#5:2 ";
    const std::string melodyB2 = melodyB7 + "d6:2 b5:2 g#5:2 ";
    const std::string melodyC = "e5:4 g5:2 "
                                "d5:4 b4:2 "
                                "c5:2 e5:2 a5:2 "
                                "g5:4 b4:2 "
                                "a5:3 g5:1 f5:2 "
                                "e5:4 c5:2 "
                                "d5:2 f5:2 a5:2 "
                                "g#5:6 ";
    // Tracks total 384 steps, 64 bars of 6. The bell rests only in sections 5 and 6. The music box
    // plays B an octave up in sections 2 and 4 and C in section 5. The flute plays A an octave
    // down in section 3 and C at pitch in section 6. The kick and rim repeat a 32-bar half: the
    // kick is silent for its first 8 bars, the rim for its first 16.
    return Song{
        .bpm = 84,
        .beatsPerBar = 3,
        .stepsPerBeat = 2,
        .bars = 64,
        .chords = chordsA + chordsB + chordsA + chordsB + chordsC + chordsC + chordsA + chordsB,
        .tracks =
            {
                {.instrument = Instrument::Bell,
                 .pattern = melodyA + melodyB + melodyA + melodyB2 + rest(96) + melodyA + melodyB2,
                 .gain = 0.8,
                 .pan = 0.1,
                 .reverb = 0.35},
                {.instrument = Instrument::MusicBox,
                 .pattern = rest(48) + octave(melodyB, 1) + rest(48) + octave(melodyB2, 1) +
                            octave(melodyC, 1) + rest(144),
                 .gain = 0.22,
                 .pan = 0.45,
                 .reverb = 0.4},
                {.instrument = Instrument::Flute,
                 .pattern =
                     rest(96) + octave(melodyA, -1) + rest(48) + rest(48) + melodyC + rest(96),
                 .gain = 0.4,
                 .pan = -0.2,
                 .reverb = 0.35},
                {.instrument = Instrument::RoundBass,
                 .pattern = rep("1:4 3:2", 64),
                 .gain = 0.85,
                 .reverb = 0.1,
                 .base = 33},
                {.instrument = Instrument::Harp,
                 .pattern = rep("1 2 3 4 3 2", 64),
                 .gain = 0.8,
                 .pan = -0.35,
                 .reverb = 0.4,
                 .base = 57,
                 .voiced = true},
                {.instrument = Instrument::Strings,
                 .pattern = rep("C:6", 64),
                 .gain = 0.35,
                 .reverb = 0.5,
                 .base = 52,
                 .voiced = true,
                 .spread = 0.7},
                {.instrument = Instrument::Brush,
                 .pattern = rep("..x.x.", 64),
                 .gain = 0.5,
                 .pan = 0.3,
                 .reverb = 0.25,
                 .drum = true},
                {.instrument = Instrument::Kick,
                 .pattern = rep(rep("------", 8) + rep("x.....", 24), 2),
                 .gain = 0.45,
                 .reverb = 0.1,
                 .drum = true},
                {.instrument = Instrument::Rim,
                 .pattern = rep(rep("------", 16) + rep(".g.g.g", 16), 2),
                 .gain = 0.4,
                 .pan = -0.4,
                 .reverb = 0.3,
                 .drum = true},
            },
        .reverbRoom = 0.88,
        .loudness = -24.6,
        .ceiling = kThemeCeiling,
        .seed = 31,
    };
}

// Level 3: a driving, urgent theme in E minor. A B A B, then a bridge in C: first a
// breakdown of strings and plucks, then the lead over the band twice, and A B again.
Song chaseTheme() {
    // Nine sections of eight chords, matching the 72 bars declared below.
    const std::string chordsA = "Em C G D Em C Am B ";
    const std::string chordsB = "C D Em Em C D B B7 ";
    const std::string chordsC = "C G D Em C G Am B ";
    // Each line is 16 steps, for example 3+3+2+2+2+2+2, so every melody fills one 128-step
    // section.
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
    const std::string melodyC = "e5:4 g5:4 c6:8 "
                                "d6:4 b5:4 g5:8 "
                                "f#5:4 a5:4 d6:8 "
                                "e6:8 b5:8 "
                                "c6:4 e6:4 g6:8 "
                                "f#6:4 d6:4 b5:8 "
                                "a5:4 c6:4 e6:4 c6:4 "
                                "b5:8 d#6:8 ";
    const std::string silent8 = rep("----------------", 8);
    const std::string kick = "x.......x.x.....";
    const std::string snare = "....X.......X...";
    // fill is the snare bar with extra hits in its last four steps. It closes each eight-bar run
    // of seven plain snare bars.
    const std::string fill = "....X.......XgXX";
    // This is eight bars with one crash on the first step. Four of them cover a 32-bar half.
    const std::string crash8 = "x..............." + rep("----------------", 7);
    // Tracks total 1152 steps, 72 × 16. In section 5 (bars 33 to 40), kick, snare, open hat and
    // crash wait through silent8, the bass holds whole bars and the closed hat thins to one hit
    // per beat. The lead plays C only in section 6. The first pluck plays A up an octave in
    // section 3 and C up an octave in section 7, where the lead rests. The strings rest in
    // sections 1, 3 and 8.
    return Song{
        .bpm = 140,
        .bars = 72,
        .chords =
            chordsA + chordsB + chordsA + chordsB + chordsC + chordsC + chordsC + chordsA + chordsB,
        .tracks =
            {
                {.instrument = Instrument::SawLead,
                 .pattern = melodyA + melodyB + melodyA + melodyB + rest(128) + melodyC +
                            rest(128) + melodyA + melodyB,
                 .gain = 1.3,
                 .reverb = 0.2},
                {.instrument = Instrument::Pluck,
                 .pattern = rest(256) + octave(melodyA, 1) + rest(128) + rest(256) +
                            octave(melodyC, 1) + rest(256),
                 .gain = 0.6,
                 .pan = 0.4,
                 .reverb = 0.25},
                {.instrument = Instrument::SynthBass,
                 .pattern = rep("1:2 1:2 1':2 1:2 1:2 1:2 1':2 1:2", 32) + rep("1:16", 8) +
                            rep("1:2 1:2 1':2 1:2 1:2 1:2 1':2 1:2", 32),
                 .gain = 0.8,
                 .base = 33},
                {.instrument = Instrument::Pluck,
                 .pattern = rep("1 2 3 4 3 2 1 2 1 2 3 4 3 2 1 2", 72),
                 .gain = 0.28,
                 .pan = -0.4,
                 .reverb = 0.2,
                 .base = 64,
                 .voiced = true},
                {.instrument = Instrument::Strings,
                 .pattern = rest(128) + rep("C:16", 8) + rest(128) + rep("C:16", 8) +
                            rep("C:16", 24) + rest(128) + rep("C:16", 8),
                 .gain = 0.4,
                 .reverb = 0.4,
                 .base = 55,
                 .voiced = true,
                 .spread = 0.6},
                {.instrument = Instrument::Kick,
                 .pattern = rep(kick, 32) + silent8 + rep(kick, 32),
                 .gain = 0.75,
                 .drum = true},
                {.instrument = Instrument::Snare,
                 .pattern = rep(rep(snare, 7) + fill, 4) + silent8 + rep(rep(snare, 7) + fill, 4),
                 .gain = 0.55,
                 .pan = 0.05,
                 .reverb = 0.15,
                 .drum = true},
                {.instrument = Instrument::HatClosed,
                 .pattern = rep("x.x.x.x.x.x.x...", 32) + rep("x...x...x...x...", 8) +
                            rep("x.x.x.x.x.x.x...", 32),
                 .gain = 0.5,
                 .pan = -0.25,
                 .reverb = 0.05,
                 .drum = true},
                {.instrument = Instrument::HatOpen,
                 .pattern = rep("--------------x.", 32) + silent8 + rep("--------------x.", 32),
                 .gain = 0.25,
                 .pan = -0.25,
                 .reverb = 0.1,
                 .drum = true},
                {.instrument = Instrument::Crash,
                 .pattern = rep(crash8, 4) + silent8 + rep(crash8, 4),
                 .gain = 0.35,
                 .pan = 0.25,
                 .reverb = 0.2,
                 .drum = true},
            },
        .loudness = -25.6,
        .ceiling = kThemeCeiling,
        .seed = 41,
    };
}

// Level 4: a relaxed swing in F major with vibes and electric piano. A A B, then a bridge
// through D minor on the flute and the vibes, and A B again.
Song swingTheme() {
    // Seven sections in the order A A B C C A B, matching the 56 bars.
    const std::string chordsA = "Fmaj7 Dm7 Gm7 C7 Am7 D7 Gm7 C7 ";
    const std::string chordsB = "Bbmaj7 Bbm6 Am7 D7 Gm7 C7 F C7 ";
    const std::string chordsC = "Dm7 G7 Cmaj7 Am7 Dm7 G7 Gm7 C7 ";
    // These are 16-step bars as in the other themes. melodyA and melodyA2 each add one 16-step
    // closing bar to these seven.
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
    const std::string melodyC = "d5:2 f5:2 a5:2 c6:2 b5:4 g5:4 "
                                "f5:2 e5:2 d5:2 b4:2 d5:8 "
                                "e5:2 g5:2 b5:2 d6:2 c6:8 "
                                "a5:4 e5:4 c5:8 "
                                "d5:2 f5:2 a5:2 c6:2 e6:4 d6:4 "
                                "b5:4 g5:4 f5:8 "
                                "bb5:2 a5:2 g5:2 f5:2 d5:4 bb4:4 "
                                "e5:4 g5:4 c6:8 ";
    // The vibes play A, A2, B, rest, C an octave up, A2, B, totalling 896 steps. The flute plays
    // A2 an octave down in section 2 and C at pitch in section 4, the only section where the vibes
    // rest, so C is heard low and then high. The bass and EPiano figures are 32 steps each (for
    // example 3+3+2+8+4+2+6+2+2), so 28 repeats cover the 56 bars. The rim is silent in sections
    // 1, 2 and 4.
    return Song{
        .bpm = 100,
        .swing = 0.6,
        .bars = 56,
        .chords = chordsA + chordsA + chordsB + chordsC + chordsC + chordsA + chordsB,
        .tracks =
            {
                {.instrument = Instrument::Vibes,
                 .pattern = melodyA + melodyA2 + melodyB + rest(128) + octave(melodyC, 1) +
                            melodyA2 + melodyB,
                 .gain = 0.8,
                 .pan = 0.1,
                 .reverb = 0.25},
                {.instrument = Instrument::Flute,
                 .pattern = rest(128) + octave(melodyA2, -1) + rest(128) + melodyC + rest(384),
                 .gain = 0.35,
                 .pan = -0.3,
                 .reverb = 0.3},
                {.instrument = Instrument::RoundBass,
                 .pattern = rep("1:4 2:4 3:4 4:4 1:4 4,:4 3,:4 2,:4", 28),
                 .gain = 0.75,
                 .reverb = 0.05,
                 .base = 36},
                {.instrument = Instrument::EPiano,
                 .pattern = rep("C:3 -:3 C:2 -:8 -:4 C:2 -:6 C:2 -:2", 28),
                 .gain = 0.4,
                 .pan = -0.25,
                 .reverb = 0.2,
                 .base = 55,
                 .voiced = true,
                 .spread = 0.4},
                {.instrument = Instrument::HatClosed,
                 .pattern = rep("X...x.g.X...x.g.", 56),
                 .gain = 0.5,
                 .pan = 0.3,
                 .reverb = 0.1,
                 .drum = true},
                {.instrument = Instrument::Brush,
                 .pattern = rep("....x.......x...", 56),
                 .gain = 0.55,
                 .pan = -0.1,
                 .reverb = 0.15,
                 .drum = true},
                {.instrument = Instrument::Kick,
                 .pattern = rep("x.........g.....", 56),
                 .gain = 0.5,
                 .reverb = 0.05,
                 .drum = true},
                {.instrument = Instrument::Rim,
                 .pattern = rep("----------------", 16) + rep("..........x.....", 8) +
                            rep("----------------", 8) + rep("..........x.....", 24),
                 .gain = 0.25,
                 .pan = -0.4,
                 .reverb = 0.2,
                 .drum = true},
            },
        .reverbRoom = 0.78,
        .loudness = -24.2,
        .ceiling = kThemeCeiling,
        .seed = 51,
    };
}

// Level 5: a dark, heroic march in C minor with brass and timpani. A B A B, then a bridge
// through F minor: timpani and strings alone, the brass over the band, the saw lead an octave
// up, and A B again.
Song battleTheme() {
    // Nine sections of eight chords for the 72 bars.
    const std::string chordsA = "Cm Ab Eb Bb Cm Ab Fm G ";
    const std::string chordsB = "Ab Bb Gm Cm Ab Bb G G7 ";
    const std::string chordsC = "Fm Db Eb Cm Fm Db G G ";
    // Each line is a 16-step bar, for example 4+4+2+2+4.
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
    const std::string melodyC = "f5:4 ab5:4 c6:8 "
                                "db6:4 c6:4 ab5:8 "
                                "bb5:4 g5:4 eb5:8 "
                                "c5:8 g5:8 "
                                "f5:4 ab5:4 c6:4 f6:4 "
                                "f6:4 eb6:4 db6:8 "
                                "d6:4 b5:4 g5:8 "
                                "g5:16 ";
    const std::string silent8 = rep("----------------", 8);
    const std::string kick = "x.......x.x.....";
    const std::string snare = "....X.......X...";
    // Each run is seven snare bars and a bar with four closing hits, and four runs make 32 bars.
    const std::string snareBlock = rep(rep(snare, 7) + "....X.......XXXX", 4);
    // A tom run fills the second half of every eighth bar, over 32 bars.
    const std::string tomBlock = rep(rep("----------------", 7) + "........x.x.x.x.", 4);
    // One crash opens every eight-bar section, over 32 bars.
    const std::string crashBlock = rep("x..............." + rep("----------------", 7), 4);
    // 3+3+3+3+4 = 16 steps per bar, so eight repeats make one section of chord hits.
    const std::string stabs = rep("C:3 -:3 C:3 -:3 C:4", 8);
    // Tracks total 1152 steps. In section 5 (bars 33 to 40), kick, snare, closed hat, tom and
    // crash wait through silent8 and the bass holds whole bars. There the timpani strikes every
    // bar instead of every fourth, and the strings keep playing. The brass lead rests in sections
    // 5 and 7. The saw lead plays B an octave down in section 4 and C an octave up in section 7.
    // The stabs sound in sections 2, 4, 6, 7 and 9.
    return Song{
        .bpm = 132,
        .bars = 72,
        .chords =
            chordsA + chordsB + chordsA + chordsB + chordsC + chordsC + chordsC + chordsA + chordsB,
        .tracks =
            {
                {.instrument = Instrument::Brass,
                 .pattern = melodyA + melodyB + melodyA + melodyB + rest(128) + melodyC +
                            rest(128) + melodyA + melodyB,
                 .gain = 1.1,
                 .pan = 0.05,
                 .reverb = 0.3},
                {.instrument = Instrument::SawLead,
                 .pattern =
                     rest(384) + octave(melodyB, -1) + rest(256) + octave(melodyC, 1) + rest(256),
                 .gain = 0.3,
                 .pan = -0.3,
                 .reverb = 0.3},
                {.instrument = Instrument::SynthBass,
                 .pattern = rep("1:2 1 1 1:2 1 1 1:2 1 1 1:2 1 1", 32) + rep("1:16", 8) +
                            rep("1:2 1 1 1:2 1 1 1:2 1 1 1:2 1 1", 32),
                 .gain = 0.75,
                 .base = 36},
                {.instrument = Instrument::Strings,
                 .pattern = rep("C:16", 72),
                 .gain = 0.45,
                 .reverb = 0.45,
                 .base = 55,
                 .voiced = true,
                 .spread = 0.7},
                {.instrument = Instrument::Brass,
                 .pattern = rest(128) + stabs + rest(128) + stabs + rest(128) + stabs + stabs +
                            rest(128) + stabs,
                 .gain = 0.3,
                 .pan = -0.2,
                 .reverb = 0.3,
                 .base = 53,
                 .voiced = true,
                 .spread = 0.5},
                {.instrument = Instrument::Kick,
                 .pattern = rep(kick, 32) + silent8 + rep(kick, 32),
                 .gain = 0.75,
                 .drum = true},
                {.instrument = Instrument::Snare,
                 .pattern = snareBlock + silent8 + snareBlock,
                 .gain = 0.5,
                 .pan = 0.05,
                 .reverb = 0.2,
                 .drum = true},
                {.instrument = Instrument::HatClosed,
                 .pattern = rep("gxgxgxgxgxgxgxgx", 32) + silent8 + rep("gxgxgxgxgxgxgxgx", 32),
                 .gain = 0.4,
                 .pan = -0.3,
                 .reverb = 0.05,
                 .drum = true},
                {.instrument = Instrument::Tom,
                 .pattern = tomBlock + silent8 + tomBlock,
                 .gain = 0.5,
                 .pan = 0.3,
                 .reverb = 0.2,
                 .drum = true,
                 .drumHz = 110.0},
                {.instrument = Instrument::Timpani,
                 .pattern = rep("X.......x......." + rep("----------------", 3), 8) +
                            rep("X.......x.......", 8) +
                            rep("X.......x......." + rep("----------------", 3), 8),
                 .gain = 0.6,
                 .pan = -0.1,
                 .reverb = 0.3,
                 .drum = true,
                 .drumHz = 65.4},
                {.instrument = Instrument::Crash,
                 .pattern = crashBlock + silent8 + crashBlock,
                 .gain = 0.35,
                 .pan = 0.25,
                 .reverb = 0.2,
                 .drum = true},
            },
        .reverbRoom = 0.85,
        .loudness = -24.9,
        .ceiling = kThemeCeiling,
        .seed = 61,
    };
}

} // namespace

bool generateMusic(const std::filesystem::path& out) {
    // These are factories rather than built Songs, so each theme is constructed inside its own
    // worker. The order must match kMusicFiles, which names the file for each index.
    const std::function<Song()> songs[kMusicCount] = {titleTheme, dayTheme,   nightTheme,
                                                      chaseTheme, swingTheme, battleTheme};
    // Value-initialized to false, so a theme whose render fails and returns early stays marked as
    // failed.
    bool ok[kMusicCount] = {};
    std::string errors[kMusicCount];
    std::vector<std::thread> workers;
    for (int i = 0; i < kMusicCount; ++i) {
        // One thread per theme. Everything is captured by reference except i, which is copied so
        // each worker keeps its own index. Each worker writes only its own ok[i] and errors[i], so
        // no written state is shared between threads.
        workers.emplace_back([&, i] {
            Buffer pcm;
            // renderSong receives errors[i] to report its failure. The worker then returns with
            // ok[i] still false.
            if (!renderSong(songs[i](), pcm, errors[i])) return;
            // Written as 2 channels, the stereo loop, to the file named at the same index.
            ok[i] = writeOgg(out / kMusicFiles[i], pcm, 2);
            // A render that succeeded but could not be saved gets its own message, so the report
            // tells the two failures apart.
            if (!ok[i]) errors[i] = "cannot write the file";
        });
    }
    // Every worker is joined before any result is read. This waits for all renders and makes their
    // writes visible to this thread.
    for (std::thread& w : workers) w.join();
    bool all = true;
    // Reports come only after all renders, in theme order, so messages from parallel workers never
    // interleave. One failure does not stop the others, and every theme is attempted.
    for (int i = 0; i < kMusicCount; ++i) {
        if (!ok[i]) {
            std::fprintf(stderr, "assetgen: %s: %s\n", kMusicFiles[i], errors[i].c_str());
            all = false;
        }
    }
    // True only when every theme was both rendered and written.
    return all;
}
