// The game states driven step by step without a window: title pan, zoom with the intro-music
// fade, match start, the match clock, and the end of the match with its score table.
#include "TestScene.h"
#include "support/Subprocess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// The tests follow the music volumes and the jingle on the open audio.
class Loop : public ::testing::Test, public TestScene {
  protected:
    Loop() : TestScene(GameState::Init) {}
};

TEST_F(Loop, TitlePanRestsFiftyOneTicksAtEachEnd) {
    ASSERT_EQ(game.state, GameState::Init);
    std::vector<float> pan{0}; // pan[k]: offset after title tick k
    for (int k = 1; k <= 460; ++k) {
        game.step();
        pan.push_back(game.panX);
        ASSERT_EQ(game.state, GameState::Title);
    }
    EXPECT_EQ(game.tickCount, 460u);
    EXPECT_EQ(pan[1], 3.0f);
    EXPECT_EQ(pan[117], 351.0f);
    for (int k = 118; k <= 168; ++k) EXPECT_EQ(pan[k], 352.5f) << k;
    EXPECT_EQ(pan[169], 349.5f);
    // Leftwards from 352.5: the 235th move lands exactly on the left limit.
    EXPECT_EQ(pan[402], -349.5f);
    for (int k = 403; k <= 453; ++k) EXPECT_EQ(pan[k], -352.5f) << k;
    EXPECT_EQ(pan[454], -349.5f);
    EXPECT_EQ(game.prevPanX, pan[459]);
}

TEST_F(Loop, PanKeepsItsDirectionAcrossGames) {
    for (int k = 0; k < 200; ++k) game.step();
    ASSERT_EQ(game.panStep, -3.0f);
    game.panX = 0; // what a reset does
    game.step();
    EXPECT_EQ(game.panX, -3.0f);
}

TEST_F(Loop, ZoomFromTheRightLimitFadesTheIntroMusic) {
    keepRunning(0);
    Plant p(PlantType::Peashooter, 1);
    p.place(0, 2, 3);
    game.plants[0].push_back(std::move(p));
    game.state = GameState::ZoomIn;
    game.panX = game.prevPanX = 352.5f;
    game.tickCount = 500;
    std::vector<float> volumes;
    int ticks = 0;
    while (game.state == GameState::ZoomIn && ticks < 1000) {
        game.step();
        volumes.push_back(game.audio->introMusic.getVolume());
        ++ticks;
    }
    EXPECT_EQ(ticks, 118);
    ASSERT_GE(volumes.size(), 2u);
    EXPECT_NEAR(volumes.front(), 100.0f, 0.01f);
    EXPECT_NEAR(volumes[1], 100.0f * 349.5f / 352.5f, 0.01f);
    EXPECT_NEAR(volumes.back(), 100.0f * 1.5f / 352.5f, 0.01f);
    for (size_t i = 1; i < volumes.size(); ++i) EXPECT_LT(volumes[i], volumes[i - 1]);

    EXPECT_EQ(game.state, GameState::Running);
    EXPECT_EQ(game.panX, 0.0f);
    EXPECT_EQ(game.tickCount, 0u);
    EXPECT_EQ(game.zombies[0][0].state, ZombieState::Waiting);
    EXPECT_EQ(game.plants[0][0].state, PlantState::Active);
}

TEST_F(Loop, ZoomCloseToTheCentreStartsAtOnce) {
    game.state = GameState::ZoomIn;
    game.prevPanX = -4.5f;
    game.panX = -1.5f;
    game.step();
    EXPECT_EQ(game.state, GameState::Running);
    EXPECT_EQ(game.panX, 0.0f);
    EXPECT_NEAR(game.audio->introMusic.getVolume(), 100.0f / 3.0f, 0.01f);
}

TEST_F(Loop, ZoomVolumeStaysInRange) {
    struct Case {
        float prevPanX, panX, volume;
    };
    const Case cases[] = {
        {0.0f, 3.0f, 100.0f},  // zoom right after the first title step
        {0.0f, 0.0f, 100.0f},  // ... and its second zoom tick
        {1.5f, -1.5f, 0.0f},   // the last pan crossed the centre
        {3.0f, 6.0f, 100.0f},  // the last pan moved outwards
        {-6.0f, -3.0f, 50.0f}, // an ordinary share of the way
    };
    for (const Case& c : cases) {
        game.state = GameState::ZoomIn;
        game.panStep = 3.0f;
        game.prevPanX = c.prevPanX;
        game.panX = c.panX;
        game.step();
        EXPECT_NEAR(game.audio->introMusic.getVolume(), c.volume, 0.01f)
            << c.prevPanX << " -> " << c.panX;
    }
}

