// Scenarios of whole-match behaviour: small real team and zombie files, compiled and played
// headless tick by tick, checked against the exact tick of each event.
#include "ScenarioHarness.h"

#if defined(__SANITIZE_ADDRESS__)
#define QUORVINE_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVINE_LEAK_CHECK 1
#endif
#endif
#if QUORVINE_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

using scenario::Match;
using scenario::timedProgram;

namespace {

// One regular zombie in lane 2 (team-file row 3) that enters on the first tick.
const char* const kOneWalker = "budget 5000\nselect zombie 1\nplace 2, 0\n";

// A team that does nothing all match.
const char* const kIdleTeam = "select p1.peashooter\nstart: if never, goto start\n";

// Statements "fire pN" on every tick from `from` through `to`.
std::map<int, std::string> fireEveryTick(int from, int to, const std::string& plant = "p1") {
    std::map<int, std::string> at;
    for (int k = from; k <= to; ++k) at[k] = "fire " + plant;
    return at;
}

// Effects of a kind in a team's list; with `fresh`, only those made in the last tick.
int scenarioCount(const Game& g, int team, EffectKind kind, bool fresh) {
    int n = 0;
    for (const Effect& e : g.effects[team])
        if (e.kind == kind && (!fresh || e.ticks == 1)) ++n;
    return n;
}

// ---------------------------------------------------------------------------------------
// A peashooter fired whenever it is ready, against one walking zombie.
//
// Fired on tick T, the pea is released on T+18 and the plant is ready for the statement of
// tick T+99. The pea starts 25 in front of the plant (x 261 + 25) and flies 5 a tick; the
// zombie walks 0.25 a tick from x 1120. On tick T+18+j the gap is 824.25 - 0.25 T - 5.25 j,
// and the pea strikes on the first tick at which it is below 15, unless it has passed the
// court edge (x 1050) on an earlier tick: the first pea leaves the court on tick 170 with
// the zombie still 26 away.
TEST(Scenario, PeashooterFiresEvery99TicksAndItsPeasStrikeTheWalker) {
    Match m(kOneWalker,
            {kIdleTeam, kIdleTeam,
             "select p1.peashooter\nplace p1 3, 2\n" + timedProgram(fireEveryTick(0, 1000)),
             kIdleTeam});
    ASSERT_TRUE(m.ok());
    Game& g = m.g();
    Plant& shooter = m.plant(2, 1);
    ASSERT_EQ(shooter.x, 261.0f);

    std::vector<long> fired, released, struck;
    int lastHealth = 10;
    long deathStart = -1, gone = -1;
    // Checks of the plant's flags and cooldown after given ticks.
    const std::map<long, std::function<void()>> checks{
        {97, [&] { EXPECT_EQ(shooter.cooldown, 1); }},
        {98, [&] { EXPECT_EQ(shooter.cooldown, 0); }},
        {170, [&] { EXPECT_EQ(m.effects(2, EffectKind::Pea), 2); }},
        {171, [&] { EXPECT_EQ(m.effects(2, EffectKind::Pea), 1); }}, // the first pea is gone
        {266, [&] { EXPECT_EQ(shooter.hit, 0); }},
        {267,
         [&] {
             EXPECT_EQ(shooter.hit, 1);
             EXPECT_EQ(shooter.scored, 0);
             EXPECT_EQ(m.effects(2, EffectKind::PeaSplat), 1);
         }},
        {1115, [&] { EXPECT_EQ(shooter.scored, 0); }},
        {1116, [&] { EXPECT_EQ(shooter.scored, 1); }}, // the strike that took the last health
        {1200, [&] { EXPECT_EQ(shooter.scored, 1); }},
    };
    for (long k = 0; k <= 1200; ++k) {
        const uint16_t before = shooter.actionTicks;
        const int peasBefore = m.effects(2, EffectKind::Pea);
        m.tick();
        if (before == 0 && shooter.actionTicks != 0) fired.push_back(k);
        if (m.effects(2, EffectKind::Pea) > peasBefore) {
            released.push_back(k);
            // Made and moved once in the same tick.
            EXPECT_EQ(g.effects[2].back().x, 291.0f) << k;
        }
        Zombie* z = m.zombie(2, 0);
        ASSERT_NE(z, nullptr);
        if (z->health < lastHealth) {
            struck.push_back(k);
            lastHealth = z->health;
        }
        if (z->dyingTicks == 1 && deathStart < 0) deathStart = k;
        if (z->state == ZombieState::Gone && gone < 0) gone = k;
        if (const auto it = checks.find(k); it != checks.end()) {
            SCOPED_TRACE("after tick " + std::to_string(k));
            it->second();
        }
    }
    const std::vector<long> fireTicks{0, 99, 198, 297, 396, 495, 594, 693, 792, 891, 990};
    EXPECT_EQ(fired, fireTicks);
    std::vector<long> releaseTicks;
    for (long t : fireTicks) releaseTicks.push_back(t + 18);
    EXPECT_EQ(released, releaseTicks);
    // The pea of T=297 is exactly 15 short on j=140 and strikes one tick later.
    EXPECT_EQ(struck, (std::vector<long>{267, 361, 456, 550, 644, 738, 833, 927, 1021, 1116}));
    EXPECT_EQ(deathStart, 1117);
    EXPECT_EQ(gone, 1147); // the death takes 31 updates
    EXPECT_EQ(lastHealth, 0);
    EXPECT_EQ(g.scores, (std::array<int16_t, kTeams>{0, 0, 5, 0}));
    EXPECT_EQ(g.teams[2].wavesDone, 1);
    EXPECT_EQ(g.teams[0].wavesDone, 0);
}

// ---------------------------------------------------------------------------------------
// The chomper's reach: its own column and the next one out, nothing else.
//
// The walker enters column c on tick 4 (1060 - X(c)): column 6 on 1552, 5 on 1896, 4 on 2188.
// Every chomper fires on tick 1982 and bites on 2000, when the walker is in column 5; a
// chomper that caught it chews 2000 ticks, during which Hit and Score hold. Each program
// waits in a loop while its chomper's flag holds and then places p2, so the tick of that
// placement shows when the flag fell.
TEST(Scenario, ChomperReachesItsColumnAndTheNextOutAndChewsFor2000Ticks) {
    struct Case {
        const char* name;
        std::string head;                 // selections and initial placement
        const char* flag;                 // the flag the program waits on
        std::map<int, std::string> extra; // run-time placement
        uint16_t column;                  // 0-based column of the chomper when it bites
        bool bites;
    };
    const std::vector<Case> cases{
        {"two columns out", "place p1 3, 4\n", "hit", {}, 3, false},
        {"next column out", "place p1 3, 5\n", "hit", {}, 4, true},
        // The walker is eating this chomper: bitten on 1942 and 1988.
        {"own column", "place p1 3, 6\n", "score", {}, 5, true},
        // Planted behind the walker on tick 1900, Active from tick 1958.
        {"one column in", "", "hit", {{1900, "place p1 3, 7"}}, 6, false},
    };
    std::array<std::string, kTeams> files;
    for (int t = 0; t < kTeams; ++t) {
        std::map<int, std::string> at = cases[t].extra;
        at[1982] = "fire p1";
        at[2001] = std::string("chew: if p1.") + cases[t].flag + ", goto chew";
        at[2002] = "place p2 1, 2";
        files[t] = "select p1.chomper\nselect p2.peashooter\n" + cases[t].head + timedProgram(at);
    }
    Match m(kOneWalker, files);
    ASSERT_TRUE(m.ok());
    Game& g = m.g();

    m.runThrough(1999);
    for (int t = 0; t < kTeams; ++t) {
        SCOPED_TRACE(cases[t].name);
        EXPECT_EQ(m.zombie(t, 0)->column, 5);
        EXPECT_EQ(m.plant(t, 1).state, PlantState::Active);
        EXPECT_EQ(m.plant(t, 1).column, cases[t].column);
    }
    m.runThrough(2000);
    for (int t = 0; t < kTeams; ++t) {
        SCOPED_TRACE(cases[t].name);
        const Plant& chomper = m.plant(t, 1);
        const Zombie& z = *m.zombie(t, 0);
        EXPECT_EQ(z.state, cases[t].bites ? ZombieState::Gone : ZombieState::Walking);
        EXPECT_EQ(g.scores[t], cases[t].bites ? 5 : 0);
        EXPECT_EQ(chomper.hit, cases[t].bites ? 1 : 0);
        EXPECT_EQ(chomper.scored, cases[t].bites ? 1 : 0);
        EXPECT_EQ(chomper.cooldown, cases[t].bites ? 2000 : 300);
        EXPECT_EQ(chomper.puppet->at(kChomperCatch1)->sprite, cases[t].bites ? 116 : kHiddenSprite);
    }
    // A miss keeps the reload, counted from the tick after the action: ready after 2300.
    m.runThrough(2001);
    EXPECT_EQ(g.board[0][0][1], 0);
    m.runThrough(2002);
    for (int t : {0, 3}) EXPECT_EQ(g.board[t][0][1], 1) << cases[t].name;
    m.runThrough(2299);
    EXPECT_EQ(m.plant(0, 1).cooldown, 1);
    m.runThrough(2300);
    EXPECT_EQ(m.plant(0, 1).cooldown, 0);

    // The chewing ends after the update of tick 4000: flags down, mouth empty, idle again.
    m.runThrough(3999);
    for (int t : {1, 2}) {
        EXPECT_EQ(m.plant(t, 1).cooldown, 1);
        EXPECT_EQ(m.plant(t, 1).hit, 1);
    }
    m.runThrough(4000);
    for (int t : {1, 2}) {
        SCOPED_TRACE(cases[t].name);
        const Plant& chomper = m.plant(t, 1);
        EXPECT_EQ(chomper.cooldown, 0);
        EXPECT_EQ(chomper.hit, 0);
        EXPECT_EQ(chomper.scored, 0);
        EXPECT_EQ(chomper.puppet->at(kChomperCatch1)->sprite, kHiddenSprite);
        EXPECT_EQ(chomper.puppet->at(kChomperCatch2)->sprite, kHiddenSprite);
        EXPECT_EQ(g.board[t][0][1], 0);
    }
    // The loop sees the flag down on tick 4001 and the placement follows on 4002.
    m.runThrough(4001);
    EXPECT_EQ(g.board[1][0][1], 0);
    m.runThrough(4002);
    for (int t : {1, 2}) EXPECT_EQ(g.board[t][0][1], 1) << cases[t].name;
}

// Of two zombies in reach, the one earlier in the team's list is bitten: in one lane the
// draw order puts the one farther out first, so the chomper takes the walker behind rather
// than the one eating it.
TEST(Scenario, ChomperBitesTheEarlierZombieOfTheListNotTheNearer) {
    // B enters on tick 1 + ceil((3000 - 16) / 17) = 177: in column 6 from 1729, while A eats
    // the chomper in column 5 from 1896.
    const char* wave = "budget 5000\nselect zombie 2\nplace 2, 0\nplace 2, 3000\n";
    Match m(wave,
            {kIdleTeam, kIdleTeam,
             "select p1.chomper\nplace p1 3, 6\n" + timedProgram({{1982, "fire p1"}}), kIdleTeam});
    ASSERT_TRUE(m.ok());
    Game& g = m.g();
    m.runThrough(1999);
    Zombie* a = m.zombie(2, 0);
    Zombie* b = m.zombie(2, 1);
    EXPECT_EQ(a->state, ZombieState::Eating);
    EXPECT_EQ(a->column, 5);
    EXPECT_EQ(b->state, ZombieState::Walking);
    EXPECT_EQ(b->column, 6);
    EXPECT_EQ(g.zombies[2][0].id, 1); // B first
    m.runThrough(2000);
    EXPECT_EQ(m.zombie(2, 1)->state, ZombieState::Gone);
    EXPECT_EQ(m.zombie(2, 0)->state, ZombieState::Eating);
    EXPECT_EQ(m.zombie(2, 0)->health, 10);
    EXPECT_EQ(g.scores[2], 5);
}

// ---------------------------------------------------------------------------------------
// The polevault (speed 0.5 from 35 outside the entry edge) enters column 7 on tick
// 2 (1095 - 748) = 694. It vaults a wall-nut there, is stopped by a tall-nut, eats the
// second plant after its vault, and eats a plant that is still being planted.
TEST(Scenario, PolevaultVaultsOncePlantsAndIsStoppedByATallNut) {
    const char* wave = "budget 5000\nselect pole 1\nplace 2, 0\n";
    const std::string idle = timedProgram({});
    Match m(wave, {"select p1.wallnut\nplace p1 3, 8\n" + idle,
                   "select p1.tallnut\nplace p1 3, 8\n" + idle,
                   "select p1.wallnut\nselect p2.wallnut\nplace p1 3, 8\nplace p2 3, 6\n" + idle,
                   // Planted on tick 650, Active from tick 708.
                   "select p1.wallnut\n" + timedProgram({{650, "place p1 3, 8"}})});
    ASSERT_TRUE(m.ok());
    Game& g = m.g();
    auto pole = [&](int t) -> Zombie& { return *m.zombie(t, 0); };
    const float startY[kTeams] = {253, -293, 253, -293};

    m.runThrough(693);
    for (int t = 0; t < kTeams; ++t) {
        EXPECT_EQ(pole(t).column, 8) << t;
        EXPECT_EQ(pole(t).state, ZombieState::Walking) << t;
    }
    const uint16_t voice = g.nextSound;
    m.runThrough(694);
    EXPECT_EQ(m.soundsSince(voice), std::vector<SoundId>(2, SoundId::Polevault));
    for (int t : {0, 2}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(pole(t).jumpTicks, 1);
        EXPECT_EQ(pole(t).column, 7);
        EXPECT_EQ(std::fabs(pole(t).x), 807.5f); // the starting update also steps
    }
    for (int t : {1, 3}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(pole(t).state, ZombieState::Eating);
        EXPECT_EQ(pole(t).jumpTicks, 0);
    }
    EXPECT_EQ(m.plant(3, 1).state, PlantState::Placed);

    m.runThrough(752);
    EXPECT_EQ(pole(0).jumpTicks, 59);
    m.runThrough(753);
    for (int t : {0, 2}) {
        SCOPED_TRACE(t);
        const Zombie& z = pole(t);
        EXPECT_EQ(z.jumpTicks, 0);
        EXPECT_EQ(z.hasJumped, 1);
        EXPECT_EQ(z.speed, 0.25f);
        EXPECT_EQ(z.column, 7); // carried 59/60 of the way to column 6 without entering it
        EXPECT_NEAR(std::fabs(z.x), 807.5f - 59.0f * 76.0f / 60.0f, 1e-3);
        EXPECT_EQ(z.y, startY[t] - 3);
        EXPECT_EQ(z.puppet->at(kPolevaultPole1)->sprite, kHiddenSprite);
        EXPECT_EQ(m.plant(t, 1).health, 50);
    }
    // Eating bites on its 46th update: tick 740, the tall-nut, and the wall-nut that became
    // Active on 708.
    EXPECT_EQ(m.plant(1, 1).health, 99);
    EXPECT_EQ(m.plant(3, 1).health, 49);
    EXPECT_EQ(pole(1).y, startY[1]);

    // After its vault the polevault walks on and eats the next plant like any zombie.
    m.runUntil([&] { return pole(2).state == ZombieState::Eating; }, 1000);
    EXPECT_EQ(pole(2).column, 5);
    EXPECT_EQ(pole(2).hasJumped, 1);
    EXPECT_EQ(pole(0).state, ZombieState::Walking);
    EXPECT_EQ(pole(1).hasJumped, 0);
}

// ---------------------------------------------------------------------------------------
// The yeti enters column 7 on tick 1248 and leaps on its next update (1249); the leap ends on
// 1308 with a stomp wave from column 7, which crushes the Active plant of its row in column
// 6 on its 20th update (tick 1327), then one column every 20 updates, and finishes on its
// 160th (tick 1467). A plant still being planted is passed over.
TEST(Scenario, YetiLeapsAtColumnSevenAndItsStompWaveCrushesColumnByColumn) {
    const char* wave = "budget 5000\nselect yeti 1\nplace 2, 0\n";
    // Row 3: columns 7, 6, 4 and 1 (0-based 6, 5, 3, 0); row 2 column 6 is out of the lane;
    // p6 is planted into row 3 column 3 (0-based 2) on tick 1350 and is Active from 1408.
    const std::string head = "select p1.peashooter\nselect p2.wallnut\nselect p3.snowpea\n"
                             "select p4.tallnut\nselect p5.peashooter\nselect p6.wallnut\n"
                             "place p1 3, 7\nplace p2 3, 6\nplace p3 3, 4\nplace p4 3, 1\n"
                             "place p5 2, 6\n";
    Match m(wave,
            {kIdleTeam, kIdleTeam, head + timedProgram({{1350, "place p6 3, 3"}}), kIdleTeam});
    ASSERT_TRUE(m.ok());
    Game& g = m.g();
    Zombie& yeti = *m.zombie(2, 0);

    m.runThrough(1248);
    EXPECT_EQ(yeti.column, 7);
    EXPECT_EQ(yeti.jumpTicks, 0);
    uint16_t voice = g.nextSound;
    m.runThrough(1249);
    EXPECT_EQ(yeti.jumpTicks, 1);
    // Every board has its yeti; the other three have nothing to crush.
    EXPECT_EQ(m.soundsSince(voice), std::vector<SoundId>(kTeams, SoundId::LowGroan));
    EXPECT_EQ(yeti.x, 807.5f);
    m.runThrough(1307);
    EXPECT_EQ(m.effects(2, EffectKind::StompWave), 0);
    voice = g.nextSound;
    m.runThrough(1308);
    EXPECT_EQ(yeti.hasJumped, 1);
    EXPECT_EQ(yeti.x, 807.5f); // the leap does not move it on
    EXPECT_EQ(yeti.y, 253.0f - 6);
    EXPECT_EQ(m.soundsSince(voice), std::vector<SoundId>(kTeams, SoundId::DoomShroom));
    ASSERT_EQ(m.effects(2, EffectKind::StompWave), 1);

    // Crush tick by plant ID; 0 for a plant that survives.
    const std::map<uint16_t, long> crushAt{{1, 1327}, {2, 1347}, {3, 1387},
                                           {4, 1447}, {5, 0},    {6, 0}};
    const std::map<uint16_t, std::pair<uint16_t, uint16_t>> cell{
        {1, {2, 6}}, {2, {2, 5}}, {3, {2, 3}}, {4, {2, 0}}, {5, {1, 5}}, {6, {2, 2}}};
    int bursts = 0;
    for (long k = 1309; k <= 1470; ++k) {
        voice = g.nextSound;
        m.tick();
        SCOPED_TRACE("tick " + std::to_string(k));
        bool crushedNow = false;
        for (const auto& [id, at] : crushAt) {
            const Plant& p = m.plant(2, id);
            const bool crushed = at != 0 && k >= at;
            EXPECT_EQ(p.state == PlantState::Dead, crushed) << "p" << id;
            if (crushed) {
                EXPECT_EQ(p.health, 0);
                EXPECT_EQ(p.row, kRowDead);
                EXPECT_EQ(g.board[2][cell.at(id).first][cell.at(id).second], 0) << "p" << id;
            } else if (id != 6 || k >= 1350) {
                EXPECT_EQ(g.board[2][cell.at(id).first][cell.at(id).second], 1) << "p" << id;
            }
            crushedNow = crushedNow || at == k;
        }
        if (crushedNow) {
            ++bursts;
            EXPECT_EQ(m.soundsSince(voice), std::vector<SoundId>{SoundId::CherryBomb});
        }
        // Finished on its 160th update, removed in the next tick.
        EXPECT_EQ(m.effects(2, EffectKind::StompWave), k <= 1467 ? 1 : 0);
        if (k == 1407) {
            EXPECT_EQ(m.plant(2, 6).state, PlantState::Placed);
        }
        if (k == 1408) {
            EXPECT_EQ(m.plant(2, 6).state, PlantState::Active);
        }
    }
    EXPECT_EQ(bursts, 4);
    EXPECT_EQ(yeti.state, ZombieState::Walking);
}

// ---------------------------------------------------------------------------------------
// Portals into a board whose wave was done, two transfers into it in one tick, and the end
// of the match by the end check once every wave is done again.
//
// The wave: A enters lane 2 on tick 0, B lane 3 on tick 177. Teams 2 and 3 bite both away at
// their entry edge (ticks 18 and 198), so their waves are done from tick 199. (B waits in
// another lane: a chomper reaching the entry column would take a waiting B first, since the
// one farther out comes first in the list, and stop the releases.) Teams 0 and 1 hold
// h_portals and d_portals in rows 3 and 4, column 8: all lead to team 2. A walker comes within
// 30 of the portal on tick 4 (1120 - 778) = 1368; B 177 ticks later, on 1545. Team 0's
// peashooter takes 3 health off its A first (its first pea leaves the court unused).
TEST(Scenario, PortalsRefillADoneWaveAndTheEndCheckEndsTheMatch) {
    const char* wave = "budget 5000\nselect zombie 2\nplace 2, 0\nplace 3, 3000\n";
    const std::string biters = "select p1.chomper\nselect p2.chomper\nplace p1 3, 12\n"
                               "place p2 4, 12\n" +
                               timedProgram({{0, "fire p1"}, {180, "fire p2"}});
    Match m(wave, {"select p1.h_portal\nselect p2.peashooter\nselect p3.h_portal\n"
                   "place p1 3, 8\nplace p2 3, 2\nplace p3 4, 8\n" +
                       timedProgram(
                           {{0, "fire p2"}, {99, "fire p2"}, {198, "fire p2"}, {297, "fire p2"}}),
                   "select p1.d_portal\nselect p3.d_portal\nplace p1 3, 8\nplace p3 4, 8\n" +
                       timedProgram({}),
                   biters, biters});
    ASSERT_TRUE(m.ok());
    Game& g = m.g();
    EXPECT_EQ(m.plant(0, 1).partnerTeam, 2);
    EXPECT_EQ(m.plant(1, 1).partnerTeam, 2);

    m.runThrough(199);
    for (int t : {2, 3}) {
        EXPECT_EQ(g.teams[t].wavesDone, 1) << t;
        EXPECT_EQ(g.scores[t], 10) << t;
    }
    m.runThrough(1367);
    EXPECT_EQ(m.zombie(0, 0)->health, 7);
    EXPECT_EQ(m.zombie(1, 0)->health, 10);
    EXPECT_EQ(g.zombies[2].size(), 2u);

    const uint16_t voice = g.nextSound;
    m.runThrough(1368);
    EXPECT_EQ(m.soundsSince(voice), std::vector<SoundId>(2, SoundId::Portal));
    for (int t : {0, 1}) {
        SCOPED_TRACE(t);
        ASSERT_EQ(g.zombies[t].size(), 1u); // B stays, renumbered
        EXPECT_EQ(g.zombies[t][0].id, 0);
        EXPECT_EQ(g.zombies[t][0].state, ZombieState::Walking);
        EXPECT_EQ(g.teams[t].released, 1);
        EXPECT_EQ(m.plant(t, 1).health, 6);
        EXPECT_EQ(m.plant(t, 3).health, 7);
        EXPECT_EQ(m.effects(t, EffectKind::PortalSwirl), 1);
    }
    // Team 0's A arrived first with ID 2; team 1's arrival took ID 2 and moved it up to 3.
    EXPECT_EQ(g.teams[2].wavesDone, 0);
    EXPECT_EQ(g.teams[2].released, 2);
    ASSERT_EQ(g.zombies[2].size(), 4u);
    const Zombie* fromTeam0 = &g.zombies[2][2];
    const Zombie* fromTeam1 = &g.zombies[2][3];
    EXPECT_EQ(fromTeam0->id, 3);
    EXPECT_EQ(fromTeam0->health, 7);
    EXPECT_EQ(fromTeam1->id, 2);
    EXPECT_EQ(fromTeam1->health, 10);
    for (const Zombie* z : {fromTeam0, fromTeam1}) {
        EXPECT_EQ(z->type, ZombieType::Regular);
        EXPECT_EQ(z->state, ZombieState::Waiting);
        EXPECT_EQ(z->team, 2);
        EXPECT_EQ(z->lane, 2);
        EXPECT_EQ(z->column, 11);
        EXPECT_EQ(z->x, 1120.0f);
        EXPECT_EQ(z->delay, 0.0f);
    }
    EXPECT_EQ(g.teams[3].wavesDone, 1);

    // The second arrival enters first, on the next tick; the first one a tick later.
    m.runThrough(1369);
    EXPECT_EQ(m.zombie(2, 2)->state, ZombieState::Walking);
    EXPECT_EQ(m.zombie(2, 2)->health, 10);
    EXPECT_EQ(m.zombie(2, 3)->state, ZombieState::Waiting);
    m.runThrough(1370);
    EXPECT_EQ(m.zombie(2, 3)->state, ZombieState::Walking);
    EXPECT_EQ(g.teams[2].released, 4);

    // B follows through both portals on 1545; the emptied boards are done on the next tick.
    m.runThrough(1545);
    for (int t : {0, 1}) {
        EXPECT_TRUE(g.zombies[t].empty()) << t;
        EXPECT_EQ(g.teams[t].released, 0) << t;
        EXPECT_EQ(g.teams[t].wavesDone, 0) << t;
    }
    EXPECT_EQ(g.zombies[2].size(), 6u);
    EXPECT_EQ(m.zombie(2, 4)->state, ZombieState::Waiting);
    EXPECT_EQ(m.zombie(2, 5)->state, ZombieState::Waiting);
    EXPECT_EQ(m.zombie(2, 5)->lane, 3);
    for (int t : {0, 1}) EXPECT_EQ(m.plant(t, 3).health, 6) << t;
    m.runThrough(1546);
    for (int t : {0, 1}) EXPECT_EQ(g.teams[t].wavesDone, 1) << t;
    EXPECT_EQ(m.zombie(2, 4)->state, ZombieState::Walking);

    // The four arrivals walk to the house.
    const long done = m.runUntil([&] { return g.teams[2].wavesDone != 0; }, 15000);
    ASSERT_GT(done, 0);
    EXPECT_EQ(g.state, GameState::Running);
    for (const Zombie& z : g.zombies[2])
        EXPECT_TRUE(z.state == ZombieState::Arrived || z.state == ZombieState::Gone);
    EXPECT_EQ(g.teams[2].released, 6);
    EXPECT_EQ(g.scores, (std::array<int16_t, kTeams>{0, 0, 10 - 40, 10}));

    // The next step ends the match: no tick counted, but the clock still runs once.
    const uint32_t ticks = g.tickCount;
    const float before = g.timeLeft;
    g.step();
    EXPECT_EQ(g.state, GameState::Over);
    EXPECT_EQ(g.tickCount, ticks);
    EXPECT_EQ(g.timeLeft, static_cast<float>(static_cast<double>(before) - kTickMillis));
    EXPECT_GT(g.timeLeft, 0.0f);
}

// ---------------------------------------------------------------------------------------
// A polevault whose last health goes during its vault (ticks 694 to 753) finishes the vault
// first; its death starts on the first update after it. Two gatlings, fired in turn from
// tick 308, strike it for the 17th time on tick 723.
TEST(Scenario, DeathDuringAVaultWaitsForTheLanding) {
    std::map<int, std::string> at;
    for (int k = 308; k < 1000; ++k) at[k] = k % 2 ? "fire p1" : "fire p2";
    Match m("budget 5000\nselect pole 1\nplace 2, 0\n",
            {kIdleTeam, kIdleTeam,
             "select p1.gatling\nselect p2.gatling\nselect p3.wallnut\nplace p1 3, 2\n"
             "place p2 3, 3\nplace p3 3, 8\n" +
                 timedProgram(at),
             kIdleTeam});
    ASSERT_TRUE(m.ok());
    Game& g = m.g();
    Zombie& pole = *m.zombie(2, 0);
    ASSERT_EQ(m.runUntil([&] { return pole.health <= 0; }, 1000), 723);
    EXPECT_EQ(pole.jumpTicks, 30);

    for (long k = 724; k <= 753; ++k) {
        m.tick();
        EXPECT_EQ(pole.dyingTicks, 0) << k;
        EXPECT_EQ(m.effects(2, EffectKind::PolevaultHeadDrop), 0) << k;
    }
    EXPECT_EQ(pole.hasJumped, 1);
    EXPECT_EQ(pole.jumpTicks, 0);
    EXPECT_NEAR(pole.x, 807.5f - 59.0f * 76.0f / 60.0f, 1e-3);
    EXPECT_EQ(pole.y, 250.0f);
    EXPECT_EQ(g.scores[2], 0);

    // The landing's next update: the head comes off, the team scores, and this one update
    // still takes a step.
    const float landedX = pole.x;
    m.runThrough(754);
    EXPECT_EQ(pole.dyingTicks, 1);
    EXPECT_EQ(g.scores[2], 5);
    EXPECT_EQ(m.effects(2, EffectKind::PolevaultHeadDrop), 1);
    EXPECT_EQ(pole.x, landedX - 0.25f);
    m.runThrough(783);
    EXPECT_EQ(pole.state, ZombieState::Walking);
    EXPECT_EQ(pole.x, landedX - 0.25f);
    m.runThrough(784);
    EXPECT_EQ(pole.state, ZombieState::Gone);
    EXPECT_EQ(g.scores[2], 5);
}

// ---------------------------------------------------------------------------------------
// A zombie killed on the tick before it reaches the house still reaches it: -10 for the
// house and +5 for the death that starts in the same update; it wanders off with its head
// dropped and counts as arrived.
//
// The walker enters column 0 on tick 4 (1060 - 172) = 3552, where it eats the peashooter:
// nine bites, 46 updates apart, kill the plant on 3966. On 3967 the zombie finds the cell
// free and walks again, and the pea fired on 3946 (released on 3964, 34.75 away) strikes it
// on its fourth update, 3967, taking its last health; the ten peas fired from tick 0
// through 891 took the other nine. On 3968 it dies and reaches the house.
TEST(Scenario, ZombieKilledOnTheTickBeforeTheHouseStillReachesIt) {
    std::map<int, std::string> at = fireEveryTick(0, 898);
    at[3946] = "fire p1";
    Match m(kOneWalker, {kIdleTeam, kIdleTeam,
                         "select p1.peashooter\nplace p1 3, 1\n" + timedProgram(at), kIdleTeam});
    ASSERT_TRUE(m.ok());
    Game& g = m.g();
    Zombie& z = *m.zombie(2, 0);

    m.runThrough(3552);
    EXPECT_EQ(z.state, ZombieState::Eating);
    EXPECT_EQ(z.column, 0);
    EXPECT_EQ(g.scores[0], 0);
    m.runThrough(3553); // the idle boards' walkers reach the house
    EXPECT_EQ(g.scores[0], -10);
    EXPECT_EQ(m.zombie(0, 0)->state, ZombieState::Invading);

    m.runThrough(3965);
    EXPECT_EQ(m.plant(2, 1).health, 1);
    EXPECT_EQ(z.health, 1);
    m.runThrough(3966);
    EXPECT_EQ(m.plant(2, 1).state, PlantState::Dead);
    EXPECT_EQ(g.board[2][2][0], 0);
    m.runThrough(3967);
    EXPECT_EQ(z.state, ZombieState::Walking);
    EXPECT_EQ(z.health, 0);
    EXPECT_EQ(z.dyingTicks, 0);
    EXPECT_EQ(g.scores[2], 0);
    m.runThrough(3968);
    EXPECT_EQ(z.state, ZombieState::Invading);
    EXPECT_EQ(z.dyingTicks, 1);
    EXPECT_EQ(m.effects(2, EffectKind::HeadDrop), 1);
    EXPECT_EQ(g.scores[2], 5 - 10);

    // Invading zombies do not die: it walks to its spot headless and arrives.
    EXPECT_GT(m.runUntil([&] { return z.state == ZombieState::Arrived; }, 4000), 0);
    EXPECT_EQ(z.dyingTicks, 1);
    EXPECT_EQ(z.health, 0);
    EXPECT_EQ(g.scores[2], -5);
    m.runThrough(g.tickCount);
    EXPECT_EQ(g.teams[2].wavesDone, 1);
}

// ---------------------------------------------------------------------------------------
// Nuts crumble through their damage stages as the walker eats them. It enters column 5 on
// tick 1896 and bites on every 46th update after: bite n lands on tick 1896 + 46 n, and the
// plant's update of that tick shows the stage.
TEST(Scenario, NutsCrumbleThroughTheirStagesAndDie) {
    struct Case {
        int team;
        uint16_t intact, worn, broken; // body sprites
        int wornAt, brokenAt, deadAt;  // bites
    };
    const Case cases[] = {{2, 200, 201, 202, 16, 33, 50}, {3, 195, 196, 197, 32, 66, 100}};
    Match m(kOneWalker,
            {kIdleTeam, kIdleTeam, "select p1.wallnut\nplace p1 3, 6\n" + timedProgram({}),
             "select p1.tallnut\nplace p1 3, 6\n" + timedProgram({})});
    ASSERT_TRUE(m.ok());
    Game& g = m.g();
    auto biteTick = [](int n) { return 1896L + 46L * n; };
    // The bite sound cycles over every zombie of every board; the cycle runs for the whole
    // program, so it is started here.
    Zombie::biteSoundIndex = 0;
    const std::map<long, std::vector<SoundId>> biteSounds{
        {biteTick(1), {SoundId::Chomp, SoundId::Chomp2}},
        {biteTick(2), {SoundId::ChompSoft, SoundId::Chomp}},
        {biteTick(3), {SoundId::Chomp2, SoundId::ChompSoft}}};
    for (long k = 0; k <= biteTick(100) + 2; ++k) {
        const uint16_t voice = g.nextSound;
        m.tick();
        const std::vector<SoundId> sounds = m.soundsSince(voice);
        if (const auto it = biteSounds.find(k); it != biteSounds.end()) {
            std::vector<SoundId> chomps;
            for (SoundId id : sounds)
                if (id == SoundId::Chomp || id == SoundId::Chomp2 || id == SoundId::ChompSoft)
                    chomps.push_back(id);
            EXPECT_EQ(chomps, it->second) << k;
        }
        for (const Case& c : cases) {
            const Plant& nut = m.plant(c.team, 1);
            const Zombie& z = *m.zombie(c.team, 0);
            const auto at = [&](int n) { return k == biteTick(n); };
            if (k < biteTick(c.deadAt)) {
                ASSERT_EQ(nut.state, PlantState::Active) << c.team << " tick " << k;
            }
            if (at(1)) {
                EXPECT_EQ(nut.puppet->at(kNutBody)->record(PlantSequence::Idle).rotationStep, 0)
                    << c.team;
                EXPECT_EQ(m.effects(c.team, EffectKind::NutCrumbs), 1) << c.team;
            }
            if (at(c.wornAt - 1) || at(c.wornAt)) {
                EXPECT_EQ(nut.puppet->at(kNutBody)->sprite, at(c.wornAt) ? c.worn : c.intact);
                EXPECT_EQ(m.effects(c.team, EffectKind::NutChunks), at(c.wornAt) ? 2 : 0);
            }
            if (at(c.brokenAt - 1) || at(c.brokenAt)) {
                EXPECT_EQ(nut.puppet->at(kNutBody)->sprite, at(c.brokenAt) ? c.broken : c.worn);
                EXPECT_EQ(m.effects(c.team, EffectKind::NutChunks), at(c.brokenAt) ? 2 : 0);
            }
            if (at(c.deadAt)) {
                SCOPED_TRACE(c.team);
                EXPECT_EQ(nut.health, 0);
                EXPECT_EQ(nut.state, PlantState::Dead);
                EXPECT_EQ(g.board[c.team][2][5], 0);
                EXPECT_EQ(z.state, ZombieState::Eating);
                EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SoundId::Gulp), 1);
            }
            if (k == biteTick(c.deadAt) + 1) {
                EXPECT_EQ(z.state, ZombieState::Walking) << c.team; // the cell is free again
            }
        }
    }
    for (const Case& c : cases) EXPECT_EQ(m.plant(c.team, 1).state, PlantState::Dead);
}

