// The zombie-file compiler: budget, level, time, the wave on all four boards, the wave table,
// and every error with its exact output and exit status.
#include "CompileHarness.h"

#include "match/Vocabulary.h"

#include <cstdlib>

namespace {

using harness::fatalText;

// Any line that does not parse as a command prints this text, followed by the line as read and a
// closing quote. That includes budget, time and delay values out of range.
const std::string kPlaceMessage =
    "  place command requires 2 arguments (lane, delay)  current command is '";

// Only stdout differs between cases. Every case also expects the same stderr text and exit status
// 8.
struct ErrorCase {
    const char* name;
    std::string zombies;
    std::string expected; // stdout
};

// The echoed line is lowercased, with its newline kept or missing as in the file. Comment lines,
// blank lines and lone carriage-return lines are skipped but still counted, while a # after
// indentation is an error. A missing budget is reported without a line number.
const ErrorCase kErrorCases[] = {
    {"line of no kind", "budget 100\nbogus 5\n",
     "Error compiling w.zom, line 2\n" + kPlaceMessage + "bogus 5\n'"},
    {"select without count", "select zombie\n",
     "Error compiling w.zom, line 1\n" + kPlaceMessage + "select zombie\n'"},
    {"blank before the place comma", "budget 1\nselect zombie 1\nPlace 2 , 500\n",
     "Error compiling w.zom, line 3\n" + kPlaceMessage + "place 2 , 500\n'"},
    {"budget past 16 bits", "budget 70000\n",
     "Error compiling w.zom, line 1\n" + kPlaceMessage + "budget 70000\n'"},
    {"delay past 16 bits", "budget 1\nselect zombie 1\nplace 0, 40000",
     "Error compiling w.zom, line 3\n" + kPlaceMessage + "place 0, 40000'"},
    {"delay below 16 bits", "budget 1\nselect zombie 1\nplace 0, -32769\n",
     "Error compiling w.zom, line 3\n" + kPlaceMessage + "place 0, -32769\n'"},
    {"negative budget", "budget -1\n",
     "Error compiling w.zom, line 1\n" + kPlaceMessage + "budget -1\n'"},
    {"negative time", "budget 1\ntime -5\n",
     "Error compiling w.zom, line 2\n" + kPlaceMessage + "time -5\n'"},
    // Minus zero is zero: a match of no time, a select that adds nothing.
    {"time and count minus zero", "budget -0\ntime -0\nselect zombie -00\nplace 0, 0\n",
     "Error compiling w.zom, line 4\n  Cannot place zombies that haven't been selected\n"
     "  select zombie count - 0, place zombie request - 1"},
    {"skipped lines are counted", "# wave\n\n\r\nbudget 1\n  # not a comment\n",
     "Error compiling w.zom, line 5\n" + kPlaceMessage + "  # not a comment\n'"},
    {"unknown zombie type", "budget 1\nselect ghost 1\n",
     "Error compiling w.zom, line 2\n  Invalid zombie type"},
    {"type word over 15 characters", "select zombiezombiezombie 1\n",
     "Error compiling w.zom, line 1\n  Invalid zombie type"},
    {"select count above 255", "budget 1\nselect cone 256\n",
     "Error compiling w.zom, line 2\n  select zombie count must be 0 to 255\n"},
    {"place before any select", "budget 1\nplace 0, 0\n",
     "Error compiling w.zom, line 2\n  Cannot place zombies that haven't been selected\n"
     "  select zombie count - 0, place zombie request - 1"},
    {"more places than zombies", "select zombie 2\nplace 0, 0\nplace 1, 0\nplace 2, 0\n",
     "Error compiling w.zom, line 4\n  Cannot place zombies that haven't been selected\n"
     "  select zombie count - 2, place zombie request - 3"},
    {"lane 5", "select zombie 1\nplace 5, 1000\n",
     "Error compiling w.zom, line 2\n  Valid zombie placement is in range [0, 4]\n"},
    {"lane -1", "select zombie 1\nplace -1, 1000\n",
     "Error compiling w.zom, line 2\n  Valid zombie placement is in range [0, 4]\n"},
    {"no budget line", "select zombie 1\nplace 0, 0\nday 2\n",
     "Error compiling w.zom\n  No budget specification\n"},
    {"empty file", "", "Error compiling w.zom\n  No budget specification\n"},
};

TEST(ZombieCompiler, ErrorsPrintLineAndDetailAndExitWith8) {
    for (const ErrorCase& c : kErrorCases) {
        SCOPED_TRACE(c.name);
        harness::Scratch s;
        s.write("w.zom", c.zombies);
        // The team file t.qtm is never written. The compile fails on the zombie file before any
        // team file is needed.
        const ProcessResult r = harness::startUp(s.dir, {"-Z", "w.zom", "t.qtm"});
        EXPECT_EQ(r.out, c.expected);
        EXPECT_EQ(r.err, fatalText("Error: w.zom zombie file is invalid\n", 8));
        EXPECT_EQ(r.status, 8);
    }
}

// A FIFO without a writer is refused at once, never waited for.
TEST(ZombieCompiler, MissingFileDirectoryFifoOrSocketIsNotFound) {
    harness::Scratch s;
    // A directory, ".", a FIFO and a socket are all reported exactly like a missing file, with
    // exit status 5.
    mkdir(s.path("waves").c_str(), 0755);
    s.fifo("pipe.zom");
    s.socket("socket.zom");
    for (const char* name : {"missing.zom", "waves", ".", "pipe.zom", "socket.zom"}) {
        SCOPED_TRACE(name);
        // With -D 2 the "Compiling zombie file" line is printed before the check fails, so it
        // appears even for a missing name.
        const ProcessResult r = harness::startUp(s.dir, {"-D", "2", "-Z", name, "t.qtm"});
        EXPECT_EQ(r.out, std::string("Compiling zombie file ") + name + "\n");
        EXPECT_EQ(r.err, fatalText(std::string("Error: ") + name + " zombie file not found\n", 5));
        EXPECT_EQ(r.status, 5);
    }
}

// A character device is read like a file: /dev/null is a zombie file without a budget.
TEST(ZombieCompiler, DevNullHasNoBudget) {
    harness::Scratch s;
    const ProcessResult r = harness::startUp(s.dir, {"-Z", "/dev/null", "t.qtm"});
    // The budget error carries no line number, as for an empty file.
    EXPECT_EQ(r.out, "Error compiling /dev/null\n  No budget specification\n");
    EXPECT_EQ(r.err, fatalText("Error: /dev/null zombie file is invalid\n", 8));
    EXPECT_EQ(r.status, 8);
}

TEST(ZombieCompiler, ReadErrorEndsTheCompile) {
    harness::Scratch s;
    const ProcessResult r = harness::startUp(s.dir, {"-Z", "/proc/self/mem", "t.qtm"});
    EXPECT_EQ(r.out, "Error compiling /proc/self/mem, line 1\n  read error\n");
    EXPECT_EQ(r.err, fatalText("Error: /proc/self/mem zombie file is invalid\n", 8));
    EXPECT_EQ(r.status, 8);
}

// Compiles a zombie file in this process, with empty team files.
struct Wave {
    // The scratch directory holds the files for the lifetime of the Wave. game stays null if the
    // compile fails, so every test ASSERTs on it before use.
    harness::Scratch s;
    std::unique_ptr<Game> game;

