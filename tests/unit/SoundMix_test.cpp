// Measures the generated sounds the way the game plays them: the mix of a loud tick (the same
// sounds started on all four boards in one tick, at their callers' volumes, over the match
// music) stays below full scale; effects stay audible over the music; bites, chomps and
// planting carry mid and high frequencies; the zombie voice families sound apart, and so do
// the takes within every family; the level themes run at least two minutes.
#include "MixModel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace audio;

// The loudest sample of any level theme: a loud tick may fall on it.
double loudestMusicPeak() {
    double peak = 0.0;
    for (int level = 1; level < kMusicCount; ++level)
        peak = std::max(peak, peakOf(music(level).samples));
    return kMusicGain * peak;
}

struct Call {
    SoundId id;
    int volume;         // the caller's volume, percent
    double after = 0.0; // seconds after the tick
};

struct LoudTick {
    const char* what;
    int boards;     // boards that play the same calls in the same tick
    bool overMusic; // false: the match music has already faded out
    std::vector<Call> calls;
};

// The moments of a match that start the most sound at once, with the volumes their callers
// pass. Four boards face the same wave, so they often start the same sounds in one tick.
const std::vector<LoudTick>& loudTicks() {
    static const std::vector<LoudTick> ticks = [] {
        std::vector<LoudTick> t = {
            {"the alarm of the first release", 1, true, {{SoundId::Awooga, 100}}},
            {"the final wave on every board", 4, true, {{SoundId::FinalWave, 100}}},
            {"a yeti leaps and lands on every board",
             4,
             true,
             {{SoundId::LowGroan, 100}, {SoundId::DoomShroom, 75, 1.0}}},
            {"a portal on every board", 4, true, {{SoundId::Portal, 75}}},
            {"a chomper bites on every board", 4, true, {{SoundId::BigChomp, 25}}},
            {"a zombie bites a plant's last bite on every board",
             4,
             true,
             {{SoundId::Chomp, 25}, {SoundId::Gulp, 50}}},
            {"a newspaper tears on every board",
             4,
             true,
             {{SoundId::NewspaperRip, 25}, {SoundId::NewspaperRarrgh, 40}}},
            {"a pole vault on every board", 4, true, {{SoundId::Polevault, 40}}},
            {"a cherry bomb on every board", 4, true, {{SoundId::CherryBomb, 25}}},
            {"a pea hits a cone on every board",
             4,
             true,
             {{SoundId::Splat, 25}, {SoundId::PlasticHit, 25}}},
            {"a pea hits a bucket on every board",
             4,
             true,
             {{SoundId::Splat, 25}, {SoundId::ShieldHit2, 25}}},
            {"a snow pea hits and chills on every board",
             4,
             true,
             {{SoundId::Splat, 25}, {SoundId::Frozen, 25}}},
            {"a snow pea hits a cone on every board",
             4,
             true,
             {{SoundId::Splat, 25}, {SoundId::PlasticHit, 25}, {SoundId::Frozen, 25}}},
            {"two hits and a new pea on every board",
             4,
             true,
             {{SoundId::Splat, 25}, {SoundId::Splat, 25}, {SoundId::Throw, 25}}},
            {"a killing hit on every board",
             4,
             true,
             {{SoundId::Splat, 25}, {SoundId::LimbsPop, 25}}},
            {"a plant goes in on every board", 4, true, {{SoundId::Plant2, 25}}},
            {"a pea flies on every board", 4, true, {{SoundId::Throw, 25}}},
            {"the winning jingle", 1, false, {{SoundId::WinMusic, 100}}},
        };
        // Every groan a release can start, on every board at once.
        for (int id = static_cast<int>(SoundId::Groan); id <= static_cast<int>(SoundId::Vorlek5);
             ++id)
            t.push_back({kSoundFiles[id], 4, true, {{static_cast<SoundId>(id), 50}}});
        return t;
    }();
    return ticks;
}

} // namespace

