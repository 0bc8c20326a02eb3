// Scenarios of whole-match behaviour: small real team and zombie files, compiled and played
// headless tick by tick, checked against the exact tick of each event.
#include "ScenarioHarness.h"

#include <gtest/gtest.h>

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
    Match m(kOneWalker, {kIdleTeam, kIdleTeam,
                         "select p1.peashooter\nplace p1 3, 2\n" +
                             timedProgram(fireEveryTick(0, 1000)),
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

} // namespace
