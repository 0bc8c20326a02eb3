// Effects: construction from plants and zombies, projectile flight and strikes, lifetimes,
// the heads' roll, the newspaper rage, the stomp wave, depth and draw order.
#include "TestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The fixture pairs gtest with TestScene, whose game object holds the per-team lists of effects,
// zombies, plants and the board that every test here reads and changes.
class EffectTest : public ::testing::Test, public TestScene {
  protected:
    // A zombie of a lane at x, in a state.
    Zombie& addZombieAt(int team, uint16_t lane, float x, ZombieState state = ZombieState::Walking,
                        ZombieType type = ZombieType::Regular) {
        // The zombie is added first and then given its state and x. The reference returned points
        // into the team's zombie list.
        Zombie& z = addWaitingZombie(team, 0, lane, type);
        z.state = state;
        z.x = x;
        return z;
    }

    // Makes an effect in the team's list and returns its index.
    template <typename Source> size_t addEffect(int team, EffectKind kind, const Source* source) {
        // The effect is built in place from its kind and source. An index is returned, not a
        // reference, because an update can append splats or dirt bursts to the same list and move
        // its storage.
        game.effects[team].emplace_back(kind, source);
        return game.effects[team].size() - 1;
    }

    // Updates effect i of the team's list n times (the list may grow meanwhile).
    void update(int team, size_t i, int n = 1) {
        // The effect is looked up by index on every pass, so an append made by the previous update
        // cannot leave a stale reference.
        for (int k = 0; k < n; ++k) game.effects[team][i].update();
    }
};

TEST_F(EffectTest, PlantEffectStartsInFrontOfItsPlant) {
    // Row and column are given one-based: 3, 2 becomes row 2, column index 1.
    const Plant& right = addNumberedPlant(2, 7, 3, 2); // x 261, facing +1
    const Plant& left = addNumberedPlant(0, 8, 3, 2);  // x -261, facing -1
    const Effect pea(EffectKind::Pea, &right);
    // The pea starts 25 ahead of its plant along the facing: 261 + 25 = 286, and -261 - 25 = -286
    // for team 0.
    EXPECT_EQ(pea.x, 286.0f);
    EXPECT_EQ(pea.y, right.y);
    EXPECT_EQ(pea.facing, 1.0f);
    EXPECT_EQ(pea.speed, 5.0f);
    EXPECT_EQ(pea.row, 2);
    EXPECT_EQ(pea.column, 1);
    EXPECT_EQ(pea.team, 2);
    EXPECT_EQ(pea.usesPlantSheet, 1);
    EXPECT_EQ(pea.tinted, 0);
    EXPECT_TRUE(pea.sourcePlant.valid);
    EXPECT_EQ(pea.sourcePlant.id, 7);
    EXPECT_FALSE(pea.sourceZombie.valid);
    ASSERT_NE(pea.puppet, nullptr);

    const Effect leftPea(EffectKind::SnowPea, &left);
    EXPECT_EQ(leftPea.x, -286.0f);
    EXPECT_EQ(leftPea.facing, -1.0f);
}

TEST_F(EffectTest, ZombieEffectTakesTheZombiesPlaceAndChill) {
    // A zombie effect copies x, y, row, column and team from its zombie and takes its chill as the
    // tint. It is made with speed 0.
    Zombie& z = addZombieAt(1, 4, -700);
    z.chilled = 1;
    z.column = 6;
    const Effect arm(EffectKind::ArmDrop, &z);
    EXPECT_EQ(arm.x, -700.0f);
    EXPECT_EQ(arm.y, z.y);
    EXPECT_EQ(arm.row, 4);
    EXPECT_EQ(arm.column, 6);
    EXPECT_EQ(arm.team, 1);
    EXPECT_EQ(arm.facing, -1.0f);
    EXPECT_EQ(arm.tinted, 1);
    EXPECT_EQ(arm.usesPlantSheet, 0);
    EXPECT_EQ(arm.speed, 0.0f);
    EXPECT_TRUE(arm.sourceZombie.valid);
    EXPECT_EQ(arm.sourceZombie.uid, z.uid);
    EXPECT_FALSE(arm.sourcePlant.valid);
}