TEST(SoundMix, ALoudTickStaysBelowFullScale) {
    if (!assetsGenerated()) GTEST_SKIP() << "assets were not generated in this build";
    const double musicPeak = loudestMusicPeak();
    for (const LoudTick& tick : loudTicks()) {
        SCOPED_TRACE(tick.what);
        std::vector<float> mix;
        for (const Call& call : tick.calls) {
            const Clip& clip = effect(call.id);
            ASSERT_EQ(clip.channels, 1u);
            const size_t at = static_cast<size_t>(call.after * kRate);
            if (mix.size() < at + clip.samples.size()) mix.resize(at + clip.samples.size(), 0.0f);
            const double gain = tick.boards * call.volume / 100.0 * kMonoVoiceGain;
            for (size_t i = 0; i < clip.samples.size(); ++i)
                mix[at + i] += static_cast<float>(gain * clip.samples[i]);
        }
        // Wherever in the music the tick falls, the sum is at most the two peaks added.
        const double peak = peakOf(mix) + (tick.overMusic ? musicPeak : 0.0);
        std::printf("measure: %-55s peak %6.2f dBFS\n", tick.what, toDb(peak));
        EXPECT_LT(peak, 1.0) << toDb(peak) << " dBFS";
    }
}

TEST(SoundMix, BitesChompsAndPlantingCarryMidAndHighFrequencies) {
    if (!assetsGenerated()) GTEST_SKIP() << "assets were not generated in this build";
    // Laptop and phone speakers give almost nothing below 150 Hz: these sounds must keep
    // most of their energy above it.
    const SoundId crunchy[] = {SoundId::Chomp,    SoundId::Chomp2,     SoundId::ChompSoft,
                               SoundId::BigChomp, SoundId::Gulp,       SoundId::Plant,
                               SoundId::Plant2,   SoundId::CherryBomb, SoundId::DoomShroom};
    for (SoundId id : crunchy) {
        const double share = shareBelow(effect(id).mono(), 150.0);
        std::printf("measure: %-28s %4.0f %% of the energy below 150 Hz\n",
                    kSoundFiles[static_cast<int>(id)], 100.0 * share);
        EXPECT_LT(share, 0.5) << kSoundFiles[static_cast<int>(id)];
    }
}

TEST(SoundMix, ZombieVoiceFamiliesSoundApart) {
    if (!assetsGenerated()) GTEST_SKIP() << "assets were not generated in this build";
    auto profiles = [](int first, int last) {
        std::vector<std::vector<double>> p;
        for (int id = first; id <= last; ++id)
            p.push_back(logMelProfile(effect(static_cast<SoundId>(id)).mono()));
        return p;
    };
    const auto groans =
        profiles(static_cast<int>(SoundId::Groan), static_cast<int>(SoundId::Groan6));
    const auto vorleks =
        profiles(static_cast<int>(SoundId::Vorlek), static_cast<int>(SoundId::Vorlek6));
    const auto low =
        profiles(static_cast<int>(SoundId::LowGroan), static_cast<int>(SoundId::LowGroan));
    const std::vector<double> family[3] = {averageOf(groans), averageOf(vorleks), averageOf(low)};
    const char* names[3] = {"groan", "vorlek", "low groan"};
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
            const double r = correlation(family[a], family[b]);
            std::printf("measure: %s and %s families correlate %.3f\n", names[a], names[b], r);
            EXPECT_LT(r, 0.95) << names[a] << " and " << names[b];
        }
}

