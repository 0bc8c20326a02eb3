// The game's fullscreen window with its OpenGL context.
//
// The library's window object connects to the display as soon as it is constructed, even
// before anything is opened. The game therefore makes it only when the window is created, so
// that a Game which never opens its window (the simulation driven by tests) needs no display.
// The calls the game makes read as on the library's window; while no window exists they do
// nothing and report a closed window.
#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

#include <memory>
#include <string>

// A connection to the display, opened to see whether the display can be reached at all: the
// window library ends the process with abort() when it finds none. Keep it until the window is
// open: a display server whose last client leaves may reset itself, and would then turn the
// window library away.
class DisplayProbe {
  public:
    DisplayProbe();
    DisplayProbe(const DisplayProbe&) = delete;
    DisplayProbe& operator=(const DisplayProbe&) = delete;
    ~DisplayProbe();
    // Empty when connected; otherwise what is wrong, for the error message.
    std::string problem() const;

  private:
    void* display; // the Xlib connection, or null
};

class GameWindow {
  public:
    void create(sf::VideoMode mode, const sf::String& title, sf::Uint32 style,
                const sf::ContextSettings& settings) {
        if (!window) window = std::make_unique<sf::RenderWindow>();
        window->create(mode, title, style, settings);
    }
    bool isOpen() const { return window && window->isOpen(); }
    bool pollEvent(sf::Event& event) { return window && window->pollEvent(event); }
    void close() {
        if (window) window->close();
    }
    void display() {
        if (window) window->display();
    }
    void setVerticalSyncEnabled(bool enabled) {
        if (window) window->setVerticalSyncEnabled(enabled);
    }
    sf::ContextSettings getSettings() const {
        return window ? window->getSettings() : sf::ContextSettings();
    }
    // The library's window, or null before the window has been created.
    sf::RenderWindow* get() { return window.get(); }

  private:
    std::unique_ptr<sf::RenderWindow> window;
};
