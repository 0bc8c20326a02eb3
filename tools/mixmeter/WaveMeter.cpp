// Measures a recording of the game's mix (a WAV file as OpenAL's wave-file output writes it:
// 16- or 32-bit integer, or 32-bit float samples): length, peak, loudness, how many seconds
// reach full scale and the longest run of samples stuck at full scale (a flat top).
//
// Usage: wave_meter <file.wav>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// A sample at or above this magnitude has reached full scale (the largest 16-bit value).
constexpr double kFullScale = 32767.0 / 32768.0;

struct Recording {
    unsigned channels = 0;
    unsigned rate = 0;
    std::vector<float> samples; // interleaved, full scale = 1
};

uint32_t le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t le16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

bool readWave(const char* path, Recording& rec, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a WAV file";
        return false;
    }
    uint16_t format = 0, bits = 0;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + pos;
        // The wave writer cannot know the data size while recording: a size of zero or one
        // past the end means "up to the end of the file".
        size_t size = le32(chunk + 4);
        if (size == 0 || pos + 8 + size > bytes.size()) size = bytes.size() - pos - 8;
        const unsigned char* body = chunk + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            format = le16(body);
            rec.channels = le16(body + 2);
            rec.rate = le32(body + 4);
            bits = le16(body + 14);
            // The first two bytes of the sub-format GUID carry the real format code.
            if (format == kFormatExtensible && size >= 26) format = le16(body + 24);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (rec.channels == 0) break;
            if (format == kFormatPcm && bits == 16) {
                for (size_t i = 0; i + 1 < size; i += 2)
                    rec.samples.push_back(static_cast<int16_t>(le16(body + i)) / 32768.0f);
            } else if (format == kFormatPcm && bits == 32) {
                for (size_t i = 0; i + 3 < size; i += 4)
                    rec.samples.push_back(
                        static_cast<float>(static_cast<int32_t>(le32(body + i)) / 2147483648.0));
            } else if (format == kFormatFloat && bits == 32) {
                for (size_t i = 0; i + 3 < size; i += 4) {
                    const uint32_t raw = le32(body + i);
                    float v;
                    std::memcpy(&v, &raw, sizeof v);
                    rec.samples.push_back(v);
                }
            } else {
                error = "unsupported sample format " + std::to_string(format) + "/" +
                        std::to_string(bits) + " bits";
                return false;
            }
            return true;
        }
        pos += 8 + size + (size & 1);
    }
    error = "no audio data";
    return false;
}

double toDb(double v) {
    return v > 0.0 ? 20.0 * std::log10(v) : -200.0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file.wav>\n", argv[0]);
        return 2;
    }
    Recording rec;
    std::string error;
    if (!readWave(argv[1], rec, error)) {
        std::fprintf(stderr, "wave_meter: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const size_t frames = rec.samples.size() / rec.channels;
    double peak = 0.0, sum = 0.0;
    size_t fullSamples = 0, longestRun = 0;
    std::vector<size_t> runs(rec.channels, 0);
    std::vector<bool> fullSecond(frames / rec.rate + 1, false);
    std::vector<double> secondEnergy(fullSecond.size(), 0.0);
    for (size_t f = 0; f < frames; ++f) {
        for (unsigned c = 0; c < rec.channels; ++c) {
            const double a = std::fabs(rec.samples[f * rec.channels + c]);
            peak = std::max(peak, a);
            sum += a * a;
            secondEnergy[f / rec.rate] += a * a;
            if (a >= kFullScale) {
                ++fullSamples;
                fullSecond[f / rec.rate] = true;
                longestRun = std::max(longestRun, ++runs[c]);
            } else {
                runs[c] = 0;
            }
        }
    }
    const double seconds = static_cast<double>(frames) / rec.rate;
    const size_t fullSeconds = std::count(fullSecond.begin(), fullSecond.end(), true);
    // The loudest second, as RMS over both channels.
    double loudest = 0.0;
    for (double e : secondEnergy) loudest = std::max(loudest, e);
    std::printf("file: %s (%u channels, %u Hz)\n", argv[1], rec.channels, rec.rate);
    std::printf("length: %.1f s\n", seconds);
    std::printf("peak: %.2f dBFS\n", toDb(peak));
    std::printf("rms: %.2f dBFS (loudest second %.2f dBFS)\n",
                toDb(std::sqrt(sum / std::max<size_t>(1, rec.samples.size()))),
                toDb(std::sqrt(loudest / (static_cast<double>(rec.rate) * rec.channels))));
    std::printf("seconds reaching full scale: %zu of %zu\n", fullSeconds, fullSecond.size());
    std::printf("samples at full scale: %zu, longest flat run: %zu samples\n", fullSamples,
                longestRun);
    if (fullSeconds > 0) {
        std::printf("seconds that reach it:");
        for (size_t s = 0; s < fullSecond.size(); ++s)
            if (fullSecond[s]) std::printf(" %zu", s);
        std::printf("\n");
    }
    return 0;
}
