/*
 * Steps a game without team files through its title, one frame at a time, and keeps each frame's
 * sort count and match-start frame. It drops entries before the frame asked for, so
 * sortsBeforeMatch needs frames asked in rising order.
 */
#include "TitleCamera.h"

TitleCamera::TitleCamera(std::vector<char*>& gameArgs)
    : game_(static_cast<int>(gameArgs.size() - 1), gameArgs.data()) {}

uint32_t TitleCamera::sortsBeforeMatch(unsigned long frame) {
    runTo(frame);
    while (first_ < frame) {
        sortsAfter_.pop_front();
        matchStart_.pop_front();
        ++first_;
    }
    // The match starts after this frame, so the title runs on to it. For example, frame 5 with 30
    // zoom ticks starts at 35 and reads sortsAfter_[30].
    const unsigned long start = matchStart_.front();
    runTo(start);
    return sortsAfter_[start - first_];
}

void TitleCamera::runTo(unsigned long frame) {
    while (stepped_ < frame) {
        game_.step();
        ++stepped_;
        sortsAfter_.push_back(game_.titleSorts);
        matchStart_.push_back(stepped_ + game_.zoomTicks());
    }
}

// Runs a fresh game rather than the camera's own, so earlier calls leave no trace.
unsigned long frameOfTitleSort(std::vector<char*>& gameArgs, uint32_t k) {
    Game game(static_cast<int>(gameArgs.size() - 1), gameArgs.data());
    unsigned long frame = 0;
    while (game.titleSorts < k) {
        game.step();
        ++frame;
    }
    return frame;
}
