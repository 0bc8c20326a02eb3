// A wave's memory follows the zombies it places: selected zombies that are never placed cost a
// few bytes each and build no puppet, yet every selection still draws its random numbers when
// its line is read, so the rest of the match draws exactly what it always drew.
#include "CompileHarness.h"

#include "entities/PlantPuppet.h"
#include "entities/ZombiePuppet.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

const std::string kTeam = std::string(QUORVINE_EXAMPLES) + "/default.qtm";

// A wave file: budget, time, then `selects` lines of 255 Regular zombies and nothing placed.
std::string selectOnlyWave(int selects) {
    std::string text = "budget 2000\ntime 1000\n";
    for (int i = 0; i < selects; ++i) text += "select zombie 255\n";
    return text;
}

// A field of this process's status in KiB: VmRSS, the resident size, or VmHWM, its peak since
// the last resetPeak; -1 when it cannot be read.
long statusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

// The resident size when the measurement started; the test process itself may already hold a
// few hundred MB when it forks.
long startKb = 0;

// Starts the peak again from the current resident size.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
    startKb = statusKb("VmRSS");
}

// What the process grew to at its peak since resetPeak. Printed last; a failed compile ends
// the process without flushing.
void printPeak() {
    std::printf("\npeak %ld\n", statusKb("VmHWM") - startKb);
    std::fflush(stdout);
}

struct Measured {
    ProcessResult run;
    long peakKb = -1;
};

// Compiles the wave with four default teams in a child process and measures how far the
// compile raises the child's peak resident size; a compile that fails reports it too.
Measured compileMeasured(const std::string& wave) {
    Measured m;
    m.run = runInChild([&] {
        resetPeak();
        fatalExitHook = [](uint32_t) { printPeak(); };
        std::unique_ptr<Game> game = harness::makeGame({"-Z", wave, kTeam, kTeam, kTeam, kTeam});
        game->reset();
        printPeak();
    });
    const std::size_t at = m.run.out.rfind("\npeak ");
    if (at != std::string::npos) m.peakKb = std::stol(m.run.out.substr(at + 6));
    return m;
}

constexpr long kPeakBoundKb = 150 * 1024;

