// The start-up baseline: the same library's fullscreen window with the game's context request,
// vertical sync on, cleared and shown, and nothing else. Q or Escape closes it.
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/OpenGL.hpp>
#include <SFML/Window/Event.hpp>

int main() {
    sf::RenderWindow window(sf::VideoMode(1920, 1080, 32), "Bare window", sf::Style::Fullscreen,
                            sf::ContextSettings(24, 0, 0, 2, 0));
    window.setVerticalSyncEnabled(true);
    while (window.isOpen()) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window.display();
        for (sf::Event event; window.pollEvent(event);)
            if (event.type == sf::Event::KeyPressed &&
                (event.key.code == sf::Keyboard::Q || event.key.code == sf::Keyboard::Escape))
                window.close();
    }
    return 0;
}
