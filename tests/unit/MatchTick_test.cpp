// The match tick: zombie release and its sound cues, the team-program interpreter, the entity
// pass with its removals and appends, and the periodic draw-order sort.
#include "TestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Boards built by hand, run by the match tick.
struct Scene : TestScene {
    // Looks a zombie up by id rather than by index, because the match tick re-sorts the lists. An
    // unknown id throws, so the test fails instead of reading past the list.
    Zombie& zombie(int team, uint16_t id) {
        for (Zombie& z : game.zombies[team])
            if (z.id == id) return z;
        throw std::runtime_error("no zombie " + std::to_string(id));
    }

    // Runs ticks until the zombie with this id of the team walks; returns the tick number
    // (1-based), or 0 when it did not enter within the limit.
    int ticksUntilEntry(int team, uint16_t id, int limit = 200) {
        // Any state other than Waiting counts as entered, checked after each tick. The returned
        // number restarts at 1 on every call, not at the match's tick count.
        for (int tick = 1; tick <= limit; ++tick) {
            game.matchTick();
            for (const Zombie& z : game.zombies[team])
                if (z.id == id && z.state != ZombieState::Waiting) return tick;
        }
        return 0;
    }
};

// The fixture joins gtest's Test with the hand-built scene, so each TEST_F starts from a fresh
// Game.
class MatchTick : public ::testing::Test, public Scene {};

// Builds an unconditional statement. The plant id names the target, and a and b go into opts as
// the command's operands (goto target, place row and column).
Instruction statement(CommandKind command, uint16_t plantId = 0, uint16_t a = 0, uint16_t b = 0) {
    Instruction s;
    s.command = command;
    s.plantId = plantId;
    s.opts = {a, b};
    return s;
}

// A negative conditionPlant leaves conditionOnPlant unset. The condition then covers the whole
// team, as the "every plant" and "some plant" cases below rely on.
Instruction conditional(Condition c, CommandKind command, uint16_t a = 0, bool negated = false,
                        int conditionPlant = -1) {
    Instruction s = statement(command, 0, a);
    s.hasCondition = 1;
    s.condition = c;
    s.negated = negated ? 1 : 0;
    if (conditionPlant >= 0) {
        s.conditionOnPlant = 1;
        s.conditionPlantId = static_cast<uint16_t>(conditionPlant);
    }
    return s;
}

// Worked examples: D = 34 gives 1 + ceil(18/17) = 3, and D = 1000 gives 1 + ceil(984/17) = 59. A
// negative delay enters at once; -1 is the clear-board delay, which on an empty board also enters
// on tick 1.
TEST_F(MatchTick, FirstZombieEntersAfterItsDelay) {
    // Tick on which the first zombie of a wave enters, by delay: 1 + ceil((D - 16) / 17).
    const std::vector<std::pair<float, int>> cases = {{0, 1},  {16, 1},    {17, 2}, {33, 2},
                                                      {34, 3}, {1000, 59}, {-5, 1}, {-1, 1}};
    for (const auto& [delay, expected] : cases) {
        // Each delay gets a fresh scene, so the first-release flag and the team's counters start
        // clean.
        Scene fresh;
        fresh.addWaitingZombie(0, delay);
        EXPECT_EQ(fresh.ticksUntilEntry(0, 0), expected) << "delay " << delay;
        EXPECT_EQ(fresh.game.zombies[0][0].state, ZombieState::Walking);
        // Entry resets the delay to 0, except the clear-board -1, which is kept.
        EXPECT_EQ(fresh.game.zombies[0][0].delay, delay == -1 ? -1.0f : 0.0f);
    }
}

TEST_F(MatchTick, DelayCountsDownInWholeMilliseconds) {
    addWaitingZombie(0, 1000);
    game.matchTick();
    // 1000 - 16.67 leaves 983.33, which is truncated to 983. The next tick takes it to 966.
    EXPECT_EQ(game.zombies[0][0].delay, 983.0f); // 983.33334 truncated
    game.matchTick();
    EXPECT_EQ(game.zombies[0][0].delay, 966.0f);
}