TEST_F(EffectTest, PeaFliesOutwardsByFivePerUpdate) {
    const Plant& right = addNumberedPlant(2, 1, 1, 1);
    const Plant& left = addNumberedPlant(0, 1, 1, 1);
    const size_t r = addEffect(2, EffectKind::Pea, &right);
    const size_t l = addEffect(0, EffectKind::Pea, &left);
    const float r0 = game.effects[2][r].x, l0 = game.effects[0][l].x;
    // Three updates at speed 5 move each pea 15, with the sign taken from its facing.
    update(2, r, 3);
    update(0, l, 3);
    EXPECT_EQ(game.effects[2][r].x, r0 + 15);
    EXPECT_EQ(game.effects[0][l].x, l0 - 15);
    EXPECT_EQ(game.effects[2][r].finished, 0);
}

TEST_F(EffectTest, PeaFromTheFirstColumnLeavesTheCourtOnItsUpdate171) {
    Plant& p = addNumberedPlant(2, 1, 2, 1); // x 172, the pea starts at 197
    // hit and scored are set so the test can see the pea clearing them when it leaves.
    p.hit = 1;
    p.scored = 1;
    const size_t i = addEffect(2, EffectKind::Pea, &p);
    // After 170 updates x is 197 + 850 = 1047, still in play. The 171st brings it to 1052, which
    // finishes it.
    update(2, i, 170);
    EXPECT_EQ(game.effects[2][i].finished, 0);
    update(2, i);
    EXPECT_EQ(game.effects[2][i].finished, 1);
    EXPECT_EQ(game.plants[2][0].hit, 0);
    EXPECT_EQ(game.plants[2][0].scored, 0);
}

TEST_F(EffectTest, PeaLeavingTheCourtStillStrikes) {
    Plant& p = addNumberedPlant(2, 1, 2, 1);
    addZombieAt(2, 1, 1060);
    const size_t i = addEffect(2, EffectKind::Pea, &p);
    // At 1051 the pea is already past the edge, but the zombie at 1060 is 9 away, so the strike
    // still lands on that update and adds a PeaSplat.
    game.effects[2][i].x = 1046; // 1051 after the move
    update(2, i);
    EXPECT_EQ(game.effects[2][i].finished, 1);
    EXPECT_EQ(game.plants[2][0].hit, 1);
    ASSERT_EQ(game.effects[2].size(), 2u);
    EXPECT_EQ(game.effects[2][1].kind, EffectKind::PeaSplat);
}

TEST_F(EffectTest, PeaStrikesOnlyWalkingOrEatingZombiesOfItsLane) {
    Plant& p = addNumberedPlant(2, 1, 3, 2); // row 2
    // The four zombies in these states and the one in lane 3 take indexes 0 to 4 of team 2's list.
    // The other board's zombie goes into team 0's list, so the zombie at 305 is index 5.
    const ZombieState passed[] = {ZombieState::Waiting, ZombieState::Invading, ZombieState::Arrived,
                                  ZombieState::Gone};
    for (ZombieState s : passed) addZombieAt(2, 2, 296, s);
    addZombieAt(2, 3, 296); // another lane
    addZombieAt(0, 2, 296); // another board
    addZombieAt(2, 2, 305); // 14 away after the move: struck first (earlier in list)
    addZombieAt(2, 2, 292, ZombieState::Eating); // nearer, but later in the list
    const uint32_t firstUid = game.zombies[2][5].uid;
    const size_t i = addEffect(2, EffectKind::Pea, &p);
    // From 291 the zombie at 305 is 14 away and the one at 292 only 1 away. The first zombie in
    // list order within reach is struck, not the nearest.
    update(2, i); // x 291
    ASSERT_EQ(game.effects[2].size(), 2u);
    const Effect& splat = game.effects[2][1];
    EXPECT_EQ(splat.sourceZombie.uid, firstUid);
    EXPECT_EQ(splat.sourceZombie.team, 2);
    EXPECT_EQ(game.effects[2][i].finished, 1);
}

TEST_F(EffectTest, PeaMissesAZombieFifteenAway) {
    Plant& p = addNumberedPlant(2, 1, 3, 2);
    // 14 is struck (previous test) and 15 is missed, so the reach is under 15.
    addZombieAt(2, 2, 306); // 15 from 291
    const size_t i = addEffect(2, EffectKind::Pea, &p);
    update(2, i);
    EXPECT_EQ(game.effects[2].size(), 1u);
    EXPECT_EQ(game.effects[2][i].finished, 0);
    EXPECT_EQ(game.plants[2][0].hit, 0);
}