// 257 lines of 255 zombies select the largest wave there is; placing none of it must not cost
// the memory of building it, and the 258th line fails under the same bound.
TEST(WaveMemory, ZombiesSelectedButNeverPlacedAreNotBuilt) {
    harness::Scratch files;
    struct Case {
        int selects;
        int status;
        std::string out;
    };
    const Case cases[] = {
        {257, 0, ""},
        {258, 8,
         "Error compiling " + files.path("w258.zom") +
             ", line 260\n  select zombie count must be 0 to 255\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selects);
        const std::string name = "w" + std::to_string(c.selects) + ".zom";
        const Measured m = compileMeasured(files.write(name, selectOnlyWave(c.selects)));
        EXPECT_EQ(m.run.status, c.status) << m.run.err;
        EXPECT_EQ(m.run.out.substr(0, m.run.out.rfind("\npeak ")), c.out);
        ASSERT_GE(m.peakKb, 0);
        EXPECT_LT(m.peakKb, kPeakBoundKb);
    }
}

// Every zombie of a type reads its nodes' motion records from the type's table, so a wave keeps
// one set of records per type; a zombie whose records are rewritten (a Polevault after its
// vault) takes its own copy first and leaves the others as they were.
TEST(WaveMemory, ZombiesOfATypeReadOneSetOfRecordsUntilOneIsRewritten) {
    Zombie vaulter(ZombieType::Polevault, 0), other(ZombieType::Polevault, 1);
    SpriteNode& arm = *vaulter.puppet->at(kPolevaultFarUpperArm);
    const SpriteNode& otherArm = *other.puppet->at(kPolevaultFarUpperArm);
    EXPECT_EQ(arm.motions.data(), otherArm.motions.data());

    arm.record(ZombieSequence::Walk).rotationStart = 130;
    EXPECT_NE(arm.motions.data(), otherArm.motions.data());
    ASSERT_EQ(arm.motions.size(), 5u);
    EXPECT_EQ(arm.motions[1].rotationStart, 130);
    EXPECT_EQ(otherArm.motions[1].rotationStart, 0);
    for (uint8_t n : {0, 2, 3, 4}) EXPECT_EQ(arm.motions[n], otherArm.motions[n]) << int(n);
    vaulter.puppet->setSequence(ZombieSequence::Walk);
    EXPECT_EQ(arm.rotation, 130);
}

// A Regular zombie's tree is built with or without its jawpiece.
bool hasJawpiece(const Zombie& z) {
    return z.puppet->find(kCommonJawpiece) != nullptr;
}

// Selected zombies draw when their Select line is read, placed or not: Regular zombies (two
// draws each) are still waiting for their Place lines when a Conehead is selected, and two
// more are selected at the end and never placed. Every value that rests on the generator
// (measured before selections were kept unbuilt) stays as it was: the staging positions,
// each zombie's phase (its head starts -12 + 0.25 x (phase mod 68) degrees) and jawpiece,
// the plants' phases after the wave (the stem starts -18 + 1.8 x (phase mod 20) degrees), the
// groan counters and the next number of the generator.
TEST(WaveMemory, SelectionsDrawWhenTheirLineIsRead) {
    harness::Scratch files;
    const std::string wave = files.write("w.zom", "budget 2000\n"
                                                  "select zombie 3\n"
                                                  "place 1, 0\n"
                                                  "select cone 1\n"
                                                  "place 2, 500\n"
                                                  "place 3, 500\n"
                                                  "place 4, 500\n"
                                                  "select zombie 2\n");
    const std::string team = files.write("t.qtm", "select p1.peashooter\nplace p1 3, 2\n"
                                                  "start: if never, goto start\n");
    std::unique_ptr<Game> game = harness::compile({"-Z", wave, team, team, team, team});
    ASSERT_NE(game, nullptr);
    const Game& g = *game;

    struct Drawn {
        int team, zombie;
        float stageX, stageY, headRotation;
        bool jawpiece;
    };
    // clang-format off
    const Drawn drawn[] = {
        {0, 0, -1102,   345,   -5.25f, false}, {0, 1, -1085.5f,  384,   -0.75f, true},
        {0, 2, -1099,   55.5f, -5,     false}, {0, 3, -1238.5f,  120,   -9.5f,  false},
        {1, 0, -1282,  -334.5f, -9.75f, true}, {1, 1, -1358.5f, -213,   -6.5f,  true},
        {1, 2, -1078,  -336,   -2,     false}, {1, 3, -1141,    -409.5f, -3.5f, false},
        {2, 0, 1200.5f, 352.5f, 0.25f, true},  {2, 1, 1143.5f,   409.5f, 1.5f,  true},
        {2, 2, 1272.5f, 405,   -3.25f, false}, {2, 3, 1193,      255,    2.25f, false},
        {3, 0, 1293.5f, -153,   1.5f,  false}, {3, 1, 1131.5f,  -178.5f, 3.75f, false},
        {3, 2, 1119.5f, -339,  -7.25f, true},  {3, 3, 1394,     -271.5f, 4.75f, false},
    };
    // clang-format on
    // Every board holds the four placed zombies and the plant the checks below read.
    for (int t = 0; t < kTeams; ++t) {
        ASSERT_EQ(g.zombies[t].size(), 4u) << "team " << t;
        ASSERT_FALSE(g.plants[t].empty()) << "team " << t;
    }
    for (const Drawn& d : drawn) {
        SCOPED_TRACE(testing::Message() << "team " << d.team << " zombie " << d.zombie);
        const Zombie& z = g.zombies[d.team][d.zombie];
        EXPECT_EQ(z.stageX, d.stageX);
        EXPECT_EQ(z.stageY, d.stageY);
        EXPECT_EQ(z.puppet->at(kCommonHead)->rotation, d.headRotation);
        EXPECT_EQ(hasJawpiece(z), d.jawpiece);
    }

    struct TeamDraws {
        uint8_t groanCounter;
        float stemRotation;
    };
    const TeamDraws teams[kTeams] = {
        {143, 7.19999933f}, {56, -10.8000002f}, {92, -12.6000004f}, {42, -4.76837158e-07f}};
    for (int t = 0; t < kTeams; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(g.zombies[t].size(), 4u);
        EXPECT_EQ(g.teams[t].groanCounter, teams[t].groanCounter);
        EXPECT_EQ(g.plants[t][0].puppet->at(kPlantFirstNode)->rotation, teams[t].stemRotation);
    }
    EXPECT_EQ(std::rand(), 1780695788);

    // Identities are taken in selection order, team 0 to 3 for each zombie, the six selected
    // zombies of every team each taking one whether placed or not.
    const uint32_t first = g.zombies[0][0].uid;
    for (int t = 0; t < kTeams; ++t)
        for (uint32_t k = 0; k < 4; ++k) EXPECT_EQ(g.zombies[t][k].uid, first + 4 * k + t);
    EXPECT_EQ(Zombie::nextUid, first + 6 * kTeams - 1);
    theGame = nullptr;
}

} // namespace