// Only the next zombie in line counts down. Zombie 2 keeps its 34 until zombie 1 has entered, then
// needs three ticks of its own.
TEST_F(MatchTick, OnlyTheNextZombieCountsDown) {
    addWaitingZombie(0, 0);
    addWaitingZombie(0, 0);
    addWaitingZombie(0, 34);
    EXPECT_EQ(ticksUntilEntry(0, 0), 1);
    EXPECT_EQ(zombie(0, 2).delay, 34.0f);
    EXPECT_EQ(ticksUntilEntry(0, 1), 1); // tick 2 of the match
    EXPECT_EQ(ticksUntilEntry(0, 2), 3); // counting starts after the previous release
    EXPECT_EQ(game.teams[0].released, 3);
}

// The -1 zombie waits as long as any zombie of the team still walks. It enters on the first tick
// after that one is Gone, announced by FinalWave at full volume.
TEST_F(MatchTick, ClearBoardDelayWaitsForNoWalkingZombie) {
    addWaitingZombie(0, 0);
    addWaitingZombie(0, -1);
    game.matchTick();
    ASSERT_EQ(zombie(0, 0).state, ZombieState::Walking);
    // nextSound marks the voice the next sound will use, so playedSince reads only the sounds
    // played from here on.
    const uint16_t voice = game.nextSound;
    for (int i = 0; i < 20; ++i) game.matchTick();
    EXPECT_EQ(zombie(0, 1).state, ZombieState::Waiting);
    EXPECT_EQ(zombie(0, 1).delay, -1.0f); // never counted down

    zombie(0, 0).state = ZombieState::Gone;
    game.matchTick();
    EXPECT_EQ(zombie(0, 1).state, ZombieState::Walking);
    EXPECT_EQ(playedSince(game, voice), (std::vector<PlayedSound>{{SoundId::FinalWave, 100}}));
}

// Awooga only on the match's first release, even though four teams release in that tick. The two
// clear-board releases play FinalWave, and firstRelease is cleared to 0.
TEST_F(MatchTick, AwoogaOnlyOnTheFirstReleaseOfTheMatch) {
    // Teams 0 and 2 release at delay 0, teams 1 and 3 wait for a clear board (already clear).
    for (int t = 0; t < kTeams; ++t) addWaitingZombie(t, t % 2 ? -1.0f : 0.0f);
    const uint16_t voice = game.nextSound;
    game.matchTick();
    for (int t = 0; t < kTeams; ++t) EXPECT_EQ(game.zombies[t][0].state, ZombieState::Walking);
    EXPECT_EQ(playedSince(game, voice),
              (std::vector<PlayedSound>{
                  {SoundId::Awooga, 100}, {SoundId::FinalWave, 100}, {SoundId::FinalWave, 100}}));
    EXPECT_EQ(game.firstRelease, 0);
}

// Sixteen releases take the counter from 6 to 22. The first release plays Awooga instead of a
// groan.
TEST_F(MatchTick, GroansOnEverySeventhCounterAfterTheFirstSeven) {
    for (int i = 0; i < 16; ++i) addWaitingZombie(0, 0, static_cast<uint16_t>(i % 5));
    game.teams[0].groanCounter = 6; // 7 on the first release, 14 on the 8th, 21 on the 15th
    const uint16_t voice = game.nextSound;
    for (int i = 0; i < 16; ++i) game.matchTick();
    ASSERT_EQ(game.teams[0].released, 16);
    EXPECT_EQ(game.teams[0].groanCounter, 22);
    // 14 % 11 + 4 = 7 (Groan4), 21 % 11 + 4 = 14 (Vorlek5), at half volume.
    EXPECT_EQ(playedSince(game, voice),
              (std::vector<PlayedSound>{
                  {SoundId::Awooga, 100}, {SoundId::Groan4, 50}, {SoundId::Vorlek5, 50}}));
}