TEST_F(EffectTest, StrikeScoresOnlyWhenItTakesTheLastHealth) {
    struct Case {
        int16_t health;
        int16_t after;
        uint8_t scored;
    };
    // Health 1 drops to 0 and scores. Health 0 drops to -1 without scoring, and 5 drops to 4
    // without scoring. scored is preset to the opposite value, so each case shows the strike
    // writing it.
    for (const Case& c : {Case{1, 0, 1}, Case{0, -1, 0}, Case{5, 4, 0}}) {
        // The lists are cleared so that in each case the plant and zombie sit at index 0 again.
        game.zombies[2].clear();
        game.effects[2].clear();
        game.plants[2].clear();
        Plant& p = addNumberedPlant(2, 1, 3, 2);
        p.scored = 1 - c.scored;
        Zombie& z = addZombieAt(2, 2, 295);
        z.health = c.health;
        const size_t i = addEffect(2, EffectKind::Pea, &p);
        update(2, i);
        EXPECT_EQ(game.zombies[2][0].health, c.after) << c.health;
        EXPECT_EQ(game.plants[2][0].hit, 1) << c.health;
        EXPECT_EQ(game.plants[2][0].scored, c.scored) << c.health;
    }
}

TEST_F(EffectTest, SnowPeaLeavesASnowSplatThatLastsTenUpdates) {
    Plant& p = addNumberedPlant(3, 1, 3, 2, PlantType::SnowPea);
    addZombieAt(3, 2, 295);
    const size_t i = addEffect(3, EffectKind::SnowPea, &p);
    // The append must survive the list moving to new storage.
    game.effects[3].shrink_to_fit();
    update(3, i);
    ASSERT_EQ(game.effects[3].size(), 2u);
    const Effect& splat = game.effects[3][1];
    EXPECT_EQ(splat.kind, EffectKind::SnowPeaSplat);
    EXPECT_EQ(splat.usesPlantSheet, 1);
    // The splat is updated on its own: nine updates leave it running and the tenth finishes it.
    update(3, 1, 9);
    EXPECT_EQ(game.effects[3][1].finished, 0);
    update(3, 1);
    EXPECT_EQ(game.effects[3][1].finished, 1);
}

TEST_F(EffectTest, TimedKindsFinishOnTheUpdateOfTheirLifetime) {
    const Plant& p = addNumberedPlant(0, 1, 2, 3);
    Zombie& z = addZombieAt(0, 1, -600);
    const std::vector<std::pair<EffectKind, int>> plantKinds = {
        {EffectKind::PlantingMarker, 30}, {EffectKind::NutCrumbs, 15},
        {EffectKind::NutChunks, 15},      {EffectKind::DirtBurst, 15},
        {EffectKind::PortalSwirl, 40},    {EffectKind::Bite, 1}};
    const std::vector<std::pair<EffectKind, int>> zombieKinds = {
        {EffectKind::PeaSplat, 10},         {EffectKind::ArmDrop, 20},
        {EffectKind::FootballArmDrop, 20},  {EffectKind::NewspaperArmDrop, 20},
        {EffectKind::PolevaultArmDrop, 20}, {EffectKind::YetiArmDrop, 20},
        {EffectKind::ConeDrop, 30},         {EffectKind::BucketDrop, 30},
        {EffectKind::HelmetDrop, 30},       {EffectKind::NewspaperDrop, 30},
        {EffectKind::NewspaperRage, 30},    {EffectKind::ScreendoorDrop, 30},
        {EffectKind::HeadDrop, 40},         {EffectKind::PolevaultHeadDrop, 40},
        {EffectKind::FootballHeadDrop, 40}, {EffectKind::NewspaperHeadDrop, 40},
        {EffectKind::YetiHeadDrop, 40},     {static_cast<EffectKind>(5), 1},
        {static_cast<EffectKind>(24), 1}};
    // check takes the effect by value, so each kind starts fresh and the fixture's lists stay
    // untouched.
    const auto check = [&](Effect e, int lifetime) {
        for (int k = 1; k < lifetime; ++k) {
            e.update();
            ASSERT_EQ(e.finished, 0) << "kind " << int(e.kind) << " update " << k;
        }
        e.update();
        EXPECT_EQ(e.finished, 1) << "kind " << int(e.kind);
    };
    // Each kind must stay unfinished through every update before its lifetime and finish exactly
    // on that one.
    for (const auto& [kind, lifetime] : plantKinds) check(Effect(kind, &p), lifetime);
    for (const auto& [kind, lifetime] : zombieKinds) check(Effect(kind, &z), lifetime);
    // Values beyond the table.
    Effect odd(EffectKind::ArmDrop, &z);
    // 29 is past the 29 kinds numbered 0 to 28, and such a kind still finishes after one update.
    odd.kind = static_cast<EffectKind>(29);
    check(std::move(odd), 1);
}