// ---------------------------------------------------------------------------------------
// The newspaper zombie walks like the regular one, so the peashooter strikes it on the same
// ticks: health 13 on 456, 10 on 738, 8 on 927. Each stage shows on the next update; losing
// the paper stops it until its two rage effects end 30 updates later (tick 957), after which
// it walks at 0.75.
TEST(Scenario, NewspaperLosesItsPaperRagesAndRuns) {
    Match m("budget 5000\nselect news 1\nplace 2, 0\n",
            {kIdleTeam, kIdleTeam,
             "select p1.peashooter\nplace p1 3, 2\n" + timedProgram(fireEveryTick(0, 1000)),
             kIdleTeam});
    ASSERT_TRUE(m.ok());
    Game& g = m.g();
    Zombie& z = *m.zombie(2, 0);
    SpriteNode* paper = z.puppet->at(kNewspaperPaper);

    m.runThrough(456);
    EXPECT_EQ(z.health, 13);
    EXPECT_NE(paper->sprite, 201);
    m.runThrough(457);
    EXPECT_EQ(paper->sprite, 201);
    m.runThrough(738);
    EXPECT_EQ(z.health, 10);
    m.runThrough(739);
    EXPECT_EQ(paper->sprite, 202);
    m.runThrough(927);
    EXPECT_EQ(z.health, 8);
    EXPECT_EQ(z.hasArmor, 1);
    const float stoppedAt = z.x;

    const uint16_t voice = g.nextSound;
    m.runThrough(928);
    const std::vector<SoundId> sounds = m.soundsSince(voice);
    EXPECT_EQ(sounds, (std::vector<SoundId>{SoundId::NewspaperRip, SoundId::NewspaperRarrgh}));
    EXPECT_EQ(z.hasArmor, 0);
    EXPECT_EQ(z.speed, 0.0f);
    EXPECT_EQ(paper->sprite, kHiddenSprite);
    EXPECT_EQ(m.effects(2, EffectKind::NewspaperDrop), 1);
    EXPECT_EQ(m.effects(2, EffectKind::NewspaperRage), 1);
    for (long k = 929; k <= 957; ++k) {
        m.tick();
        EXPECT_EQ(z.x, stoppedAt) << k;
    }
    EXPECT_EQ(z.speed, 0.75f);
    m.runThrough(958);
    EXPECT_EQ(z.x, stoppedAt - 0.75f);
    m.runThrough(959);
    EXPECT_EQ(m.effects(2, EffectKind::NewspaperRage), 0);
}

