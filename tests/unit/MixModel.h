// The game's sound output as the audio mixer makes it, rebuilt from the generated files: the
// effects decoded once per test run, the gains the mixer gives a voice and the music, and a
// replay of a sequence of sound calls through the 64-voice ring into one mono effects bus.
#pragma once

#include "AudioMeasure.h"
#include "match/Game.h"

#include <array>
#include <filesystem>
#include <map>
#include <vector>

namespace audio {

inline const std::filesystem::path kBuildDir = QUORVINE_BUILD_DIR;

// The mixer plays a mono voice at the listener's position on both stereo channels at this
// gain (measured on OpenAL's wave-file output: a full-scale mono buffer at volume 100 peaks
// at this level in each channel).
constexpr double kMonoVoiceGain = 0.596;
// The match music plays at volume 110, which the mixer holds at its ceiling of 100 %.
constexpr double kMusicGain = 1.0;

// One tick per frame at 60 frames a second: 735 samples of output per tick.
constexpr size_t kSamplesPerTick = 44100 / 60;

inline bool assetsGenerated() {
    return std::filesystem::exists(kBuildDir / "audio");
}

inline const Clip& effect(SoundId id) {
    static std::map<SoundId, Clip> cache;
    auto it = cache.find(id);
    if (it == cache.end()) {
        Clip clip;
        decode(kBuildDir / kSoundFiles[static_cast<int>(id)], clip);
        it = cache.emplace(id, std::move(clip)).first;
    }
    return it->second;
}

inline const Clip& music(int index) {
    static std::map<int, Clip> cache;
    auto it = cache.find(index);
    if (it == cache.end()) {
        Clip clip;
        decode(kBuildDir / kMusicFiles[index], clip);
        it = cache.emplace(index, std::move(clip)).first;
    }
    return it->second;
}

// A sound call and the tick (frame) it was made in.
struct TimedCall {
    long tick;
    SoundCall call;
};

// One sound the ring played: which, at what gain, and the samples in which it sounded.
struct PlayedSound {
    SoundId id;
    double gain;
    size_t start, end; // [start, end)
};

// What the ring made of a sequence of calls: the effects bus (mono, at the mixer's voice gain
// and the callers' volumes), the sounds that played and how many calls were lost.
struct RingReplay {
    std::vector<float> bus;
    std::vector<PlayedSound> played;
    size_t dropped = 0;
};

// Plays the calls, in order, on a ring of kSoundVoices voices the way Game::playSound does:
// each call takes the next voice; while that voice still sounds, an ordinary call is lost and
// the ring stays; a forced call cuts the voice's sound off and takes it. A voice sounds for
// its buffer's length.
inline RingReplay replayRing(const std::vector<TimedCall>& calls) {
    struct Voice {
        const Clip* clip = nullptr;
        SoundId id{};
        size_t start = 0, end = 0; // samples; the voice sounds in [start, end)
        double gain = 0.0;
    };
    RingReplay out;
    auto mixOut = [&](const Voice& v) {
        if (!v.clip) return;
        if (out.bus.size() < v.end) out.bus.resize(v.end, 0.0f);
        for (size_t i = v.start; i < v.end; ++i)
            out.bus[i] += static_cast<float>(v.gain * v.clip->samples[i - v.start]);
        out.played.push_back({v.id, v.gain, v.start, v.end});
    };
    std::array<Voice, kSoundVoices> voices{};
    size_t next = 0;
    for (const TimedCall& c : calls) {
        const size_t at = static_cast<size_t>(c.tick) * kSamplesPerTick;
        Voice& v = voices[next];
        if (v.clip && v.end > at && !c.call.force) {
            ++out.dropped;
            continue;
        }
        if (v.clip) v.end = std::min(v.end, at); // cut off, or already over
        mixOut(v);
        const Clip& clip = effect(c.call.id);
        v = {&clip, c.call.id, at, at + clip.samples.size(),
             c.call.volume / 100.0 * kMonoVoiceGain};
        next = (next + 1) % kSoundVoices;
    }
    for (const Voice& v : voices) mixOut(v);
    return out;
}

// The stereo output: the effects bus on both channels over the looping music, whose volume
// (0..1) is given per tick; after the last tick the music is silent.
struct OutputLevel {
    double peak = 0.0;
    size_t fullScaleSamples = 0; // channel samples at full scale
    size_t loudestAt = 0;        // sample of the peak
};

// A sample at or above this magnitude has reached full scale (the largest 16-bit value).
constexpr double kFullScale = 32767.0 / 32768.0;

inline OutputLevel measureOutput(const std::vector<float>& bus, const Clip& theme,
                                 const std::vector<double>& musicVolume) {
    OutputLevel level;
    const size_t loop = theme.frames();
    const size_t length = std::max(bus.size(), musicVolume.size() * kSamplesPerTick);
    for (size_t i = 0; i < length; ++i) {
        const size_t tick = i / kSamplesPerTick;
        const double g = tick < musicVolume.size() ? kMusicGain * musicVolume[tick] : 0.0;
        const double e = i < bus.size() ? bus[i] : 0.0;
        for (unsigned c = 0; c < 2; ++c) {
            const double s = std::fabs(e + g * theme.samples[2 * (i % loop) + c]);
            if (s > level.peak) {
                level.peak = s;
                level.loudestAt = i;
            }
            if (s >= kFullScale) ++level.fullScaleSamples;
        }
    }
    return level;
}

} // namespace audio
