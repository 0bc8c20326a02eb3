// Whole matches from small real team and zombie files, run headless tick by tick.
//
// A scenario writes its files into a scratch directory, compiles them the way a match reset
// does, starts the match and then steps the main loop one tick at a time. Tick k is the match
// tick that runs while Game::tickCount is k (the first match tick is tick 0).
#pragma once

#include "CompileHarness.h"
#include "TestScene.h"
#include "entities/PlantPuppet.h"
#include "entities/ZombiePuppet.h"
#include "match/Game.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace scenario {

// A statement that runs and does nothing: its condition never holds.
inline const char* const kIdle = "if never, goto start";

// A team program whose statement for match tick k is at[k]. The start line is tick 0; ticks
// without an entry run kIdle. The program ends after the last entry.
inline std::string timedProgram(const std::map<int, std::string>& at) {
    std::string text;
    const int last = at.empty() ? 0 : at.rbegin()->first;
    for (int tick = 0; tick <= last; ++tick) {
        const auto it = at.find(tick);
        if (tick == 0) text += "start: ";
        text += it == at.end() ? kIdle : it->second;
        text += "\n";
    }
    return text;
}

// A team file: selections and initial placements, then the program text.
inline std::string teamFile(const std::string& head, const std::string& program) {
    return head + program;
}

// One match from its zombie file and four team files (text), compiled in a scratch
// directory and started; the game is published in theGame.
class Match {
  public:
    Match(const std::string& zombieText, const std::array<std::string, kTeams>& teamTexts) {
        std::vector<std::string> args{"-Z", files.write("wave.zom", zombieText)};
        for (int t = 0; t < kTeams; ++t)
            args.push_back(files.write("team" + std::to_string(t) + ".qtm", teamTexts[t]));
        game = harness::compile(args);
        if (game) {
            game->openAudio(); // the tests follow the sounds on the voices
            game->startMatch();
        }
    }
    // The same team file on every board.
    Match(const std::string& zombieText, const std::string& teamText)
        : Match(zombieText, {teamText, teamText, teamText, teamText}) {}
    ~Match() { theGame = nullptr; }
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    bool ok() const { return game != nullptr; }
    Game& g() { return *game; }

    // One main-loop step of the running match: the match tick and the clock.
    void tick() {
        ASSERT_EQ(game->state, GameState::Running) << "tick " << game->tickCount;
        game->step();
    }
    // Runs match ticks up to and including tick k.
    void runThrough(uint32_t k) {
        while (game->tickCount <= k && game->state == GameState::Running) tick();
    }
    // Runs ticks until pred holds after a tick; returns that tick, or -1 after `limit` ticks
    // or at the end of the match.
    long runUntil(const std::function<bool()>& pred, long limit = 20000) {
        for (long n = 0; n < limit && game->state == GameState::Running; ++n) {
            const long k = game->tickCount;
            tick();
            if (pred()) return k;
        }
        return -1;
    }
    // Runs until the match is over; returns the number of steps taken.
    long runToEnd(long limit = 40000) {
        long n = 0;
        while (game->state == GameState::Running && n < limit) {
            game->step();
            ++n;
        }
        return n;
    }

    // The zombie of a team with this ID (the first in list order). A team without one throws,
    // which fails the test that asked instead of ending the run on a null pointer.
    Zombie* zombie(int team, uint16_t id) {
        for (Zombie& z : game->zombies[team])
            if (z.id == id) return &z;
        throw std::out_of_range("team " + std::to_string(team) + " has no zombie " +
                                std::to_string(id));
    }
    // The plant of a team with this ID; throws like zombie() when there is none.
    Plant& plant(int team, uint16_t id) {
        if (Plant* p = game->findPlant(team, id)) return *p;
        throw std::out_of_range("team " + std::to_string(team) + " has no plant " +
                                std::to_string(id));
    }

    int effects(int team, EffectKind kind) const {
        int n = 0;
        for (const Effect& e : game->effects[team])
            if (e.kind == kind) ++n;
        return n;
    }

    // Sounds started on the voice ring since voice `from` (at most the last kSoundVoices).
    std::vector<SoundId> soundsSince(uint16_t from) const { return ::soundsSince(*game, from); }

    harness::Scratch files;
    std::unique_ptr<Game> game;
};

} // namespace scenario
