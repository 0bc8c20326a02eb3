// Loading of the sound effects, the music streams and the sprite sheets; sprite lookup.
#include "match/Console.h"
#include "match/Game.h"
#include "media/Layout.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/OpenGL.hpp>

#include <cstdio>

void Game::loadResources() {
    if (debugLevel > 3) std::printf("Loading sound buffers...");
    for (int i = 0; i < kSoundCount; ++i)
        if (!soundBuffers[i].loadFromFile(kSoundFiles[i]))
            fatalError(ErrorCode::AudioProblem, kSoundFiles[i]);

    const char* introPath = kMusicFiles[0];
    if (!introMusic.openFromFile(introPath)) fatalError(ErrorCode::AudioProblem, introPath);
    introMusic.setLoop(true);
    introMusic.setVolume(100);

    const char* mainPath = kMusicFiles[mainMusicIndex(level)];
    if (!mainMusic.openFromFile(mainPath)) fatalError(ErrorCode::AudioProblem, mainPath);
    mainMusic.setLoop(true);
    mainMusic.setVolume(100);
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
