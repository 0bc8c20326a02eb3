// Small DSP toolkit of the asset generator: deterministic noise, band-limited oscillators,
// envelopes, filters, a stereo reverb and the OGG writer. Everything runs at kSampleRate and
// works on float sample buffers in the range -1..1.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <utility>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<float>;

inline size_t samplesFor(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<size_t>(seconds * kSampleRate + 0.5);
}
inline double midiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}
inline double dbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}
inline double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}
inline double clamp01(double v) {
    return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
}
// Smooth 0..1 ramp (cubic) over t in 0..1.
inline double smooth(double t) {
    t = clamp01(t);
    return t * t * (3.0 - 2.0 * t);
}

// Piecewise-linear curve through (time, value) points, constant before the first point and
// after the last. Points must be given in increasing time.
class Curve {
  public:
    Curve() = default;
    Curve(std::initializer_list<std::pair<double, double>> points) : points_(points) {}
    explicit Curve(double constant) : points_{{0.0, constant}} {}
    explicit Curve(std::vector<std::pair<double, double>> points) : points_(std::move(points)) {}
    double at(double t) const;
    bool empty() const { return points_.empty(); }

  private:
    std::vector<std::pair<double, double>> points_;
};

// xorshift64* generator: the same seed gives the same noise on every machine.
class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
        if (state_ == 0) state_ = 1;
    }
    uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 2685821657736338717ull;
    }
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double bipolar() { return uniform() * 2.0 - 1.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

  private:
    uint64_t state_;
};

// Pink-ish noise (three-pole approximation) and brown noise (leaky integrated white noise).
class ColoredNoise {
  public:
    explicit ColoredNoise(uint64_t seed) : rng_(seed) {}
    double white() { return rng_.bipolar(); }
    double pink();
    double brown();

  private:
    Rng rng_;
    double b0_ = 0.0, b1_ = 0.0, b2_ = 0.0, brown_ = 0.0;
};

// sin(2 pi turns), read from a table with linear interpolation: within 3e-7 of std::sin and
// several times faster, which matters to the music's hundreds of millions of samples.
double sineOfTurns(double turns);

// Phase-accumulator oscillator. Frequencies may change every sample; saw and square are
// band-limited with polyBLEP corrections.
class Osc {
  public:
    explicit Osc(double phase = 0.0) : phase_(phase - std::floor(phase)) {}
    double sine(double hz);
    double saw(double hz);
    double square(double hz, double width = 0.5);
    double triangle(double hz);
    double phase() const { return phase_; }

  private:
    void advance(double hz) {
        phase_ += hz / kSampleRate;
        phase_ -= std::floor(phase_);
    }
    double phase_;
};

// Zero-delay-feedback state-variable filter: stays stable while its cutoff moves every
// sample. band() is normalised to unit gain at the centre frequency.
class Svf {
  public:
    void set(double hz, double q);
    void process(double x);
    double low() const { return low_; }
    double band() const { return band_ * k_; }
    double high() const { return high_; }
    double lowpass(double x) {
        process(x);
        return low_;
    }
    double bandpass(double x) {
        process(x);
        return band_ * k_;
    }
    double highpass(double x) {
        process(x);
        return high_;
    }

  private:
    double hz_ = -1.0, q_ = -1.0;
    double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
    double low_ = 0.0, band_ = 0.0, high_ = 0.0;
};

// One-pole smoothing low-pass and its complementary high-pass.
class OnePole {
  public:
    void set(double hz) { a_ = 1.0 - std::exp(-kTwoPi * hz / kSampleRate); }
    double lowpass(double x) { return z_ += a_ * (x - z_); }
    double highpass(double x) { return x - lowpass(x); }

  private:
    double a_ = 1.0, z_ = 0.0;
};

// Attack-decay-sustain-release level at time t (seconds) of a note held for `hold` seconds.
// Attack is linear, decay and release are exponential-looking curves.
double adsr(double t, double attack, double decay, double sustain, double release, double hold);
// Attack then exponential decay with time constant `tau`.
inline double percEnv(double t, double attack, double tau) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// Stereo room reverb made of eight damped comb filters and four allpasses per channel.
class Reverb {
  public:
    Reverb(double roomSize, double damping);
    void process(double in, double& outL, double& outR);

  private:
    struct Comb {
        std::vector<float> line;
        size_t pos = 0;
        double store = 0.0;
    };
    struct Allpass {
        std::vector<float> line;
        size_t pos = 0;
    };
    double runComb(Comb& c, double in);
    static double runAllpass(Allpass& a, double in);
    double feedback_, damp_;
    Comb combs_[2][8];
    Allpass allpasses_[2][4];
};

// Adds `src` into `dst` starting at sample `offset`, growing `dst` when needed.
void mixInto(Buffer& dst, const Buffer& src, size_t offset, double gain = 1.0);
double peakOf(const Buffer& b);
// Scales so the largest magnitude becomes `peak` (silence stays silence).
void normalize(Buffer& b, double peak);
// Short linear fades at both ends so a one-shot starts and stops without a click.
void fadeEdges(Buffer& b, double inSeconds, double outSeconds);
// Removes DC and sub-audio rumble (about 20 Hz high-pass).
void removeDc(Buffer& b);
// The RMS of the loudest stretch of `window` seconds: how loud a short sound is while it
// sounds, whatever silence surrounds it.
double loudestRms(const Buffer& b, double window = 0.1);

// A look-ahead peak limiter: no sample leaves louder than `ceiling`; the gain dips just before
// a peak (over `lookahead` seconds) and recovers over about `release` seconds. `channels`
// interleaved channels share one gain. With `cyclic`, the buffer is one turn of a loop and
// the gain wraps around its end, so the loop still joins without a seam.
struct LimiterSettings {
    double ceiling = 0.5;
    double lookahead = 0.0015;
    double release = 0.06;
    unsigned channels = 1;
    bool cyclic = false;
};
void limit(Buffer& interleaved, const LimiterSettings& settings);

// Writes interleaved samples (1 or 2 channels) as OGG Vorbis. Prints a message and returns
// false when the file cannot be written.
bool writeOgg(const std::filesystem::path& path, const Buffer& interleaved, unsigned channels);

} // namespace synth