TEST_F(Loop, StartRightAfterTheFirstTitleStep) {
    game.step(); // Init: the first title step
    ASSERT_EQ(game.state, GameState::Title);
    ASSERT_EQ(game.panX, 3.0f);
    game.state = GameState::ZoomIn; // key S
    game.step();
    EXPECT_EQ(game.panX, 0.0f);
    EXPECT_EQ(game.state, GameState::ZoomIn);
    game.step();
    EXPECT_EQ(game.state, GameState::Running);
}

TEST_F(Loop, TitleSortsEverySixHundredTicks) {
    // Two plants on the title screen in the wrong order for drawing.
    for (uint16_t row : {1, 5}) {
        Plant p(PlantType::Peashooter, row);
        p.place(0, row, 3);
        game.plants[0].push_back(std::move(p));
    }
    const auto ids = [&] {
        return std::vector<uint16_t>{game.plants[0][0].id, game.plants[0][1].id};
    };
    game.tickCount = 1;
    for (int i = 1; i < 600; ++i) game.introTick();
    EXPECT_EQ(ids(), (std::vector<uint16_t>{1, 5}));
    game.introTick(); // tick 600: the lower row (row 5 on a top board) comes first
    EXPECT_EQ(ids(), (std::vector<uint16_t>{5, 1}));
}

// S after each frame of the title's first two pan cycles: the zoom lasts as long as the game
// said it would, and the match starts with the title's sorts counted through the zoom. A game
// without files stands for any: the pan and the zoom move the camera alone.
TEST(TitleSorts, CountedUpToTheMatchThatSStarts) {
    const char* args[] = {"quorvine", "x", nullptr};
    Game title(2, const_cast<char**>(args));
    // The title's sorts after each of its frames, as the title goes on without S.
    std::vector<uint32_t> sortsAfter{0};
    for (int frame = 1; frame <= 1400; ++frame) {
        title.step();
        sortsAfter.push_back(title.titleSorts);
    }
    EXPECT_EQ(sortsAfter[1], 1u);
    EXPECT_EQ(sortsAfter[600], 1u);
    EXPECT_EQ(sortsAfter[601], 2u);
    EXPECT_EQ(sortsAfter[1201], 3u);

    std::vector<uint32_t> sortsBeforeMatch{0};
    for (int frame = 1; frame <= 1200; ++frame) {
        Game game(2, const_cast<char**>(args));
        for (int f = 0; f < frame; ++f) game.step();
        const uint32_t zoom = game.zoomTicks();
        game.handleKey(sf::Keyboard::S);
        uint32_t ticks = 0;
        while (game.state != GameState::Running && ticks < 1000) {
            game.step();
            ++ticks;
        }
        ASSERT_EQ(ticks, zoom) << "S after frame " << frame;
        EXPECT_EQ(game.titleSorts, sortsAfter.at(frame + zoom)) << "S after frame " << frame;
        sortsBeforeMatch.push_back(game.titleSorts);
    }
    // After frame 585 the zoom ends on frame 600, before the second sort; after frame 586 it
    // ends on frame 602, after it.
    EXPECT_EQ(sortsBeforeMatch[585], 1u);
    EXPECT_EQ(sortsBeforeMatch[586], 2u);
    EXPECT_EQ(sortsBeforeMatch[1200], 3u);
}

TEST_F(Loop, ZoomFromTheRightLimitLastsOneHundredAndEighteenTicks) {
    game.panX = 352.5f;
    EXPECT_EQ(game.zoomTicks(), 118u);
    game.panX = -1.5f;
    EXPECT_EQ(game.zoomTicks(), 1u);
    game.panX = 3.0f;
    EXPECT_EQ(game.zoomTicks(), 2u);
}

TEST_F(Loop, MatchClockStopsAtExactlyZero) {
    keepRunning(0);
    game.state = GameState::Running;
    game.timeLeft = 50.0f;
    game.step();
    EXPECT_EQ(game.timeLeft, static_cast<float>(50.0 - kTickMillis));
    game.step();
    EXPECT_EQ(game.state, GameState::Running);
    EXPECT_EQ(game.timeLeft, 16.666666f);
    game.step(); // 16.666666f - 16.666666666666668 is below 0
    EXPECT_EQ(game.timeLeft, 0.0f);
    EXPECT_EQ(game.state, GameState::Over);
    EXPECT_EQ(game.tickCount, 3u);

    // One tick's worth rounded to a float is a little less than the tick.
    game.state = GameState::Running;
    game.timeLeft = static_cast<float>(kTickMillis);
    game.step();
    EXPECT_EQ(game.timeLeft, 0.0f);
    EXPECT_EQ(game.state, GameState::Over);
}

