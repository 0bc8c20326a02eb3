// Key controls against the game states, on a Game without a window; the quit keys also on a
// real window of a private display.
#include "match/Game.h"
#include "support/Subprocess.h"
#include "support/XServer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>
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
        // Other keys do nothing.
        {S::Title, K::Space, S::Title},
        {S::Running, K::A, S::Running},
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

// Q and Escape close the window in every state and leave the state alone; no other key
// closes it. The window is a real one, on a private display, in a child process. Each line:
// state before, key code, the window afterwards, state afterwards.
TEST_F(KeysTest, QuitKeysCloseTheWindow) {
    const ProcessResult r = runInChild([&] {
        const XServer display;
        if (!display.ok()) _exit(2);
        for (const S from : {S::Title, S::Running, S::Over}) {
            for (const K::Key key : {K::Q, K::Escape, K::S, K::E}) {
                game->window.create(sf::VideoMode(64, 64), "keys", sf::Style::None,
                                    sf::ContextSettings());
                if (!game->window.isOpen()) _exit(3);
                game->state = from;
                game->handleKey(key);
                std::printf("%d %d %s %d\n", static_cast<int>(from), static_cast<int>(key),
                            game->window.isOpen() ? "open" : "closed",
                            static_cast<int>(game->state));
                game->window.close();
            }
        }
    });
    ASSERT_EQ(r.status, 0) << "2: no X server, 3: no window\n" << r.err;
    // Key codes: Q 16, Escape 36, S 18, E 4.
    EXPECT_EQ(r.out, "1 16 closed 1\n1 36 closed 1\n1 18 open 2\n1 4 open 5\n"
                     "3 16 closed 3\n3 36 closed 3\n3 18 open 3\n3 4 open 5\n"
                     "5 16 closed 5\n5 36 closed 5\n5 18 open 5\n5 4 open 5\n");
}

TEST_F(KeysTest, NoWindowMeansNoEvents) {
    game->state = S::Title;
    game->handleEvents();
    EXPECT_EQ(game->state, S::Title);
    EXPECT_FALSE(game->window.isOpen());
}

} // namespace
