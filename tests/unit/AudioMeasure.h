// Measures for the generated sounds and music: decoding, spectra, log-mel profiles, the
// share of energy in a frequency band and levels in dB. Shared by the audio tests.
#pragma once

#include "media/Assets.h"

#include <SFML/Audio/InputSoundFile.hpp>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

namespace audio {

constexpr double kPi = 3.141592653589793;
constexpr double kRate = 44100.0;

// A decoded file as floats (full scale = 1), interleaved when it has two channels.
struct Clip {
    unsigned channels = 0;
    std::vector<float> samples;
    size_t frames() const { return channels ? samples.size() / channels : 0; }
    double seconds() const { return frames() / kRate; }
    // Both channels averaged into one.
    std::vector<float> mono() const {
        if (channels == 1) return samples;
        std::vector<float> m(frames());
        for (size_t f = 0; f < m.size(); ++f) m[f] = 0.5f * (samples[2 * f] + samples[2 * f + 1]);
        return m;
    }
};

inline bool decode(const std::filesystem::path& path, Clip& clip) {
    sf::InputSoundFile file;
    if (!file.openFromFile(path.string())) return false;
    std::vector<int16_t> raw(file.getSampleCount());
    raw.resize(file.read(raw.data(), raw.size()));
    clip.channels = file.getChannelCount();
    clip.samples.resize(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) clip.samples[i] = raw[i] / 32768.0f;
    return true;
}

inline double toDb(double amplitude) {
    return amplitude > 1e-12 ? 20.0 * std::log10(amplitude) : -240.0;
}

inline double peakOf(const std::vector<float>& s) {
    double p = 0.0;
    for (float v : s) p = std::max(p, static_cast<double>(std::fabs(v)));
    return p;
}

inline double rmsOf(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    if (to <= from) return 0.0;
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / (to - from));
}

// The RMS of the loudest stretch of `window` seconds (hop a quarter window): how loud a
// short sound is while it sounds, whatever silence follows it.
inline double loudestRms(const std::vector<float>& mono, double window) {
    const size_t n = static_cast<size_t>(window * kRate);
    if (mono.size() <= n) return rmsOf(mono);
    double best = 0.0;
    for (size_t at = 0; at + n <= mono.size(); at += n / 4)
        best = std::max(best, rmsOf(mono, at, at + n));
    return best;
}

// In-place radix-2 FFT; the size must be a power of two.
inline void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2.0 * kPi / len);
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> u = 1.0;
            for (size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> x = a[i + k], y = a[i + k + len / 2] * u;
                a[i + k] = x + y;
                a[i + k + len / 2] = x - y;
                u *= w;
            }
        }
    }
}

// Power spectrum (bins 0..n/2) of the whole sound, zero-padded to a power of two.
inline std::vector<double> powerSpectrum(const std::vector<float>& mono, size_t& size) {
    size = 1;
    while (size < mono.size()) size <<= 1;
    std::vector<std::complex<double>> a(size);
    for (size_t i = 0; i < mono.size(); ++i) a[i] = mono[i];
    fft(a);
    std::vector<double> power(size / 2 + 1);
    for (size_t k = 0; k < power.size(); ++k) power[k] = std::norm(a[k]);
    return power;
}

// The fraction of a sound's energy below `hz`.
inline double shareBelow(const std::vector<float>& mono, double hz) {
    size_t size = 0;
    const std::vector<double> p = powerSpectrum(mono, size);
    double low = 0.0, all = 0.0;
    for (size_t k = 1; k < p.size(); ++k) {
        all += p[k];
        if (k * kRate / size < hz) low += p[k];
    }
    return all > 0.0 ? low / all : 0.0;
}

inline double hzToMel(double hz) {
    return 2595.0 * std::log10(1.0 + hz / 700.0);
}
inline double melToHz(double mel) {
    return 700.0 * (std::pow(10.0, mel / 2595.0) - 1.0);
}

