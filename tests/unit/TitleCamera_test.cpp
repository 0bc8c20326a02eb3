// The title sweep's camera: how many title sorts come before the match that S starts after a
// frame, and on which frame the title sorts for the k-th time. A game without files stands for
// any: the pan and the zoom move the camera alone.
#include "TitleCamera.h"

#include <gtest/gtest.h>

#include <SFML/Window/Keyboard.hpp>

#include <cstdint>
#include <vector>

namespace {

std::vector<char*> gameWords() {
    static char program[] = "quorvine", team[] = "x";
    return {program, team, nullptr};
}

// The sorts before the match when S comes after the frame, as the game counts them.
uint32_t sortsWhenSComesAfter(unsigned long frame) {
    std::vector<char*> words = gameWords();
    Game game(static_cast<int>(words.size() - 1), words.data());
    for (unsigned long n = 0; n < frame; ++n) game.step();
    game.handleKey(sf::Keyboard::S);
    for (int ticks = 0; game.state != GameState::Running && ticks < 1000; ++ticks) game.step();
    return game.titleSorts;
}

// The title sorts on frame 1 and every 600 frames after. After frame 585 the zoom ends on frame
// 600 and after frame 586 on frame 602, past the second sort: a count read a frame early or late
// gives the same there. After frame 4682 the zoom, from the pan's right end, ends on frame 4800
// and after frame 4683 on frame 4801, the ninth sort's: a frame off shows there.
TEST(TitleCamera, CountsTheSortsBeforeTheMatchThatSStarts) {
    const struct {
        unsigned long frame;
        uint32_t sorts;
    } cases[] = {{1, 1}, {585, 1}, {586, 2}, {4682, 8}, {4683, 9}, {5283, 10}};
    std::vector<char*> words = gameWords();
    TitleCamera camera(words);
    for (const auto& c : cases) {
        SCOPED_TRACE("S after frame " + std::to_string(c.frame));
        EXPECT_EQ(camera.sortsBeforeMatch(c.frame), c.sorts);
        EXPECT_EQ(sortsWhenSComesAfter(c.frame), c.sorts);
    }
}

TEST(TitleCamera, FindsTheFrameOfASort) {
    std::vector<char*> words = gameWords();
    for (const auto& [sort, frame] :
         {std::pair<uint32_t, unsigned long>{1, 1}, {2, 601}, {9, 4801}, {197, 117601}}) {
        EXPECT_EQ(frameOfTitleSort(words, sort), frame) << "sort " << sort;
    }
}

} // namespace