// The counter is eight bits wide, so 250 + 10 wraps to 4. Releases 8 to 10 carry counters 2 to 4,
// none a multiple of 7, so no groan plays.
TEST_F(MatchTick, GroanCounterWraps) {
    for (int i = 0; i < 10; ++i) addWaitingZombie(0, 0);
    game.teams[0].groanCounter = 250;
    const uint16_t voice = game.nextSound;
    for (int i = 0; i < 10; ++i) game.matchTick();
    // 251 .. 255, 0, 1 .. 4: 252 is a multiple of 7 but only the 2nd release; 0 is on the 6th.
    EXPECT_EQ(game.teams[0].groanCounter, 4);
    EXPECT_EQ(playedSince(game, voice), (std::vector<PlayedSound>{{SoundId::Awooga, 100}}));
}

// A next zombie that is already Gone is never released. Releases stop, the second zombie waits for
// good, the wave is never done and the match goes on.
TEST_F(MatchTick, NextZombieTakenAwayStopsTheTeamsReleases) {
    addWaitingZombie(0, 0);
    addWaitingZombie(0, 0);
    zombie(0, 0).state = ZombieState::Gone; // bitten away while it waited
    for (int i = 0; i < 5; ++i) game.matchTick();
    EXPECT_EQ(game.teams[0].released, 0);
    EXPECT_EQ(zombie(0, 1).state, ZombieState::Waiting);
    EXPECT_EQ(game.teams[0].wavesDone, 0);
    EXPECT_EQ(game.state, GameState::Running);
}

// The wave is done only when every zombie has Arrived or is Gone; one Arrived zombie while another
// walks is not enough. The final tick ends the match before any tick work, so neither tickCount
// nor the score moves.
TEST_F(MatchTick, WaveDoneWhenEveryZombieArrivedOrGone) {
    addWaitingZombie(0, 0);
    addWaitingZombie(0, 0);
    game.matchTick();
    game.matchTick();
    ASSERT_EQ(game.teams[0].released, 2);
    // The empty waves of teams 1..3 were done on the first tick.
    EXPECT_EQ(game.teams[1].wavesDone, 1);
    zombie(0, 0).state = ZombieState::Arrived;
    game.matchTick();
    EXPECT_EQ(game.teams[0].wavesDone, 0);
    zombie(0, 1).state = ZombieState::Gone;
    game.matchTick();
    EXPECT_EQ(game.teams[0].wavesDone, 1);
    EXPECT_EQ(game.state, GameState::Running);

    const uint32_t ticks = game.tickCount;
    const int16_t score = game.scores[0];
    game.matchTick();
    EXPECT_EQ(game.state, GameState::Over);
    EXPECT_EQ(game.tickCount, ticks);
    EXPECT_EQ(game.scores[0], score);
}

// With no zombies, the first tick marks every wave done and counts, and the second ends the match
// without counting.
TEST_F(MatchTick, EmptyWavesEndTheMatchOnTheSecondTick) {
    game.matchTick();
    EXPECT_EQ(game.state, GameState::Running);
    EXPECT_EQ(game.tickCount, 1u);
    game.matchTick();
    EXPECT_EQ(game.state, GameState::Over);
    EXPECT_EQ(game.tickCount, 1u);
}

// Each condition case: a setup of the team's board and the scores, the condition, and the
// truth value it must have. The statement is "if <cond>, goto 3" in a program of four
// statements of the team (team 0 unless the case names another): the goto sets pc to 3, a
// false condition lets pc advance to 1.
struct ConditionCase {
    std::string name;
    std::function<void(Scene&)> setup;
    Condition condition;
    // A target plant id (1-based), or -1 to ask the condition of the whole team.
    int plant; // -1: no plant target
    bool negated;
    bool expected;
    // The team whose program holds the tested statement.
    int team = 0;
};

