// Checks the generated sound effects and music in the build directory: every file decodes,
// is audible but not clipped, has a sensible length, starts and ends without a click, and
// every music loop joins its end to its beginning without a click.
#include "media/Assets.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kBuildDir = QUORVINE_BUILD_DIR;
constexpr double kFullScale = 32768.0;

struct Stats {
    double seconds = 0.0;
    double peak = 0.0;    // 0..1
    double rms = 0.0;     // 0..1
    double clipped = 0.0; // fraction of samples at full scale
};

Stats measure(const std::vector<int16_t>& samples, unsigned channels, unsigned rate) {
    Stats s;
    s.seconds = static_cast<double>(samples.size()) / channels / rate;
    double sum = 0.0;
    size_t clipped = 0;
    for (int16_t v : samples) {
        const double a = std::fabs(v / kFullScale);
        s.peak = std::max(s.peak, a);
        sum += a * a;
        if (v >= 32767 || v <= -32767) ++clipped;
    }
    s.rms = samples.empty() ? 0.0 : std::sqrt(sum / samples.size());
    s.clipped = samples.empty() ? 0.0 : static_cast<double>(clipped) / samples.size();
    return s;
}

bool assetsGenerated() {
    return std::filesystem::exists(kBuildDir / "audio");
}

std::vector<int16_t> decodeAll(sf::InputSoundFile& file) {
    std::vector<int16_t> samples(file.getSampleCount());
    const uint64_t got = file.read(samples.data(), samples.size());
    samples.resize(got);
    return samples;
}

// Linear-prediction coefficients a[1..order] (a[0] = 1) of a Hann-windowed stretch of audio,
// by the Levinson-Durbin recursion.
std::vector<double> predictor(const std::vector<double>& x, int order) {
    const size_t n = x.size();
    std::vector<double> w(n);
    for (size_t i = 0; i < n; ++i)
        w[i] = x[i] * (0.5 - 0.5 * std::cos(2.0 * 3.141592653589793 * i / (n - 1)));
    std::vector<double> r(order + 1, 0.0);
    for (int k = 0; k <= order; ++k)
        for (size_t i = k; i < n; ++i) r[k] += w[i] * w[i - k];
    r[0] = r[0] * (1.0 + 1e-9) + 1e-9;
    std::vector<double> a(order + 1, 0.0);
    a[0] = 1.0;
    double error = r[0];
    for (int i = 1; i <= order; ++i) {
        double acc = r[i];
        for (int j = 1; j < i; ++j) acc += a[j] * r[i - j];
        const double k = -acc / error;
        const std::vector<double> prev = a;
        for (int j = 1; j < i; ++j) a[j] = prev[j] + k * prev[i - j];
        a[i] = k;
        error *= 1.0 - k * k;
    }
    return a;
}

// Whether the loop seam of one channel continues the sound the way the frames before it
// predict: the prediction error on the first frames after the seam must stay near the largest
// error on the 512 frames before it. A cut that jumps elsewhere in the waveform shows up as an
// error far above those.
bool seamIsClean(const std::vector<int16_t>& s, unsigned channels, unsigned channel) {
    constexpr size_t kContext = 2048;
    constexpr int kOrder = 32;
    const size_t frames = s.size() / channels;
    std::vector<double> joined;
    for (size_t f = frames - kContext; f < frames; ++f) joined.push_back(s[f * channels + channel]);
    const std::vector<double> a = predictor(joined, kOrder);
    for (size_t f = 0; f < 8; ++f) joined.push_back(s[f * channels + channel]);
    auto error = [&](size_t i) {
        double e = joined[i];
        for (int k = 1; k <= kOrder; ++k) e += a[k] * joined[i - k];
        return std::fabs(e);
    };
    double before = 0.0;
    for (size_t i = kContext - 512; i < kContext; ++i) before = std::max(before, error(i));
    const double atSeam = std::max(error(kContext), error(kContext + 1));
    return atSeam <= 4.0 * before + 0.02 * kFullScale;
}

} // namespace