// Every kind up to the portal swirl is made with speed 5, though only the two projectiles
// move by it; the kinds that zombies drop are made with 0.
TEST_F(EffectTest, EveryKindIsMadeWithItsSpeed) {
    const Zombie& z = addZombieAt(2, 1, 600);
    // Every kind is made from the same zombie, so the speed can depend only on the kind.
    const float speeds[] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0, 0,
                            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(std::size(speeds), 29u);
    for (uint8_t kind = 0; kind < std::size(speeds); ++kind)
        EXPECT_EQ(Effect(static_cast<EffectKind>(kind), &z).speed, speeds[kind])
            << "kind " << int(kind);
}

TEST_F(EffectTest, HeadRollsFromItsThirtiethUpdate) {
    const Zombie& z = addZombieAt(1, 0, -500);
    Effect head(EffectKind::FootballHeadDrop, &z);
    // A two-sequence puppet shows the switch whatever the head's own art.
    head.puppet =
        SpriteNode::create(std::vector<NodeMotion>(2), 0, SheetId::Zombies, 0, 0, 0, nullptr);
    // Twenty-nine updates keep sequence 0 and the 30th switches to 1. The head then finishes on
    // update 40, the lifetime shared by the head drops.
    for (int k = 1; k < 30; ++k) head.update();
    EXPECT_EQ(head.puppet->sequence, 0);
    head.update();
    EXPECT_EQ(head.puppet->sequence, 1);
    for (int k = 31; k < 40; ++k) head.update();
    EXPECT_EQ(head.finished, 0);
    head.update();
    EXPECT_EQ(head.finished, 1);
}

TEST_F(EffectTest, NewspaperWalksFasterWhenItsRageEnds) {
    addZombieAt(2, 1, 700, ZombieState::Walking, ZombieType::Newspaper);
    addZombieAt(2, 2, 700, ZombieState::Walking, ZombieType::Conehead);
    Zombie& reader = game.zombies[2][0];
    Zombie& other = game.zombies[2][1];
    // Both speeds start at 0, so any 0.75 seen later can only come from an effect finishing.
    reader.speed = 0;
    other.speed = 0;
    const size_t rage = addEffect(2, EffectKind::NewspaperRage, &reader);
    const size_t cone = addEffect(2, EffectKind::ConeDrop, &other);
    // The rage ends on its 30th update and sets the reader's speed. The cone drop also runs all 30
    // updates yet leaves the conehead at 0.
    update(2, rage, 29);
    EXPECT_EQ(game.zombies[2][0].speed, 0.0f);
    update(2, rage);
    update(2, cone, 30);
    EXPECT_EQ(game.zombies[2][0].speed, 0.75f);
    EXPECT_EQ(game.zombies[2][1].speed, 0.0f); // not a newspaper zombie

    // Found by identity after the list has been reordered.
    std::swap(game.zombies[2][0], game.zombies[2][1]);
    game.zombies[2][1].speed = 0;
    const size_t paper = addEffect(2, EffectKind::NewspaperDrop, &game.zombies[2][1]);
    update(2, paper, 30);
    EXPECT_EQ(game.zombies[2][1].speed, 0.75f);

    // Gone from its list (a portal took it): the change is dropped.
    const size_t late = addEffect(2, EffectKind::NewspaperRage, &game.zombies[2][1]);
    // The zombie is erased before any update, and the effect still finishes on update 30 without
    // setting any speed.
    game.zombies[2].erase(game.zombies[2].begin() + 1);
    update(2, late, 30);
    EXPECT_EQ(game.effects[2][late].finished, 1);
}

