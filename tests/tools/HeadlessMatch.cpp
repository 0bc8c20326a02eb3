// Plays a match without a window and prints the final score table:
// quorvine_headless [game options] <team files>. Before the match it prints what the game prints
// before its window opens (the compile banners and tables, and the configuration, by the debug
// level), each once; the match then runs as if S had been pressed at once, with no title
// screen. The end-to-end test compares its table with the one the real game prints for the
// same files.
#include "match/Game.h"

#include <memory>

int main(int argc, char** argv) {
    auto game = std::make_unique<Game>(argc, argv);
    theGame = game.get();
    game->reset();
    game->printConfiguration();
    game->startMatch();
    while (!game->scoresPrinted) game->step();
    game.reset();
    theGame = nullptr;
    return 0;
}
