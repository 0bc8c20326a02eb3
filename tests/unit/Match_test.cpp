// Whole matches from real team and zombie files, run headless tick by tick through the game
// states until the end of the match, each in its own child process.
#include "match/Game.h"
#include "support/Subprocess.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Directory of the example team and zombie files; runMatch changes into it so that relative file
// names given on the command line resolve there.
const std::string kExamples = QUORVINE_EXAMPLES;
// Test-only team and zombie files live under the match subdirectory of the fixtures; they are
// passed as full paths, so they resolve from any directory.
const std::string kFixtures = std::string(QUORVINE_FIXTURES) + "/match";

// Everything a finished match leaves behind, one line per record.
void dumpMatch(const Game& g) {
    // The %a format prints floats as exact hexadecimal, so two runs compare bit for bit and
    // summarize can read the time back with %la without rounding.
    std::printf("state %u ticks %u time %a\n", static_cast<unsigned>(g.state), g.tickCount,
                static_cast<double>(g.timeLeft));
    for (int t = 0; t < kTeams; ++t) {
        const Team& team = g.teams[t];
        std::printf("team %d score %d released %u done %u pc %u ended %u\n", t, g.scores[t],
                    team.released, team.wavesDone, team.pc, team.programEnded);
        for (const Zombie& z : g.zombies[t])
            std::printf(" z %u type %u state %u health %d lane %u column %u at %a %a\n", z.id,
                        static_cast<unsigned>(z.type), static_cast<unsigned>(z.state), z.health,
                        z.lane, z.column, static_cast<double>(z.x), static_cast<double>(z.y));
        for (const Plant& p : g.plants[t])
            std::printf(" p %u type %u state %u health %d cell %u %u cooldown %u\n", p.id,
                        static_cast<unsigned>(p.type), static_cast<unsigned>(p.state), p.health,
                        p.row, p.column, p.cooldown);
        for (const Effect& e : g.effects[t])
            std::printf(" e %u at %a %a ticks %u\n", static_cast<unsigned>(e.kind),
                        static_cast<double>(e.x), static_cast<double>(e.y), e.ticks);
    }
}

// Runs one match in a child process from directory dir: the title screen for a while, key S,
// the zoom and the match until it is over, then the end-of-match steps that print the table.
ProcessResult runMatch(const std::string& dir, std::vector<std::string> words) {
    // Everything in the lambda runs in the child process, so global state such as theGame cannot
    // leak between matches; a failed chdir exits with status 3, which runTwiceAndCompare reports
    // as a nonzero status.
    return runInChild([&] {
        if (chdir(dir.c_str()) != 0) _exit(3);
        // Builds a command line: the program name, then each word, then a null terminator. words
        // is taken by value so data() yields writable char pointers, and argc leaves out the null.
        std::vector<char*> argv{const_cast<char*>("quorvine")};
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        Game g(static_cast<int>(argv.size() - 1), argv.data());
        // The global pointer is set before reset and before any step, and is cleared once the dump
        // is printed.
        theGame = &g;
        g.reset();
        for (int i = 0; i < 40; ++i) g.step();
        g.handleKey(sf::Keyboard::S);
        // The guard stops after 200000 steps, so a match that never reaches Over still prints its
        // dump instead of hanging.
        for (long guard = 0; g.state != GameState::Over && guard < 200000; ++guard) g.step();
        // The extra eleven ticks after Over let the end-of-match steps run and print the final
        // score table.
        for (int i = 0; i < 11; ++i) g.step();
        dumpMatch(g);
        theGame = nullptr;
    });
}

// A time of -1 means no state line was parsed; tables counts the score table headers seen.
struct Summary {
    unsigned state = 0, ticks = 0;
    double time = -1;
    std::array<int, kTeams> scores{};
    std::array<unsigned, kTeams> released{}, done{};
    std::array<int, kTeams> tableScores{};
    int tables = 0;
};

Summary summarize(const std::string& out) {
    Summary s;
    std::istringstream in(out);
    std::string line;
    int tableRow = 0;
    while (std::getline(in, line)) {
        int t, score;
        unsigned released, done, pc, ended;
        char name[64];
        // Each header starts a new table, so the following Team rows fill tableScores from index 0
        // again.
        if (line == "-- Final quorvine scores") {
            ++s.tables;
            tableRow = 0;
        } else if (std::sscanf(line.c_str(), "-- \tTeam %63s - %d", name, &score) == 2 &&
                   tableRow < kTeams) {
            // Rows are stored in the order they appear, and rows beyond kTeams are ignored.
            s.tableScores[tableRow++] = score;
        } else if (std::sscanf(line.c_str(), "state %u ticks %u time %la", &s.state, &s.ticks,
                               &s.time) == 3) {
        } else if (std::sscanf(line.c_str(), "team %d score %d released %u done %u pc %u ended %u",
                               &t, &score, &released, &done, &pc, &ended) == 6) {
            // pc and ended are parsed only so that the whole line must match; they are not kept.
            s.scores[t] = score;
            s.released[t] = released;
            s.done[t] = done;
        }
    }
    return s;
}

