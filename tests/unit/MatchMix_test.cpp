// Whole matches replayed through the mixer: every sound call of a real match, played headless
// from its files, goes through the 64-voice ring at 60 ticks a second and is mixed over the
// match music at its volume, the end-of-match fade and the winning jingle included. The
// output must keep a margin below full scale, over whichever level theme plays.
//
// 60 ticks a second is the fastest the game runs (one tick per frame at vertical sync): a
// slower machine spreads the same sounds over more time, so fewer of them overlap.
#include "CompileHarness.h"
#include "MixModel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace audio;

const std::string kExamples = QUORVINE_EXAMPLES;
const std::string kMixMeter = QUORVINE_MIXMETER;

// The loudest sample a whole match may reach, in dBFS.
constexpr double kCeilingDb = -1.0;

// Every sound call of one match and the music's volume on every tick.
struct MatchSounds {
    std::vector<TimedCall> calls;
    std::vector<double> musicVolume; // 0..1 on each tick; the music stops after the last
};

// Plays the match as the game does after key R, up to the winning jingle. The music starts
// with the match and plays at volume 110, which the mixer holds at 100 %, until the fade
// takes it down by 10 a tick; the jingle starts when it reaches 0.
MatchSounds playMatch(const std::vector<std::string>& args) {
    MatchSounds out;
    std::unique_ptr<Game> game = harness::makeGame(args);
    std::vector<SoundCall> log;
    game->soundLog = &log;
    game->reset();
    game->restart();
    for (long tick = 0; !game->scoresPrinted; ++tick) {
        const size_t before = log.size();
        game->step();
        for (size_t i = before; i < log.size(); ++i) out.calls.push_back({tick, log[i]});
        const int volume = game->scoresPrinted ? 0 : std::min<int>(game->fadeVolume, 100);
        out.musicVolume.push_back(volume / 100.0);
    }
    theGame = nullptr;
    return out;
}

struct MatchCase {
    const char* what;
    std::vector<std::string> args;
};

const MatchCase kMatches[] = {
    // Four identical teams: every board starts the same sounds in the same tick.
    {"the default match",
     {"-Z", kExamples + "/default.zom", kExamples + "/default.qtm", kExamples + "/default.qtm",
      kExamples + "/default.qtm", kExamples + "/default.qtm"}},
    // Every zombie type against the four sample teams.
    {"the heavy match",
     {"-Z", kMixMeter + "/heavy.zom", kExamples + "/chompers.qtm", kExamples + "/gardener.qtm",
      kExamples + "/portals.qtm", kExamples + "/sniper.qtm"}},
};

} // namespace

TEST(MatchMix, WholeMatchesStayBelowFullScale) {
    if (!assetsGenerated()) GTEST_SKIP() << "assets were not generated in this build";
    for (const MatchCase& match : kMatches) {
        SCOPED_TRACE(match.what);
        const MatchSounds sounds = playMatch(match.args);
        const RingReplay ring = replayRing(sounds.calls);
        std::printf("measure: %s: %zu ticks, %zu sound calls, %zu played, %zu lost on the ring, "
                    "effects alone peak %.2f dBFS\n",
                    match.what, sounds.musicVolume.size(), sounds.calls.size(), ring.played.size(),
                    ring.dropped, toDb(peakOf(ring.bus)));
        // A real match: thousands of sounds, some lost on a full ring, the jingle at the end.
        EXPECT_GT(ring.played.size(), 4000u);
        ASSERT_FALSE(sounds.calls.empty());
        EXPECT_EQ(sounds.calls.back().call.id, SoundId::WinMusic);
        for (int level = 1; level < kMusicCount; ++level) {
            // The mix loops the theme's stereo frames: it needs at least one of them.
            const Clip& theme = music(level);
            ASSERT_EQ(theme.channels, 2u) << kMusicFiles[level];
            ASSERT_GT(theme.frames(), 0u) << kMusicFiles[level];
            const OutputLevel out = measureOutput(ring.bus, theme, sounds.musicVolume);
            std::printf("measure: %s over %s: peak %6.2f dBFS at %.2f s\n", match.what,
                        kMusicFiles[level], toDb(out.peak), out.loudestAt / kRate);
            EXPECT_EQ(out.fullScaleSamples, 0u) << kMusicFiles[level];
            EXPECT_LE(toDb(out.peak), kCeilingDb) << kMusicFiles[level];
        }
    }
}