TEST(MatchTickInterpreter, Conditions) {
    // Adds a zombie to team 0 and sets it walking in the given lane and column, as if released.
    const auto walking = [](Scene& m, uint16_t lane, uint16_t column) {
        Zombie& z = m.addWaitingZombie(0, 0, lane);
        z.state = ZombieState::Walking;
        z.column = column;
    };
    // Arguments are 1-based row and column, so plant 1 lands at row index 2, column index 3.
    const auto twoPlants = [](Scene& m) {
        m.addNumberedPlant(0, 1, 3, 4); // row index 2, column index 3
        m.addNumberedPlant(0, 2, 5, 2); // row index 4, column index 1
    };
    // Ready, Alive and Dead over a whole team mean every plant, true on no plants. Damage, Eaten,
    // Hit, Score and Passed mean some plant, false on none. A tie counts as both winning and
    // losing. The Empty and Passed cases compare the zombie's lane with the plant's row index.
    const std::vector<ConditionCase> cases = {
        {"always", nullptr, Condition::Always, -1, false, true},
        {"not always", nullptr, Condition::Always, -1, true, false},
        {"never", nullptr, Condition::Never, -1, false, false},
        {"not never", nullptr, Condition::Never, -1, true, true},
        {"always ignores a missing target", nullptr, Condition::Always, 9, false, true},

        {"ready placed plant", twoPlants, Condition::Ready, 1, false, true},
        {"ready with cooldown",
         [&](Scene& m) {
             twoPlants(m);
             m.game.plants[0][0].cooldown = 3;
         },
         Condition::Ready, 1, false, false},
        {"ready selected plant", [](Scene& m) { m.addNumberedPlant(0, 1); }, Condition::Ready, 1,
         false, false},
        {"ready dead plant",
         [&](Scene& m) {
             twoPlants(m);
             m.game.plants[0][0].state = PlantState::Dead;
         },
         Condition::Ready, 1, false, false},
        {"every plant ready, any state", [](Scene& m) { m.addNumberedPlant(0, 1); },
         Condition::Ready, -1, false, true},
        {"not every plant ready",
         [&](Scene& m) {
             twoPlants(m);
             m.game.plants[0][1].cooldown = 1;
         },
         Condition::Ready, -1, false, false},
        {"ready over no plants", nullptr, Condition::Ready, -1, false, true},

        {"alive below zero",
         [&](Scene& m) {
             twoPlants(m);
             // A health of -1 reads as alive and not dead: only zero or Dead state counts here, as
             // the next cases check.
             m.game.plants[0][0].health = -1;
         },
         Condition::Alive, 1, false, true},
        {"dead below zero is not dead",
         [&](Scene& m) {
             twoPlants(m);
             m.game.plants[0][0].health = -1;
         },
         Condition::Dead, 1, false, false},
        {"every plant dead",
         [&](Scene& m) {
             twoPlants(m);
             for (Plant& p : m.game.plants[0]) p.health = 0;
         },
         Condition::Dead, -1, false, true},
        {"not every plant alive",
         [&](Scene& m) {
             twoPlants(m);
             m.game.plants[0][1].health = 0;
         },
         Condition::Alive, -1, false, false},
        {"dead over no plants", nullptr, Condition::Dead, -1, false, true},

        {"damage",
         [&](Scene& m) {
             twoPlants(m);
             m.game.plants[0][0].health = 8;
         },
         Condition::Damage, 1, false, true},
        {"full health is no damage", twoPlants, Condition::Damage, 1, false, false},
        {"some plant damaged",
         [&](Scene& m) {
             twoPlants(m);
             m.game.plants[0][1].health = 8;
         },
         Condition::Damage, -1, false, true},
        {"damage over no plants", nullptr, Condition::Damage, -1, false, false},

        {"eaten",
         [&](Scene& m) {
             twoPlants(m);
             m.game.plants[0][1].state = PlantState::Dead;
         },
         Condition::Eaten, 2, false, true},
        {"some plant eaten",
         [&](Scene& m) {
             twoPlants(m);
             m.game.plants[0][1].state = PlantState::Dead;
         },
         Condition::Eaten, -1, false, true},
        {"hit",
         [&](Scene& m) {
             twoPlants(m);
             m.game.plants[0][0].hit = 1;
         },
         Condition::Hit, 1, false, true},
        {"other plant hit",
         [&](Scene& m) {
             twoPlants(m);
             m.game.plants[0][0].hit = 1;
         },
         Condition::Hit, 2, false, false},
        {"score",
         [&](Scene& m) {
             twoPlants(m);
             m.game.plants[0][1].scored = 1;
         },
         Condition::Score, -1, false, true},
        {"not score", twoPlants, Condition::Score, -1, true, true},

        {"winning on a four-way tie", nullptr, Condition::Winning, -1, false, true},
        {"losing on a four-way tie", nullptr, Condition::Losing, -1, false, true},
        {"winning strictly ahead",
         [](Scene& m) {
             m.game.scores = {5, -10, 0, 5};
         },
         Condition::Winning, -1, false, true},
        {"winning behind one team",
         [](Scene& m) {
             m.game.scores = {5, -10, 10, 5};
         },
         Condition::Winning, 1, false, false},
        {"losing at the bottom",
         [](Scene& m) {
             m.game.scores = {-20, -10, 0, -20};
         },
         Condition::Losing, -1, false, true},
        {"losing above one team",
         [](Scene& m) {
             m.game.scores = {-10, -20, 0, 5};
         },
         Condition::Losing, -1, false, false},
        // The other teams weigh team 0's score like any other.
        {"team 1 winning behind team 0",
         [](Scene& m) {
             m.game.scores = {10, 5, 0, 5};
         },
         Condition::Winning, -1, false, false, 1},
        {"team 2 winning ahead of team 0",
         [](Scene& m) {
             m.game.scores = {-5, -10, 0, 0};
         },
         Condition::Winning, -1, false, true, 2},
        {"team 3 winning on a tie with team 0",
         [](Scene& m) {
             m.game.scores = {15, -10, 0, 15};
         },
         Condition::Winning, -1, false, true, 3},
        {"team 2 losing above team 0",
         [](Scene& m) {
             m.game.scores = {-15, 0, -10, 5};
         },
         Condition::Losing, -1, false, false, 2},
        {"team 3 losing below team 0",
         [](Scene& m) {
             m.game.scores = {0, 5, 5, -5};
         },
         Condition::Losing, -1, false, true, 3},
        {"team 1 losing on a tie with team 0",
         [](Scene& m) {
             m.game.scores = {-20, -20, 0, 5};
         },
         Condition::Losing, -1, false, true, 1},

        {"empty row",
         [&](Scene& m) {
             twoPlants(m);
             walking(m, 4, 11);
         },
         Condition::Empty, 1, false, true},
        {"zombie in the row",
         [&](Scene& m) {
             twoPlants(m);
             walking(m, 2, 11);
         },
         Condition::Empty, 1, false, false},
        {"waiting zombie leaves the row empty",
         [&](Scene& m) {
             twoPlants(m);
             m.addWaitingZombie(0, 5000, 2);
         },
         Condition::Empty, 1, false, true},
        {"empty with an unplaced target",
         [&](Scene& m) {
             // An unplaced target has no row, so Empty holds for it and Passed never does.
             m.addNumberedPlant(0, 1);
             walking(m, 2, 11);
         },
         Condition::Empty, 1, false, true},
        {"board not empty", [&](Scene& m) { walking(m, 0, 11); }, Condition::Empty, -1, false,
         false},
        {"board empty", nullptr, Condition::Empty, -1, false, true},

        {"passed",
         [&](Scene& m) {
             twoPlants(m);
             walking(m, 2, 2);
         },
         Condition::Passed, 1, false, true},
        {"not yet passed",
         [&](Scene& m) {
             twoPlants(m);
             walking(m, 2, 3);
         },
         Condition::Passed, 1, false, false},
        {"passed in another row",
         [&](Scene& m) {
             twoPlants(m);
             walking(m, 4, 0);
         },
         Condition::Passed, 1, false, false},
        {"passed by an eating zombie",
         [&](Scene& m) {
             twoPlants(m);
             // Column 1 is left of plant 1's column index 3. An Eating zombie counts as passed,
             // just like a Walking one.
             walking(m, 2, 1);
             m.game.zombies[0][0].state = ZombieState::Eating;
         },
         Condition::Passed, 1, false, true},
        {"passed with an unplaced target",
         [&](Scene& m) {
             m.addNumberedPlant(0, 1);
             walking(m, 2, 0);
         },
         Condition::Passed, 1, false, false},
        {"some plant passed",
         [&](Scene& m) {
             twoPlants(m);
             // Lane 4, column 0 is left of plant 2 at column index 1, so some plant is passed.
             walking(m, 4, 0);
         },
         Condition::Passed, -1, false, true},
        {"no plant passed",
         [&](Scene& m) {
             twoPlants(m);
             walking(m, 3, 0);
         },
         Condition::Passed, -1, false, false},
    };
    for (const ConditionCase& c : cases) {
        // Each case runs on a fresh scene, so no case inherits plants, zombies or scores from
        // another.
        Scene m;
        if (c.setup) c.setup(m);
        Team& team = m.game.teams[c.team];
        // Statement 0 is tested; conditions never look at the command.
        team.program = {conditional(c.condition, CommandKind::Goto, 3, c.negated, c.plant),
                        statement(CommandKind::Select), statement(CommandKind::Select),
                        statement(CommandKind::Select)};
        // Released zombies must not be disturbed: none of them is the next to enter.
        team.released = static_cast<uint16_t>(m.game.zombies[c.team].size());
        for (Zombie& z : m.game.zombies[c.team])
            if (z.state == ZombieState::Waiting) team.released = 0;
        m.game.matchTick();
        // A true condition jumps to statement 3; a false one just advances pc to 1.
        EXPECT_EQ(team.pc, c.expected ? 3 : 1) << c.name;
    }
}

