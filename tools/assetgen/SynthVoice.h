// A formant voice for the creatures' groans, moans and roars: a rough glottal buzz shaped by
// three moving vowel resonances.
#pragma once

#include "Synth.h"

#include <cstdint>

namespace synth {

struct Vowel {
    double f1, f2, f3;
};

// Adult vowel resonances (Hz); VoiceShape::formantScale stretches them for bigger or
// smaller throats.
namespace vowels {
constexpr Vowel kOo{300, 870, 2240};
constexpr Vowel kOh{450, 800, 2830};
constexpr Vowel kAh{730, 1090, 2440};
constexpr Vowel kUh{640, 1190, 2390};
constexpr Vowel kEh{530, 1840, 2480};
constexpr Vowel kAe{660, 1720, 2410};
constexpr Vowel kEe{270, 2290, 3010};
constexpr Vowel kErr{490, 1350, 1690};
} // namespace vowels

struct VoiceShape {
    double seconds = 1.0;
    Curve pitch{{0.0, 110.0}};  // Hz over time (seconds)
    Curve vowelMix{{0.0, 0.0}}; // position along `path` over time: 0 = path[0], 1 = path[1]...
    std::vector<Vowel> path{vowels::kUh};
    Curve loudness{{0.0, 1.0}}; // amplitude over time
    double formantScale = 0.85; // < 1: a larger, deeper throat
    double breath = 0.15;       // aspiration noise mixed into the source
    double growl = 0.35;        // period-doubling roughness
    Curve trill{{0.0, 0.0}};    // depth of a rolled-r flutter over time
    double trillRate = 26.0;
    double jitter = 0.015; // random pitch wobble
    double vibratoRate = 4.5;
    double vibratoSemis = 0.25;
    double drive = 1.0;     // > 1 saturates the voice (for roars)
    double tiltHz = 1100.0; // corner of the source's low-pass: higher is a brighter, thinner voice
    double nasal = 0.0;     // level of a fourth, nasal resonance high above the vowel
    double rasp = 0.0;      // hiss bursts on every glottal pulse, a rattling throat
    uint64_t seed = 1;
};

Buffer renderVoice(const VoiceShape& shape);

} // namespace synth
