// DSP building blocks shared by the sound-effect and music generators.
#include "Synth.h"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>

namespace synth {

// Scans for the first point later than t and interpolates linearly from the point before it; the
// t1 > t0 test avoids a division by zero. An empty curve reads as 0. Example: points (0,0),(2,10)
// at t = 0.5 give lerp(0,10,0.25) = 2.5.
double Curve::at(double t) const {
    if (points_.empty()) return 0.0;
    if (t <= points_.front().first) return points_.front().second;
    for (size_t i = 1; i < points_.size(); ++i) {
        if (t < points_[i].first) {
            const auto& [t0, v0] = points_[i - 1];
            const auto& [t1, v1] = points_[i];
            return t1 > t0 ? lerp(v0, v1, (t - t0) / (t1 - t0)) : v1;
        }
    }
    return points_.back().second;
}

// Feeds the same white sample into three leaky integrators with different decay rates, adds a
// direct term and scales by 0.25. Every call draws from the one rng_, so mixing pink, brown and
// white calls interleaves a single noise stream.
double ColoredNoise::pink() {
    const double w = rng_.bipolar();
    b0_ = 0.99765 * b0_ + w * 0.0990460;
    b1_ = 0.96300 * b1_ + w * 0.2965164;
    b2_ = 0.57000 * b2_ + w * 1.0526913;
    return (b0_ + b1_ + b2_ + w * 0.1848) * 0.25;
}

// The 0.98 leak keeps the walk bounded: its magnitude can never exceed 0.2 / 0.02 = 10 before the
// 1.5 scale.
double ColoredNoise::brown() {
    brown_ = 0.98 * brown_ + 0.2 * rng_.bipolar();
    return brown_ * 1.5;
}

namespace {

// Correction around a waveform discontinuity at phase 0; t is the phase, dt the step.
double polyBlep(double t, double dt) {
    // A zero step (hz 0) turns the correction off rather than dividing by zero.
    if (dt <= 0.0) return 0.0;
    // Just after the wrap: t is mapped to 0..1 and the residual runs from -1 at t = 0 up to 0 at t
    // = dt.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    // Just before the wrap: t is mapped to -1..0 and the residual rises from 0 to 1 at the wrap.
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

// Only the fractional part of turns is used, so negative and large inputs wrap. Example: turns
// 0.25 gives at = 1024 and table[1024] = sin(pi/2) = 1.
double sineOfTurns(double turns) {
    constexpr int kSize = 4096;
    // Built once, on the first call; kSize + 1 entries so table[i + 1] exists for the last
    // interval.
    static const std::array<double, kSize + 1> table = [] {
        std::array<double, kSize + 1> t{};
        for (int i = 0; i <= kSize; ++i) t[i] = std::sin(kTwoPi * i / kSize);
        return t;
    }();
    const double at = (turns - std::floor(turns)) * kSize;
    // If turns - floor(turns) rounds to exactly 1.0, at is 4096; the min keeps i at 4095 with f =
    // 1, which returns table[4096] instead of reading past the end.
    const int i = std::min(static_cast<int>(at), kSize - 1);
    const double f = at - i;
    return table[i] + (table[i + 1] - table[i]) * f;
}

// Reads the phase before advancing it, so a fresh Osc(0) starts at sin(0) = 0.
double Osc::sine(double hz) {
    const double v = sineOfTurns(phase_);
    advance(hz);
    return v;
}

double Osc::saw(double hz) {
    // dt is the phase step per sample, by magnitude so negative hz works; the 0.5 cap keeps the
    // two polyBLEP windows (below dt and above 1 - dt) from overlapping. Example: 441 Hz gives dt
    // = 0.01.
    const double dt = std::min(0.5, std::fabs(hz) / kSampleRate);
    const double v = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
    advance(hz);
    return v;
}

// High while phase < width. The rising edge at phase 0 gets +polyBLEP; the falling edge at phase =
// width is corrected by shifting the phase so that edge lands on 0. Example: width 0.38 maps phase
// 0.38 to 1.0, which the floor wraps to 0.
double Osc::square(double hz, double width) {
    const double dt = std::min(0.5, std::fabs(hz) / kSampleRate);
    double v = phase_ < width ? 1.0 : -1.0;
    v += polyBlep(phase_, dt);
    double shifted = phase_ + 1.0 - width;
    shifted -= std::floor(shifted);
    v -= polyBlep(shifted, dt);
    advance(hz);
    return v;
}

// 4|phase - 0.5| - 1 is +1 at phase 0 and -1 at 0.5; the negation makes the wave start at -1 and
// peak at +1 halfway.
double Osc::triangle(double hz) {
    const double v = 4.0 * std::fabs(phase_ - 0.5) - 1.0;
    advance(hz);
    return -v;
}

void Svf::set(double hz, double q) {
    // The clamp keeps the tangent finite: the top is 0.45 * 44100 = 19845 Hz. The initial hz_ = q_
    // = -1 make the first call always compute coefficients.
    hz = std::clamp(hz, 10.0, kSampleRate * 0.45);
    // Sweeps call this every sample; steps below 0.1 % are inaudible and skip the tangent.
    if (q == q_ && std::fabs(hz - hz_) < hz_ * 0.001) return;
    hz_ = hz;
    q_ = q;
    // g is the pre-warped integrator gain; k_ = 1/q is the damping, with q floored at 0.05 so k_
    // never exceeds 20.
    const double g = std::tan(kPi * hz / kSampleRate);
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

// One trapezoidal step: v1 (band) and v2 (low) are solved with no unit delay, and each integrator
// state is updated as 2v - state. high_ follows from x = high + k*band + low. Before any set(),
// a1_..a3_ are 0, so low and band stay 0 and high passes x through.
void Svf::process(double x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    low_ = v2;
    band_ = v1;
    high_ = x - k_ * v1 - v2;
}

double adsr(double t, double attack, double decay, double sustain, double release, double hold) {
    if (t < 0.0) return 0.0;
    // Level of a note still held at time u: linear rise to 1 over attack (immediate when attack is
    // 0), then exponential decay towards sustain with time constant decay, floored at 0.1 ms.
    auto held = [&](double u) {
        if (u < attack) return attack > 0.0 ? u / attack : 1.0;
        const double d = u - attack;
        return sustain + (1.0 - sustain) * std::exp(-d / std::max(decay, 1e-4));
    };
    if (t < hold) return held(t);
    // Release starts from whatever level was reached at hold, so a note let go during its attack
    // releases from that partial level.
    const double level = held(hold);
    const double r = t - hold;
    // A zero or negative release cuts the note off at hold.
    if (release <= 0.0) return 0.0;
    // Exponential release that reaches exactly zero at `release`.
    const double x = r / release;
    if (x >= 1.0) return 0.0;
    // Subtracting exp(-5) and dividing by 1 - exp(-5) maps the curve from level at x = 0 to
    // exactly 0 at x = 1. Example: x = 0.5 gives level * (0.0821 - 0.0067) / 0.9933, about 0.076 *
    // level.
    return level * (std::exp(-5.0 * x) - std::exp(-5.0)) / (1.0 - std::exp(-5.0));
}

// roomSize is used directly as the comb feedback and damping as the one-pole coefficient inside
// each comb. Delay lengths are in samples; every right-channel line is 23 samples longer than its
// left partner, so the channels differ.
Reverb::Reverb(double roomSize, double damping) : feedback_(roomSize), damp_(damping) {
    static const int kCombTuning[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int kAllpassTuning[4] = {556, 441, 341, 225};
    const int spread[2] = {0, 23};
    for (int ch = 0; ch < 2; ++ch) {
        for (int i = 0; i < 8; ++i) combs_[ch][i].line.assign(kCombTuning[i] + spread[ch], 0.0f);
        for (int i = 0; i < 4; ++i)
            allpasses_[ch][i].line.assign(kAllpassTuning[i] + spread[ch], 0.0f);
    }
}

// Reads the sample written one line length ago, low-passes it into store (damp_ 0 means no
// damping), and writes the input plus scaled feedback back; pos wraps at the line length.
double Reverb::runComb(Comb& c, double in) {
    const double out = c.line[c.pos];
    c.store = out * (1.0 - damp_) + c.store * damp_;
    c.line[c.pos] = static_cast<float>(in + c.store * feedback_);
    if (++c.pos == c.line.size()) c.pos = 0;
    return out;
}

// Fixed loop gain of 0.5; the output is the delayed sample minus the input.
double Reverb::runAllpass(Allpass& a, double in) {
    const double delayed = a.line[a.pos];
    const double out = delayed - in;
    a.line[a.pos] = static_cast<float>(in + delayed * 0.5);
    if (++a.pos == a.line.size()) a.pos = 0;
    return out;
}

// Mono in, stereo out, wet signal only: the input is scaled by 0.03, fed to the eight parallel
// combs of each channel whose outputs are summed, then passed through the four allpasses in
// series.
void Reverb::process(double in, double& outL, double& outR) {
    double out[2];
    const double input = in * 0.03;
    for (int ch = 0; ch < 2; ++ch) {
        double sum = 0.0;
        for (Comb& c : combs_[ch]) sum += runComb(c, input);
        for (Allpass& a : allpasses_[ch]) sum = runAllpass(a, sum);
        out[ch] = sum;
    }
    outL = out[0];
    outR = out[1];
}

void mixInto(Buffer& dst, const Buffer& src, size_t offset, double gain) {
    // dst grows to at least offset + src.size() samples, new samples silent, even when src is
    // empty.
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += static_cast<float>(src[i] * gain);
}

double peakOf(const Buffer& b) {
    double peak = 0.0;
    for (float s : b) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

void normalize(Buffer& b, double peak) {
    const double p = peakOf(b);
    // A peak at or below 1e-9 counts as silence and is left alone, avoiding a division by zero.
    // Example: p = 0.25 and peak 0.9 give a gain of 3.6, so quiet buffers are raised too.
    if (p <= 1e-9) return;
    const double g = peak / p;
    for (float& s : b) s = static_cast<float>(s * g);
}

void fadeEdges(Buffer& b, double inSeconds, double outSeconds) {
    // Fade lengths are capped at the buffer length; zero-length fades skip both loops. The first
    // and last samples are multiplied by 0, and fades longer than half the buffer overlap and both
    // apply.
    const size_t in = std::min(b.size(), samplesFor(inSeconds));
    const size_t out = std::min(b.size(), samplesFor(outSeconds));
    for (size_t i = 0; i < in; ++i) b[i] = static_cast<float>(b[i] * (double(i) / in));
    for (size_t i = 0; i < out; ++i) {
        float& s = b[b.size() - 1 - i];
        s = static_cast<float>(s * (double(i) / out));
    }
}

void removeDc(Buffer& b) {
    // Two cascaded one-pole high-passes at 20 Hz.
    OnePole first, second;
    // Both filters start from zero state on each call, so every buffer is filtered independently.
    first.set(20.0);
    second.set(20.0);
    for (float& s : b) s = static_cast<float>(second.highpass(first.highpass(s)));
}

double loudestRms(const Buffer& b, double window) {
    // Example: the default 0.1 s window is 4410 samples. Buffers no longer than that return their
    // whole-buffer RMS, and 0 when empty.
    const size_t n = std::max<size_t>(1, samplesFor(window));
    if (b.size() <= n) {
        double sum = 0.0;
        for (float s : b) sum += double(s) * s;
        return b.empty() ? 0.0 : std::sqrt(sum / b.size());
    }
    // Running sum of squares over the window.
    double sum = 0.0, best = 0.0;
    for (size_t i = 0; i < b.size(); ++i) {
        sum += double(b[i]) * b[i];
        // Drops the sample that left the window; only full windows (i + 1 >= n) compete for best.
        if (i >= n) sum -= double(b[i - n]) * b[i - n];
        if (i + 1 >= n) best = std::max(best, sum);
    }
    return std::sqrt(std::max(0.0, best) / n);
}

void limit(Buffer& x, const LimiterSettings& s) {
    // A channel count of 0 is treated as 1. Trailing samples that do not fill a whole frame are
    // left untouched.
    const size_t channels = std::max(1u, s.channels);
    const size_t frames = x.size() / channels;
    if (frames == 0) return;
    // The gain frame i needs on its own. In a loop frame i is followed by frame 0 again; a
    // one-shot is followed by silence.
    auto need = [&](size_t i) {
        if (i >= frames) {
            if (!s.cyclic) return 1.0;
            i %= frames;
        }
        double peak = 0.0;
        for (size_t c = 0; c < channels; ++c)
            peak = std::max(peak, static_cast<double>(std::fabs(x[i * channels + c])));
        return peak > s.ceiling ? s.ceiling / peak : 1.0;
    };
    // Look-ahead in frames, at least 1: the default 0.0015 s gives 66.
    const size_t ahead = std::max<size_t>(1, samplesFor(s.lookahead));
    // One value per frame, reused by the steps: a music loop has millions of frames.
    std::vector<double> gainOf(frames);
    // 1. The smallest need over the look-ahead window (a sliding minimum).
    {
        // The deque holds candidate frames with strictly increasing need from front to back, so
        // its front is the window minimum; each frame is pushed and popped at most once.
        std::deque<std::pair<size_t, double>> window; // frames of increasing need
        const size_t last = frames + ahead;
        size_t next = 0;
        for (size_t f = 0; f < frames; ++f) {
            // Frame f's window is f..f + ahead; frames past the end come from need(), which gives
            // 1 for a one-shot and wraps for a loop.
            while (next <= std::min(f + ahead, last)) {
                const double v = need(next);
                while (!window.empty() && window.back().second >= v) window.pop_back();
                window.emplace_back(next++, v);
            }
            while (window.front().first < f) window.pop_front();
            gainOf[f] = window.front().second;
        }
    }
    // 2. Release: the gain climbs back towards 1 no faster than the release allows. A loop
    // runs this twice so that its start knows how its end left the gain.
    const double rise = 1.0 - std::exp(-1.0 / (std::max(1e-4, s.release) * kSampleRate));
    double g = 1.0;
    if (s.cyclic)
        for (size_t f = 0; f < frames; ++f) g = std::min(gainOf[f], g + (1.0 - g) * rise);
    for (size_t f = 0; f < frames; ++f) {
        // The min keeps every gain at or below that frame's windowed need, so the release never
        // lets a peak through.
        g = std::min(gainOf[f], g + (1.0 - g) * rise);
        gainOf[f] = g;
    }
    // 3. Attack: averaging over the look-ahead window turns the steps into ramps and never
    // rises above any need inside the window, so no frame is left too loud.
    double sum = 0.0;
    const size_t span = ahead + 1;
    auto heldAt = [&](long i) {
        if (i >= 0) return gainOf[static_cast<size_t>(i)];
        return s.cyclic ? gainOf[static_cast<size_t>(i + static_cast<long>(frames))] : gainOf[0];
    };
    // Preloads the ahead frames before frame 0, so the first average already spans ahead + 1
    // frames.
    for (long i = -static_cast<long>(ahead); i < 0; ++i) sum += heldAt(i);
    for (size_t f = 0; f < frames; ++f) {
        sum += gainOf[f];
        const double gain = sum / span;
        // Removes the oldest frame, leaving f - ahead + 1..f for the next frame's sum.
        sum -= heldAt(static_cast<long>(f) - static_cast<long>(ahead));
        for (size_t c = 0; c < channels; ++c) {
            float& v = x[f * channels + c];
            // One gain for all channels of the frame; the clamp bounds each sample at the ceiling.
            v = static_cast<float>(std::clamp(v * gain, -s.ceiling, s.ceiling));
        }
    }
}

bool writeOgg(const std::filesystem::path& path, const Buffer& interleaved, unsigned channels) {
    // Samples are clamped to -1..1 and rounded to 16-bit PCM, so out-of-range input saturates
    // instead of wrapping. Example: 0.5 becomes 16384.
    std::vector<int16_t> pcm(interleaved.size());
    for (size_t i = 0; i < interleaved.size(); ++i) {
        const double v = std::clamp(static_cast<double>(interleaved[i]), -1.0, 1.0);
        pcm[i] = static_cast<int16_t>(std::lround(v * 32767.0));
    }
    sf::OutputSoundFile file;
    {
        // The OGG writer draws its stream serial number from std::rand(). Seeding it from
        // the file name, under a lock because files are written from several threads, makes
        // every build write byte-identical files.
        static std::mutex randLock;
        const std::lock_guard<std::mutex> lock(randLock);
        uint32_t hash = 2166136261u;
        // Hashes the file name byte by byte, so the seed depends on the name and not on the
        // directory.
        for (char c : path.filename().string()) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
        std::srand(hash);
        // srand and openFromFile sit under one lock so no other thread can reseed between them.
        if (!file.openFromFile(path.string(), kSampleRate, channels)) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", path.string().c_str());
            return false;
        }
    }
    // The samples are written after the lock is released.
    file.write(pcm.data(), pcm.size());
    return true;
}

} // namespace synth