// Two runs of the same match in separate processes print exactly the same.
ProcessResult runTwiceAndCompare(const std::string& dir, const std::vector<std::string>& words) {
    // Each call forks a fresh process, so identical output shows the match does not depend on
    // state left over from an earlier run.
    const ProcessResult first = runMatch(dir, words);
    const ProcessResult second = runMatch(dir, words);
    // On failure, the child's stderr is printed alongside the status.
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    return first;
}

TEST(Match, DefaultTeamsOnEveryBoardScoreAlike) {
    const ProcessResult r = runTwiceAndCompare(kExamples, {"default.qtm"});
    const Summary s = summarize(r.out);
    // Exactly one score table means the end-of-match steps ran once.
    EXPECT_EQ(s.tables, 1);
    EXPECT_EQ(s.state, static_cast<unsigned>(GameState::Over));
    // Same wave, same program, no portals: chance only moves art, so the boards agree.
    for (int t = 1; t < kTeams; ++t) EXPECT_EQ(s.scores[t], s.scores[0]) << t;
    // Compares every team's entry, so the printed table must match the in-game scores in order.
    EXPECT_EQ(s.tableScores, s.scores);
    EXPECT_GT(s.ticks, 1000u);
}

TEST(Match, EveryExampleTeamPlaysTheDefaultWave) {
    // -Z selects the zombie file; the four files after it are the teams.
    const std::vector<std::string> files = {"-Z",           "default.zom", "chompers.qtm",
                                            "gardener.qtm", "portals.qtm", "sniper.qtm"};
    // ASSERT ends the test early if any example file is unreadable, instead of running a match
    // without it.
    for (const char* f : {"chompers.qtm", "gardener.qtm", "portals.qtm", "sniper.qtm"})
        ASSERT_EQ(access((kExamples + "/" + f).c_str(), R_OK), 0) << f << " missing";
    const ProcessResult r = runTwiceAndCompare(kExamples, files);
    const Summary s = summarize(r.out);
    EXPECT_EQ(s.tables, 1);
    EXPECT_EQ(s.state, static_cast<unsigned>(GameState::Over));
    EXPECT_EQ(s.tableScores, s.scores);
}

TEST(Match, IdleTeamLosesTenPerZombieAndShootersDoBetter) {
    const std::string idle = kFixtures + "/idle.qtm";
    // The idle team sits in slots 0 and 3, with the shooting teams in slots 1 and 2.
    const ProcessResult r =
        runTwiceAndCompare(kExamples, {"-Z", kFixtures + "/short.zom", idle,
                                       kFixtures + "/rows.qtm", kFixtures + "/mover.qtm", idle});
    const Summary s = summarize(r.out);
    ASSERT_EQ(s.tables, 1) << r.out << r.err;
    // Every wave finished before the four minutes were up.
    for (int t = 0; t < kTeams; ++t) {
        EXPECT_EQ(s.done[t], 1u) << t;
        EXPECT_EQ(s.released[t], 6u) << t;
    }
    EXPECT_GT(s.time, 0.0);
    // Six zombies released at ten points each give -60 for a team that does nothing.
    EXPECT_EQ(s.scores[0], -60);
    EXPECT_EQ(s.scores[3], -60);
    EXPECT_GT(s.scores[1], -60);
    EXPECT_GT(s.scores[2], -60);
    EXPECT_EQ(s.tableScores, s.scores);
}

TEST(Match, EmptyWaveEndsOnTheSecondTick) {
    const std::string idle = kFixtures + "/idle.qtm";
    const ProcessResult r =
        runTwiceAndCompare(kExamples, {"-Z", kFixtures + "/empty.zom", idle, idle, idle, idle});
    const Summary s = summarize(r.out);
    EXPECT_EQ(s.ticks, 1u);
    EXPECT_EQ(s.scores, (std::array<int, kTeams>{}));
    // Two ticks each subtract kTickMillis from 300000, and the result is rounded to float after
    // each subtraction, so the compared value is exact.
    EXPECT_EQ(s.time, static_cast<float>(static_cast<float>(300000 - kTickMillis) - kTickMillis));
    EXPECT_EQ(s.tables, 1);
}

TEST(Match, ClockEndsAMatchWhoseWaveCannotFinish) {
    const std::string rows = kFixtures + "/rows.qtm";
    const ProcessResult r =
        runTwiceAndCompare(kExamples, {"-Z", kFixtures + "/clock.zom", rows, rows, rows, rows});
    const Summary s = summarize(r.out);
    // The clock ran out, so time left reaches exactly zero.
    EXPECT_EQ(s.time, 0.0);
    EXPECT_EQ(s.state, static_cast<unsigned>(GameState::Over));
    // Ten seconds are 600 ticks of 1000/60 ms, give or take the float rounding.
    EXPECT_GE(s.ticks, 599u);
    EXPECT_LE(s.ticks, 601u);
    for (int t = 0; t < kTeams; ++t) {
        // Each team released its one zombie, but no team finished its wave.
        EXPECT_EQ(s.released[t], 1u);
        EXPECT_EQ(s.done[t], 0u);
    }
}

} // namespace