TEST(AudioOutput, SeamCheckTellsAWholeLoopFromACutOne) {
    // Two seconds of a chord of whole-numbered partials with a little noise loops perfectly;
    // the same audio cut 3.3 ms short, or with a silent end, clicks at its seam.
    uint32_t seed = 1;
    auto make = [&](size_t frames, size_t silentTail) {
        std::vector<int16_t> out(frames);
        for (size_t i = 0; i < frames; ++i) {
            const double t = static_cast<double>(i) / 44100.0;
            seed = seed * 1664525u + 1013904223u;
            const double noise = (static_cast<double>(seed >> 8) / 16777216.0 - 0.5) * 0.01;
            const double v = 0.3 * std::cos(2.0 * 3.141592653589793 * 110.0 * t) +
                             0.15 * std::sin(2.0 * 3.141592653589793 * 330.5 * t) + noise;
            out[i] = i + silentTail >= frames ? 0 : static_cast<int16_t>(std::lround(v * 32767.0));
        }
        return out;
    };
    EXPECT_TRUE(seamIsClean(make(88200, 0), 1, 0));
    EXPECT_FALSE(seamIsClean(make(88200 - 146, 0), 1, 0));
    EXPECT_FALSE(seamIsClean(make(88200, 3000), 1, 0));
}

TEST(AudioOutput, EveryEffectLoadsAndSoundsLikeAOneShot) {
    if (!assetsGenerated()) GTEST_SKIP() << "assets were not generated in this build";
    std::vector<std::vector<int16_t>> decoded;
    for (int i = 0; i < kSoundCount; ++i) {
        const std::string path = (kBuildDir / kSoundFiles[i]).string();
        SCOPED_TRACE(path);
        sf::SoundBuffer buffer;
        ASSERT_TRUE(buffer.loadFromFile(path));
        const unsigned channels = buffer.getChannelCount();
        EXPECT_EQ(buffer.getSampleRate(), 44100u);
        ASSERT_TRUE(channels == 1 || channels == 2);
        const std::vector<int16_t> samples(buffer.getSamples(),
                                           buffer.getSamples() + buffer.getSampleCount());
        const Stats s = measure(samples, channels, buffer.getSampleRate());
        EXPECT_GE(s.seconds, 0.05);
        EXPECT_LE(s.seconds, 8.0);
        // Effects are mastered with headroom for four boards over the music: the quietest
        // ceiling is -17 dBFS.
        EXPECT_GE(s.peak, 0.1) << "too quiet";
        EXPECT_GE(s.rms, 0.01) << "mostly silent";
        EXPECT_LT(s.clipped, 1e-3) << "clipped";
        // A one-shot fades in and out: no click when a voice starts or stops it.
        ASSERT_FALSE(samples.empty());
        EXPECT_LT(std::fabs(samples.front() / kFullScale), 0.05);
        EXPECT_LT(std::fabs(samples.back() / kFullScale), 0.05);
        decoded.push_back(samples);
    }
    // 49 different sounds: no two files carry the same audio.
    for (size_t a = 0; a < decoded.size(); ++a)
        for (size_t b = a + 1; b < decoded.size(); ++b)
            EXPECT_NE(decoded[a], decoded[b]) << kSoundFiles[a] << " and " << kSoundFiles[b];
}

TEST(AudioOutput, MusicDecodesAndLoopsWithoutAClick) {
    if (!assetsGenerated()) GTEST_SKIP() << "assets were not generated in this build";
    for (int i = 0; i < kMusicCount; ++i) {
        const std::string path = (kBuildDir / kMusicFiles[i]).string();
        SCOPED_TRACE(path);
        sf::InputSoundFile file;
        ASSERT_TRUE(file.openFromFile(path));
        const unsigned channels = file.getChannelCount();
        const unsigned rate = file.getSampleRate();
        EXPECT_EQ(rate, 44100u);
        ASSERT_TRUE(channels == 1 || channels == 2);
        const std::vector<int16_t> samples = decodeAll(file);
        const Stats s = measure(samples, channels, rate);
        // The title theme plays for a minute or so; a level theme accompanies a five-minute
        // match and runs at least two minutes before it repeats.
        EXPECT_GE(s.seconds, i == 0 ? 40.0 : 120.0);
        EXPECT_LE(s.seconds, i == 0 ? 90.0 : 180.0);
        EXPECT_GE(s.rms, 0.03) << "too quiet";
        EXPECT_LE(s.peak, 0.9) << "too loud for background music";
        EXPECT_LT(s.clipped, 1e-4) << "clipped";

        // The seam: the last frame followed by the first must sound like one continuous piece.
        const size_t frames = samples.size() / channels;
        ASSERT_GT(frames, 4096u);
        for (unsigned c = 0; c < channels; ++c) {
            SCOPED_TRACE("channel " + std::to_string(c));
            const double jump =
                std::fabs(double(samples[c]) - double(samples[(frames - 1) * channels + c]));
            EXPECT_LE(jump, 0.1 * kFullScale);
            EXPECT_TRUE(seamIsClean(samples, channels, c));
        }
    }
}