// Each tick runs exactly one statement, whether or not it takes effect. Once pc runs past the last
// statement, programEnded is set and pc stays at the program's length, 3.
TEST_F(MatchTick, EveryTickConsumesOneStatement) {
    keepRunning();
    addNumberedPlant(0, 1, 3, 4);
    game.plants[0][0].cooldown = 5;
    game.teams[0].program = {statement(CommandKind::Fire, 1),
                             conditional(Condition::Never, CommandKind::Goto, 0),
                             statement(CommandKind::Select)};
    game.matchTick();
    // The gate failed (the plant was not reloaded) and the statement is gone all the same.
    EXPECT_LE(game.plants[0][0].cooldown, 5);
    EXPECT_EQ(game.teams[0].pc, 1);
    game.matchTick();
    EXPECT_EQ(game.teams[0].pc, 2);
    EXPECT_EQ(game.teams[0].programEnded, 0);
    game.matchTick();
    EXPECT_EQ(game.teams[0].programEnded, 1);
    game.matchTick();
    EXPECT_EQ(game.teams[0].pc, 3);
}

// Team 0's goto 1 jumps to itself, and team 1's goto 0 does too. So after 50 ticks pc rests on the
// goto and the program never ends.
TEST_F(MatchTick, GotoRepeatsAndNeverEnds) {
    keepRunning();
    game.teams[0].program = {statement(CommandKind::Select), statement(CommandKind::Goto, 0, 1)};
    game.teams[1].program = {statement(CommandKind::Goto, 0, 0)};
    for (int i = 0; i < 50; ++i) game.matchTick();
    EXPECT_EQ(game.teams[0].pc, 1);
    EXPECT_EQ(game.teams[1].pc, 0);
    EXPECT_EQ(game.teams[0].programEnded, 0);
    EXPECT_EQ(game.teams[1].programEnded, 0);
    // A team without a program is marked ended and does nothing.
    EXPECT_EQ(game.teams[2].programEnded, 1);
    EXPECT_EQ(game.teams[2].pc, 0);
}

