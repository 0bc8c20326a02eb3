// Formant voice: glottal buzz with jitter, growl and trill through three vowel resonances.
#include "SynthVoice.h"

#include <algorithm>

namespace synth {

namespace {

// position selects a point along path, e.g. 1.25 on a three-vowel path blends a quarter of the way
// from path[1] to path[2]. It is clamped to the path's ends; an empty path gives kUh.
Vowel vowelAt(const std::vector<Vowel>& path, double position) {
    if (path.empty()) return vowels::kUh;
    position = std::clamp(position, 0.0, static_cast<double>(path.size() - 1));
    const size_t i = std::min(static_cast<size_t>(position), path.size() - 1);
    if (i + 1 >= path.size()) return path.back();
    const double f = position - i;
    const Vowel& a = path[i];
    const Vowel& b = path[i + 1];
    return {lerp(a.f1, b.f1, f), lerp(a.f2, b.f2, f), lerp(a.f3, b.f3, f)};
}

} // namespace

// Each sample runs pitch (with vibrato and jitter), source, amplitude shaping, breath and rasp
// through three formant bandpasses, then applies the loudness curve. The result then has its DC
// removed, is normalised to 1, optionally driven through tanh and faded at its edges.
Buffer renderVoice(const VoiceShape& v) {
    const size_t n = samplesFor(v.seconds);
    Buffer out(n, 0.0f);
    Rng rng(v.seed);
    ColoredNoise noise(v.seed * 31 + 7);
    Osc saw, pulse, sub;
    OnePole tilt, wobble, shimmer, breathTone;
    tilt.set(v.tiltHz);
    Svf nasalResonance, raspTone;
    nasalResonance.set(3300.0 * v.formantScale, 3300.0 * v.formantScale / 260.0);
    raspTone.set(2400.0, 0.7);
    wobble.set(7.0);
    shimmer.set(35.0);
    breathTone.set(2500.0);
    Svf formant[3];
    const double gains[3] = {1.0, 0.6, 0.3};
    const double bandwidth[3] = {90.0, 120.0, 170.0};
    const double vibratoPhase = rng.uniform() * kTwoPi;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Vowel formants are retuned only every 16 samples, following vowelMix as a position along
        // path.
        if (i % 16 == 0) {
            const Vowel vw = vowelAt(v.path, v.vowelMix.at(t));
            const double f[3] = {vw.f1, vw.f2, vw.f3};
            for (int k = 0; k < 3; ++k) {
                const double hz = f[k] * v.formantScale;
                // A fixed bandwidth sets each filter's Q, e.g. 700 Hz on the first formant gives
                // about 7.8.
                formant[k].set(hz, hz / bandwidth[k]);
            }
        }
        const double jitter = wobble.lowpass(rng.bipolar()) * v.jitter * 12.0;
        // A ratio around 1: vibratoSemis of 0.5 swings the pitch by about 2.9% either way.
        const double vib = std::pow(2.0, v.vibratoSemis / 12.0 *
                                             std::sin(kTwoPi * v.vibratoRate * t + vibratoPhase));
        // The 20 Hz floor keeps the pitch positive however deep the jitter or pitch curve goes.
        const double hz = std::max(20.0, v.pitch.at(t) * vib * (1.0 + jitter));
        double src = tilt.lowpass(0.7 * saw.saw(hz) + 0.3 * pulse.square(hz, 0.25));
        // Growl: every other glottal cycle is weaker, plus a fast random flutter.
        double amp = 1.0 - v.growl * 0.7 * (0.5 + 0.5 * sub.sine(hz * 0.5));
        // The sine at half the pitch makes alternate glottal cycles weaker, and filtered noise
        // adds the flutter.
        amp *= 1.0 + v.growl * 2.5 * shimmer.lowpass(rng.bipolar());
        const double trill = v.trill.at(t);
        // Trill modulates the amplitude with a sine at trillRate; a trill of 1 dips it fully to
        // zero once per cycle.
        if (trill > 0.0) amp *= 1.0 - trill * (0.5 + 0.5 * std::sin(kTwoPi * v.trillRate * t));
        src = src * amp + v.breath * breathTone.lowpass(noise.white()) * 1.2;
        if (v.rasp > 0.0) {
            // A short hiss at each glottal closure (phase 0 of the source).
            const double pulse = std::pow(0.5 + 0.5 * std::cos(kTwoPi * saw.phase()), 12);
            src += v.rasp * 3.0 * pulse * raspTone.highpass(noise.white());
        }
        double y = 0.0;
        for (int k = 0; k < 3; ++k) y += gains[k] * formant[k].bandpass(src);
        if (v.nasal > 0.0) y += v.nasal * nasalResonance.bandpass(src);
        out[i] = static_cast<float>(y * v.loudness.at(t));
    }
    removeDc(out);
    // Normalising before the drive gives tanh a known input level; dividing by tanh(drive) then
    // brings a full-scale peak back to 1.
    normalize(out, 1.0);
    if (v.drive > 1.0) {
        const double norm = std::tanh(v.drive);
        for (float& s : out) s = static_cast<float>(std::tanh(s * v.drive) / norm);
    }
    fadeEdges(out, 0.004, 0.02);
    return out;
}

} // namespace synth
