// Loading of the sound effects, the music streams and the sprite sheets; sprite lookup.
#include "match/Console.h"
#include "match/Game.h"
#include "media/AssetDecoder.h"
#include "media/Layout.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/OpenGL.hpp>
#include <SFML/System/Err.hpp>

#include <array>
#include <cstdio>
#include <string>
#include <thread>

namespace {

// What the library printed while decoding a file: shown when the loading comes to that file.
void showDecodeErrors(const std::string& errors) {
    if (!errors.empty()) sf::err() << errors << std::flush;
}

// The channel layouts the audio device takes (mono, stereo, quad, 5.1, 6.1, 7.1). A silent game
// checks its sounds against them as the device would.
bool playableChannels(unsigned count) {
    return count == 1 || count == 2 || count == 4 || count == 6 || count == 7 || count == 8;
}

// Opens a looping music stream at full volume; false when the file does not open. Without an
// audio device the file is still opened, so that a missing or broken file ends the game as it
// would with sound.
bool openMusic(sf::Music* music, const char* path) {
    if (!music) return sf::InputSoundFile().openFromFile(path);
    if (!music->openFromFile(path)) return false;
    music->setLoop(true);
    music->setVolume(100);
    return true;
}

// Hands the decoded sounds to the audio device's buffers, in SoundId order, and returns the
// path of the first that fails (null when all load). Every file has been decoded whether a
// device is open or not, so that a missing or broken one ends the game as it would with sound.
const char* loadSounds(GameAudio* audio, std::array<DecodedSound, kSoundCount>& sounds) {
    for (int i = 0; i < kSoundCount; ++i) {
        DecodedSound& sound = sounds[i];
        showDecodeErrors(sound.errors);
        const bool loaded = sound.ok && (audio ? audio->soundBuffers[i].loadFromSamples(
                                                     sound.samples.data(), sound.samples.size(),
                                                     sound.channelCount, sound.sampleRate)
                                               : playableChannels(sound.channelCount));
        if (!loaded) return kSoundFiles[i];
        sound.samples = {}; // the buffer has its own copy
    }
    return nullptr;
}

// Opens the audio device, loads the sounds and opens the two music streams; returns the path
// of the first file that fails, or null.
const char* loadAudio(std::unique_ptr<GameAudio>& audio,
                      std::array<DecodedSound, kSoundCount>& sounds, const char* mainMusicPath) {
    if (!audio) audio = openGameAudio();
    if (const char* failed = loadSounds(audio.get(), sounds)) return failed;
    if (!openMusic(audio ? &audio->introMusic : nullptr, kMusicFiles[0])) return kMusicFiles[0];
    if (!openMusic(audio ? &audio->mainMusic : nullptr, mainMusicPath)) return mainMusicPath;
    return nullptr;
}

// Uploads one sheet into the texture of the given name.
void uploadSheet(GLuint name, const sf::Image& image) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // Image row 0 (the top) becomes texture row 0: v = y / height addresses image row y.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(image.getSize().x),
                 static_cast<GLsizei>(image.getSize().y), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.getPixelsPtr());
}

} // namespace

void Game::startDecodingAssets() {
    if (!assetDecoder) assetDecoder = std::make_unique<AssetDecoder>();
}

void Game::openAudio() {
    if (!audio) audio = openGameAudio();
}

void Game::loadResources() {
    startDecodingAssets(); // unless main started it before the window
    const std::unique_ptr<DecodedAssets> decoded = assetDecoder->take();
    assetDecoder.reset();

    // The audio device opens and takes the sounds and the music on a thread of its own while
    // the sheets go to OpenGL here; this thread prints nothing meanwhile, so the audio layers'
    // complaints while the device opens are all that standard error holds then. A sound or music
    // file that fails ends the game once that thread is joined, before any sheet is checked.
    // Nothing else touches the audio objects until then.
    if (debugLevel > 3) std::printf("Loading sound buffers...");
    std::unique_ptr<GameAudio> loadedAudio = std::move(audio);
    const char* failedAudio = nullptr;
    std::thread audioLoader([&, mainMusicPath = kMusicFiles[mainMusicIndex(level)]] {
        failedAudio = loadAudio(loadedAudio, decoded->sounds, mainMusicPath);
    });

    // Without a window there is no OpenGL context: the sheets are still decoded and measured,
    // but nothing is uploaded. The upload stops at the first sheet that did not decode.
    GLuint names[kSheetCount] = {};
    if (window.isOpen()) {
        glGenTextures(kSheetCount, names);
        for (int j = 0; j < kSheetCount && decoded->sheets[j].ok; ++j)
            uploadSheet(names[j], decoded->sheets[j].image);
    }
    audioLoader.join();
    if (failedAudio) fatalError(ErrorCode::AudioProblem, failedAudio);
    audio = std::move(loadedAudio);
    if (debugLevel > 3) std::puts("done.");

    if (debugLevel > 3) std::printf("Loading texture data...");
    for (int j = 0; j < kSheetCount; ++j) {
        const DecodedSheet& sheet = decoded->sheets[j];
        showDecodeErrors(sheet.errors);
        if (!sheet.ok) fatalError(ErrorCode::TextureNotFound, kSpriteFiles[j]);
        TextureInfo& tex = textures[j];
        tex.width = sheet.image.getSize().x;
        tex.height = sheet.image.getSize().y;
        tex.textureId = names[j];
        tex.rects = sheetRects(static_cast<SheetId>(j));
    }
    if (debugLevel > 3) std::puts("done.");
}

void Game::getSpriteCoords(SheetId sheet, uint16_t sprite, SpriteCoords& out) const {
    const TextureInfo& t = textures[static_cast<int>(sheet)];
    out = spriteCoords(t.rects[sprite], t.width, t.height);
}
