// When the title screen sorts, seen through a game without files: its camera pans and zooms
// the same whatever stands on the boards, and so does its count of sorts.
#pragma once

#include "match/Game.h"

#include <cstdint>
#include <deque>
#include <vector>

// The number of title sorts before the match that S pressed after a frame starts, frame after
// frame. S after frame n starts the match on the last frame of the zoom, whose length the game
// gives at frame n (Game::zoomTicks); the title sorts on through the zoom as it does while it
// pans.
class TitleCamera {
  public:
    // `gameArgs`: the game's command line. Its files are not compiled.
    explicit TitleCamera(std::vector<char*>& gameArgs);

    // For frames from 1 on, each asked for after the ones before it.
    uint32_t sortsBeforeMatch(unsigned long frame);

  private:
    void runTo(unsigned long frame);

    Game game_;
    unsigned long stepped_ = 0;            // title frames run
    unsigned long first_ = 1;              // the frame the two lists below begin with
    std::deque<uint32_t> sortsAfter_;      // the title's sorts after each frame
    std::deque<unsigned long> matchStart_; // the frame on which S after it starts the match
};

// The title frame on which the title sorts for the k-th time (k from 1), by a game without files
// that runs its title to there.
unsigned long frameOfTitleSort(std::vector<char*>& gameArgs, uint32_t k);