// The screen door shields its zombie from the cold until it falls at health 10; from then on
// the zombie has bare arms and a snow pea chills it.
TEST(Scenario, ScreenDoorFallsAndTheZombieCanBeChilled) {
    std::map<int, std::string> at;
    for (int k = 0; k < 3000; ++k) at[k] = k % 2 ? "fire p2" : "fire p1";
    Match m(
        "budget 5000\nselect screen 1\nplace 2, 0\n",
        {kIdleTeam, kIdleTeam,
         "select p1.gatling\nselect p2.snowpea\nplace p1 3, 2\nplace p2 3, 3\n" + timedProgram(at),
         kIdleTeam});
    ASSERT_TRUE(m.ok());
    Game& g = m.g();
    Zombie& z = *m.zombie(2, 0);
    int ticksWithSnowSplat = 0;
    const long down = m.runUntil([&] {
        if (m.effects(2, EffectKind::SnowPeaSplat) > 0) ++ticksWithSnowSplat;
        EXPECT_EQ(z.chilled, 0) << g.tickCount;
        return z.health <= 10;
    });
    ASSERT_GT(down, 0);
    EXPECT_GT(ticksWithSnowSplat, 0); // snow peas struck the door
    EXPECT_EQ(z.hasArmor, 1);
    EXPECT_EQ(m.effects(2, EffectKind::ScreendoorDrop), 0);
    EXPECT_EQ(z.puppet->at(kCommonNearUpperArm)->sprite, 131); // the arm that holds the door

    m.tick();
    EXPECT_EQ(z.hasArmor, 0);
    EXPECT_EQ(m.effects(2, EffectKind::ScreendoorDrop), 1);
    // A freshly built bare arm (its address may be the old one's, reused by the allocator).
    EXPECT_EQ(z.puppet->at(kCommonNearUpperArm)->sprite, 132);
    EXPECT_EQ(z.puppet->at(kCommonNearHand)->childCount, 0); // no door in the hand

    // The next snow pea chills it and halves its speed.
    EXPECT_GT(m.runUntil([&] { return m.effects(2, EffectKind::SnowPeaSplat) > 0; }, 400), 0);
    EXPECT_EQ(z.chilled, 1);
    EXPECT_EQ(z.speed, 0.125f);
    EXPECT_EQ(z.chillTicks, 150);
}

