// What libraries draw from the random generator while the game starts leaves the match's
// numbers alone.
#include "match/LibraryDraws.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

std::vector<int> draws(int n) {
    std::vector<int> values;
    for (int i = 0; i < n; ++i) values.push_back(std::rand());
    return values;
}

TEST(LibraryDraws, TheGamesSequenceGoesOnWhereItStood) {
    std::srand(0);
    const std::vector<int> undisturbed = draws(40);

    // The compile's draws, then a library that draws and even seeds while the media start.
    std::srand(0);
    std::vector<int> game = draws(25);
    std::vector<int> library;
    {
        const LibraryDraws libraries;
        library = draws(12);
        std::srand(7);
        draws(3);
    }
    const std::vector<int> match = draws(15);
    game.insert(game.end(), match.begin(), match.end());
    EXPECT_EQ(game, undisturbed);
    EXPECT_NE(library, std::vector<int>(undisturbed.begin() + 25, undisturbed.begin() + 37));

    // A reset after it seeds the game's sequence as before.
    std::srand(0);
    EXPECT_EQ(draws(40), undisturbed);
}

} // namespace
