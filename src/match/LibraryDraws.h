// The match's random numbers, kept from the libraries that share their generator.
#pragma once

#include <cstdlib>

// Every random number of a match comes from the standard generator, which every reset seeds
// with 0, and the order of the draws is part of the match. The libraries the game starts with
// share that generator: a sound server's client library, for one, draws from it while it first
// sets up its runtime folder, which happens on some machines and in some runs only, and would
// shift every draw of the match after it. While a LibraryDraws lives, the generator deals from
// a sequence of its own; when it goes, the game's sequence goes on where it stood. (The C
// library keeps rand() on the state of random(), which initstate and setstate switch.) The game
// keeps one for its start-up, while the window, the audio and the decoders start; a draw that a
// library makes later, from a thread of its own for one, still comes out of the match's
// sequence.
class LibraryDraws {
  public:
    LibraryDraws() : gameState_(initstate(1, libraryState_, sizeof libraryState_)) {}
    ~LibraryDraws() { setstate(gameState_); }
    LibraryDraws(const LibraryDraws&) = delete;
    LibraryDraws& operator=(const LibraryDraws&) = delete;

  private:
    // The largest state the C library takes: 256 bytes.
    char libraryState_[256];
    char* gameState_;
};
