// The 49 sound effects, each synthesised from noise, oscillators, the formant voice or the
// step sequencer, and written as mono OGG files under audio/sfx/.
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

// Finishes a one-shot: no DC, the inaudible end of the tail cut off (below -55 dB), no click
// at either end, the given peak level.
Buffer finish(Buffer b, double peak = 0.85) {
    removeDc(b);
    const double floor = peakOf(b) * dbToGain(-55.0);
    size_t end = b.size();
    while (end > 0 && std::fabs(b[end - 1]) < floor) --end;
    b.resize(std::min(b.size(), end + samplesFor(0.03)));
    fadeEdges(b, 0.002, 0.03);
    normalize(b, peak);
    return b;
}

// Mixes a mono room reverb into the sound and keeps its tail.
Buffer withRoom(Buffer dry, double room, double damp, double wet, double tailSeconds) {
    dry.resize(dry.size() + samplesFor(tailSeconds), 0.0f);
    Reverb reverb(room, damp);
    for (float& s : dry) {
        double l, r;
        reverb.process(s, l, r);
        s = static_cast<float>(s + wet * 0.5 * (l + r));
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

// Short band-passed noise burst, e.g. the release of a k or a click.
Buffer burst(double seconds, double hz, double q, double tau, uint64_t seed) {
    Rng rng(seed);
    Svf f;
    f.set(hz, q);
    return render(seconds,
                  [&](double t) { return f.bandpass(rng.bipolar()) * percEnv(t, 0.0005, tau); });
}

// ---------------------------------------------------------------------------------------
// Voices

Buffer groan(double seconds, Curve pitch, std::vector<Vowel> path, double growl, double breath,
             double scale, uint64_t seed) {
    VoiceShape v;
    v.seconds = seconds;
    v.pitch = std::move(pitch);
    const double last = static_cast<double>(path.size() - 1);
    v.path = std::move(path);
    v.vowelMix = Curve{{0.1 * seconds, 0.0}, {0.85 * seconds, last}};
    v.loudness = Curve{{0.0, 0.0}, {0.12 * seconds, 1.0}, {0.6 * seconds, 0.85}, {seconds, 0.0}};
    v.growl = growl;
    v.breath = breath;
    v.formantScale = scale;
    v.seed = seed;
    return finish(renderVoice(v), 0.8);
}

// A two-syllable moan, "vorr-lek": rounded vowel with a rolled r, a dip, a bright vowel and a
// final k.
Buffer vorlek(double seconds, double hz, double secondPitch, double growl, double scale,
              uint64_t seed) {
    const double L = seconds;
    VoiceShape v;
    v.seconds = L;
    v.pitch = Curve{{0.0, hz * 0.9},
                    {0.15 * L, hz},
                    {0.5 * L, hz * 0.94},
                    {0.6 * L, hz * secondPitch},
                    {0.9 * L, hz * secondPitch * 0.9}};
    v.path = {kOo, kOh, kErr, kUh, kEh};
    v.vowelMix =
        Curve{{0.0, 0.0}, {0.15 * L, 1.0}, {0.4 * L, 2.0}, {0.55 * L, 3.0}, {0.66 * L, 4.0}};
    v.loudness = Curve{{0.0, 0.0},      {0.08 * L, 0.9}, {0.45 * L, 1.0}, {0.53 * L, 0.3},
                       {0.6 * L, 0.95}, {0.84 * L, 0.8}, {0.88 * L, 0.0}};
    v.trill = Curve{{0.3 * L, 0.0}, {0.35 * L, 0.8}, {0.5 * L, 0.8}, {0.53 * L, 0.0}};
    v.growl = growl;
    v.breath = 0.12;
    v.formantScale = scale;
    v.seed = seed;
    Buffer b = renderVoice(v);
    const Buffer k = burst(0.05, 2600.0 * scale, 1.5, 0.012, seed + 99);
    mixInto(b, k, samplesFor(0.905 * L), 0.5);
    return finish(b, 0.8);
}

Buffer yuck(double hz, double seconds, std::vector<Vowel> path, double trill, uint64_t seed) {
    VoiceShape v;
    v.seconds = seconds;
    v.pitch = Curve{{0.0, hz * 1.15}, {0.3 * seconds, hz}, {seconds, hz * 0.8}};
    v.path = std::move(path);
    v.vowelMix = Curve{{0.0, 0.0}, {0.25 * seconds, 1.0}, {0.7 * seconds, 2.0}};
    v.loudness =
        Curve{{0.0, 0.0}, {0.05 * seconds, 1.0}, {0.7 * seconds, 0.8}, {0.78 * seconds, 0.0}};
    v.trill = Curve{{0.0, trill}};
    v.trillRate = 38.0;
    v.growl = 0.25;
    v.formantScale = 1.05;
    v.vibratoSemis = 0.1;
    v.seed = seed;
    Buffer b = renderVoice(v);
    mixInto(b, burst(0.06, 2200.0, 1.2, 0.015, seed + 5), samplesFor(0.8 * seconds), 0.6);
    return finish(b, 0.8);
}

Buffer roar(double seconds, Curve pitch, std::vector<Vowel> path, uint64_t seed) {
    VoiceShape v;
    v.seconds = seconds;
    v.pitch = std::move(pitch);
    const double last = static_cast<double>(path.size() - 1);
    v.path = std::move(path);
    v.vowelMix = Curve{{0.15 * seconds, 0.0}, {0.9 * seconds, last}};
    v.loudness = Curve{{0.0, 0.0},
                       {0.08 * seconds, 0.8},
                       {0.3 * seconds, 1.0},
                       {0.8 * seconds, 0.9},
                       {seconds, 0.0}};
    v.trill = Curve{{0.0, 0.9}, {0.18 * seconds, 0.0}};
    v.growl = 0.6;
    v.breath = 0.35;
    v.formantScale = 0.92;
    v.jitter = 0.03;
    v.vibratoSemis = 0.4;
    v.vibratoRate = 7.0;
    v.drive = 3.0;
    v.seed = seed;
    return finish(renderVoice(v), 0.75);
}

// ---------------------------------------------------------------------------------------
// Impacts

// Metal: a few inharmonic partials with their own decays, plus a click.
Buffer metalHit(double base, std::vector<double> ratios, double decay, uint64_t seed) {
    Rng rng(seed);
    std::vector<Osc> partials(ratios.size());
    std::vector<double> amps, taus, detunes;
    for (size_t k = 0; k < ratios.size(); ++k) {
        amps.push_back(rng.range(0.4, 1.0) / (1.0 + 0.3 * k));
        taus.push_back(decay * rng.range(0.5, 1.0) / (1.0 + 0.35 * k));
        detunes.push_back(rng.range(-0.004, 0.004));
    }
    Svf clickFilter;
    clickFilter.set(5000.0, 0.7);
    Osc beat;
    Buffer b = render(decay * 1.6, [&](double t) {
        double v = 0.0;
        for (size_t k = 0; k < ratios.size(); ++k)
            v += amps[k] * partials[k].sine(base * ratios[k] * (1.0 + detunes[k])) *
                 percEnv(t, 0.0005, taus[k]);
        v *= 1.0 + 0.15 * beat.sine(7.0);
        const double click = clickFilter.highpass(rng.bipolar()) * percEnv(t, 0.0002, 0.003);
        return v + 1.5 * click;
    });
    return finish(b, 0.8);
}

// Hollow plastic knock: a few quickly damped modes and a dull click.
Buffer plasticHit(std::vector<double> modes, double tau, double secondHit, uint64_t seed) {
    Rng rng(seed);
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
                 percEnv(t, 0.0005, tau / (1.0 + 0.6 * k));
        return v;
    };
    Buffer b = render(0.25, [&](double t) {
        const double click = dull.lowpass(t < 0.003 ? rng.bipolar() : 0.0);
        double v = knock(t) + 1.5 * click;
        if (secondHit > 0.0) v += 0.45 * knock(t - secondHit);
        return v;
    });
    return finish(b, 0.75);
}

// Wet splat: a falling low-pass on noise, a thwack and a few droplets.
Buffer splat(double brightness, double seconds, int droplets, uint64_t seed) {
    Rng rng(seed);
    Svf body;
    Osc thwack;
    Buffer b = render(seconds, [&](double t) {
        body.set(300.0 + brightness * std::exp(-t / 0.05), 1.4);
        const double n = body.lowpass(rng.bipolar()) * percEnv(t, 0.001, 0.07);
        const double low =
            thwack.sine(130.0 * (1.0 + std::exp(-t / 0.01))) * percEnv(t, 0.001, 0.03);
        return n + 0.6 * low;
    });
    for (int d = 0; d < droplets; ++d) {
        const double start = rng.range(0.02, seconds * 0.6);
        const double hz = rng.range(900.0, 2200.0);
        const double gain = rng.range(0.15, 0.35);
        Osc drop;
        const Buffer blip = render(0.03, [&](double t) {
            return drop.sine(hz * (1.0 + 2.5 * t / 0.03)) * percEnv(t, 0.001, 0.007);
        });
        mixInto(b, blip, samplesFor(start), gain);
    }
    return finish(b, 0.8);
}

// Bite: a teeth click, a crunchy burst of grains and a jaw thud.
Buffer chomp(double band, double crunchSeconds, double thudHz, double lowpassHz, int bites,
             uint64_t seed, double peak) {
    Rng rng(seed);
    Buffer b;
    for (int k = 0; k < bites; ++k) {
        Svf f, soften;
        f.set(band, 1.3);
        soften.set(lowpassHz, 0.7);
        Osc jaw;
        OnePole grains;
        grains.set(250.0);
        const Buffer bite = render(crunchSeconds + 0.15, [&](double t) {
            const double teeth = t < 0.002 ? rng.bipolar() : 0.0;
            // Crackly grains: noise gated by a fast random envelope.
            const double gate = std::max(0.0, grains.lowpass(rng.bipolar()) * 8.0);
            const double crunch = f.bandpass(rng.bipolar()) * gate *
                                  adsr(t, 0.003, crunchSeconds * 0.5, 0.0, 0.0, 10.0);
            const double thud =
                jaw.sine(thudHz * (1.0 + 0.5 * std::exp(-t / 0.01))) * percEnv(t, 0.001, 0.04);
            return soften.lowpass(teeth * 0.8 + crunch * 1.3 + thud * 0.7);
        });
        mixInto(b, bite, samplesFor(k * (crunchSeconds * 0.8 + 0.02)), k == 0 ? 1.0 : 0.6);
    }
    return finish(b, peak);
}

// Soft earthy thud: a low drum-like body, dirt noise and a few falling grains.
Buffer plantThud(double hz, double seconds, int thuds, uint64_t seed) {
    Rng rng(seed);
    Buffer b;
    for (int k = 0; k < thuds; ++k) {
        ColoredNoise noise(seed + k);
        Svf dirt;
        dirt.set(700.0, 0.7);
        Osc body;
        const double pitch = hz * (k == 0 ? 1.0 : 0.85);
        const Buffer one = render(seconds, [&](double t) {
            const double thud =
                body.sine(pitch * (1.0 + 0.7 * std::exp(-t / 0.02))) * percEnv(t, 0.002, 0.07);
            const double earth = dirt.lowpass(noise.brown()) * percEnv(t, 0.003, 0.09);
            return thud + 0.8 * earth;
        });
        mixInto(b, one, samplesFor(k * 0.16), k == 0 ? 1.0 : 0.7);
    }
    for (int g = 0; g < 7; ++g) {
        const double start = rng.range(0.03, seconds * 0.8);
        mixInto(b, burst(0.02, rng.range(1500.0, 3500.0), 1.0, 0.003, seed * 13 + g),
                samplesFor(start), rng.range(0.05, 0.15));
    }
    return finish(b, 0.8);
}

// ---------------------------------------------------------------------------------------
// The table of effects

Buffer winMusic() {
    Song s;
    s.bpm = 160;
    s.bars = 3;
    s.seed = 101;
    s.reverbRoom = 0.7;
    s.chords = "C F:2 G7:2 C";
    const std::string melody = "g5 c6 e6 g6:5 e6:2 f6:2 g6:2 a6:2 "
                               "a6:3 f6:1 c6:2 a5:2 b5:2 d6:2 f6:2 d6:2 "
                               "e6:12! -:4";
    Track lead;
    lead.instrument = Instrument::Lead;
    lead.pattern = melody;
    lead.gain = 1.2;
    Track marimba = lead;
    marimba.instrument = Instrument::Marimba;
    marimba.gain = 0.7;
    Track arp;
    arp.instrument = Instrument::Pluck;
    arp.pattern = rep("1 2 3 4 3 4 5 6", 4) + "C:16";
    arp.base = 60;
    arp.voiced = true;
    arp.gain = 0.6;
    Track brass;
    brass.instrument = Instrument::Brass;
    brass.pattern = "-:32 C:12 -:4";
    brass.base = 55;
    brass.voiced = true;
    brass.gain = 0.7;
    Track bass;
    bass.instrument = Instrument::PluckBass;
    bass.pattern = "1:4 1:4 3:4 1:4 1:4 1:4 1:4 1:4 1:12 -:4";
    bass.base = 36;
    Track kick;
    kick.instrument = Instrument::Kick;
    kick.drum = true;
    kick.pattern = "x...x...x...x... x...x...x...x... X...............";
    kick.gain = 0.6;
    Track snare;
    snare.instrument = Instrument::Snare;
    snare.drum = true;
    snare.pattern = "....x.......x... ....x.......xgXX ................";
    snare.gain = 0.5;
    Track crash;
    crash.instrument = Instrument::Crash;
    crash.drum = true;
    crash.pattern = "x............... ................ X...............";
    crash.gain = 0.4;
    s.tracks = {lead, marimba, arp, brass, bass, kick, snare, crash};
    return finish(oneShot(s), 0.85);
}

// Dramatic stinger: a timpani roll swelling into a dark brass and string chord.
Buffer hugeWave() {
    Song s;
    s.bpm = 110;
    s.bars = 2;
    s.seed = 102;
    s.reverbRoom = 0.75;
    s.chords = "Dm Dm";
    Track roll;
    roll.instrument = Instrument::Timpani;
    roll.drum = true;
    roll.drumHz = 73.4;
    roll.pattern = "g.g.gggggxxxxXXX X...............";
    roll.gain = 0.8;
    Track brass;
    brass.instrument = Instrument::Brass;
    brass.pattern = "-:8 d3+a3+d4:8 d3+a3+d4+f4+a4:14! -:2";
    brass.gain = 0.9;
    Track strings;
    strings.instrument = Instrument::Strings;
    strings.pattern = "-:4 d5+f5:12 d5+f5+a5+d6:14 -:2";
    strings.gain = 0.6;
    Track low;
    low.instrument = Instrument::SynthBass;
    low.pattern = "-:16 d2:14 -:2";
    low.gain = 0.8;
    Track crash;
    crash.instrument = Instrument::Crash;
    crash.drum = true;
    crash.pattern = "................ X...............";
    crash.gain = 0.45;
    s.tracks = {roll, brass, strings, low, crash};
    return finish(oneShot(s), 0.85);
}

// The final-wave alarm: rising brass stabs over toms, then a big chord and a boom.
Buffer finalWave() {
    Song s;
    s.bpm = 120;
    s.bars = 2;
    s.seed = 103;
    s.reverbRoom = 0.75;
    s.chords = "Cm Cm";
    Track brass;
    brass.instrument = Instrument::Brass;
    brass.pattern = "c4+eb4+g4:2! -:2 db4+f4+ab4:2! -:2 d4+f#4+a4:2! -:2 eb4+g4+bb4:2! -:2 "
                    "c4+g4+c5+eb5+g5:14! -:2";
    brass.gain = 0.9;
    Track strings;
    strings.instrument = Instrument::Strings;
    strings.pattern = "-:16 c5+eb5+g5+c6:14 -:2";
    strings.gain = 0.7;
    Track toms;
    toms.instrument = Instrument::Tom;
    toms.drum = true;
    toms.drumHz = 98.0;
    toms.pattern = "X.x.X.x.X.x.XxXX ................";
    toms.gain = 0.7;
    Track timp;
    timp.instrument = Instrument::Timpani;
    timp.drum = true;
    timp.drumHz = 65.4;
    timp.pattern = "X...X...X...X... X...............";
    timp.gain = 0.8;
    Track crash;
    crash.instrument = Instrument::Crash;
    crash.drum = true;
    crash.pattern = "................ X...............";
    crash.gain = 0.5;
    Track bass;
    bass.instrument = Instrument::SynthBass;
    bass.pattern = "c2:2 -:2 db2:2 -:2 d2:2 -:2 eb2:2 -:2 c2:14 -:2";
    bass.gain = 0.8;
    s.tracks = {brass, strings, toms, timp, crash, bass};
    return finish(oneShot(s), 0.85);
}

// A short disco groove.
Buffer dancer() {
    Song s;
    s.bpm = 118;
    s.bars = 2;
    s.seed = 104;
    s.chords = "Am7 D9";
    Track bass;
    bass.instrument = Instrument::PluckBass;
    bass.pattern = rep("1:2 1':2 1:2 1':2 1:2 1':2 3:2 1':2", 2);
    bass.base = 33;
    Track keys;
    keys.instrument = Instrument::EPiano;
    keys.pattern = rep("-:2 C:2 -:2 C:1 C:1 -:2 C:2 -:2 C:2", 2);
    keys.base = 57;
    keys.voiced = true;
    keys.gain = 0.6;
    Track kick;
    kick.instrument = Instrument::Kick;
    kick.drum = true;
    kick.pattern = "x...x...x...x... x...x...x...x...";
    kick.gain = 0.8;
    Track hat;
    hat.instrument = Instrument::HatOpen;
    hat.drum = true;
    hat.pattern = "..x...x...x...x. ..x...x...x...x.";
    hat.gain = 0.5;
    Track clap;
    clap.instrument = Instrument::Clap;
    clap.drum = true;
    clap.pattern = "....x.......x... ....x.......x.x.";
    clap.gain = 0.6;
    s.tracks = {bass, keys, kick, hat, clap};
    return finish(oneShot(s), 0.8);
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
    mixInto(b, burst(0.03, 1800.0, 2.0, 0.006, 7), samplesFor(0.36), 0.35);
    return finish(b);
}

Buffer siren() {
    const Curve pitch{{0.0, 520.0},   {0.55, 1100.0}, {0.75, 1100.0}, {1.3, 560.0},
                      {1.85, 1100.0}, {2.05, 1100.0}, {2.6, 480.0}};
    Osc a, b;
    Svf f;
    f.set(2600.0, 0.8);
    return finish(render(2.6,
                         [&](double t) {
                             const double hz =
                                 pitch.at(t) * semis(0.15 * std::sin(kTwoPi * 6.0 * t));
                             const double v =
                                 f.lowpass(0.6 * a.saw(hz) + 0.4 * b.square(hz * 1.002, 0.4));
                             return v * adsr(t, 0.08, 1.0, 1.0, 0.35, 2.25);
                         }),
                  0.7);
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
    mixInto(b, metalHit(760.0, {1.0, 2.41, 3.93, 5.2}, 0.12, 19), samplesFor(0.4), 0.7);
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
    return finish(withRoom(dry, 0.8, 0.2, 0.6, 1.0));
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
    return finish(b, 0.7);
}

Buffer tap(double hi, double lo, int hits) {
    Buffer b;
    for (int k = 0; k < hits; ++k) {
        Osc a, c;
        Rng rng(36 + k);
        const Buffer one = render(0.08, [&](double t) {
            const double click = t < 0.0015 ? rng.bipolar() * 0.5 : 0.0;
            return a.sine(hi) * percEnv(t, 0.0004, 0.008) +
                   0.6 * c.sine(lo) * percEnv(t, 0.0005, 0.015) + click;
        });
        mixInto(b, one, samplesFor(k * 0.07), k == 0 ? 1.0 : 0.6);
    }
    b.resize(b.size() + samplesFor(0.02), 0.0f);
    return finish(b, 0.65);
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
    Buffer dry = render(1.1, [&](double t) {
        double v = 0.0;
        for (int k = 0; k < partials; ++k) {
            const double s = t - start[k];
            v += s >= 0.0 ? amp[k] * oscs[k].sine(hz[k]) * percEnv(s, 0.003, tau[k]) : 0.0;
        }
        const double ice = crack.bandpass(rng.bipolar()) * percEnv(t, 0.0005, 0.02);
        hiss.set(6000.0 - 3000.0 * t, 0.8);
        const double frost = hiss.highpass(rng.bipolar()) * adsr(t, 0.05, 0.3, 0.0, 0.0, 10.0);
        const double sparkle = rng.uniform() < 0.0015 * std::exp(-t / 0.4) ? rng.bipolar() : 0.0;
        return 0.12 * v + 1.2 * ice + 0.25 * frost + 0.6 * sparkle;
    });
    return finish(withRoom(dry, 0.75, 0.1, 0.5, 0.6));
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

Buffer throwPop(double popHz, double sweepFrom, double sweepTo, double whooshGain, uint64_t seed) {
    Rng rng(seed);
    Osc pop;
    Svf air;
    Buffer b = render(0.28, [&](double t) {
        const double p =
            pop.sine(popHz * (1.0 + 0.8 * std::exp(-t / 0.008))) * percEnv(t, 0.0008, 0.025);
        air.set(sweepFrom * std::pow(sweepTo / sweepFrom, std::min(1.0, t / 0.2)), 2.5);
        const double w = air.bandpass(rng.bipolar()) * adsr(t, 0.03, 0.08, 0.0, 0.0, 10.0);
        return p + whooshGain * w;
    });
    return finish(b, 0.75);
}

Buffer explosion(double seconds, double subHz, double rumbleTau, double crackles, double suck,
                 uint64_t seed) {
    Rng rng(seed);
    ColoredNoise noise(seed + 1);
    Svf body, rumble, pre;
    Osc sub;
    const double t0 = suck; // the blast starts after an optional inward rush
    Buffer dry = render(seconds, [&](double t) {
        double v = 0.0;
        if (t < t0) {
            pre.set(300.0 + 3000.0 * (t / t0), 1.0);
            v += 0.5 * pre.bandpass(rng.bipolar()) * (t / t0) * (t / t0);
        }
        const double s = t - t0;
        if (s >= 0.0) {
            const double flash = s < 0.012 ? rng.bipolar() * (1.0 - s / 0.012) : 0.0;
            body.set(250.0 + 6000.0 * std::exp(-s / 0.25), 0.8);
            const double blast = body.lowpass(rng.bipolar()) * percEnv(s, 0.002, 0.35);
            rumble.set(180.0, 0.7);
            const double deep = rumble.lowpass(noise.brown()) * percEnv(s, 0.01, rumbleTau);
            const double boom = sub.sine(subHz * (1.0 + 1.2 * std::exp(-s / 0.08))) *
                                percEnv(s, 0.002, rumbleTau * 0.5);
            const double crackle =
                rng.uniform() < crackles * std::exp(-s / 0.5) ? rng.bipolar() : 0.0;
            v += flash + 1.2 * blast + 1.5 * deep + 1.1 * boom + 0.5 * crackle;
        }
        return std::tanh(1.3 * v);
    });
    return finish(withRoom(dry, 0.8, 0.4, 0.35, 0.8), 0.9);
}

using Maker = Buffer (*)();

// One maker per SoundId, in SoundId order.
const Maker kMakers[] = {
    /* WinMusic */ winMusic,
    /* Gulp */ gulp,
    /* Yuck */
    [] {
        return yuck(170.0, 0.5, {kEe, kUh, kUh}, 0.0, 2);
    },
    /* Yuck2 */
    [] {
        return yuck(140.0, 0.65, {kEh, kAe, kUh}, 0.35, 3);
    },
    /* Groan */
    [] {
        return groan(1.4, Curve{{0.0, 92.0}, {1.4, 80.0}}, {kUh, kAh, kOo}, 0.3, 0.15, 0.85, 4);
    },
    /* Groan2 */
    [] {
        return groan(1.1, Curve{{0.0, 118.0}, {0.5, 104.0}, {1.1, 90.0}}, {kOh, kAh}, 0.25, 0.12,
                     0.88, 5);
    },
    /* Groan3 */
    [] {
        return groan(1.8, Curve{{0.0, 80.0}, {1.8, 68.0}}, {kErr, kUh, kOh}, 0.5, 0.18, 0.8, 6);
    },
    /* Groan4 */
    [] {
        return groan(1.3, Curve{{0.0, 100.0}, {0.6, 126.0}, {1.3, 96.0}}, {kAh, kOo}, 0.3, 0.1,
                     0.86, 7);
    },
    /* Groan5 */
    [] {
        return groan(2.0, Curve{{0.0, 70.0}, {2.0, 60.0}}, {kOo, kAh, kUh}, 0.4, 0.3, 0.78, 8);
    },
    /* Groan6 */
    [] {
        return groan(0.9, Curve{{0.0, 140.0}, {0.9, 96.0}}, {kAe, kUh}, 0.2, 0.12, 0.92, 9);
    },
    /* Vorlek */ [] { return vorlek(1.1, 100.0, 1.0, 0.3, 0.85, 10); },
    /* Vorlek2 */ [] { return vorlek(1.4, 85.0, 0.95, 0.35, 0.82, 11); },
    /* Vorlek3 */ [] { return vorlek(0.9, 125.0, 1.05, 0.25, 0.9, 12); },
    /* Vorlek4 */ [] { return vorlek(1.6, 75.0, 0.9, 0.55, 0.78, 13); },
    /* Vorlek5 */ [] { return vorlek(1.2, 108.0, 1.25, 0.3, 0.86, 14); },
    /* Vorlek6 */ [] { return vorlek(1.8, 92.0, 1.0, 0.4, 0.8, 15); },
    /* Siren */ siren,
    /* Shovel */ shovel,
    /* ShieldHit */
    [] {
        return metalHit(520.0, {1.0, 2.32, 4.25, 6.63, 9.38}, 0.55, 18);
    },
    /* ShieldHit2 */
    [] {
        return metalHit(690.0, {1.0, 1.59, 2.14, 2.65, 3.91, 5.4}, 0.45, 19);
    },
    /* Portal */ portal,
    /* Polevault */ polevault,
    /* Plant */ [] { return plantThud(95.0, 0.35, 1, 22); },
    /* Plant2 */ [] { return plantThud(80.0, 0.4, 2, 23); },
    /* LimbsPop */ limbsPop,
    /* HugeWave */ hugeWave,
    /* FinalWave */ finalWave,
    /* Dancer */ dancer,
    /* Chomp */ [] { return chomp(1800.0, 0.06, 140.0, 9000.0, 1, 28, 0.85); },
    /* Chomp2 */ [] { return chomp(1300.0, 0.05, 120.0, 9000.0, 2, 29, 0.85); },
    /* ChompSoft */ [] { return chomp(1100.0, 0.045, 130.0, 900.0, 1, 30, 0.6); },
    /* BigChomp */ [] { return chomp(1000.0, 0.12, 80.0, 6000.0, 2, 31, 0.9); },
    /* Awooga */ awooga,
    /* Splat */ [] { return splat(3500.0, 0.3, 4, 33); },
    /* Splat2 */ [] { return splat(2500.0, 0.35, 6, 34); },
    /* Splat3 */ [] { return splat(4500.0, 0.28, 3, 35); },
    /* Tap */ [] { return tap(1800.0, 900.0, 1); },
    /* Tap2 */ [] { return tap(1300.0, 650.0, 2); },
    /* Frozen */ frozen,
    /* NewspaperRarrgh */
    [] {
        return roar(1.1, Curve{{0.0, 140.0}, {0.3, 205.0}, {0.8, 180.0}, {1.1, 150.0}},
                    {kAh, kAh, kUh}, 39);
    },
    /* NewspaperRarrgh2 */
    [] {
        return roar(0.9, Curve{{0.0, 170.0}, {0.25, 240.0}, {0.9, 175.0}}, {kAe, kAh, kUh}, 40);
    },
    /* NewspaperRip */ newspaperRip,
    /* Throw */ [] { return throwPop(420.0, 1400.0, 500.0, 0.6, 42); },
    /* Throw2 */ [] { return throwPop(330.0, 600.0, 2200.0, 0.9, 43); },
    /* PlasticHit */
    [] {
        return plasticHit({420.0, 1130.0, 2270.0}, 0.06, 0.0, 44);
    },
    /* PlasticHit2 */
    [] {
        return plasticHit({560.0, 1480.0, 3100.0}, 0.05, 0.03, 45);
    },
    /* CherryBomb */ [] { return explosion(2.0, 70.0, 0.6, 0.004, 0.0, 46); },
    /* DoomShroom */ [] { return explosion(3.6, 45.0, 1.3, 0.003, 0.35, 47); },
    /* LowGroan */
    [] {
        return groan(2.6, Curve{{0.0, 58.0}, {1.3, 54.0}, {2.6, 46.0}}, {kOo, kOh, kUh}, 0.55, 0.2,
                     0.7, 48);
    },
};
static_assert(sizeof(kMakers) / sizeof(kMakers[0]) == kSoundCount, "one maker per sound");

} // namespace

bool generateSounds(const std::filesystem::path& out) {
    std::atomic<int> next{0};
    std::atomic<bool> ok{true};
    auto worker = [&] {
        for (int i = next++; i < kSoundCount; i = next++) {
            const Buffer pcm = kMakers[i]();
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
