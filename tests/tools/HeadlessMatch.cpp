// Plays a match without a window, as the game does after key R, and prints the final score
// table: quorvine_headless [game options] <team files>. The end-to-end test compares its
// table with the one the real game prints for the same files.
#include "match/Game.h"

#include <memory>

int main(int argc, char** argv) {
    auto game = std::make_unique<Game>(argc, argv);
    theGame = game.get();
    game->reset();
    game->restart();
    while (!game->scoresPrinted) game->step();
    game.reset();
    theGame = nullptr;
    return 0;
}
