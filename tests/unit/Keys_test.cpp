// Key controls against the game states, on a Game without a window.
#include "match/Game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using K = sf::Keyboard;
using S = GameState;

struct KeysTest : ::testing::Test {
    // Four team files, so no team falls back to default.qtm in the working directory.
    std::vector<std::string> words{"quorvine",
                                   "-Z",
                                   QUORVINE_EXAMPLES "/default.zom",
                                   QUORVINE_EXAMPLES "/default.qtm",
                                   QUORVINE_EXAMPLES "/default.qtm",
                                   QUORVINE_EXAMPLES "/default.qtm",
                                   QUORVINE_EXAMPLES "/default.qtm"};
    std::vector<char*> argv;
    std::unique_ptr<Game> game;
    void SetUp() override {
        for (auto& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        game = std::make_unique<Game>(static_cast<int>(words.size()), argv.data());
        theGame = game.get();
        game->reset();
    }
    void TearDown() override {
        game.reset();
        theGame = nullptr;
    }
};

TEST_F(KeysTest, EachKeyInEachState) {
    struct Case {
        S from;
        K::Key key;
        S to;
    };
    const Case cases[] = {
        // Start: from the title only (Init has not shown the title yet).
        {S::Init, K::S, S::Init},
        {S::Title, K::S, S::ZoomIn},
        {S::Title, K::Return, S::ZoomIn},
        {S::ZoomIn, K::Return, S::ZoomIn},
        {S::Running, K::S, S::Running},
        {S::Over, K::Return, S::Over},
        // End: in every state.
        {S::Init, K::E, S::Over},
        {S::Title, K::E, S::Over},
        {S::ZoomIn, K::E, S::Over},
        {S::Running, K::E, S::Over},
        {S::Over, K::E, S::Over},
        // Quit closes the window (there is none here) and leaves the state alone.
        {S::Running, K::Q, S::Running},
        {S::Title, K::Escape, S::Title},
        // Other keys do nothing.
        {S::Title, K::Space, S::Title},
        {S::Running, K::A, S::Running},
        {S::Title, K::Enter, S::ZoomIn}, // Enter is Return's other name
    };
    for (const Case& c : cases) {
        game->state = c.from;
        game->handleKey(c.key);
        EXPECT_EQ(game->state, c.to)
            << "state " << static_cast<int>(c.from) << " key " << static_cast<int>(c.key);
    }
}

TEST_F(KeysTest, KeysActInTurn) {
    game->state = S::Title;
    game->handleKey(K::S);
    game->handleKey(K::E);
    EXPECT_EQ(game->state, S::Over);
    game->state = S::Title;
    game->handleKey(K::E);
    game->handleKey(K::S);
    EXPECT_EQ(game->state, S::Over);
}

TEST_F(KeysTest, RestartStartsANewMatchFromAnyState) {
    for (const S from : {S::Init, S::Title, S::ZoomIn, S::Running, S::Over}) {
        game->state = from;
        game->scores[2] = 35;
        game->nextSound = 17;
        game->timeLeft = 12;
        game->handleKey(K::R);
        EXPECT_EQ(game->state, S::Running);
        EXPECT_EQ(game->scores[2], 0);
        EXPECT_EQ(game->nextSound, 0);
        EXPECT_EQ(game->timeLeft, 300000.0f);
        ASSERT_FALSE(game->plants[0].empty());
        EXPECT_EQ(game->plants[0][0].state, PlantState::Active);
    }
}

TEST_F(KeysTest, NoWindowMeansNoEvents) {
    game->state = S::Title;
    game->handleEvents();
    EXPECT_EQ(game->state, S::Title);
    EXPECT_FALSE(game->window.isOpen());
}

} // namespace