// Average log-mel spectrum of a sound: 40 triangular mel bands over the whole audio range
// (0 Hz to 22.05 kHz), from Hann-windowed frames of 2048 samples (hop 512); frames more than
// 40 dB below the loudest frame are left out, so the silence around a voice does not count.
// Values in dB.
inline std::vector<double> logMelProfile(const std::vector<float>& mono) {
    constexpr int kBands = 40;
    constexpr double kLoHz = 0.0, kHiHz = 22050.0, kGate = 1e-4;
    constexpr size_t kFrame = 2048, kHop = 512;
    const double lo = hzToMel(kLoHz), hi = hzToMel(kHiHz);
    std::vector<double> edges(kBands + 2);
    for (int b = 0; b < kBands + 2; ++b) edges[b] = melToHz(lo + (hi - lo) * b / (kBands + 1));
    std::vector<std::vector<double>> frames;
    std::vector<double> energy;
    for (size_t at = 0; at + kFrame <= mono.size(); at += kHop) {
        std::vector<std::complex<double>> a(kFrame);
        for (size_t i = 0; i < kFrame; ++i)
            a[i] = mono[at + i] * (0.5 - 0.5 * std::cos(2.0 * kPi * i / (kFrame - 1)));
        fft(a);
        std::vector<double> bands(kBands, 0.0);
        double e = 0.0;
        for (size_t k = 1; k <= kFrame / 2; ++k) {
            const double hz = k * kRate / kFrame, p = std::norm(a[k]);
            e += p;
            for (int b = 0; b < kBands; ++b) {
                if (hz <= edges[b] || hz >= edges[b + 2]) continue;
                const double w = hz < edges[b + 1]
                                     ? (hz - edges[b]) / (edges[b + 1] - edges[b])
                                     : (edges[b + 2] - hz) / (edges[b + 2] - edges[b + 1]);
                bands[b] += w * p;
            }
        }
        frames.push_back(bands);
        energy.push_back(e);
    }
    std::vector<double> profile(kBands, 0.0);
    if (frames.empty()) return profile;
    const double loudest = *std::max_element(energy.begin(), energy.end());
    int used = 0;
    for (size_t f = 0; f < frames.size(); ++f) {
        if (energy[f] < loudest * kGate) continue;
        for (int b = 0; b < kBands; ++b) profile[b] += 10.0 * std::log10(frames[f][b] + 1e-9);
        ++used;
    }
    for (double& v : profile) v /= used;
    return profile;
}

// The log-mel spectrogram of a sound as one vector, frame after frame: 32 triangular mel bands
// from 50 Hz to 8 kHz, Hann-windowed frames of 1024 samples every 10 ms, in dB, floored 50 dB
// under the loudest cell. `frames` frames from the start; past its end a sound is silent.
inline std::vector<double> logMelSpectrogram(const std::vector<float>& mono, size_t frames) {
    constexpr int kBands = 32;
    constexpr size_t kFrame = 1024, kHop = 441;
    constexpr double kFloorDb = 50.0;
    const double lo = hzToMel(50.0), hi = hzToMel(8000.0);
    std::vector<double> edges(kBands + 2);
    for (int b = 0; b < kBands + 2; ++b) edges[b] = melToHz(lo + (hi - lo) * b / (kBands + 1));
    std::vector<double> cells(frames * kBands, 0.0);
    for (size_t f = 0; f < frames; ++f) {
        std::vector<std::complex<double>> a(kFrame);
        for (size_t i = 0; i < kFrame; ++i) {
            const size_t at = f * kHop + i;
            const double x = at < mono.size() ? mono[at] : 0.0;
            a[i] = x * (0.5 - 0.5 * std::cos(2.0 * kPi * i / (kFrame - 1)));
        }
        fft(a);
        for (size_t k = 1; k <= kFrame / 2; ++k) {
            const double hz = k * kRate / kFrame, p = std::norm(a[k]);
            for (int b = 0; b < kBands; ++b) {
                if (hz <= edges[b] || hz >= edges[b + 2]) continue;
                const double w = hz < edges[b + 1]
                                     ? (hz - edges[b]) / (edges[b + 1] - edges[b])
                                     : (edges[b + 2] - hz) / (edges[b + 2] - edges[b + 1]);
                cells[f * kBands + b] += w * p;
            }
        }
    }
    double loudest = -1e300;
    for (double& c : cells) {
        c = 10.0 * std::log10(c + 1e-12);
        loudest = std::max(loudest, c);
    }
    for (double& c : cells) c = std::max(c, loudest - kFloorDb);
    return cells;
}

// How alike two takes sound over time: the correlation of their log-mel spectrograms cell by
// cell, both from their starts over the longer one's length. Pitch, vowel colour, length and
// rhythm all count; 1 is the same sound.
inline double spectrogramCorrelation(const std::vector<float>& a, const std::vector<float>& b);

inline std::vector<double> averageOf(const std::vector<std::vector<double>>& profiles) {
    std::vector<double> mean(profiles.front().size(), 0.0);
    for (const auto& p : profiles)
        for (size_t i = 0; i < p.size(); ++i) mean[i] += p[i] / profiles.size();
    return mean;
}

// Pearson correlation of two equally long vectors.
inline double correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const double ma = std::accumulate(a.begin(), a.end(), 0.0) / a.size();
    const double mb = std::accumulate(b.begin(), b.end(), 0.0) / b.size();
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return ab / std::sqrt(aa * bb);
}

} // namespace audio

namespace audio {

inline double spectrogramCorrelation(const std::vector<float>& a, const std::vector<float>& b) {
    const size_t frames = (std::max(a.size(), b.size()) + 440) / 441;
    return correlation(logMelSpectrogram(a, frames), logMelSpectrogram(b, frames));
}

} // namespace audio