// Firing an unplaced plant (2) or a dead one (3) leaves its cooldown at 0. The third tick fires
// plant 1, a Repeater, which sets its reload of 40.
TEST_F(MatchTick, FireGates) {
    keepRunning();
    addNumberedPlant(0, 1, 3, 4, PlantType::Repeater);
    addNumberedPlant(0, 2); // selected, never placed
    addNumberedPlant(0, 3, 2, 2);
    game.plants[0][2].state = PlantState::Dead;
    game.teams[0].program = {statement(CommandKind::Fire, 2), statement(CommandKind::Fire, 3),
                             statement(CommandKind::Fire, 1), statement(CommandKind::Fire, 1)};
    game.matchTick();
    game.matchTick();
    EXPECT_EQ(game.findPlant(0, 2)->cooldown, 0);
    EXPECT_EQ(game.findPlant(0, 3)->cooldown, 0);
    game.matchTick();
    EXPECT_EQ(game.findPlant(0, 1)->cooldown, 40); // a Repeater's reload
    game.matchTick(); // not ready: the shot in progress keeps its cooldown
    EXPECT_EQ(game.findPlant(0, 1)->cooldown, 40);
}

// Place operands are 1-based row and column. A cell of board[team][row][column] holds the plant
// id, or 0 when empty.
TEST_F(MatchTick, PlaceGatesAndMoves) {
    keepRunning();
    addNumberedPlant(0, 1);       // selected
    addNumberedPlant(0, 2, 2, 3); // on the board at row index 1, column index 2
    addNumberedPlant(0, 3, 4, 4); // dead
    game.plants[0][2].state = PlantState::Dead;
    // Clears the dead plant's cell (row and column index 3) so the board reads empty there. Place
    // 3 can then only fail because the plant is dead.
    game.board[0][3][3] = 0;
    game.teams[0].program = {
        statement(CommandKind::Place, 1, 2, 3),  // cell taken by p2
        statement(CommandKind::Place, 3, 5, 5),  // dead plant
        statement(CommandKind::Place, 1, 1, 5),  // first placement: cooldown stays 0
        statement(CommandKind::Place, 2, 2, 3),  // onto its own cell: taken
        statement(CommandKind::Place, 2, 5, 10), // a move
        statement(CommandKind::Place, 2, 4, 10), // cooling down after the move
    };
    game.matchTick();
    game.matchTick();
    EXPECT_EQ(game.plants[0][0].state, PlantState::Selected);
    EXPECT_EQ(game.board[0][4][4], 0);
    game.matchTick();
    const Plant& p1 = *game.findPlant(0, 1);
    EXPECT_EQ(p1.row, 0);
    EXPECT_EQ(p1.column, 4);
    EXPECT_EQ(p1.cooldown, 0);
    // Place 1 at (1, 5) lands on row index 0, column index 4.
    EXPECT_EQ(game.board[0][0][4], 1);
    game.matchTick();
    EXPECT_EQ(game.findPlant(0, 2)->cooldown, 0);
    game.matchTick();
    const Plant& p2 = *game.findPlant(0, 2);
    EXPECT_EQ(p2.row, 4);
    EXPECT_EQ(p2.column, 9);
    // A move frees the old cell, takes the new one and starts a 1000 cooldown. The next Place
    // fails during that cooldown and leaves the board unchanged.
    EXPECT_EQ(p2.cooldown, 1000);
    EXPECT_EQ(game.board[0][1][2], 0);
    EXPECT_EQ(game.board[0][4][9], 1);
    game.matchTick();
    EXPECT_EQ(game.board[0][3][9], 0);
    EXPECT_EQ(game.findPlant(0, 2)->row, 4);
}