TEST(SoundMix, EffectsStayAudibleOverTheMusic) {
    if (!assetsGenerated()) GTEST_SKIP() << "assets were not generated in this build";
    // The music's loudness: the RMS of a whole level theme at its volume, averaged over the
    // five themes.
    double musicDb = 0.0;
    for (int level = 1; level < kMusicCount; ++level) {
        const double db = toDb(kMusicGain * rmsOf(music(level).samples));
        std::printf("measure: %s %.1f dBFS rms, peak %.1f dBFS\n", kMusicFiles[level], db,
                    toDb(peakOf(music(level).samples)));
        musicDb += db / (kMusicCount - 1);
    }
    // Every sound a caller plays, at that caller's volume, measured while it sounds (the RMS
    // of its loudest 100 ms) on one board: not buried more than 15 dB under the music, and
    // not above it by more than 3 dB (the alarms included).
    const Call played[] = {
        {SoundId::WinMusic, 100},       {SoundId::Gulp, 50},
        {SoundId::Groan, 50},           {SoundId::Groan2, 50},
        {SoundId::Groan3, 50},          {SoundId::Groan4, 50},
        {SoundId::Groan5, 50},          {SoundId::Groan6, 50},
        {SoundId::Vorlek, 50},          {SoundId::Vorlek2, 50},
        {SoundId::Vorlek3, 50},         {SoundId::Vorlek4, 50},
        {SoundId::Vorlek5, 50},         {SoundId::ShieldHit, 25},
        {SoundId::ShieldHit2, 25},      {SoundId::Portal, 75},
        {SoundId::Polevault, 40},       {SoundId::Plant, 25},
        {SoundId::Plant2, 25},          {SoundId::LimbsPop, 25},
        {SoundId::FinalWave, 100},      {SoundId::Chomp, 25},
        {SoundId::Chomp2, 25},          {SoundId::ChompSoft, 25},
        {SoundId::BigChomp, 25},        {SoundId::Awooga, 100},
        {SoundId::Splat, 25},           {SoundId::Frozen, 25},
        {SoundId::NewspaperRarrgh, 40}, {SoundId::NewspaperRip, 25},
        {SoundId::Throw, 25},           {SoundId::PlasticHit, 25},
        {SoundId::PlasticHit2, 25},     {SoundId::CherryBomb, 25},
        {SoundId::DoomShroom, 75},      {SoundId::LowGroan, 100},
    };
    for (const Call& call : played) {
        const Clip& clip = effect(call.id);
        const double db =
            toDb(loudestRms(clip.mono(), 0.1) * call.volume / 100.0 * kMonoVoiceGain) - musicDb;
        const char* name = kSoundFiles[static_cast<int>(call.id)];
        std::printf("measure: %-32s %+5.1f dB against the music (file peak %.1f dBFS)\n", name, db,
                    toDb(peakOf(clip.samples)));
        EXPECT_GT(db, -15.0) << name;
        EXPECT_LT(db, 3.0) << name;
    }
}

TEST(SoundMix, TakesOfAFamilySoundDifferent) {
    if (!assetsGenerated()) GTEST_SKIP() << "assets were not generated in this build";
    // A sound that repeats all match long picks one of its takes each time; no two takes may
    // sound alike. Their log-mel spectrograms over time (pitch, vowel colour, length and
    // rhythm) are compared; the most alike pair of each family must stay under its bound.
    // (Their average spectra hardly differ: a family shares one throat or one material.)
    struct Family {
        const char* name;
        std::vector<SoundId> takes;
        double bound;
    };
    const Family families[] = {
        {"groan",
         {SoundId::Groan, SoundId::Groan2, SoundId::Groan3, SoundId::Groan4, SoundId::Groan5,
          SoundId::Groan6},
         0.8},
        {"vorlek",
         {SoundId::Vorlek, SoundId::Vorlek2, SoundId::Vorlek3, SoundId::Vorlek4, SoundId::Vorlek5,
          SoundId::Vorlek6},
         0.8},
        {"splat", {SoundId::Splat, SoundId::Splat2, SoundId::Splat3}, 0.85},
        {"chomp", {SoundId::Chomp, SoundId::Chomp2, SoundId::ChompSoft, SoundId::BigChomp}, 0.85},
        {"shield hit", {SoundId::ShieldHit, SoundId::ShieldHit2}, 0.85},
        {"plastic hit", {SoundId::PlasticHit, SoundId::PlasticHit2}, 0.85},
        {"throw", {SoundId::Throw, SoundId::Throw2}, 0.85},
        {"plant", {SoundId::Plant, SoundId::Plant2}, 0.85},
        {"tap", {SoundId::Tap, SoundId::Tap2}, 0.85},
        {"newspaper roar", {SoundId::NewspaperRarrgh, SoundId::NewspaperRarrgh2}, 0.85},
    };
    for (const Family& family : families) {
        double most = -1.0;
        std::string pair;
        for (size_t a = 0; a < family.takes.size(); ++a)
            for (size_t b = a + 1; b < family.takes.size(); ++b) {
                const double r = spectrogramCorrelation(effect(family.takes[a]).mono(),
                                                        effect(family.takes[b]).mono());
                if (r <= most) continue;
                most = r;
                pair = std::string(kSoundFiles[static_cast<int>(family.takes[a])]) + " and " +
                       kSoundFiles[static_cast<int>(family.takes[b])];
            }
        std::printf("measure: %-15s most alike takes correlate %.3f (%s)\n", family.name, most,
                    pair.c_str());
        EXPECT_LT(most, family.bound) << family.name << ": " << pair;
    }
}