TEST_F(EffectTest, StompWaveCrushesActivePlantsColumnByColumn) {
    const int t = 3;
    addNumberedPlant(t, 1, 2, 6); // column index 5: crushed on update 20
    addNumberedPlant(t, 2, 2, 5); // column index 4: still being planted, passed over
    game.plants[t][1].state = PlantState::Placed;
    addNumberedPlant(t, 3, 2, 1); // column index 0: crushed on update 120
    addNumberedPlant(t, 4, 3, 4); // another row
    Zombie& yeti = addZombieAt(t, 1, 700, ZombieState::Walking, ZombieType::Yeti);
    // The yeti stands in column 6. The wave moves one column inward every 20 updates: column 5 on
    // update 20, column 4 on 40, down to column 0 on 120.
    yeti.column = 6;
    const size_t wave = addEffect(t, EffectKind::StompWave, &yeti);
    // nextSound is recorded before the crush so the test can find the sound slot the crunch would
    // take.
    const uint16_t voice = game.nextSound;

    update(t, wave, 19);
    EXPECT_EQ(game.plants[t][0].state, PlantState::Active);
    update(t, wave);
    const Plant& crushed = game.plants[t][0];
    EXPECT_EQ(crushed.state, PlantState::Dead);
    EXPECT_EQ(crushed.health, 0);
    // A crushed plant has both row and column set to kRowDead, its health set to 0 and its board
    // cell cleared.
    EXPECT_EQ(crushed.row, kRowDead);
    EXPECT_EQ(crushed.column, kRowDead);
    EXPECT_EQ(game.board[t][1][5], 0);
    EXPECT_EQ(game.effects[t][wave].column, 5);
    ASSERT_EQ(game.effects[t].size(), 2u);
    EXPECT_EQ(game.effects[t][1].kind, EffectKind::DirtBurst);
    EXPECT_EQ(game.effects[t][1].x, 586.0f + 25.0f); // made from the plant where it stood
    // A sound may not be started, so the buffer is checked only when nextSound has moved on.
    if (game.nextSound != voice) {
        EXPECT_EQ(game.audio->sounds[voice].getBuffer(),
                  &game.audio->soundBuffers[static_cast<int>(SoundId::CherryBomb)]);
    }

    update(t, wave, 20); // column 4: the plant being planted keeps its cell
    EXPECT_EQ(game.plants[t][1].state, PlantState::Placed);
    EXPECT_EQ(game.board[t][1][4], 1);
    // Updates 41 to 120 cover columns 3 down to 0, crushing the column-0 plant. The plant in
    // another row stays Active, and the list holds the wave and two dirt bursts.
    update(t, wave, 80); // columns 3, 2, 1, 0
    EXPECT_EQ(game.plants[t][2].state, PlantState::Dead);
    EXPECT_EQ(game.plants[t][3].state, PlantState::Active);
    EXPECT_EQ(game.effects[t].size(), 3u);
    update(t, wave, 19);
    EXPECT_EQ(game.effects[t][wave].finished, 0);
    // The wave ends 20 updates after column 0, on update 140.
    update(t, wave); // update 140
    EXPECT_EQ(game.effects[t][wave].finished, 1);
}

TEST_F(EffectTest, DepthByTeamParityRowAndIndex) {
    const Zombie& z = addZombieAt(1, 3, -500);
    Effect e(EffectKind::ArmDrop, &z);
    // The cases fit a base of 8000 + 4000 per row for odd teams and 48000 - 4000 per row for even
    // teams, plus 5 per index. Team 1, row 3, index 4 gives 20000 + 20 = 20020.
    EXPECT_EQ(e.depth(4), 20020.0f);
    e.team = 2;
    e.row = 0;
    EXPECT_EQ(e.depth(0), 48000.0f);
    e.row = 4;
    EXPECT_EQ(e.depth(1), 32005.0f);
    e.row = 25; // any other row takes row 0's base
    EXPECT_EQ(e.depth(2), 48010.0f);
    e.team = 3;
    // 65535 * 5 = 327675 is the index term at the largest index. Row 25 falls back to the odd
    // base, 8000.
    EXPECT_EQ(e.depth(65535), 8000.0f + 327675.0f);
}

TEST_F(EffectTest, DrawOrderLowerFirstThenFartherFromCentre) {
    const Zombie& z = addZombieAt(1, 3, -500);
    Effect a(EffectKind::ArmDrop, &z);
    Effect b(EffectKind::ArmDrop, &z);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float ay, ax, by, bx;
        bool less;
    };
    // A lower y draws first whatever x is. With equal y, the larger |x| draws first (-800 before
    // 300). Equal positions give false both ways, as does a NaN in any compared coordinate.
    const Case cases[] = {
        {-10, 0, 5, 900, true},   {5, 900, -10, 0, false}, {7, -800, 7, 300, true},
        {7, 300, 7, -800, false}, {7, 300, 7, 300, false}, {nan, 1, 0, 0, false},
        {0, 0, nan, 1, false},    {0, nan, 0, 5, false},
    };
    for (const Case& c : cases) {
        a.y = c.ay;
        a.x = c.ax;
        b.y = c.by;
        b.x = c.bx;
        EXPECT_EQ(a < b, c.less) << c.ay << "," << c.ax << " vs " << c.by << "," << c.bx;
    }
}

} // namespace