// The pass drops finished effects while keeping the others in order: tags 0, 3 and 4 remain. Each
// survivor is updated exactly once, ticks 1.
TEST_F(MatchTick, EffectPassRemovesFinishedAndUpdatesTheRestOnce) {
    keepRunning();
    addNumberedPlant(2, 1, 3, 2);
    for (int i = 0; i < 5; ++i) {
        game.effects[2].emplace_back(EffectKind::PortalSwirl, &game.plants[2][0]);
        game.effects[2].back().column = static_cast<uint16_t>(i); // a tag
    }
    game.effects[2][1].finished = 1;
    game.effects[2][2].finished = 1;
    game.matchTick();
    ASSERT_EQ(game.effects[2].size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(game.effects[2][i].column, std::vector<int>({0, 3, 4})[i]);
        EXPECT_EQ(game.effects[2][i].ticks, 1) << i;
    }
}

// The pea moves 5 a tick, from 286 to 291, coming within 15 of the zombie at 300. The hit marks
// the pea finished, sets the firing plant's hit flag and appends a splat.
TEST_F(MatchTick, EffectsAppendedDuringThePassAreUpdatedInIt) {
    Plant& p = addNumberedPlant(2, 1, 3, 2); // x 261
    Zombie& z = addWaitingZombie(2, 0, 2);
    game.teams[2].released = 1;
    z.state = ZombieState::Walking;
    z.column = 2;
    z.x = 300;
    game.effects[2].emplace_back(EffectKind::Pea, &p);
    // With no spare capacity, the append reallocates the effect list in the middle of the pass.
    // The splat must still be updated in that same pass, with ticks 1.
    game.effects[2].shrink_to_fit(); // the splat's append must reallocate
    game.effects[2][0].x = 286;
    game.matchTick(); // pea at 291, zombie within 15
    ASSERT_EQ(game.effects[2].size(), 2u);
    EXPECT_EQ(game.effects[2][0].finished, 1);
    EXPECT_EQ(game.effects[2][1].kind, EffectKind::PeaSplat);
    // The splat was appended and updated within the tick that created it.
    EXPECT_EQ(game.effects[2][1].ticks, 1);
    EXPECT_EQ(game.plants[2][0].hit, 1);
    game.matchTick(); // the finished pea goes
    ASSERT_EQ(game.effects[2].size(), 1u);
    EXPECT_EQ(game.effects[2][0].ticks, 2);
}