// A transfer into a board whose next zombie is still counting down its delay: the arrival
// enters on the next tick and the waiting zombie, one ID further on, loses that tick of its
// countdown. B waits 30000 ms after A (tick 1765 on its own); team 0's A passes its portal on
// 1368, team 2's arrival enters on 1369, and team 2's B a tick late, on 1766. On team 0, B is
// now the next zombie with ID 0 and keeps counting.
TEST(Scenario, ArrivalCutsInFrontOfAZombieCountingDown) {
    const char* wave = "budget 5000\nselect zombie 2\nplace 2, 0\nplace 3, 30000\n";
    Match m(wave, {"select p1.h_portal\nplace p1 3, 8\n" + timedProgram({}), kIdleTeam, kIdleTeam,
                   kIdleTeam});
    ASSERT_TRUE(m.ok());
    Game& g = m.g();
    m.runThrough(1368);
    ASSERT_EQ(g.zombies[2].size(), 3u);
    EXPECT_EQ(m.zombie(2, 1)->lane, 2); // the arrival
    EXPECT_EQ(m.zombie(2, 2)->lane, 3); // B
    EXPECT_EQ(m.zombie(2, 2)->delay, 30000.0f - 17 * 1368);
    EXPECT_EQ(m.zombie(0, 0)->lane, 3);
    EXPECT_EQ(g.teams[0].released, 0);
    m.runThrough(1369);
    EXPECT_EQ(m.zombie(2, 1)->state, ZombieState::Walking);
    EXPECT_EQ(m.zombie(2, 2)->delay, 30000.0f - 17 * 1368);
    // B of each board by its ID now.
    auto b = [&](int t) { return m.zombie(t, t == 0 ? 0 : t == 2 ? 2 : 1); };
    m.runThrough(1764);
    for (int t = 0; t < kTeams; ++t) EXPECT_EQ(b(t)->state, ZombieState::Waiting) << t;
    m.runThrough(1765);
    for (int t : {0, 1, 3}) EXPECT_EQ(b(t)->state, ZombieState::Walking) << t;
    EXPECT_EQ(b(2)->state, ZombieState::Waiting);
    m.runThrough(1766);
    EXPECT_EQ(m.zombie(2, 2)->state, ZombieState::Walking);
    EXPECT_EQ(g.teams[2].released, 3);
}

