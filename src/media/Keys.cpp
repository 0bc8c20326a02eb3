// Key controls: S or Return starts the match from the title, E ends it, R restarts it,
// Q or Escape closes the window. Every other event, the close request included, is ignored.
#include "match/Game.h"

void Game::handleEvents() {
    sf::Event event;
    while (window.pollEvent(event))
        if (event.type == sf::Event::KeyPressed) handleKey(event.key.code);
}

void Game::handleKey(sf::Keyboard::Key key) {
    switch (key) {
    case sf::Keyboard::S:
    case sf::Keyboard::Return:
        if (state == GameState::Title) state = GameState::ZoomIn;
        break;
    case sf::Keyboard::E:
        state = GameState::Over;
        break;
    case sf::Keyboard::R:
        restart();
        break;
    case sf::Keyboard::Q:
    case sf::Keyboard::Escape:
        window.close();
        break;
    default:
        break;
    }
}