// Lists are sorted by ascending y on the match's first tick and again when tickCount reaches 60.
// Between those sorts, changes stay unsorted.
TEST_F(MatchTick, ListsAreSortedOnTheFirstTickAndEverySixtieth) {
    addWaitingZombie(0, 5000); // keeps the match running
    Zombie& z = game.zombies[0][0];
    const auto addWave = [&](float y) {
        game.effects[0].emplace_back(EffectKind::StompWave, &z);
        game.effects[0].back().column = 11; // lives 240 updates
        game.effects[0].back().y = y;
    };
    const auto order = [&] {
        std::vector<float> ys;
        for (const Effect& e : game.effects[0]) ys.push_back(e.y);
        return ys;
    };
    addWave(50);
    addWave(-50);
    game.matchTick(); // tick 0
    EXPECT_EQ(order(), (std::vector<float>{-50, 50}));
    game.effects[0][0].y = 100;
    for (int tick = 1; tick < 60; ++tick) game.matchTick();
    EXPECT_EQ(order(), (std::vector<float>{100, 50}));
    game.matchTick(); // tick 60
    EXPECT_EQ(order(), (std::vector<float>{50, 100}));
    EXPECT_EQ(game.tickCount, 61u);
}

// The plant moved to y -5 goes first, and the five plants with equal keys keep their insertion
// order.
TEST_F(MatchTick, SortIsStable) {
    keepRunning();
    for (uint16_t id = 1; id <= 6; ++id) addNumberedPlant(3, id);
    // Selected plants all sit at (0, 0): equal keys keep their order.
    game.plants[3][4].y = -5;
    game.matchTick();
    std::vector<uint16_t> ids;
    for (const Plant& p : game.plants[3]) ids.push_back(p.id);
    EXPECT_EQ(ids, (std::vector<uint16_t>{5, 1, 2, 3, 4, 6}));
}

} // namespace
