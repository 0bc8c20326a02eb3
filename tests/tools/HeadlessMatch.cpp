// Plays a match without a window and prints the final score table:
//
//   quorvine_headless [--title-frames <n>] [game options] <team files>
//
// Before the match it prints what the game prints before its window opens (the compile banners
// and tables, and the configuration, by the debug level), each once. Then it goes the way a
// player goes: the title screen runs for n frames (1 unless given), key S is pressed, and the
// game's own steps zoom back into the match and play it to the final table. Nothing is drawn.
//
// The moment of the key can matter: every 600 title frames the title re-sorts its crowd of
// zombies, and some matches depend on the order of the zombies that wait at the entry edge. One
// frame, the earliest moment S is taken, plays the match of a key pressed before the first
// re-sort.
#include "match/Game.h"

#include <SFML/Window/Keyboard.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr const char* kTitleFramesOption = "--title-frames";

[[noreturn]] void usage() {
    std::fprintf(stderr,
                 "usage: quorvine_headless [%s <n, at least 1>] [game options] <team "
                 "file> [<team2> <team3> <team4>]\n",
                 kTitleFramesOption);
    std::exit(2);
}

// The number after the option: a whole number from 1 up.
unsigned long titleFramesOf(const char* text) {
    char* end = nullptr;
    const unsigned long n = std::strtoul(text, &end, 10);
    if (text[0] < '0' || text[0] > '9' || *end != '\0' || n == 0 || n > 100000000) usage();
    return n;
}

} // namespace

int main(int argc, char** argv) {
    unsigned long titleFrames = 1;
    std::vector<char*> gameArgs{argv, argv + argc};
    if (argc >= 2 && std::strcmp(argv[1], kTitleFramesOption) == 0) {
        if (argc < 3) usage();
        titleFrames = titleFramesOf(argv[2]);
        gameArgs.erase(gameArgs.begin() + 1, gameArgs.begin() + 3);
    }
    gameArgs.push_back(nullptr);

    auto game = std::make_unique<Game>(static_cast<int>(gameArgs.size() - 1), gameArgs.data());
    theGame = game.get();
    game->reset();
    game->printConfiguration();
    for (unsigned long frame = 0; frame < titleFrames; ++frame) game->step();
    game->handleKey(sf::Keyboard::S);
    while (!game->scoresPrinted) game->step();
    game.reset();
    theGame = nullptr;
    return 0;
}
