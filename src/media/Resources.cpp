// Loading of the sound effects, the music streams and the sprite sheets; sprite lookup.
#include "match/Console.h"
#include "match/Game.h"
#include "media/Layout.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/OpenGL.hpp>

#include <cstdio>
#include <vector>

namespace {

// The samples of a sound file, read as the library's sound buffer reads them: every sample,
// none missing. Reading needs no audio device.
struct DecodedSound {
    bool ok = false;
    std::vector<sf::Int16> samples;
    unsigned channelCount = 0;
    unsigned sampleRate = 0;
};

DecodedSound decodeSound(const char* path) {
    DecodedSound out;
    sf::InputSoundFile file;
    if (!file.openFromFile(path)) return out;
    const sf::Uint64 count = file.getSampleCount();
    if (count == 0) return out;
    out.samples.resize(static_cast<size_t>(count));
    if (file.read(out.samples.data(), count) != count) return out;
    out.channelCount = file.getChannelCount();
    out.sampleRate = file.getSampleRate();
    out.ok = true;
    return out;
}

// The channel layouts the audio device takes (mono, stereo, quad, 5.1, 6.1, 7.1). A silent game
// checks its sounds against them as the device would.
bool playableChannels(unsigned count) {
    return count == 1 || count == 2 || count == 4 || count == 6 || count == 7 || count == 8;
}

// Opens a looping music stream at full volume. Without an audio device the file is still
// opened, so that a missing or broken file ends the game as it would with sound.
void openMusic(sf::Music* music, const char* path) {
    if (!music) {
        sf::InputSoundFile file;
        if (!file.openFromFile(path)) fatalError(ErrorCode::AudioProblem, path);
        return;
    }
    if (!music->openFromFile(path)) fatalError(ErrorCode::AudioProblem, path);
    music->setLoop(true);
    music->setVolume(100);
}

} // namespace

void Game::openAudio() {
    if (!audio) audio = openGameAudio();
}

void Game::loadResources() {
    openAudio();

    // Without an audio device every file is still read, so that a missing or broken one ends
    // the game as it would with sound.
    if (debugLevel > 3) std::printf("Loading sound buffers...");
    for (int i = 0; i < kSoundCount; ++i) {
        const DecodedSound sound = decodeSound(kSoundFiles[i]);
        const bool loaded = sound.ok && (audio ? audio->soundBuffers[i].loadFromSamples(
                                                     sound.samples.data(), sound.samples.size(),
                                                     sound.channelCount, sound.sampleRate)
                                               : playableChannels(sound.channelCount));
        if (!loaded) fatalError(ErrorCode::AudioProblem, kSoundFiles[i]);
    }

    openMusic(audio ? &audio->introMusic : nullptr, kMusicFiles[0]);
    openMusic(audio ? &audio->mainMusic : nullptr, kMusicFiles[mainMusicIndex(level)]);
    if (debugLevel > 3) std::puts("done.");

    // One scratch image decodes every sheet. Without a window there is no OpenGL context:
    // the sheets are still decoded and measured, but nothing is uploaded.
    sf::Image image;
    const bool upload = window.isOpen();
    GLuint names[kSheetCount] = {};
    if (upload) glGenTextures(kSheetCount, names);

    if (debugLevel > 3) std::printf("Loading texture data...");
    for (int j = 0; j < kSheetCount; ++j) {
        if (!image.loadFromFile(kSpriteFiles[j]))
            fatalError(ErrorCode::TextureNotFound, kSpriteFiles[j]);
        TextureInfo& tex = textures[j];
        tex.width = image.getSize().x;
        tex.height = image.getSize().y;
        tex.textureId = names[j];
        if (!upload) continue;
        glBindTexture(GL_TEXTURE_2D, names[j]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        // Image row 0 (the top) becomes texture row 0: v = y / height addresses image row y.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(tex.width),
                     static_cast<GLsizei>(tex.height), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.getPixelsPtr());
    }
    for (int j = 0; j < kSheetCount; ++j) textures[j].rects = sheetRects(static_cast<SheetId>(j));
    if (debugLevel > 3) std::puts("done.");
}

void Game::getSpriteCoords(SheetId sheet, uint16_t sprite, SpriteCoords& out) const {
    const TextureInfo& t = textures[static_cast<int>(sheet)];
    out = spriteCoords(t.rects[sprite], t.width, t.height);
}