    explicit Wave(const std::string& zombies) {
        s.write("w.zom", zombies);
        const std::string e = s.write("e.qtm", "");
        // The one empty e.qtm is passed as all four team files, so only the zombie file shapes the
        // game.
        game = harness::compile({"-Z", s.path("w.zom"), e, e, e, e});
    }
    const std::vector<Zombie>& team(int t) const { return game->zombies[t]; }
};

TEST(ZombieCompiler, BudgetAloneGivesEmptyWaveAndDefaults) {
    Wave w("budget 1234\n");
    ASSERT_TRUE(w.game);
    EXPECT_EQ(w.game->budget, 1234);
    // Without time or day lines, the game gets 300000 as its time and level 1.
    EXPECT_EQ(w.game->timeLeft, 300000.0f);
    EXPECT_EQ(w.game->level, 1);
    for (int t = 0; t < kTeams; ++t) EXPECT_TRUE(w.team(t).empty());
}

TEST(ZombieCompiler, BuildsTheSameWaveOnEveryBoard) {
    // Four places draw on four selected zombies: three Regulars, then one Conehead. The places
    // take them in select order.
    Wave w("budget 2000\nday 2\ntime 180000\nselect zombie 3\nselect cone 1\n"
           "place 2, 0\nplace 1, 3000\nplace 3, 3000\nplace 2, -1\n");
    ASSERT_TRUE(w.game);
    EXPECT_EQ(w.game->budget, 2000);
    EXPECT_EQ(w.game->level, 2);
    EXPECT_EQ(w.game->timeLeft, 180000.0f);
    const ZombieType types[] = {ZombieType::Regular, ZombieType::Regular, ZombieType::Regular,
                                ZombieType::Conehead};
    const uint16_t lanes[] = {2, 1, 3, 2};
    const float delays[] = {0, 3000, 3000, -1};
    // Every board gets the whole wave. Each zombie's id is its index; its column is 11; and its y
    // comes from rowY for that board and lane. A delay of −1 is kept as written.
    for (int t = 0; t < kTeams; ++t) {
        SCOPED_TRACE(t);
        ASSERT_EQ(w.team(t).size(), 4u);
        for (uint16_t i = 0; i < 4; ++i) {
            const Zombie& z = w.team(t)[i];
            EXPECT_EQ(z.id, i);
            EXPECT_EQ(z.type, types[i]);
            EXPECT_EQ(z.lane, lanes[i]);
            EXPECT_EQ(z.delay, delays[i]);
            EXPECT_EQ(z.team, t);
            EXPECT_EQ(z.column, 11);
            EXPECT_EQ(z.y, rowY(t, lanes[i]));
        }
    }
}

TEST(ZombieCompiler, LineKinds) {
    // Keywords in any case, indented, without blanks; later lines override earlier ones.
    Wave w(
        "  BUDGET 10\nbudget5\nNight 3\n\tday300\ntime 60000\n"
        "select zombie 0\nselect bigfoot 1\nselect Regular 2\nplace 4,500\nplace 0, -1 trailing\n");
    ASSERT_TRUE(w.game);
    EXPECT_EQ(w.game->budget, 5);
    // "Night 3" and then "day300" both set the level, and 300 is stored as 300 % 256 = 44.
    EXPECT_EQ(w.game->level, 300 % 256); // the level is kept in 8 bits
    EXPECT_EQ(w.game->timeLeft, 60000.0f);
    // select zombie 0 takes no ID; the third zombie is dropped, never placed.
    ASSERT_EQ(w.team(0).size(), 2u);
    // The word "bigfoot" selects a Yeti. Text after the delay on "place 0, -1 trailing" is
    // accepted.
    EXPECT_EQ(w.team(0)[0].type, ZombieType::Yeti);
    EXPECT_EQ(w.team(0)[0].lane, 4);
    EXPECT_EQ(w.team(0)[0].delay, 500.0f);
    EXPECT_EQ(w.team(0)[1].type, ZombieType::Regular);
    EXPECT_EQ(w.team(0)[1].id, 1);
    EXPECT_EQ(w.team(0)[1].delay, -1.0f);
}

// Delays are signed 16-bit: the smallest and the largest one are read as written.
TEST(ZombieCompiler, DelaysSpanSixteenBits) {
    Wave w("budget 1\nselect zombie 2\nplace 0, -32768\nplace 4, 32767\n");
    ASSERT_TRUE(w.game);
    ASSERT_EQ(w.team(0).size(), 2u);
    EXPECT_EQ(w.team(0)[0].delay, -32768.0f);
    EXPECT_EQ(w.team(0)[1].delay, 32767.0f);
}

TEST(ZombieCompiler, EveryZombieWordNamesItsRow) {
    std::string file = "budget 1\n";
    // Selects every word of the name table once, row by row. It then places all of them, so the
    // placed order follows the table.
    for (const auto& row : kZombieNames)
        for (const char* word : row) file += std::string("select ") + word + " 1\n";
    for (int i = 0; i < kZombieTypes * kZombieNameColumns; ++i) file += "place 0, 0\n";
    Wave w(file);
    ASSERT_TRUE(w.game);
    ASSERT_EQ(w.team(3).size(), static_cast<size_t>(kZombieTypes * kZombieNameColumns));
    for (int i = 0; i < kZombieTypes * kZombieNameColumns; ++i)
        EXPECT_EQ(static_cast<int>(w.team(3)[i].type), i / kZombieNameColumns) << i;
}

// Zombies are built team by team for each selected zombie, then placed team by team; each
// construction of a Conehead draws one number and each placement two.
TEST(ZombieCompiler, RandomDrawsFollowTheFileOrder) {
    // placedZombieCount is static, so it is reset here to count only this compile's placements.
    Zombie::placedZombieCount = 0;
    Wave w("budget 1\nselect cone 1\nplace 3, 0\n");
    ASSERT_TRUE(w.game);
    // Replays the generator from seed 0, which the expected positions below rely on. The four
    // Conehead constructions use r[0] to r[3], and the four placements then take the pairs from
    // r[4] onward, team by team.
    std::srand(0);
    int r[12];
    for (int& v : r) v = std::rand();
    // x is 1.5 times the first draw of the pair mod 200, offset by −1375 on teams 0 and 1 and by
    // +1100 on teams 2 and 3. A draw of 10 would give −1360 on team 0.
    const float stageX[kTeams] = {1.5f * static_cast<float>(r[4] % 200) - 1375,
                                  1.5f * static_cast<float>(r[6] % 200) - 1375,
                                  1.5f * static_cast<float>(r[8] % 200) + 1100,
                                  1.5f * static_cast<float>(r[10] % 200) + 1100};
    // y is 1.5 times the second draw mod 300, negated on teams 1 and 3.
    const float stageY[kTeams] = {
        1.5f * static_cast<float>(r[5] % 300), -1.5f * static_cast<float>(r[7] % 300),
        1.5f * static_cast<float>(r[9] % 300), -1.5f * static_cast<float>(r[11] % 300)};
    for (int t = 0; t < kTeams; ++t) {
        ASSERT_EQ(w.team(t).size(), 1u) << t;
        EXPECT_EQ(w.team(t)[0].stageX, stageX[t]) << t;
        EXPECT_EQ(w.team(t)[0].stageY, stageY[t]) << t;
        EXPECT_EQ(w.team(t)[0].state, ZombieState::Placed);
    }
    // One placement on each of the four boards gives 4.
    EXPECT_EQ(Zombie::placedZombieCount, 4);
}

TEST(ZombieCompiler, EleventhZombieOfEachTeamIsNotShownInTheCrowd) {
    Zombie::placedZombieCount = 0;
    std::string file = "budget 1\nselect news 11\n";
    // Eleven Newspaper zombies go to every board, spread over lanes 0 to 4 by i % 5.
    for (int i = 0; i < 11; ++i) file += "place " + std::to_string(i % 5) + ", 100\n";
    Wave w(file);
    ASSERT_TRUE(w.game);
    for (int t = 0; t < kTeams; ++t) {
        ASSERT_EQ(w.team(t).size(), 11u) << t;
        EXPECT_EQ(w.team(t)[9].state, ZombieState::Placed);
        // On each board the first ten placed are shown in the crowd; the eleventh is marked
        // PlacedUnshown.
        EXPECT_EQ(w.team(t)[10].state, ZombieState::PlacedUnshown);
    }
}

TEST(ZombieCompiler, WaveTableAboveDebug50) {
    harness::Scratch s;
    s.write("w.zom", "budget 1\nselect yeti 1\nselect pole 1\nselect zombie 1\n"
                     "place 4, 12345\nplace 0, -1\n");
    s.write("e.qtm", "");
    const ProcessResult r = harness::startUp(
        s.dir, {"-D", "51", "-Z", "w.zom", "e.qtm", "e.qtm", "e.qtm", "e.qtm"}, [](Game&) {
            std::fflush(stdout);
            std::_Exit(0);
        });
    // Only placed zombies get a row, so the selected Regular that is never placed is missing. The
    // type column shows the type's number, and the −1 delay is printed as written.
    const std::string wave = "Compiling zombie file w.zom\n"
                             "\nCommands are as follows: \n"
                             "   ID    |   TYPE  | LANE  |  DELAY |  \n"
                             "zom-000: |    9    |   4   |  12345  |\n"
                             "zom-001: |    3    |   0   |    -1  |\n"
                             "\n"
                             "Compiling team file e.qtm\n";
    EXPECT_EQ(r.out.substr(0, wave.size()), wave);
    EXPECT_EQ(r.status, 0);
}

} // namespace