TEST_F(Loop, UnassignedStateFourRunsTheMatch) {
    keepRunning(0);
    game.state = static_cast<GameState>(4);
    game.step();
    EXPECT_EQ(game.tickCount, 1u);
    EXPECT_LT(game.timeLeft, 300000.0f);
}

TEST_F(Loop, ClockKeepsWhatWasLeftWhenEveryWaveIsDone) {
    game.state = GameState::Running;
    game.step(); // the empty waves are marked done
    game.step(); // the end check; this iteration still takes its step off the clock
    EXPECT_EQ(game.state, GameState::Over);
    const float left = game.timeLeft;
    EXPECT_EQ(left, static_cast<float>(static_cast<float>(300000.0 - kTickMillis) - kTickMillis));
    for (int i = 0; i < 5; ++i) game.step();
    EXPECT_EQ(game.timeLeft, left);
}

TEST_F(Loop, FadeThenJingleAndOneScoreTable) {
    game.state = GameState::Over;
    std::vector<int> volumes;
    for (int i = 0; i < 10; ++i) {
        game.gameOverTick();
        volumes.push_back(static_cast<int>(game.audio->mainMusic.getVolume() + 0.5f));
        EXPECT_EQ(game.scoresPrinted, 0);
    }
    EXPECT_EQ(volumes, (std::vector<int>{100, 90, 80, 70, 60, 50, 40, 30, 20, 10}));

    const ProcessResult r = runInChild([&] {
        game.teams[0].name = "alpha";
        game.teams[1].name = "a-very-long-team-name";
        game.teams[2].name = "";
        game.teams[3].name = "delta";
        game.scores = {15, -10, 0, 32767};
        const uint16_t voice = game.nextSound;
        for (int i = 11; i <= 30; ++i) {
            game.step();
            std::printf("[%d]", i);
        }
        std::fprintf(stderr, "fade %d printed %d jingle %d\n", game.fadeVolume, game.scoresPrinted,
                     game.audio->sounds[voice].getBuffer() ==
                         &game.audio->soundBuffers[static_cast<int>(SoundId::WinMusic)]);
    });
    const std::string table = "\n\n---------------------------------\n"
                              "-- Final quorvine scores\n"
                              "-- \tTeam alpha        -    15\n"
                              "-- \tTeam a-very-long-team-name -   -10\n"
                              "-- \tTeam              -     0\n"
                              "-- \tTeam delta        - 32767\n"
                              "---------------------------------\n\n";
    std::string expected = table;
    for (int i = 11; i <= 30; ++i) expected += "[" + std::to_string(i) + "]";
    EXPECT_EQ(r.out, expected);
    EXPECT_NE(r.err.find("fade 0 printed 1 jingle 1\n"), std::string::npos) << r.err;
    EXPECT_EQ(r.status, 0);
}

TEST_F(Loop, ScoreTablePrintedAgainAfterARestart) {
    const ProcessResult r = runInChild([] {
        if (chdir(QUORVINE_EXAMPLES) != 0) _exit(3);
        const char* args[] = {"quorvine", "default.qtm", nullptr};
        Game g(2, const_cast<char**>(args));
        theGame = &g;
        g.reset();
        g.state = GameState::Over; // key E on the title screen
        for (int i = 0; i < 20; ++i) g.step();
        g.restart();
        std::printf("restarted %d %d\n", static_cast<int>(g.state), g.fadeVolume);
        g.state = GameState::Over;
        for (int i = 0; i < 20; ++i) g.step();
        theGame = nullptr;
    });
    ASSERT_EQ(r.status, 0) << r.err;
    size_t tables = 0;
    for (size_t at = r.out.find("-- Final quorvine scores"); at != std::string::npos;
         at = r.out.find("-- Final quorvine scores", at + 1))
        ++tables;
    EXPECT_EQ(tables, 2u);
    EXPECT_NE(r.out.find("restarted 3 110\n"), std::string::npos) << r.out;
}

} // namespace
