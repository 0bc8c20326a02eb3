// Instrument voices of the generator's music and jingles.
#include "SynthInstruments.h"

#include <algorithm>

namespace synth {

namespace {

// Frequency ratio of s semitones: 12 gives 2, -12 gives 0.5, 0.06 about 1.0035.
double semis(double s) {
    return std::exp2(s / 12.0);
}

// Delayed vibrato: a pitch factor that fades in after `delay` seconds.
double vibrato(double t, double delay, double rate, double depthSemis) {
    // smooth() clamps, so depth is 0 until delay and reaches full depth 0.3 s later; the result
    // multiplies a frequency. Example: a depth of 0.08 semitones swings the pitch by about ±0.46
    // %.
    const double fade = smooth((t - delay) / 0.3);
    return semis(depthSemis * fade * sineOfTurns(rate * t));
}

// Karplus-Strong string with a fractional delay so high notes stay in tune.
Buffer pluckString(const NoteSpec& n, double brightness, double ring, double extraTail) {
    // period is the string's loop length in samples, for example 100.23 at 440 Hz. The note sounds
    // for min(ring, hold + extraTail), then fades over 0.08 s.
    const double period = kSampleRate / n.hz;
    const double length = std::min(ring, n.hold + extraTail);
    const size_t len = samplesFor(length + 0.08);
    Buffer y(len, 0.0f);
    Rng rng(n.seed);
    OnePole tone;
    tone.set(600.0 + brightness * 9000.0);
    // One period plus one sample of low-passed noise excites the string; brightness scales that
    // low-pass from 600 Hz at 0 to 9.6 kHz at 1.
    const size_t burst = static_cast<size_t>(period) + 1;
    std::vector<double> excitation(burst);
    for (double& e : excitation) e = tone.lowpass(rng.bipolar());
    // Pluck position: subtracting a delayed copy removes some harmonics, like plucking
    // a fifth of the way along the string.
    const size_t pick = std::max<size_t>(1, burst / 5);
    // Gain per trip round the loop such that the string falls by a factor of 1000 (60 dB) after
    // ring seconds.
    const double loss = std::pow(10.0, -3.0 * period / (kSampleRate * ring));
    // The two-point average in the feedback adds half a sample of delay, so reading period - 0.5
    // samples back keeps the loop at exactly period samples.
    const double delay = period - 0.5;
    // Linear interpolation into the output written so far; positions before the start read as
    // silence, and the last sample interpolates towards 0.
    auto at = [&](double pos) {
        if (pos < 0.0) return 0.0;
        const size_t i = static_cast<size_t>(pos);
        const double f = pos - i;
        const double a = y[i];
        const double b = i + 1 < y.size() ? y[i + 1] : 0.0;
        return a + (b - a) * f;
    };
    const size_t fadeStart = samplesFor(length);
    const double fadeLen = 0.08 * kSampleRate;
    for (size_t i = 0; i < len; ++i) {
        double x = 0.0;
        // The excitation, minus 0.8 times itself pick samples earlier, is fed in only for the
        // first burst samples; after that the string runs on feedback alone.
        if (i < burst) x = excitation[i] - (i >= pick ? 0.8 * excitation[i - pick] : 0.0);
        const double pos = static_cast<double>(i) - delay;
        const double fb = 0.5 * (at(pos) + at(pos - 1.0));
        y[i] = static_cast<float>(x + loss * fb);
    }
    // Applied before the fade, so the fade still carries the tail close to zero.
    removeDc(y);
    for (size_t i = fadeStart; i < len; ++i) {
        const double g = std::max(0.0, 1.0 - (i - fadeStart) / fadeLen);
        y[i] = static_cast<float>(y[i] * g);
    }
    // Velocity scales the whole note linearly, with 0.9 of headroom.
    for (float& s : y) s = static_cast<float>(s * n.velocity * 0.9);
    return y;
}

// Calls sample once per output sample, in order, with the time in seconds; the voice lambdas keep
// oscillator and filter state between calls and depend on that order.
template <typename F> Buffer render(double seconds, F&& sample) {
    Buffer b(samplesFor(seconds));
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<float>(sample(static_cast<double>(i) / kSampleRate));
    return b;
}

Buffer marimba(const NoteSpec& n) {
    // Decay time shrinks as the pitch rises: tau is 0.45 s at 440 Hz and about 0.57 s at 220 Hz.
    // The partials at 3.93 and 9.2 times the note die much faster, a 3 ms noise click marks the
    // strike, and the length is hold + 0.9 s, at most 2 s.
    const double tau = 0.45 * std::pow(440.0 / n.hz, 0.35);
    Osc a, b, c;
    Rng rng(n.seed);
    return render(std::min(n.hold + 0.9, 2.0), [&](double t) {
        const double click = t < 0.003 ? rng.bipolar() * (1.0 - t / 0.003) * 0.15 : 0.0;
        const double v = a.sine(n.hz) * percEnv(t, 0.002, tau) +
                         0.30 * b.sine(n.hz * 3.93) * percEnv(t, 0.001, 0.06) +
                         0.08 * c.sine(n.hz * 9.2) * percEnv(t, 0.001, 0.02) + click;
        return 0.8 * n.velocity * v;
    });
}

// The modulation index starts at index + 0.2 and decays with indexTau to a floor of 0.2, so the
// tone starts bright and mellows; ratio sets the modulator's frequency relative to the note.
Buffer fmBell(const NoteSpec& n, double ratio, double index, double indexTau, double tau,
              double seconds) {
    Osc car, mod;
    return render(seconds, [&](double t) {
        const double i = index * std::exp(-t / indexTau) + 0.2;
        const double m = mod.sine(n.hz * ratio);
        // Phase modulation: bend the carrier frequency by the modulator's derivative.
        const double inst = n.hz * (1.0 + i * ratio * m * 0.5);
        const double v = car.sine(inst) * percEnv(t, 0.002, tau);
        return 0.55 * n.velocity * v;
    });
}

// The FM index grows with velocity, so harder notes are brighter; the 14x tine partial lasts about
// 15 ms. With attack 0 and sustain 1, adsr only adds a 0.3 s release after hold.
Buffer epiano(const NoteSpec& n) {
    Osc car, mod, tine;
    const double seconds = n.hold + 0.35;
    return render(seconds, [&](double t) {
        const double i = 1.6 * std::exp(-t / 0.35) * n.velocity + 0.15;
        const double inst = n.hz * (1.0 + 0.5 * i * mod.sine(n.hz));
        double v = car.sine(inst) * percEnv(t, 0.003, 1.6);
        v += 0.12 * tine.sine(n.hz * 14.0) * percEnv(t, 0.001, 0.015);
        return 0.5 * n.velocity * v * adsr(t, 0.0, 1.0, 1.0, 0.3, n.hold);
    });
}

// The 5.2 Hz tremolo moves the level between 0.72 and 1; the release starts 0.25 s after hold,
// lasts 0.9 s, and the buffer is capped at 3 s.
Buffer vibes(const NoteSpec& n) {
    Osc a, b;
    const double seconds = std::min(n.hold + 1.2, 3.0);
    return render(seconds, [&](double t) {
        const double trem = 1.0 - 0.28 * (0.5 + 0.5 * sineOfTurns(5.2 * t));
        double v = a.sine(n.hz) * percEnv(t, 0.002, 1.4) +
                   0.25 * b.sine(n.hz * 4.0) * percEnv(t, 0.001, 0.12);
        return 0.5 * n.velocity * v * trem * adsr(t, 0.0, 1.0, 1.0, 0.9, n.hold + 0.25);
    });
}

// Low-pass at five times the note, at most 2 kHz: 55 Hz gives 275 Hz. The saw only adds a short
// attack edge, decaying over 0.25 s, on top of the sine.
Buffer roundBass(const NoteSpec& n) {
    Osc a, b;
    OnePole lp;
    lp.set(std::min(2000.0, n.hz * 5.0));
    return render(n.hold + 0.12, [&](double t) {
        double v = a.sine(n.hz) + 0.3 * b.saw(n.hz) * percEnv(t, 0.002, 0.25);
        v = lp.lowpass(v);
        return 0.75 * n.velocity * v * adsr(t, 0.006, 0.35, 0.65, 0.1, n.hold);
    });
}

Buffer pluckBass(const NoteSpec& n) {
    Osc a, b;
    Svf f;
    return render(n.hold + 0.1, [&](double t) {
        // The cutoff starts at (1.5 + 9 * velocity) * hz and falls towards 1.5 * hz with a 0.09 s
        // time constant; once the sweep's steps get small, Svf::set skips recomputing. The sine
        // one octave down adds weight.
        const double cutoff = n.hz * (1.5 + 9.0 * std::exp(-t / 0.09) * n.velocity);
        f.set(cutoff, 1.1);
        const double v = f.lowpass(0.7 * a.saw(n.hz) + 0.45 * b.sine(n.hz * 0.5));
        return 0.7 * n.velocity * v * adsr(t, 0.003, 0.25, 0.7, 0.07, n.hold);
    });
}

Buffer synthBass(const NoteSpec& n) {
    // Two saws detuned by ±0.06 semitones and started at phases 0 and 0.37 beat slowly; the sub
    // sine bypasses the filter.
    Osc a(0.0), b(0.37), sub;
    Svf f;
    return render(n.hold + 0.08, [&](double t) {
        // The cutoff falls from 180 + 2400 * velocity Hz towards 180 Hz.
        f.set(180.0 + 2400.0 * std::exp(-t / 0.11) * n.velocity, 1.6);
        const double v =
            f.lowpass(0.5 * a.saw(n.hz * semis(0.06)) + 0.5 * b.saw(n.hz / semis(0.06)));
        return 0.75 * n.velocity * (v + 0.4 * sub.sine(n.hz)) *
               adsr(t, 0.002, 0.2, 0.75, 0.06, n.hold);
    });
}

Buffer pad(const NoteSpec& n) {
    // Seeded start phases and LFO phase make each note beat differently, but identically for the
    // same seed. The cutoff wanders between 550 and 1250 Hz at 0.17 Hz, and the buffer runs 1.1 s
    // past hold so the 1 s release fits.
    Rng rng(n.seed);
    Osc o[3] = {Osc(rng.uniform()), Osc(rng.uniform()), Osc(rng.uniform())};
    const double detune[3] = {semis(-0.09), 1.0, semis(0.08)};
    const double lfoTurn = rng.uniform();
    Svf f;
    return render(n.hold + 1.1, [&](double t) {
        f.set(900.0 + 350.0 * sineOfTurns(0.17 * t + lfoTurn), 0.7);
        double v = 0.0;
        for (int k = 0; k < 3; ++k) v += o[k].saw(n.hz * detune[k]);
        return 0.28 * n.velocity * f.lowpass(v) * adsr(t, 0.45, 1.2, 0.8, 1.0, n.hold);
    });
}

Buffer strings(const NoteSpec& n) {
    // Four saws detuned from -0.12 to +0.13 semitones share one vibrato. The band from 180 Hz up
    // to 1800 + 1600 * velocity Hz never moves, so both filters are set once.
    Rng rng(n.seed);
    Osc o[4] = {Osc(rng.uniform()), Osc(rng.uniform()), Osc(rng.uniform()), Osc(rng.uniform())};
    const double detune[4] = {semis(-0.12), semis(-0.04), semis(0.05), semis(0.13)};
    Svf lp, hp;
    lp.set(1800.0 + 1600.0 * n.velocity, 0.6);
    hp.set(180.0, 0.7);
    return render(n.hold + 0.7, [&](double t) {
        const double vib = vibrato(t, 0.25, 5.3, 0.08);
        double v = 0.0;
        for (int k = 0; k < 4; ++k) v += o[k].saw(n.hz * detune[k] * vib);
        v = hp.highpass(lp.lowpass(v));
        return 0.22 * n.velocity * v * adsr(t, 0.3, 0.8, 0.85, 0.6, n.hold);
    });
}

Buffer squareLead(const NoteSpec& n) {
    Osc o;
    Svf f;
    // The 0.38 pulse width adds even harmonics that a 0.5 square lacks; a 0.22-semitone vibrato
    // fades in after 0.18 s.
    f.set(2800.0, 0.7);
    return render(n.hold + 0.14, [&](double t) {
        const double v = f.lowpass(o.square(n.hz * vibrato(t, 0.18, 5.6, 0.22), 0.38));
        return 0.32 * n.velocity * v * adsr(t, 0.008, 0.2, 0.75, 0.12, n.hold);
    });
}

Buffer flute(const NoteSpec& n) {
    Osc a, b, c;
    ColoredNoise noise(n.seed);
    Svf breath;
    // Breath noise is band-passed at the second harmonic; chiff weights it at 0.68 at onset and
    // settles to 0.08 within about 0.1 s.
    breath.set(n.hz * 2.0, 2.0);
    return render(n.hold + 0.15, [&](double t) {
        const double hz = n.hz * vibrato(t, 0.2, 5.0, 0.14);
        const double chiff = 0.6 * std::exp(-t / 0.03) + 0.08;
        double v = a.sine(hz) + 0.18 * b.sine(hz * 2.0) + 0.06 * c.sine(hz * 3.0);
        v += chiff * breath.bandpass(noise.white());
        return 0.45 * n.velocity * v * adsr(t, 0.045, 0.2, 0.85, 0.12, n.hold);
    });
}

Buffer sawLead(const NoteSpec& n) {
    // The oscillators start half a cycle apart so the detuned pair does not begin in phase; the
    // cutoff falls from 4 kHz towards 1.8 kHz.
    Osc a(0.0), b(0.5);
    Svf f;
    return render(n.hold + 0.18, [&](double t) {
        const double hz = n.hz * vibrato(t, 0.22, 5.5, 0.18);
        f.set(1800.0 + 2200.0 * std::exp(-t / 0.25), 0.9);
        const double v = f.lowpass(0.5 * a.saw(hz * semis(0.07)) + 0.5 * b.saw(hz / semis(0.07)));
        return 0.5 * n.velocity * v * adsr(t, 0.006, 0.3, 0.7, 0.15, n.hold);
    });
}

Buffer brass(const NoteSpec& n) {
    Rng rng(n.seed);
    Osc o[3] = {Osc(rng.uniform()), Osc(rng.uniform()), Osc(rng.uniform())};
    const double detune[3] = {semis(-0.06), 1.0, semis(0.06)};
    Svf f;
    return render(n.hold + 0.25, [&](double t) {
        // The pitch scoops up from half a semitone flat with a 30 ms time constant.
        const double bend = semis(-0.5 * std::exp(-t / 0.03));
        const double env = adsr(t, 0.05, 0.35, 0.6, 0.2, n.hold);
        // The cutoff follows its own envelope, between 1.2 * hz and (1.2 + 6 * velocity) * hz, so
        // the tone brightens as it grows louder.
        f.set(n.hz * (1.2 + 6.0 * env * n.velocity), 0.8);
        double v = 0.0;
        for (int k = 0; k < 3; ++k) v += o[k].saw(n.hz * detune[k] * bend);
        return 0.3 * n.velocity * f.lowpass(v) * adsr(t, 0.03, 0.4, 0.8, 0.2, n.hold);
    });
}

Buffer kick(const NoteSpec& n) {
    Osc o;
    Rng rng(n.seed);
    return render(0.45, [&](double t) {
        // Pitch drops from 158 Hz towards 48 Hz with a 35 ms time constant; 4 ms of noise adds the
        // beater click. The length is a fixed 0.45 s, whatever hold is.
        const double hz = 48.0 + 110.0 * std::exp(-t / 0.035);
        const double click = t < 0.004 ? rng.bipolar() * (1.0 - t / 0.004) * 0.4 : 0.0;
        return n.velocity * (o.sine(hz) * percEnv(t, 0.001, 0.22) + click);
    });
}

Buffer snare(const NoteSpec& n) {
    Osc tone;
    Rng rng(n.seed);
    Svf f;
    f.set(4200.0, 0.5);
    return render(0.32, [&](double t) {
        // A body around 185 Hz starting 20 % sharp, plus band-passed noise whose 0.11 s decay
        // outlasts the body's 0.06 s.
        const double body =
            tone.sine(185.0 * (1.0 + 0.2 * std::exp(-t / 0.01))) * percEnv(t, 0.001, 0.06);
        const double rattle = f.bandpass(rng.bipolar()) * percEnv(t, 0.001, 0.11);
        return 0.75 * n.velocity * (0.6 * body + 1.1 * rattle);
    });
}

Buffer clap(const NoteSpec& n) {
    Rng rng(n.seed);
    Svf f;
    f.set(1300.0, 1.2);
    return render(0.3, [&](double t) {
        // Three 7.5 ms bursts start at 0, 7.5 and 15 ms, each decaying with 3 ms, before a longer
        // tail from 22 ms; max keeps whichever envelope is louder.
        double env = percEnv(t - 0.022, 0.001, 0.09);
        for (int k = 0; k < 3; ++k) {
            const double s = t - 0.0075 * k;
            if (s >= 0.0 && s < 0.0075) env = std::max(env, std::exp(-s / 0.003));
        }
        return 0.9 * n.velocity * f.bandpass(rng.bipolar()) * env * 1.6;
    });
}

Buffer hat(const NoteSpec& n, double tau, double seconds) {
    Rng rng(n.seed);
    Svf f;
    f.set(7800.0, 0.8);
    Osc m1, m2, m3;
    return render(seconds, [&](double t) {
        // Noise plus a few clashing square partials for a metallic edge.
        const double metal = (m1.square(3140.0) + m2.square(4570.0) + m3.square(6230.0)) / 3.0;
        const double v = f.highpass(rng.bipolar() * 0.7 + metal * 0.3);
        return 0.45 * n.velocity * v * percEnv(t, 0.0008, tau);
    });
}

Buffer shaker(const NoteSpec& n) {
    Rng rng(n.seed);
    Svf f;
    f.set(6500.0, 1.0);
    return render(0.12, [&](double t) {
        // With sustain and release 0, adsr is a 12 ms rise and then a 30 ms decay towards silence;
        // hold 1.0 outlasts the 0.12 s buffer, so the release never starts.
        return 0.5 * n.velocity * f.bandpass(rng.bipolar()) * adsr(t, 0.012, 0.03, 0.0, 0.0, 1.0);
    });
}

Buffer rim(const NoteSpec& n) {
    Osc a, b;
    return render(0.08, [&](double t) {
        const double v = a.sine(1720.0) * 0.6 + b.sine(820.0) * 0.5;
        return 0.5 * n.velocity * v * percEnv(t, 0.0005, 0.012);
    });
}

Buffer woodblock(const NoteSpec& n) {
    Osc a, b;
    // A note with hz zero or below falls back to 900 Hz; the 2.7x partial is inharmonic.
    const double hz = n.hz > 0.0 ? n.hz : 900.0;
    return render(0.15, [&](double t) {
        const double v = a.sine(hz) + 0.35 * b.sine(hz * 2.7);
        return 0.45 * n.velocity * v * percEnv(t, 0.0005, 0.035);
    });
}

Buffer tom(const NoteSpec& n) {
    Osc o;
    Rng rng(n.seed);
    Svf f;
    f.set(1200.0, 0.7);
    return render(0.6, [&](double t) {
        // Pitch starts 45 % above n.hz and settles with a 50 ms time constant.
        const double hz = n.hz * (1.0 + 0.45 * std::exp(-t / 0.05));
        const double v = o.sine(hz) * percEnv(t, 0.001, 0.22) +
                         0.2 * f.lowpass(rng.bipolar()) * percEnv(t, 0.001, 0.03);
        return 0.85 * n.velocity * v;
    });
}

Buffer timpani(const NoteSpec& n) {
    Osc a, b, c;
    Rng rng(n.seed);
    Svf f;
    f.set(400.0, 0.7);
    return render(2.2, [&](double t) {
        const double hz = n.hz * (1.0 + 0.03 * std::exp(-t / 0.1));
        // Partials at 1.5 and 1.99 times the note fade faster than the fundamental; a 3 % pitch
        // drop and a low-passed noise thump mark the stroke.
        double v = a.sine(hz) + 0.5 * b.sine(hz * 1.5) * percEnv(t, 0.001, 0.4) +
                   0.25 * c.sine(hz * 1.99) * percEnv(t, 0.001, 0.3);
        v = v * percEnv(t, 0.003, 0.7) + 0.5 * f.lowpass(rng.bipolar()) * percEnv(t, 0.001, 0.05);
        return 0.7 * n.velocity * v;
    });
}

Buffer crash(const NoteSpec& n) {
    Rng rng(n.seed);
    Svf f;
    f.set(5200.0, 0.6);
    Osc m[5];
    const double partials[5] = {2370.0, 3315.0, 4270.0, 5610.0, 7790.0};
    return render(2.0, [&](double t) {
        double metal = 0.0;
        for (int k = 0; k < 5; ++k) metal += m[k].square(partials[k]);
        // Five square partials mixed in at 0.05 under high-passed noise; a fixed 2 s with a 0.55 s
        // decay.
        const double v = f.highpass(rng.bipolar() * 0.75 + metal * 0.05);
        return 0.4 * n.velocity * v * percEnv(t, 0.001, 0.55);
    });
}

Buffer brush(const NoteSpec& n) {
    Rng rng(n.seed);
    Svf f;
    f.set(3200.0, 0.6);
    return render(0.25, [&](double t) {
        // Same envelope shape as the shaker: a 15 ms rise, then a 70 ms decay to silence.
        return 0.45 * n.velocity * f.bandpass(rng.bipolar()) * adsr(t, 0.015, 0.07, 0.0, 0.0, 1.0);
    });
}

} // namespace

Buffer renderNote(Instrument instrument, const NoteSpec& n) {
    // Each case picks a voice and its constants: pluck and harp differ only in brightness, ring
    // and tail, bell and music box only in FM settings. Every drum voice ignores hold and uses a
    // fixed length.
    switch (instrument) {
    case Instrument::Pluck:
        return pluckString(n, 0.55, 1.6, 0.35);
    case Instrument::Harp:
        return pluckString(n, 0.3, 2.5, 0.9);
    case Instrument::Marimba:
        return marimba(n);
    case Instrument::Bell:
        return fmBell(n, 3.5, 2.2, 0.45, 1.1, std::min(n.hold + 1.8, 3.0));
    case Instrument::MusicBox:
        return fmBell(n, 4.0, 1.2, 0.15, 0.6, 1.4);
    case Instrument::EPiano:
        return epiano(n);
    case Instrument::Vibes:
        return vibes(n);
    case Instrument::RoundBass:
        return roundBass(n);
    case Instrument::PluckBass:
        return pluckBass(n);
    case Instrument::SynthBass:
        return synthBass(n);
    case Instrument::Pad:
        return pad(n);
    case Instrument::Strings:
        return strings(n);
    case Instrument::Lead:
        return squareLead(n);
    case Instrument::Flute:
        return flute(n);
    case Instrument::SawLead:
        return sawLead(n);
    case Instrument::Brass:
        return brass(n);
    case Instrument::Kick:
        return kick(n);
    case Instrument::Snare:
        return snare(n);
    case Instrument::Clap:
        return clap(n);
    case Instrument::HatClosed:
        return hat(n, 0.035, 0.12);
    case Instrument::HatOpen:
        return hat(n, 0.22, 0.6);
    case Instrument::Shaker:
        return shaker(n);
    case Instrument::Rim:
        return rim(n);
    case Instrument::Woodblock:
        return woodblock(n);
    case Instrument::Tom:
        return tom(n);
    case Instrument::Timpani:
        return timpani(n);
    case Instrument::Crash:
        return crash(n);
    case Instrument::Brush:
        return brush(n);
    }
    // An Instrument value outside the listed cases yields an empty buffer.
    return {};
}

} // namespace synth