// ---------------------------------------------------------------------------------------
// A whole match with portals and screen doors from fixture files, played to its end twice
// (start and restart) with the same outcome, leaving nothing allocated behind.

// What a finished match leaves on the boards, one line per record.
std::string outcome(const Game& g) {
    std::string text = "state " + std::to_string(static_cast<unsigned>(g.state)) + " ticks " +
                       std::to_string(g.tickCount) + " time " + std::to_string(g.timeLeft) + "\n";
    for (int t = 0; t < kTeams; ++t) {
        text += "team " + std::to_string(t) + " score " + std::to_string(g.scores[t]) +
                " released " + std::to_string(g.teams[t].released) + " done " +
                std::to_string(g.teams[t].wavesDone) + "\n";
        for (const Zombie& z : g.zombies[t])
            text += " z " + std::to_string(z.id) + " " +
                    std::to_string(static_cast<unsigned>(z.type)) + " " +
                    std::to_string(static_cast<unsigned>(z.state)) + " " +
                    std::to_string(z.health) + " " + std::to_string(z.x) + "\n";
        for (const Plant& p : g.plants[t])
            text += " p " + std::to_string(p.id) + " " +
                    std::to_string(static_cast<unsigned>(p.state)) + " " +
                    std::to_string(p.health) + "\n";
    }
    return text;
}

