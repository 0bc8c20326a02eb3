// Quorvine: four team programs against one zombie wave.
#include "match/Console.h"
#include "match/Game.h"
#include "match/LibraryDraws.h"

#include <memory>
#include <new>

int main(int argc, char** argv) {
    // Every allocation failure ends the program with its own message.
    std::set_new_handler([] { fatalError(ErrorCode::OutOfMemory); });

    auto game = std::make_unique<Game>(argc, argv);
    theGame = game.get();
    game->reset();
    game->printConfiguration();
    {
        // What the window, audio and decoding libraries draw from the random generator leaves
        // the match's numbers alone.
        const LibraryDraws libraries;
        // The sheets and sounds decode on worker threads while the window opens.
        game->startDecodingAssets();
        game->initWindow();
        game->loadResources();
    }
    game->run();
    game.reset();
    theGame = nullptr;
    return 0;
}
