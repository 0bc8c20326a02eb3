/*
 * Gives the window, loading, drawing, sound and key methods empty bodies, so a Game runs with no
 * display or audio; only the sprite lookup does work.
 */
#include "match/Game.h"
void Game::initWindow() {}
void Game::loadResources() {}
void Game::getSpriteCoords(SheetId sheet, uint16_t sprite, SpriteCoords& out) const {
    const TextureInfo& t = textures[static_cast<int>(sheet)];
    out = spriteCoords(t.rects[sprite], t.width, t.height);
}
void Game::playSound(SoundId, uint8_t, bool) {}
void Game::drawBoard() {}
void Game::drawScoreboard() {}
void Game::drawEntities() {}
void Game::handleEvents() {}
void Game::handleKey(sf::Keyboard::Key) {}
