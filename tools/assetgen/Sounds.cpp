// The 49 sound effects, each synthesised from noise, oscillators, the formant voice or the
// step sequencer, mastered to the level the game plays it at, and written as mono OGG files
// under audio/sfx/.
#include "Generators.h"
#include "SynthInstruments.h"
#include "SynthSequencer.h"
#include "SynthVoice.h"
#include "media/Assets.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

using namespace synth;
using namespace synth::vowels;

namespace {

template <typename F> Buffer render(double seconds, F&& sample) {
    Buffer b(samplesFor(seconds));
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<float>(sample(static_cast<double>(i) / kSampleRate));
    return b;
}

double semis(double s) {
    return std::pow(2.0, s / 12.0);
}

// ---------------------------------------------------------------------------------------
// Mastering
//
// Four boards face the same wave, so the same sound often starts on all four in one tick and
// the copies add up to four times its level; the match music keeps playing underneath at
// full volume. Each effect is therefore mastered for the way the game plays it: its loudness
// (the RMS of its loudest 100 ms) sets how it sits against the music, and a peak ceiling
// keeps four copies at the caller's volume, plus the music's loudest peak, below full scale.
// A busy match starts a pea's sounds several times a second on every board, and their tails
// overlap: replayed whole (tests/unit/MatchMix_test.cpp), the default match needs the whole
// mix, music included, 4 dB under where a single loud tick would put it.

struct Level {
    double loudness; // dBFS, RMS of the loudest 100 ms
    double ceiling;  // dBFS, highest peak
};

namespace levels {
// Volume 25, started on every board at once: hits, bites, pops, throws, planting.
constexpr Level kBoard{.loudness = -17.5, .ceiling = -13.0};
// Volume 25, several times a second on every board while peas fly: the throws, the cone hits,
// the second bucket hit, popping limbs. 2 dB under the other board sounds (the splat and the
// first bucket hit, which sound as often, are already the quietest against the music).
constexpr Level kVolley{.loudness = -19.5, .ceiling = -15.0};
// Volume 40 on every board: the newspaper's roar, the pole vault.
constexpr Level kShout{.loudness = -19.0, .ceiling = -13.5};
// Volume 50 on every board: the release groans.
constexpr Level kVoice{.loudness = -19.0, .ceiling = -11.5};
// Volume 50 on every board, in the tick of a zombie's last bite: the gulp of an eaten plant.
constexpr Level kSwallow{.loudness = -21.0, .ceiling = -14.0};
// Volume 75 on every board: the portal, the yeti's landing.
constexpr Level kBig{.loudness = -22.0, .ceiling = -15.0};
// Volume 100 on every board: the final-wave alarm, the yeti's roar.
constexpr Level kAlarm{.loudness = -24.0, .ceiling = -17.0};
// Volume 100, one at a time: the first-release alarm, the winning jingle (which plays after
// the music has faded out).
constexpr Level kSingle{.loudness = -18.5, .ceiling = -13.0};
} // namespace levels

// Brings a finished one-shot to its level: scaled to the loudness, then its peaks limited
// to the ceiling; the two steps alternate a few times because limiting lowers the loudness.
Buffer master(Buffer b, Level level) {
    // The encoder's ringing lifts sharp peaks by up to about a decibel; the limiter leaves
    // room for it.
    constexpr double kEncoderMarginDb = 1.2;
    const double ceiling = dbToGain(level.ceiling - kEncoderMarginDb);
    for (int pass = 0; pass < 4; ++pass) {
        const double loud = loudestRms(b);
        if (loud <= 1e-9) break;
        const double g = dbToGain(level.loudness) / loud;
        for (float& s : b) s = static_cast<float>(s * g);
        limit(b, {.ceiling = ceiling, .lookahead = 0.0015, .release = 0.05});
    }
    fadeEdges(b, 0.002, 0.01);
    return b;
}

// Trims a raw one-shot: no DC, the inaudible end of the tail cut off (below -55 dB), no
// click at either end.
Buffer finish(Buffer b) {
    removeDc(b);
    const double floor = peakOf(b) * dbToGain(-55.0);
    size_t end = b.size();
    while (end > 0 && std::fabs(b[end - 1]) < floor) --end;
    b.resize(std::min(b.size(), end + samplesFor(0.03)));
    fadeEdges(b, 0.002, 0.03);
    normalize(b, 0.9);
    return b;
}

struct Room {
    double size = 0.8; // reverb feedback
    double damp = 0.3; // high-frequency damping
    double wet = 0.5;  // reverb level against the dry sound
    double tail = 0.8; // seconds added for the tail
};

// Mixes a mono room reverb into the sound and keeps its tail.
Buffer withRoom(Buffer dry, const Room& room) {
    dry.resize(dry.size() + samplesFor(room.tail), 0.0f);
    Reverb reverb(room.size, room.damp);
    for (float& s : dry) {
        double l, r;
        reverb.process(s, l, r);
        s = static_cast<float>(s + room.wet * 0.5 * (l + r));
    }
    return dry;
}

Buffer mono(const Buffer& interleaved) {
    Buffer m(interleaved.size() / 2);
    for (size_t i = 0; i < m.size(); ++i)
        m[i] = 0.5f * (interleaved[2 * i] + interleaved[2 * i + 1]);
    return m;
}

Buffer oneShot(Song song) {
    song.loop = false;
    song.peak = 1.0;
    Buffer pcm;
    std::string error;
    if (!renderSong(song, pcm, error)) {
        std::fprintf(stderr, "assetgen: jingle: %s\n", error.c_str());
        return {};
    }
    return mono(pcm);
}

struct Burst {
    double seconds = 0.05;
    double hz = 2000.0; // centre of the band
    double q = 1.0;
    double tau = 0.01; // decay time constant
    uint64_t seed = 1;
};

// Short band-passed noise burst, e.g. the release of a k or a click.
Buffer burst(const Burst& params) {
    Rng rng(params.seed);
    Svf f;
    f.set(params.hz, params.q);
    return render(params.seconds, [&](double t) {
        return f.bandpass(rng.bipolar()) * percEnv(t, 0.0005, params.tau);
    });
}

// Crackle: sparse random clicks through a band-pass, the sound of things breaking up small
// (teeth through a leaf, soil grains, debris). `density` is the chance of a click per sample
// at the start; it falls off with time constant `tau`.
struct Crackle {
    double seconds = 0.1;
    double hz = 3000.0;
    double q = 0.9;
    double density = 0.01;
    double tau = 0.05;
    uint64_t seed = 1;
};

Buffer crackle(const Crackle& params) {
    Rng rng(params.seed);
    Svf f;
    f.set(params.hz, params.q);
    double click = 0.0;
    return render(params.seconds, [&](double t) {
        if (rng.uniform() < params.density * std::exp(-t / params.tau))
            click = rng.range(0.4, 1.0) * (rng.uniform() < 0.5 ? -1.0 : 1.0);
        click *= 0.6;
        return f.bandpass(click + 0.05 * rng.bipolar() * std::exp(-t / params.tau));
    });
}

// ---------------------------------------------------------------------------------------
// Voices
//
// Three families of zombie voice, each with its own throat: the groans are the ordinary
// walker's mid-pitched moan; the vorleks a higher, nasal, rattling two-syllable call of a
// smaller throat; the low groan the yeti's deep, dark roar of a huge one.

struct GroanTake {
    double seconds = 1.0;
    Curve pitch{{0.0, 100.0}};
    std::vector<Vowel> path{kUh};
    double growl = 0.3;
    double breath = 0.15;
    double throat = 0.88;  // formant scale
    double tilt = 1100.0;  // brightness of the source, Hz
    double vibrato = 0.25; // semitones
    // Loudness over the take as (fraction of its length, level); empty: one swell that fades.
    std::vector<std::pair<double, double>> breaths{};
    uint64_t seed = 1;
};

Buffer groan(const GroanTake& take) {
    const double L = take.seconds;
    VoiceShape v;
    v.seconds = L;
    v.pitch = take.pitch;
    v.path = take.path;
    v.vowelMix = Curve{{0.1 * L, 0.0}, {0.85 * L, static_cast<double>(take.path.size() - 1)}};
    std::vector<std::pair<double, double>> loudness =
        take.breaths.empty() ? std::vector<std::pair<double, double>>{{0.0, 0.0},
                                                                      {0.12, 1.0},
                                                                      {0.6, 0.85},
                                                                      {1.0, 0.0}}
                             : take.breaths;
    for (auto& point : loudness) point.first *= L;
    v.loudness = Curve(std::move(loudness));
    v.growl = take.growl;
    v.breath = take.breath;
    v.formantScale = take.throat;
    v.vibratoSemis = take.vibrato;
    v.tiltHz = take.tilt;
    v.seed = take.seed;
    return finish(renderVoice(v));
}

struct VorlekTake {
    double seconds = 1.0;
    double hz = 170.0;        // pitch of the first syllable
    double secondPitch = 1.0; // the second syllable against the first
    double growl = 0.3;
    double throat = 1.12; // formant scale
    double nasal = 0.7;   // level of the nasal resonance
    double rasp = 0.5;    // rattle of the throat
    double split = 0.55;  // where the second syllable takes over, as a fraction of the call
    uint64_t seed = 1;
};

// A two-syllable call, "vorr-lek": rounded vowel with a rolled r, a dip, a bright vowel and a
// final k, from a small throat that rattles and sounds through the nose.
Buffer vorlek(const VorlekTake& take) {
    const double L = take.seconds, hz = take.hz;
    // The call's shape is laid out for a split at 0.55; a take's own split stretches one
    // syllable and squeezes the other, which gives each take its rhythm.
    auto at = [&](double x) {
        constexpr double kLaidOut = 0.55;
        const double s = take.split;
        return L * (x <= kLaidOut ? x * s / kLaidOut
                                  : s + (x - kLaidOut) * (1.0 - s) / (1.0 - kLaidOut));
    };
    VoiceShape v;
    v.seconds = L;
    v.pitch = Curve{{0.0, hz * 0.9},
                    {at(0.15), hz},
                    {at(0.5), hz * 0.94},
                    {at(0.6), hz * take.secondPitch},
                    {at(0.9), hz * take.secondPitch * 0.9}};
    v.path = {kOo, kOh, kErr, kEh, kEe};
    v.vowelMix =
        Curve{{0.0, 0.0}, {at(0.15), 1.0}, {at(0.4), 2.0}, {at(0.55), 3.0}, {at(0.66), 4.0}};
    v.loudness = Curve{{0.0, 0.0},      {at(0.08), 0.9}, {at(0.45), 1.0}, {at(0.53), 0.3},
                       {at(0.6), 0.95}, {at(0.84), 0.8}, {at(0.88), 0.0}};
    v.trill = Curve{{at(0.3), 0.0}, {at(0.35), 0.9}, {at(0.5), 0.9}, {at(0.53), 0.0}};
    v.trillRate = 30.0;
    v.growl = take.growl;
    v.breath = 0.3;
    v.formantScale = take.throat;
    v.tiltHz = 3200.0;
    v.nasal = take.nasal;
    v.rasp = take.rasp;
    v.vibratoRate = 6.0;
    v.seed = take.seed;
    Buffer b = renderVoice(v);
    const Buffer k =
        burst({.seconds = 0.05, .hz = 3400.0, .q = 1.5, .tau = 0.012, .seed = take.seed + 99});
    mixInto(b, k, samplesFor(at(0.905)), 0.6);
    return finish(b);
}

// The yeti's roar as it leaps: a huge, dark throat far below the walkers, with a rumbling
// undertone an octave down. It has died away before the landing a second later.
Buffer lowGroan() {
    const double L = 0.95;
    VoiceShape v;
    v.seconds = L;
    v.pitch = Curve{{0.0, 50.0}, {0.25, 56.0}, {L, 40.0}};
    v.path = {kOo, kOh, kUh};
    v.vowelMix = Curve{{0.1, 0.0}, {0.8, 2.0}};
    v.loudness = Curve{{0.0, 0.0}, {0.1, 1.0}, {0.55, 0.9}, {L, 0.0}};
    v.growl = 0.6;
    v.breath = 0.08;
    v.formantScale = 0.58;
    v.tiltHz = 300.0;
    v.jitter = 0.02;
    v.vibratoSemis = 0.35;
    v.drive = 1.6;
    v.seed = 48;
    Buffer b = renderVoice(v);
    Osc under;
    const Buffer rumble = render(L, [&](double t) {
        const double hz = v.pitch.at(t) * 0.5;
        return under.sine(hz) * v.loudness.at(t);
    });
    mixInto(b, rumble, 0, 0.5);
    return finish(b);
}

struct YuckTake {
    double hz = 160.0;
    double seconds = 0.5;
    std::vector<Vowel> path{kEe, kUh, kUh};
    double trill = 0.0;
    uint64_t seed = 1;
};

Buffer yuck(const YuckTake& take) {
    const double L = take.seconds;
    VoiceShape v;
    v.seconds = L;
    v.pitch = Curve{{0.0, take.hz * 1.15}, {0.3 * L, take.hz}, {L, take.hz * 0.8}};
    v.path = take.path;
    v.vowelMix = Curve{{0.0, 0.0}, {0.25 * L, 1.0}, {0.7 * L, 2.0}};
    v.loudness = Curve{{0.0, 0.0}, {0.05 * L, 1.0}, {0.7 * L, 0.8}, {0.78 * L, 0.0}};
    v.trill = Curve{{0.0, take.trill}};
    v.trillRate = 38.0;
    v.growl = 0.25;
    v.formantScale = 1.05;
    v.vibratoSemis = 0.1;
    v.seed = take.seed;
    Buffer b = renderVoice(v);
    mixInto(b,
            burst({.seconds = 0.06, .hz = 2200.0, .q = 1.2, .tau = 0.015, .seed = take.seed + 5}),
            samplesFor(0.8 * L), 0.6);
    return finish(b);
}

struct RoarTake {
    double seconds = 1.0;
    Curve pitch{{0.0, 160.0}};
    std::vector<Vowel> path{kAh};
    uint64_t seed = 1;
};

Buffer roar(const RoarTake& take) {
    const double L = take.seconds;
    VoiceShape v;
    v.seconds = L;
    v.pitch = take.pitch;
    v.path = take.path;
    v.vowelMix = Curve{{0.15 * L, 0.0}, {0.9 * L, static_cast<double>(take.path.size() - 1)}};
    v.loudness = Curve{{0.0, 0.0}, {0.08 * L, 0.8}, {0.3 * L, 1.0}, {0.8 * L, 0.9}, {L, 0.0}};
    v.trill = Curve{{0.0, 0.9}, {0.18 * L, 0.0}};
    v.growl = 0.6;
    v.breath = 0.35;
    v.formantScale = 0.92;
    v.jitter = 0.03;
    v.vibratoSemis = 0.4;
    v.vibratoRate = 7.0;
    v.drive = 3.0;
    v.seed = take.seed;
    return finish(renderVoice(v));
}

// ---------------------------------------------------------------------------------------
// Impacts

struct MetalSpec {
    double base = 500.0;          // lowest partial, Hz
    std::vector<double> ratios{}; // partials against the base
    double decay = 0.5;           // seconds
    uint64_t seed = 1;
};

// Metal: a few inharmonic partials with their own decays, plus a click.
Buffer metalHit(const MetalSpec& params) {
    Rng rng(params.seed);
    const std::vector<double>& ratios = params.ratios;
    std::vector<Osc> partials(ratios.size());
    std::vector<double> amps, taus, detunes;
    for (size_t k = 0; k < ratios.size(); ++k) {
        amps.push_back(rng.range(0.4, 1.0) / (1.0 + 0.3 * k));
        taus.push_back(params.decay * rng.range(0.5, 1.0) / (1.0 + 0.35 * k));
        detunes.push_back(rng.range(-0.004, 0.004));
    }
    Svf clickFilter;
    clickFilter.set(5000.0, 0.7);
    Osc beat;
    Buffer b = render(params.decay * 1.6, [&](double t) {
        double v = 0.0;
        for (size_t k = 0; k < ratios.size(); ++k)
            v += amps[k] * partials[k].sine(params.base * ratios[k] * (1.0 + detunes[k])) *
                 percEnv(t, 0.0005, taus[k]);
        v *= 1.0 + 0.15 * beat.sine(7.0);
        const double click = clickFilter.highpass(rng.bipolar()) * percEnv(t, 0.0002, 0.003);
        return v + 1.5 * click;
    });
    return finish(b);
}

struct PlasticSpec {
    std::vector<double> modes{}; // Hz
    double tau = 0.06;           // decay of the lowest mode
    double secondHit = 0.0;      // seconds to a softer rebound (0: none)
    uint64_t seed = 1;
};

// Hollow plastic knock: a few quickly damped modes and a dull click.
Buffer plasticHit(const PlasticSpec& params) {
    Rng rng(params.seed);
    const std::vector<double>& modes = params.modes;
    std::vector<double> amps, phases;
    for (size_t k = 0; k < modes.size(); ++k) {
        amps.push_back(rng.range(0.6, 1.0) / (1.0 + 0.6 * k));
        phases.push_back(rng.uniform() * kTwoPi);
    }
    OnePole dull;
    dull.set(2500.0);
    auto knock = [&](double t) {
        if (t < 0.0) return 0.0;
        double v = 0.0;
        for (size_t k = 0; k < modes.size(); ++k)
            v += amps[k] * std::sin(kTwoPi * modes[k] * t + phases[k]) *
                 percEnv(t, 0.0005, params.tau / (1.0 + 0.6 * k));
        return v;
    };
    Buffer b = render(0.25, [&](double t) {
        const double click = dull.lowpass(t < 0.003 ? rng.bipolar() : 0.0);
        double v = knock(t) + 1.5 * click;
        if (params.secondHit > 0.0) v += 0.45 * knock(t - params.secondHit);
        return v;
    });
    return finish(b);
}

struct SplatSpec {
    double brightness = 3500.0; // how far the wet noise's low-pass opens, Hz
    double seconds = 0.3;
    int droplets = 4;
    uint64_t seed = 1;
};

// Wet splat: a falling low-pass on noise, a thwack and a few droplets.
Buffer splat(const SplatSpec& params) {
    Rng rng(params.seed);
    Svf body;
    Osc thwack;
    Buffer b = render(params.seconds, [&](double t) {
        body.set(300.0 + params.brightness * std::exp(-t / 0.05), 1.4);
        const double n = body.lowpass(rng.bipolar()) * percEnv(t, 0.001, 0.07);
        const double low =
            thwack.sine(130.0 * (1.0 + std::exp(-t / 0.01))) * percEnv(t, 0.001, 0.03);
        return n + 0.6 * low;
    });
    for (int d = 0; d < params.droplets; ++d) {
        const double start = rng.range(0.02, params.seconds * 0.6);
        const double hz = rng.range(900.0, 2200.0);
        const double gain = rng.range(0.15, 0.35);
        Osc drop;
        const Buffer blip = render(0.03, [&](double t) {
            return drop.sine(hz * (1.0 + 2.5 * t / 0.03)) * percEnv(t, 0.001, 0.007);
        });
        mixInto(b, blip, samplesFor(start), gain);
    }
    return finish(b);
}

struct BiteSpec {
    double crunchHz = 2500.0;    // centre of the crunch band
    double crunchSeconds = 0.06; // length of one bite's crunch
    double knockHz = 220.0;      // the jaws meeting
    double thud = 0.3;           // level of the low jaw thud under the knock
    double softenHz = 9000.0;    // low-pass over everything (a muffled bite)
    int bites = 1;
    uint64_t seed = 1;
};

// Bite: a teeth click, a crunch of breaking grains over a wet squelch, the knock of the jaws
// meeting and a little thud under it. The crunch and the squelch sit in the middle and top
// of the spectrum, so a bite still reads on small speakers that give no bass.
Buffer chomp(const BiteSpec& params) {
    Rng rng(params.seed);
    Buffer b;
    for (int k = 0; k < params.bites; ++k) {
        Svf wet, soften, teethTone;
        wet.set(params.crunchHz * 0.35, 1.6);
        soften.set(params.softenHz, 0.7);
        teethTone.set(4500.0, 0.8);
        Osc jaw, thud;
        const Buffer grains = crackle({.seconds = params.crunchSeconds + 0.08,
                                       .hz = params.crunchHz,
                                       .q = 0.8,
                                       .density = 0.3,
                                       .tau = params.crunchSeconds,
                                       .seed = params.seed * 7 + k});
        const Buffer bite = render(params.crunchSeconds + 0.15, [&](double t) {
            const double teeth = teethTone.highpass(t < 0.002 ? rng.bipolar() : 0.0);
            const double squelch = wet.bandpass(rng.bipolar()) *
                                   adsr(t, 0.004, params.crunchSeconds * 0.5, 0.0, 0.0, 10.0);
            const size_t i = static_cast<size_t>(t * kSampleRate);
            const double crunch = i < grains.size() ? grains[i] : 0.0;
            const double knock = jaw.sine(params.knockHz * (1.0 + 0.4 * std::exp(-t / 0.008))) *
                                 percEnv(t, 0.001, 0.025);
            const double low = thud.sine(params.knockHz * 0.5) * percEnv(t, 0.002, 0.03);
            return soften.lowpass(teeth * 0.9 + crunch * 2.2 + squelch * 0.7 + knock * 0.45 +
                                  low * params.thud);
        });
        mixInto(b, bite, samplesFor(k * (params.crunchSeconds * 0.8 + 0.02)), k == 0 ? 1.0 : 0.7);
    }
    return finish(b);
}

struct PlantingSpec {
    double hz = 150.0; // the pat of the soil
    double seconds = 0.35;
    int pats = 1;
    uint64_t seed = 1;
};

// Planting: a soft pat of the soil (a mid-low body, not a bass drum), gritty soil grains,
// the rustle of the leaves and a few falling crumbs.
Buffer planting(const PlantingSpec& params) {
    Rng rng(params.seed);
    Buffer b;
    for (int k = 0; k < params.pats; ++k) {
        ColoredNoise noise(params.seed + k);
        Svf dirt, rustle;
        dirt.set(900.0, 0.9);
        rustle.set(4200.0, 0.7);
        Osc body;
        const double pitch = params.hz * (k == 0 ? 1.0 : 0.85);
        const Buffer grit = crackle({.seconds = params.seconds,
                                     .hz = 2800.0,
                                     .q = 0.7,
                                     .density = 0.05,
                                     .tau = 0.06,
                                     .seed = params.seed * 5 + k});
        const Buffer one = render(params.seconds, [&](double t) {
            const double pat =
                body.sine(pitch * (1.0 + 0.5 * std::exp(-t / 0.015))) * percEnv(t, 0.002, 0.04);
            const double earth = dirt.bandpass(noise.pink()) * percEnv(t, 0.003, 0.07);
            const double leaves =
                rustle.bandpass(noise.white()) * adsr(t, 0.02, 0.08, 0.0, 0.0, 10.0);
            const size_t i = static_cast<size_t>(t * kSampleRate);
            const double grains = i < grit.size() ? grit[i] : 0.0;
            return 0.5 * pat + 1.2 * earth + 0.5 * leaves + 1.6 * grains;
        });
        mixInto(b, one, samplesFor(k * 0.16), k == 0 ? 1.0 : 0.7);
    }
    for (int g = 0; g < 7; ++g) {
        const double start = rng.range(0.03, params.seconds * 0.8);
        mixInto(b,
                burst({.seconds = 0.02,
                       .hz = rng.range(1500.0, 3500.0),
                       .q = 1.0,
                       .tau = 0.003,
                       .seed = params.seed * 13 + g}),
                samplesFor(start), rng.range(0.1, 0.25));
    }
    return finish(b);
}

// ---------------------------------------------------------------------------------------
// The table of effects

Buffer winMusic() {
    Song s{.bpm = 160, .bars = 3, .chords = "C F:2 G7:2 C", .reverbRoom = 0.7, .seed = 101};
    const std::string melody = "g5 c6 e6 g6:5 e6:2 f6:2 g6:2 a6:2 "
                               "a6:3 f6:1 c6:2 a5:2 b5:2 d6:2 f6:2 d6:2 "
                               "e6:12! -:4";
    s.tracks = {
        {.instrument = Instrument::Lead, .pattern = melody, .gain = 1.2},
        {.instrument = Instrument::Marimba, .pattern = melody, .gain = 0.7},
        {.instrument = Instrument::Pluck,
         .pattern = rep("1 2 3 4 3 4 5 6", 4) + "C:16",
         .gain = 0.6,
         .base = 60,
         .voiced = true},
        {.instrument = Instrument::Brass,
         .pattern = "-:32 C:12 -:4",
         .gain = 0.7,
         .base = 55,
         .voiced = true},
        {.instrument = Instrument::PluckBass,
         .pattern = "1:4 1:4 3:4 1:4 1:4 1:4 1:4 1:4 1:12 -:4",
         .base = 36},
        {.instrument = Instrument::Kick,
         .pattern = "x...x...x...x... x...x...x...x... X...............",
         .gain = 0.6,
         .drum = true},
        {.instrument = Instrument::Snare,
         .pattern = "....x.......x... ....x.......xgXX ................",
         .gain = 0.5,
         .drum = true},
        {.instrument = Instrument::Crash,
         .pattern = "x............... ................ X...............",
         .gain = 0.4,
         .drum = true},
    };
    return finish(oneShot(s));
}

// Dramatic stinger: a timpani roll swelling into a dark brass and string chord.
Buffer hugeWave() {
    Song s{.bpm = 110, .bars = 2, .chords = "Dm Dm", .reverbRoom = 0.75, .seed = 102};
    s.tracks = {
        {.instrument = Instrument::Timpani,
         .pattern = "g.g.gggggxxxxXXX X...............",
         .gain = 0.8,
         .drum = true,
         .drumHz = 73.4},
        {.instrument = Instrument::Brass,
         .pattern = "-:8 d3+a3+d4:8 d3+a3+d4+f4+a4:14! -:2",
         .gain = 0.9},
        {.instrument = Instrument::Strings,
         .pattern = "-:4 d5+f5:12 d5+f5+a5+d6:14 -:2",
         .gain = 0.6},
        {.instrument = Instrument::SynthBass, .pattern = "-:16 d2:14 -:2", .gain = 0.8},
        {.instrument = Instrument::Crash,
         .pattern = "................ X...............",
         .gain = 0.45,
         .drum = true},
    };
    return finish(oneShot(s));
}

// The final-wave alarm: rising brass stabs over toms, then a big chord and a boom.
Buffer finalWave() {
    Song s{.bpm = 120, .bars = 2, .chords = "Cm Cm", .reverbRoom = 0.75, .seed = 103};
    s.tracks = {
        {.instrument = Instrument::Brass,
         .pattern = "c4+eb4+g4:2! -:2 db4+f4+ab4:2! -:2 d4+f#4+a4:2! -:2 eb4+g4+bb4:2! -:2 "
                    "c4+g4+c5+eb5+g5:14! -:2",
         .gain = 0.9},
        {.instrument = Instrument::Strings, .pattern = "-:16 c5+eb5+g5+c6:14 -:2", .gain = 0.7},
        {.instrument = Instrument::Tom,
         .pattern = "X.x.X.x.X.x.XxXX ................",
         .gain = 0.7,
         .drum = true,
         .drumHz = 98.0},
        {.instrument = Instrument::Timpani,
         .pattern = "X...X...X...X... X...............",
         .gain = 0.8,
         .drum = true,
         .drumHz = 65.4},
        {.instrument = Instrument::Crash,
         .pattern = "................ X...............",
         .gain = 0.5,
         .drum = true},
        {.instrument = Instrument::SynthBass,
         .pattern = "c2:2 -:2 db2:2 -:2 d2:2 -:2 eb2:2 -:2 c2:14 -:2",
         .gain = 0.8},
    };
    return finish(oneShot(s));
}

// A short disco groove.
Buffer dancer() {
    Song s{.bpm = 118, .bars = 2, .chords = "Am7 D9", .seed = 104};
    s.tracks = {
        {.instrument = Instrument::PluckBass,
         .pattern = rep("1:2 1':2 1:2 1':2 1:2 1':2 3:2 1':2", 2),
         .base = 33},
        {.instrument = Instrument::EPiano,
         .pattern = rep("-:2 C:2 -:2 C:1 C:1 -:2 C:2 -:2 C:2", 2),
         .gain = 0.6,
         .base = 57,
         .voiced = true},
        {.instrument = Instrument::Kick,
         .pattern = "x...x...x...x... x...x...x...x...",
         .gain = 0.8,
         .drum = true},
        {.instrument = Instrument::HatOpen,
         .pattern = "..x...x...x...x. ..x...x...x...x.",
         .gain = 0.5,
         .drum = true},
        {.instrument = Instrument::Clap,
         .pattern = "....x.......x... ....x.......x.x.",
         .gain = 0.6,
         .drum = true},
    };
    return finish(oneShot(s));
}

Buffer gulp() {
    Buffer b;
    const double starts[2] = {0.0, 0.17};
    const double pitches[2] = {170.0, 240.0};
    for (int k = 0; k < 2; ++k) {
        Osc bubble, throat;
        const Buffer one = render(0.22, [&](double t) {
            // A bubble rises in pitch as it closes; the throat adds a low body.
            const double hz = pitches[k] * (1.0 + 1.6 * t / 0.12);
            return bubble.sine(hz) * percEnv(t, 0.01, 0.05) +
                   0.7 * throat.sine(90.0 * (1.0 - 0.3 * t)) * percEnv(t, 0.005, 0.06);
        });
        mixInto(b, one, samplesFor(starts[k]), k == 0 ? 0.9 : 1.0);
    }
    mixInto(b, burst({.seconds = 0.03, .hz = 1800.0, .q = 2.0, .tau = 0.006, .seed = 7}),
            samplesFor(0.36), 0.35);
    return finish(b);
}

Buffer siren() {
    const Curve pitch{{0.0, 520.0},   {0.55, 1100.0}, {0.75, 1100.0}, {1.3, 560.0},
                      {1.85, 1100.0}, {2.05, 1100.0}, {2.6, 480.0}};
    Osc a, b;
    Svf f;
    f.set(2600.0, 0.8);
    return finish(render(2.6, [&](double t) {
        const double hz = pitch.at(t) * semis(0.15 * std::sin(kTwoPi * 6.0 * t));
        const double v = f.lowpass(0.6 * a.saw(hz) + 0.4 * b.square(hz * 1.002, 0.4));
        return v * adsr(t, 0.08, 1.0, 1.0, 0.35, 2.25);
    }));
}

Buffer shovel() {
    Rng rng(17);
    Svf scrape, dirt;
    dirt.set(600.0, 0.7);
    ColoredNoise brown(18);
    Buffer b = render(0.55, [&](double t) {
        scrape.set(1500.0 + 1800.0 * t / 0.4, 9.0);
        const double grit = 0.5 + 0.5 * std::sin(kTwoPi * 45.0 * t) * rng.uniform();
        const double metal =
            scrape.bandpass(rng.bipolar()) * grit * adsr(t, 0.03, 0.3, 0.4, 0.1, 0.35);
        const double earth = dirt.lowpass(brown.brown()) * adsr(t, 0.02, 0.2, 0.3, 0.15, 0.3);
        return 1.3 * metal + earth;
    });
    mixInto(b,
            metalHit({.base = 760.0, .ratios = {1.0, 2.41, 3.93, 5.2}, .decay = 0.12, .seed = 19}),
            samplesFor(0.4), 0.7);
    return finish(b);
}

Buffer portal() {
    Osc a, b, lfo;
    Rng rng(20);
    Svf whoosh;
    Buffer dry = render(1.5, [&](double t) {
        const double sweep = 180.0 * std::pow(2.0, 2.6 * t / 1.5);
        const double warble = semis(1.6 * lfo.sine(8.0 + 6.0 * t));
        const double tone = a.sine(sweep * warble) + 0.5 * b.triangle(sweep * 1.5 * warble);
        whoosh.set(300.0 + 2500.0 * t / 1.5, 3.0);
        const double air = whoosh.bandpass(rng.bipolar());
        return (0.55 * tone + 0.5 * air) * adsr(t, 0.25, 1.0, 1.0, 0.45, 1.05);
    });
    return finish(withRoom(dry, {.size = 0.8, .damp = 0.2, .wet = 0.6, .tail = 1.0}));
}

Buffer polevault() {
    Rng rng(21);
    Svf whoosh;
    Osc spring;
    Buffer b = render(0.9, [&](double t) {
        whoosh.set(400.0 * std::pow(2.0, 2.5 * t / 0.5), 2.0);
        const double air = whoosh.bandpass(rng.bipolar()) * adsr(t, 0.15, 0.2, 0.0, 0.0, 10.0);
        const double s = t - 0.12;
        double boing = 0.0;
        if (s > 0.0) {
            const double hz = 160.0 * (1.0 + 0.8 * s) *
                              semis(2.0 * std::sin(kTwoPi * 13.0 * s) * std::exp(-s / 0.3));
            boing = spring.triangle(hz) * percEnv(s, 0.005, 0.25);
        }
        return 0.8 * air + boing;
    });
    return finish(b);
}

Buffer limbsPop() {
    Osc pop;
    Rng rng(24);
    Svf wet;
    Buffer b = render(0.3, [&](double t) {
        const double p = pop.sine(180.0 + 500.0 * std::exp(-t / 0.012)) * percEnv(t, 0.0008, 0.03);
        wet.set(400.0 + 2000.0 * std::exp(-t / 0.03), 2.0);
        const double squish = wet.lowpass(rng.bipolar()) * percEnv(t - 0.01, 0.004, 0.06);
        return p + 0.7 * squish;
    });
    return finish(b);
}

Buffer awooga() {
    // Two honks of a two-horn klaxon: the pitch swoops up on "a-oo" and drops on "ga".
    const Curve pitch{{0.0, 250.0}, {0.12, 300.0}, {0.45, 420.0}, {0.6, 430.0}, {0.72, 330.0}};
    const Curve level{{0.0, 0.0}, {0.04, 0.8}, {0.45, 1.0}, {0.66, 1.0}, {0.76, 0.0}};
    Buffer b;
    for (int k = 0; k < 2; ++k) {
        Osc low, high;
        Svf horn, body;
        horn.set(1150.0, 2.5);
        body.set(3200.0, 0.7);
        const Buffer honk = render(0.8, [&](double t) {
            const double hz = pitch.at(t);
            const double raw = low.square(hz, 0.45) + 0.8 * high.saw(hz * semis(3.0));
            const double v = body.lowpass(0.6 * raw + 1.4 * horn.bandpass(raw));
            return std::tanh(1.8 * v) * level.at(t);
        });
        mixInto(b, honk, samplesFor(k * 0.95));
    }
    return finish(b);
}

struct TapSpec {
    double hi = 1800.0; // the bright partial, Hz
    double lo = 900.0;  // the body, Hz
    int hits = 1;
};

Buffer tap(const TapSpec& params) {
    Buffer b;
    for (int k = 0; k < params.hits; ++k) {
        Osc a, c;
        Rng rng(36 + k);
        const Buffer one = render(0.08, [&](double t) {
            const double click = t < 0.0015 ? rng.bipolar() * 0.5 : 0.0;
            return a.sine(params.hi) * percEnv(t, 0.0004, 0.008) +
                   0.6 * c.sine(params.lo) * percEnv(t, 0.0005, 0.015) + click;
        });
        mixInto(b, one, samplesFor(k * 0.07), k == 0 ? 1.0 : 0.6);
    }
    b.resize(b.size() + samplesFor(0.02), 0.0f);
    return finish(b);
}

Buffer frozen() {
    Rng rng(38);
    const int partials = 14;
    std::vector<Osc> oscs(partials);
    std::vector<double> hz, start, tau, amp;
    for (int k = 0; k < partials; ++k) {
        hz.push_back(rng.range(2000.0, 7500.0));
        start.push_back(k < 3 ? 0.0 : rng.range(0.0, 0.35));
        tau.push_back(rng.range(0.15, 0.5));
        amp.push_back(rng.range(0.3, 1.0));
    }
    Svf crack, hiss;
    crack.set(3200.0, 1.0);
    OnePole sparkleTone;
    sparkleTone.set(6000.0);
    Buffer dry = render(1.1, [&](double t) {
        double v = 0.0;
        for (int k = 0; k < partials; ++k) {
            const double s = t - start[k];
            v += s >= 0.0 ? amp[k] * oscs[k].sine(hz[k]) * percEnv(s, 0.003, tau[k]) : 0.0;
        }
        const double ice = crack.bandpass(rng.bipolar()) * percEnv(t, 0.0005, 0.02);
        hiss.set(6000.0 - 3000.0 * t, 0.8);
        const double frost = hiss.highpass(rng.bipolar()) * adsr(t, 0.05, 0.3, 0.0, 0.0, 10.0);
        const double sparkle = sparkleTone.lowpass(
            rng.uniform() < 0.0015 * std::exp(-t / 0.4) ? 4.0 * rng.bipolar() : 0.0);
        return 0.12 * v + 1.2 * ice + 0.25 * frost + 0.6 * sparkle;
    });
    return finish(withRoom(dry, {.size = 0.75, .damp = 0.1, .wet = 0.5, .tail = 0.6}));
}

Buffer newspaperRip() {
    Rng rng(41);
    Svf band, tear;
    band.set(3200.0, 0.9);
    OnePole flutter;
    flutter.set(60.0);
    double grain = 0.0;
    Buffer b = render(0.65, [&](double t) {
        // Fibres snapping: random crackle events on top of a tearing hiss that brightens.
        if (rng.uniform() < 0.02) grain = rng.range(0.4, 1.0);
        grain *= 0.992;
        tear.set(1500.0 + 4000.0 * t / 0.55, 1.2);
        const double env = adsr(t, 0.04, 0.3, 0.8, 0.06, 0.52);
        const double rough = 0.5 + 2.0 * std::fabs(flutter.lowpass(rng.bipolar()));
        return (band.bandpass(rng.bipolar()) * grain * 1.5 +
                tear.bandpass(rng.bipolar()) * rough * 0.8) *
               env;
    });
    return finish(b);
}

struct ThrowSpec {
    double popHz = 420.0;      // the pop of the launch
    double sweepFrom = 1400.0; // the whoosh's band at the start and the end, Hz
    double sweepTo = 500.0;
    double whoosh = 0.6; // whoosh level against the pop
    uint64_t seed = 1;
};

Buffer throwPop(const ThrowSpec& params) {
    Rng rng(params.seed);
    Osc pop;
    Svf air;
    Buffer b = render(0.28, [&](double t) {
        const double p =
            pop.sine(params.popHz * (1.0 + 0.8 * std::exp(-t / 0.008))) * percEnv(t, 0.0008, 0.025);
        air.set(params.sweepFrom *
                    std::pow(params.sweepTo / params.sweepFrom, std::min(1.0, t / 0.2)),
                2.5);
        const double w = air.bandpass(rng.bipolar()) * adsr(t, 0.03, 0.08, 0.0, 0.0, 10.0);
        return p + params.whoosh * w;
    });
    return finish(b);
}

struct BlastSpec {
    double seconds = 2.0;
    double subHz = 70.0;     // the boom's pitch
    double rumbleTau = 0.6;  // decay of the low rumble
    double crackles = 0.004; // chance per sample of a crackle at the start
    double suck = 0.0;       // seconds of inward rush before the blast
    double bass = 1.0;       // level of the boom and the rumble
    uint64_t seed = 1;
};

// Explosion: a flash, a bright blast of noise, flying debris, a boom and a rumble. The blast
// and the debris keep most of the energy above the bass, so it is heard on small speakers.
Buffer explosion(const BlastSpec& params) {
    Rng rng(params.seed);
    ColoredNoise noise(params.seed + 1);
    Svf body, rumble, pre, debrisBand;
    debrisBand.set(2200.0, 0.8);
    OnePole flashTone;
    flashTone.set(5000.0);
    Osc sub;
    const double t0 = params.suck; // the blast starts after an optional inward rush
    Buffer dry = render(params.seconds, [&](double t) {
        double v = 0.0;
        if (t < t0) {
            pre.set(300.0 + 3000.0 * (t / t0), 1.0);
            v += 0.5 * pre.bandpass(rng.bipolar()) * (t / t0) * (t / t0);
        }
        const double s = t - t0;
        if (s >= 0.0) {
            const double flash =
                flashTone.lowpass(s < 0.012 ? rng.bipolar() * (1.0 - s / 0.012) : 0.0);
            body.set(500.0 + 7000.0 * std::exp(-s / 0.3), 0.8);
            const double blast = body.lowpass(rng.bipolar()) * percEnv(s, 0.002, 0.4);
            rumble.set(180.0, 0.7);
            const double deep = rumble.lowpass(noise.brown()) * percEnv(s, 0.01, params.rumbleTau);
            const double boom = sub.sine(params.subHz * (1.0 + 1.2 * std::exp(-s / 0.08))) *
                                percEnv(s, 0.002, params.rumbleTau * 0.4);
            const double crack =
                rng.uniform() < params.crackles * std::exp(-s / 0.5) ? rng.bipolar() : 0.0;
            const double debris = debrisBand.bandpass(
                rng.uniform() < 0.03 * std::exp(-s / 0.35) ? rng.bipolar() : 0.0);
            v += flash + 1.6 * blast + params.bass * (0.5 * deep + 0.45 * boom) + 0.5 * crack +
                 3.0 * debris;
        }
        return std::tanh(1.3 * v);
    });
    return finish(withRoom(dry, {.size = 0.8, .damp = 0.4, .wet = 0.35, .tail = 0.8}));
}

struct Recipe {
    Buffer (*make)();
    Level level;
};

// One recipe per SoundId, in SoundId order. Sounds no caller plays take the level of the
// family they belong to.
const Recipe kRecipes[] = {
    /* WinMusic */ {winMusic, levels::kSingle},
    /* Gulp */ {gulp, levels::kSwallow},
    /* Yuck */
    {[] {
         return yuck({.hz = 170.0, .seconds = 0.5, .path = {kEe, kUh, kUh}, .seed = 2});
     },
     levels::kVoice},
    /* Yuck2 */
    {[] {
         return yuck(
             {.hz = 140.0, .seconds = 0.65, .path = {kEh, kAe, kUh}, .trill = 0.35, .seed = 3});
     },
     levels::kVoice},
    /* Groan */
    {[] {
         return groan({.seconds = 1.4,
                       .pitch = Curve{{0.0, 96.0}, {1.4, 82.0}},
                       .path = {kUh, kAh, kOo},
                       .tilt = 1500.0,
                       // Swells as it goes, then stops short.
                       .breaths = {{0.0, 0.0}, {0.1, 0.45}, {0.55, 0.7}, {0.85, 1.0}, {1.0, 0.0}},
                       .seed = 4});
     },
     levels::kVoice},
    /* Groan2 */
    {[] {
         return groan({.seconds = 1.1,
                       .pitch = Curve{{0.0, 128.0}, {0.5, 110.0}, {1.1, 92.0}},
                       .path = {kOh, kAh},
                       .growl = 0.2,
                       .breath = 0.1,
                       .throat = 0.95,
                       .tilt = 2200.0,
                       .seed = 5});
     },
     levels::kVoice},
    /* Groan3 */
    {[] {
         return groan({.seconds = 1.8,
                       .pitch = Curve{{0.0, 84.0}, {1.8, 70.0}},
                       .path = {kErr, kUh, kOh},
                       .growl = 0.55,
                       .breath = 0.2,
                       .throat = 0.84,
                       .tilt = 1100.0,
                       .vibrato = 0.5,
                       .seed = 6});
     },
     levels::kVoice},
    /* Groan4 */
    {[] {
         return groan({.seconds = 1.3,
                       .pitch = Curve{{0.0, 100.0}, {0.6, 138.0}, {1.3, 96.0}},
                       .path = {kAh, kAe, kOo},
                       .growl = 0.3,
                       .breath = 0.1,
                       .throat = 0.98,
                       .tilt = 2600.0,
                       .seed = 7});
     },
     levels::kVoice},
    /* Groan5 */
    {[] {
         return groan({.seconds = 2.0,
                       .pitch = Curve{{0.0, 74.0}, {0.7, 68.0}, {1.1, 96.0}, {2.0, 64.0}},
                       .path = {kOo, kAh, kUh},
                       .growl = 0.4,
                       .breath = 0.3,
                       .throat = 0.82,
                       .tilt = 950.0,
                       .vibrato = 0.1,
                       // Two breaths: a short moan, a gasp, then a long one.
                       .breaths = {{0.0, 0.0},
                                   {0.08, 0.8},
                                   {0.3, 0.6},
                                   {0.42, 0.05},
                                   {0.55, 1.0},
                                   {0.85, 0.8},
                                   {1.0, 0.0}},
                       .seed = 8});
     },
     levels::kVoice},
    /* Groan6 */
    {[] {
         return groan({.seconds = 0.9,
                       .pitch = Curve{{0.0, 150.0}, {0.9, 100.0}},
                       .path = {kAe, kUh},
                       .growl = 0.15,
                       .breath = 0.12,
                       .throat = 1.0,
                       .tilt = 3000.0,
                       .seed = 9});
     },
     levels::kVoice},
    /* Vorlek */
    {[] { return vorlek({.seconds = 1.1, .hz = 175.0, .seed = 10}); }, levels::kVoice},
    /* Vorlek2 */
    {[] {
         return vorlek({.seconds = 1.4,
                        .hz = 150.0,
                        .secondPitch = 0.9,
                        .growl = 0.4,
                        .throat = 1.06,
                        .nasal = 0.5,
                        .rasp = 0.7,
                        .split = 0.66,
                        .seed = 11});
     },
     levels::kVoice},
    /* Vorlek3 */
    {[] {
         return vorlek({.seconds = 0.9,
                        .hz = 215.0,
                        .secondPitch = 1.1,
                        .growl = 0.2,
                        .throat = 1.2,
                        .nasal = 0.9,
                        .rasp = 0.3,
                        .split = 0.42,
                        .seed = 12});
     },
     levels::kVoice},
    /* Vorlek4 */
    {[] {
         return vorlek({.seconds = 1.6,
                        .hz = 140.0,
                        .secondPitch = 0.85,
                        .growl = 0.55,
                        .throat = 1.04,
                        .nasal = 0.4,
                        .rasp = 0.8,
                        .split = 0.6,
                        .seed = 13});
     },
     levels::kVoice},
    /* Vorlek5 */
    {[] {
         return vorlek({.seconds = 1.2,
                        .hz = 185.0,
                        .secondPitch = 1.3,
                        .throat = 1.15,
                        .nasal = 1.0,
                        .rasp = 0.4,
                        .split = 0.38,
                        .seed = 14});
     },
     levels::kVoice},
    /* Vorlek6 */
    {[] {
         return vorlek({.seconds = 1.8,
                        .hz = 160.0,
                        .growl = 0.45,
                        .throat = 1.1,
                        .nasal = 0.6,
                        .rasp = 0.6,
                        .split = 0.7,
                        .seed = 15});
     },
     levels::kVoice},
    /* Siren */ {siren, levels::kSingle},
    /* Shovel */ {shovel, levels::kBoard},
    /* ShieldHit */
    {[] {
         return metalHit(
             {.base = 520.0, .ratios = {1.0, 2.32, 4.25, 6.63, 9.38}, .decay = 0.55, .seed = 18});
     },
     levels::kBoard},
    /* ShieldHit2 */
    {[] {
         return metalHit({.base = 690.0,
                          .ratios = {1.0, 1.59, 2.14, 2.65, 3.91, 5.4},
                          .decay = 0.45,
                          .seed = 19});
     },
     levels::kVolley},
    /* Portal */ {portal, levels::kBig},
    /* Polevault */ {polevault, levels::kShout},
    /* Plant */
    {[] { return planting({.hz = 150.0, .seconds = 0.35, .pats = 1, .seed = 22}); },
     levels::kBoard},
    /* Plant2 */
    {[] { return planting({.hz = 130.0, .seconds = 0.4, .pats = 2, .seed = 23}); }, levels::kBoard},
    /* LimbsPop */ {limbsPop, levels::kVolley},
    /* HugeWave */ {hugeWave, levels::kAlarm},
    /* FinalWave */ {finalWave, levels::kAlarm},
    /* Dancer */ {dancer, levels::kBoard},
    /* Chomp */
    {[] {
         return chomp({.crunchHz = 2600.0, .crunchSeconds = 0.06, .knockHz = 230.0, .seed = 28});
     },
     levels::kBoard},
    /* Chomp2 */
    {[] {
         return chomp(
             {.crunchHz = 2000.0, .crunchSeconds = 0.05, .knockHz = 200.0, .bites = 2, .seed = 29});
     },
     levels::kBoard},
    /* ChompSoft */
    {[] {
         return chomp({.crunchHz = 1500.0,
                       .crunchSeconds = 0.045,
                       .knockHz = 210.0,
                       .softenHz = 2600.0,
                       .seed = 30});
     },
     levels::kBoard},
    /* BigChomp */
    {[] {
         return chomp({.crunchHz = 1800.0,
                       .crunchSeconds = 0.12,
                       .knockHz = 160.0,
                       .thud = 0.5,
                       .softenHz = 7000.0,
                       .bites = 2,
                       .seed = 31});
     },
     levels::kBoard},
    /* Awooga */ {awooga, levels::kSingle},
    /* Splat */
    {[] { return splat({.brightness = 3500.0, .seconds = 0.3, .droplets = 4, .seed = 33}); },
     levels::kBoard},
    /* Splat2 */
    {[] { return splat({.brightness = 2500.0, .seconds = 0.35, .droplets = 6, .seed = 34}); },
     levels::kBoard},
    /* Splat3 */
    {[] { return splat({.brightness = 4500.0, .seconds = 0.28, .droplets = 3, .seed = 35}); },
     levels::kBoard},
    /* Tap */ {[] { return tap({.hi = 1800.0, .lo = 900.0, .hits = 1}); }, levels::kBoard},
    /* Tap2 */ {[] { return tap({.hi = 1300.0, .lo = 650.0, .hits = 2}); }, levels::kBoard},
    /* Frozen */ {frozen, levels::kBoard},
    /* NewspaperRarrgh */
    {[] {
         return roar({.seconds = 1.1,
                      .pitch = Curve{{0.0, 140.0}, {0.3, 205.0}, {0.8, 180.0}, {1.1, 150.0}},
                      .path = {kAh, kAh, kUh},
                      .seed = 39});
     },
     levels::kShout},
    /* NewspaperRarrgh2 */
    {[] {
         return roar({.seconds = 0.9,
                      .pitch = Curve{{0.0, 170.0}, {0.25, 240.0}, {0.9, 175.0}},
                      .path = {kAe, kAh, kUh},
                      .seed = 40});
     },
     levels::kShout},
    /* NewspaperRip */ {newspaperRip, levels::kBoard},
    /* Throw */
    {[] {
         return throwPop(
             {.popHz = 420.0, .sweepFrom = 1400.0, .sweepTo = 500.0, .whoosh = 0.6, .seed = 42});
     },
     levels::kVolley},
    /* Throw2 */
    {[] {
         return throwPop(
             {.popHz = 330.0, .sweepFrom = 600.0, .sweepTo = 2200.0, .whoosh = 0.9, .seed = 43});
     },
     levels::kVolley},
    /* PlasticHit */
    {[] {
         return plasticHit({.modes = {420.0, 1130.0, 2270.0}, .tau = 0.06, .seed = 44});
     },
     levels::kVolley},
    /* PlasticHit2 */
    {[] {
         return plasticHit(
             {.modes = {560.0, 1480.0, 3100.0}, .tau = 0.05, .secondHit = 0.03, .seed = 45});
     },
     levels::kVolley},
    /* CherryBomb */
    {[] {
         return explosion(
             {.seconds = 2.0, .subHz = 70.0, .rumbleTau = 0.6, .crackles = 0.004, .seed = 46});
     },
     levels::kBoard},
    /* DoomShroom */
    {[] {
         return explosion({.seconds = 3.6,
                           .subHz = 45.0,
                           .rumbleTau = 1.3,
                           .crackles = 0.003,
                           .suck = 0.35,
                           .bass = 0.5,
                           .seed = 47});
     },
     levels::kBig},
    /* LowGroan */ {lowGroan, levels::kAlarm},
};
static_assert(sizeof(kRecipes) / sizeof(kRecipes[0]) == kSoundCount, "one recipe per sound");

} // namespace

bool generateSounds(const std::filesystem::path& out) {
    std::atomic<int> next{0};
    std::atomic<bool> ok{true};
    auto worker = [&] {
        for (int i = next++; i < kSoundCount; i = next++) {
            const Buffer raw = kRecipes[i].make();
            const Buffer pcm = raw.empty() ? raw : master(raw, kRecipes[i].level);
            if (pcm.empty() || !writeOgg(out / kSoundFiles[i], pcm, 1)) {
                std::fprintf(stderr, "assetgen: could not make %s\n", kSoundFiles[i]);
                ok = false;
            }
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (std::thread& t : pool) t.join();
    return ok;
}
