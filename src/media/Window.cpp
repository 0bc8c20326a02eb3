// The fullscreen window: video-mode check, OpenGL context and the fixed OpenGL state.
#include "match/Console.h"
#include "match/Game.h"

#include <SFML/OpenGL.hpp>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char* kWindowTitle = "Quorvine, v-1.0a";

// Depth bits asked for. The drawing orders every quad by its z through the depth test, which
// needs a depth buffer; a context without one would let the last quad drawn always win.
constexpr unsigned kDepthBits = 24;

// The world frame: 2065 x 1162 units centred on 0, z from 0 (nearest) to 60004 (farthest).
constexpr double kHalfWidth = 1032.5;
constexpr double kHalfHeight = 581.0;
constexpr double kFarZ = 60004.0;
constexpr float kAlphaCutoff = 0.425f;

} // namespace

void Game::initWindow() {
    // What has been printed so far reaches its file before the window library runs, whatever
    // becomes of the process there.
    std::fflush(stdout);
    const DisplayProbe display;
    if (const std::string problem = display.problem(); !problem.empty())
        fatalError(ErrorCode::InitFailed, problem.c_str());

    const std::vector<sf::VideoMode> modes = sf::VideoMode::getFullscreenModes();
    if (debugLevel > 10) std::puts("\nAvailable video modes:");
    bool available = false;
    for (unsigned i = 0; i < modes.size(); ++i) {
        const sf::VideoMode& m = modes[i];
        if (debugLevel > 10)
            std::printf("\tMode #%u: [%u,%u] - %ubpp\n", i, m.width, m.height, m.bitsPerPixel);
        if (m.width == screenWidth && m.height == screenHeight && m.bitsPerPixel == bitsPerPixel)
            available = true;
    }
    if (!available) {
        if (debugLevel >= 1)
            std::printf("Warning: specified [%u, %u] resolution not available\n",
                        unsigned{screenWidth}, unsigned{screenHeight});
        if (!modes.empty()) {
            if (debugLevel >= 1)
                std::printf("Substituting with [%u, %u]\n", modes[0].width, modes[0].height);
            screenWidth = static_cast<uint16_t>(modes[0].width);
            screenHeight = static_cast<uint16_t>(modes[0].height);
            bitsPerPixel = static_cast<uint8_t>(modes[0].bitsPerPixel);
        }
    }

    window.create(sf::VideoMode(screenWidth, screenHeight, bitsPerPixel), kWindowTitle,
                  sf::Style::Fullscreen, sf::ContextSettings(kDepthBits, 0, 0, 2, 0));
    if (!window.isOpen()) fatalError(ErrorCode::InitFailed, "the window could not be created");
    if (!glGetString(GL_VERSION)) fatalError(ErrorCode::InitFailed, "no OpenGL context");
    contextSettings = window.getSettings();
    if (debugLevel > 3) {
        std::printf("\n%s Window configuration: \n", kWindowTitle);
        std::printf("\tDepth bits: %u\n", contextSettings.depthBits);
        std::printf("\tStencil bits: %u\n", contextSettings.stencilBits);
        std::printf("\tAnti-Aliasing level: %u\n", contextSettings.antialiasingLevel);
        std::printf("\tOpenGL v%u.%u\n\n", contextSettings.majorVersion,
                    contextSettings.minorVersion);
    }
    window.setVerticalSyncEnabled(true);

    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(kFarZ); // clamped to 1.0, the far end
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Of two quads at equal depth the later one is seen.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    // Near 0 and far -60004: a vertex z of 0 lies at the near end, 60004 at the far end.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-kHalfWidth, kHalfWidth, -kHalfHeight, kHalfHeight, 0.0, -kFarZ);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, kAlphaCutoff);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}
