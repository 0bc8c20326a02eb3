// The 64-voice sound ring: drop and force rules, wrap-around, with scripted and real voices.
#include "match/Game.h"
#include "media/SoundRing.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

// A voice whose status the test sets; it records what the ring did to it.
struct ScriptedVoice {
    sf::SoundSource::Status status = sf::SoundSource::Stopped;
    int buffer = -1;
    float volume = -1;
    int plays = 0;
    sf::SoundSource::Status getStatus() const { return status; }
    void setBuffer(const int& b) {
        status = sf::SoundSource::Stopped; // a new buffer cuts the voice off
        buffer = b;
    }
    void setVolume(float v) { volume = v; }
    void play() {
        status = sf::SoundSource::Playing;
        ++plays;
    }
};

using Ring = std::array<ScriptedVoice, kSoundVoices>;

TEST(SoundRing, FillsEveryVoiceThenDropsWhileTheFrontVoiceSounds) {
    Ring ring;
    uint16_t next = 0;
    for (int i = 0; i < 64; ++i) {
        const int id = i % 49;
        EXPECT_TRUE(playOnRing(ring, next, id, 25, false));
        EXPECT_EQ(ring[i].buffer, id);
        EXPECT_EQ(ring[i].volume, 25.0f);
    }
    EXPECT_EQ(next, 0); // 63 wraps to 0

    // Voice 0 still plays: ordinary sounds are lost and the ring stays, even though other
    // voices are silent.
    for (int i = 1; i < 64; ++i) ring[i].status = sf::SoundSource::Stopped;
    EXPECT_FALSE(playOnRing(ring, next, 7, 50, false));
    EXPECT_EQ(next, 0);
    EXPECT_EQ(ring[0].buffer, 0);
    EXPECT_EQ(ring[0].plays, 1);
    ring[0].status = sf::SoundSource::Paused; // paused counts as sounding
    EXPECT_FALSE(playOnRing(ring, next, 7, 50, false));

    // Once it has stopped, the next call plays on that same voice.
    ring[0].status = sf::SoundSource::Stopped;
    EXPECT_TRUE(playOnRing(ring, next, 7, 50, false));
    EXPECT_EQ(ring[0].buffer, 7);
    EXPECT_EQ(ring[0].volume, 50.0f);
    EXPECT_EQ(next, 1);
}

TEST(SoundRing, ForcedSoundTakesTheSoundingVoice) {
    Ring ring;
    uint16_t next = 63;
    ring[63].status = sf::SoundSource::Playing;
    ring[63].buffer = 3;
    EXPECT_TRUE(playOnRing(ring, next, 0, 100, true));
    EXPECT_EQ(ring[63].buffer, 0);
    EXPECT_EQ(ring[63].volume, 100.0f);
    EXPECT_EQ(ring[63].plays, 1);
    EXPECT_EQ(next, 0);
    // Silent volume still occupies the voice.
    EXPECT_TRUE(playOnRing(ring, next, 5, 0, false));
    EXPECT_EQ(ring[0].volume, 0.0f);
    EXPECT_EQ(ring[0].status, sf::SoundSource::Playing);
    EXPECT_EQ(next, 1);
}

// The same rules through Game::playSound with real voices on the silent audio device
// (ALSOFT_DRIVERS=null): a long sound keeps its voice busy, a very short one frees it.
TEST(SoundRing, GameVoicesFollowTheLibraryStatus) {
    std::vector<std::string> words{"quorvine", "team.qtm"};
    std::vector<char*> argv{words[0].data(), words[1].data(), nullptr};
    Game g(2, argv.data());
    theGame = &g;
    g.openAudio();
    ASSERT_TRUE(g.audio);
    const std::vector<sf::Int16> longSamples(8000 * 30, 0); // 30 s
    const std::vector<sf::Int16> shortSamples(8, 0);        // 1 ms
    ASSERT_TRUE(g.audio->soundBuffers[static_cast<int>(SoundId::Groan)].loadFromSamples(
        longSamples.data(), longSamples.size(), 1, 8000));
    ASSERT_TRUE(g.audio->soundBuffers[static_cast<int>(SoundId::Tap)].loadFromSamples(
        shortSamples.data(), shortSamples.size(), 1, 8000));

    for (int i = 0; i < 64; ++i) g.playSound(SoundId::Groan, 50, false);
    EXPECT_EQ(g.nextSound, 0);
    EXPECT_EQ(g.audio->sounds[0].getStatus(), sf::SoundSource::Playing);
    EXPECT_EQ(g.audio->sounds[63].getVolume(), 50.0f);
    // The 65th is dropped: voice 0 still holds the long groan.
    g.playSound(SoundId::Tap, 25, false);
    EXPECT_EQ(g.nextSound, 0);
    EXPECT_EQ(g.audio->sounds[0].getBuffer(),
              &g.audio->soundBuffers[static_cast<int>(SoundId::Groan)]);
    // Forced: cut off and replaced by the short tap.
    g.playSound(SoundId::Tap, 25, true);
    EXPECT_EQ(g.nextSound, 1);
    EXPECT_EQ(g.audio->sounds[0].getBuffer(),
              &g.audio->soundBuffers[static_cast<int>(SoundId::Tap)]);
    EXPECT_EQ(g.audio->sounds[0].getVolume(), 25.0f);

    // A tap ends within moments; once it has, its voice is free for an ordinary sound.
    g.nextSound = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (g.audio->sounds[0].getStatus() != sf::SoundSource::Stopped &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(g.audio->sounds[0].getStatus(), sf::SoundSource::Stopped);
    g.playSound(SoundId::Groan, 50, false);
    EXPECT_EQ(g.nextSound, 1);
    EXPECT_EQ(g.audio->sounds[0].getStatus(), sf::SoundSource::Playing);
    for (sf::Sound& s : g.audio->sounds) s.stop();
    theGame = nullptr;
}

} // namespace