TEST(Scenario, WholeMatchWithPortalsAndScreenDoorsRepeatsAndLeavesNothingBehind) {
    const std::string dir = std::string(QUORVINE_FIXTURES) + "/scenarios/";
    const std::string gunner = dir + "portal_gunner.qtm", breaker = dir + "door_breaker.qtm";
    {
        std::unique_ptr<Game> game =
            harness::compile({"-Z", dir + "doors.zom", gunner, breaker, breaker, gunner});
        ASSERT_NE(game, nullptr);
        Game& g = *game;
        std::string first;
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            if (round == 0)
                g.startMatch();
            else
                g.restart();
            int doorsDown = 0, transfers = 0;
            long steps = 0;
            while (g.state == GameState::Running && steps < 20000) {
                g.step();
                ++steps;
                for (int t = 0; t < kTeams; ++t) {
                    doorsDown += scenarioCount(g, t, EffectKind::ScreendoorDrop, true);
                    transfers += scenarioCount(g, t, EffectKind::PortalSwirl, true);
                }
            }
            EXPECT_EQ(g.state, GameState::Over);
            EXPECT_GT(doorsDown, 0);
            EXPECT_GT(transfers, 0);
            for (int i = 0; i < 11; ++i) g.step(); // fade-out, jingle, score table
            EXPECT_EQ(g.scoresPrinted, 1);
            if (round == 0)
                first = outcome(g);
            else
                EXPECT_EQ(outcome(g), first);
        }
        theGame = nullptr;
    }
#if QUORVINE_LEAK_CHECK
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

} // namespace
