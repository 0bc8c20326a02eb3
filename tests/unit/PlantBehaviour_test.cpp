// Plant behaviour: shot timing, the Chomper's reach and chewing, the nuts' damage stages,
// death, and run-time planting.
#include "TestScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each test gets the fixture's scene as `game`, while the looped tests build a local TestScene for
// every case so that no case sees another's plants, zombies, effects or sounds.
class PlantBehaviour : public ::testing::Test, public TestScene {
  protected:
    // What the match tick does for a Fire statement.
    static void fire(Plant& p) {
        // `act` starts the action, and only afterwards is the cooldown set to the type's reload.
        // The shot test expects the cooldown to hold that value, untouched, until the action ends.
        p.act();
        p.cooldown = kPlantReload[p.type];
    }
    // What the match tick does for a Place statement at a 1-based cell.
    void plantAt(Plant& p, int team, uint16_t row, uint16_t column) {
        // `plantingTick` runs before `place` so that it still sees the plant's old cell. The
        // marker test expects the marker there (369, 228) and not at the new cell.
        p.plantingTick();
        p.place(static_cast<uint8_t>(team), row, column);
        // The board is 0-based, so a place at row 5, column 8 marks board[team][4][7]. Later tests
        // expect a plant's death to reset its cell to 0.
        game.board[team][row - 1][column - 1] = 1;
    }
    // `head` is the node at path {0, 0, 0} of a shooter's tree. The Chomper's head sits one level
    // deeper, as child 4 of that node.
    static SpriteNode* head(Plant& p) { return p.puppet->at({0, 0, 0}); }
    static SpriteNode* chomperHead(Plant& p) { return p.puppet->at({0, 0, 0, 4}); }
    static SpriteNode* catch1(Plant& p) { return p.puppet->at(kChomperCatch1); }
    static SpriteNode* catch2(Plant& p) { return p.puppet->at(kChomperCatch2); }
};

// In the loop below, `update` counts from 0, so `released == 18` means the pea appears during the
// nineteenth call to `update`.
TEST_F(PlantBehaviour, ShootersReleaseOnePeaOnTheirEighteenthUpdateAndReloadAfterIt) {
    struct Case {
        PlantType type;
        EffectKind projectile;
        uint16_t reload;
    };
    for (const Case& c : {Case{PlantType::Peashooter, EffectKind::Pea, 80},
                          Case{PlantType::Repeater, EffectKind::Pea, 40},
                          Case{PlantType::Gatling, EffectKind::Pea, 20},
                          Case{PlantType::SnowPea, EffectKind::SnowPea, 80}}) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type));
        TestScene scene;
        // Team 2's plant at row 0, column 1 stands at (261, 456). Its pea therefore starts at 261
        // + 25 = 286.
        Plant& p = scene.addPlant(c.type, 2, 0, 1); // (261, 456)
        const uint16_t reload = c.reload;
        const uint16_t voice = scene.game.nextSound;
        fire(p);
        EXPECT_EQ(head(p)->sequence, 2);
        EXPECT_EQ(head(p)->rotation, 9.0f);
        int released = -1;
        int ready = -1;
        // The loop runs 5 updates past the expected ready point, so a late cooldown still gets
        // recorded. For example, a Peashooter runs updates 0..103 and should be ready at update 18
        // + 80 = 98.
        for (int update = 0; update <= 18 + reload + 5; ++update) {
            p.update();
            // Only the first update that leaves team 2's effect list non-empty is recorded. A
            // second pea would be caught by the size check after the loop.
            if (released < 0 && !scene.game.effects[2].empty()) released = update;
            if (ready < 0 && p.cooldown == 0) ready = update;
            if (update == 10) {
                EXPECT_EQ(p.cooldown, reload); // no countdown while acting
            }
        }
        EXPECT_EQ(released, 18);
        EXPECT_EQ(ready, 18 + reload);
        ASSERT_EQ(scene.effectKinds(2), std::vector<EffectKind>{c.projectile});
        EXPECT_EQ(scene.game.effects[2][0].x, 286.0f);
        EXPECT_EQ(scene.soundsSince(voice), std::vector<SoundId>{SoundId::Throw});
        EXPECT_EQ(p.actionTicks, 0);
        EXPECT_EQ(head(p)->sequence, 0);
    }
}

// This counts 19 updates, the same as the release point in the shot test, so the head's idle
// restarts exactly at release.
TEST_F(PlantBehaviour, ShotRestartsTheIdleFromItsStartsAfterRelease) {
    Plant& p = addPlant(PlantType::Peashooter, 0, 1, 1);
    fire(p);
    for (int update = 0; update <= 18; ++update) p.update();
    // The release selected sequence 0, then the update animated one tick.
    EXPECT_FLOAT_EQ(head(p)->rotation, 18.0f - 1.8f);
    // The stem's idle runs the other way from the head's: it starts at -18 and steps by +1.8.
    EXPECT_FLOAT_EQ(p.puppet->child(0)->rotation, -18.0f + 1.8f);
}

TEST_F(PlantBehaviour, FiringDoesNothingForNutsPortalsAndPlantsOffTheBoard) {
    for (PlantType type : {PlantType::WallNut, PlantType::TallNut, PlantType::Portal}) {
        Plant& p = addPlant(type, 1, 2, static_cast<uint16_t>(type));
        p.act();
        EXPECT_EQ(p.actionTicks, 0) << "type " << int(type);
    }
    Plant& idle = addPlant(PlantType::Peashooter, 1, 0, 9);
    // A plant that is still being planted ignores `act` as well: no action starts and no pea
    // appears.
    idle.state = PlantState::Placed;
    idle.act();
    EXPECT_EQ(idle.actionTicks, 0);
    EXPECT_TRUE(game.effects[1].empty());
}

// The Chomper stands in row 2, column 3. Only zombies in lane 2 at column 3 or 4 are bitten, so
// its reach is its own column and the next higher one. Other lanes, column 2 and column 5 are
// missed.
TEST_F(PlantBehaviour, ChomperReachesItsOwnCellAndTheNextOneOut) {
    struct Case {
        uint16_t lane, column;
        bool bitten;
    };
    const Case cases[] = {{2, 2, false}, {2, 3, true},  {2, 4, true},
                          {2, 5, false}, {1, 3, false}, {3, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zombie lane " << c.lane << " column " << c.column);
        TestScene scene;
        Plant& chomper = scene.addPlant(PlantType::Chomper, 2, 2, 3);
        Zombie& z = scene.addZombie(ZombieType::Conehead, 2, c.lane);
        z.column = c.column;
        const uint16_t voice = scene.game.nextSound;
        fire(chomper);
        for (int update = 0; update <= 18; ++update) chomper.update();
        EXPECT_EQ(chomper.actionTicks, 0);
        EXPECT_EQ(chomper.hit, c.bitten ? 1 : 0);
        EXPECT_EQ(chomper.scored, c.bitten ? 1 : 0);
        // A miss keeps the 300 set by `fire`. A bite replaces it with 2000.
        EXPECT_EQ(chomper.cooldown, c.bitten ? 2000 : 300);
        // On a catch, the catch nodes show Zombies-sheet sprites 116 and 115. Otherwise they stay
        // hidden.
        EXPECT_EQ(catch1(chomper)->sprite, c.bitten ? 116 : kHiddenSprite);
        EXPECT_EQ(catch2(chomper)->sprite, c.bitten ? 115 : kHiddenSprite);
        EXPECT_EQ(chomperHead(chomper)->sequence, c.bitten ? 3 : 0);
        EXPECT_EQ(z.state, c.bitten ? ZombieState::Gone : ZombieState::Walking);
        EXPECT_EQ(z.health, c.bitten ? 0 : 28); // a Conehead's full health
        // A successful bite scores 5 for the Chomper's team.
        EXPECT_EQ(scene.game.scores[2], c.bitten ? 5 : 0);
        EXPECT_EQ(scene.soundsSince(voice),
                  c.bitten ? std::vector<SoundId>{SoundId::BigChomp} : std::vector<SoundId>{});
        // The bite never enters the effect list.
        EXPECT_TRUE(scene.game.effects[2].empty());
    }
}

// Both zombies are in reach at columns 4 and 3. The one added first to the list is eaten even
// though the other is in the Chomper's own column.
TEST_F(PlantBehaviour, ChomperBitesTheEarlierZombieOfTheListAndSparesADyingOne) {
    Plant& chomper = addPlant(PlantType::Chomper, 3, 0, 3);
    Zombie& outer = addZombie(ZombieType::Regular, 3, 0);
    outer.column = 4;
    Zombie& inner = addZombie(ZombieType::Regular, 3, 0);
    inner.column = 3;
    fire(chomper);
    for (int update = 0; update <= 18; ++update) chomper.update();
    EXPECT_EQ(outer.state, ZombieState::Gone);
    EXPECT_EQ(inner.state, ZombieState::Walking);

    // A zombie whose death has started is left alone, but the bite still counts as a catch.
    Plant& second = addPlant(PlantType::Chomper, 3, 4, 6);
    Zombie& dying = addZombie(ZombieType::Regular, 3, 4);
    dying.column = 6;
    dying.health = 0;
    // A zombie at health 0 still counts as a catch: `hit` is 1 and the cooldown is 2000. Yet team
    // 3's score stays at the 5 from the first bite, so this catch adds nothing.
    fire(second);
    for (int update = 0; update <= 18; ++update) second.update();
    EXPECT_EQ(second.hit, 1);
    EXPECT_EQ(second.cooldown, 2000);
    EXPECT_EQ(dying.state, ZombieState::Walking);
    EXPECT_EQ(game.scores[3], 5);
}

// The chewing zombie is placed in the Chomper's own column 0 of lane 1.
TEST_F(PlantBehaviour, ChewingEndsWhenTheCatchCooldownRunsOut) {
    Plant& chomper = addPlant(PlantType::Chomper, 0, 1, 0);
    Zombie& z = addZombie(ZombieType::Regular, 0, 1);
    z.column = 0;
    fire(chomper);
    for (int update = 0; update <= 18; ++update) chomper.update();
    ASSERT_EQ(chomper.cooldown, 2000);
    // After the catch, each update takes exactly 1 off the cooldown: 1999 more updates bring 2000
    // down to 1.
    for (int update = 1; update < 2000; ++update) chomper.update();
    EXPECT_EQ(chomper.cooldown, 1);
    EXPECT_EQ(chomper.hit, 1);
    EXPECT_EQ(catch1(chomper)->sprite, 116);
    // The update that reaches 0 also clears `hit` and `scored`, hides both catch nodes and returns
    // the head to sequence 0.
    chomper.update();
    EXPECT_EQ(chomper.cooldown, 0);
    EXPECT_EQ(chomper.hit, 0);
    EXPECT_EQ(chomper.scored, 0);
    EXPECT_EQ(catch1(chomper)->sprite, kHiddenSprite);
    EXPECT_EQ(catch2(chomper)->sprite, kHiddenSprite);
    EXPECT_EQ(chomperHead(chomper)->sequence, 0);
}

// The cases show each bite costing 1 health (52 bites leave a WallNut at -2, so it starts at 50).
// A WallNut shows as cracked after 16 bites (34 left), as broken after 33 (17 left), and dies
// after 50. A TallNut needs 32, 66 and 100.
TEST_F(PlantBehaviour, NutsChangeLookAtTheirThresholdsAndShedChunks) {
    struct Case {
        PlantType type;
        int firstBites, secondBites, lastBites;
        uint16_t intact, cracked, broken;
    };
    for (const Case& c : {Case{PlantType::WallNut, 16, 17, 17, 200, 201, 202},
                          Case{PlantType::TallNut, 32, 34, 34, 195, 196, 197}}) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type));
        TestScene scene;
        Plant& nut = scene.addPlant(c.type, 1, 3, 2);
        SpriteNode* body = nut.puppet->at(kNutBody);
        std::vector<Effect>& effects = scene.game.effects[1];

        // Each bite adds exactly one NutCrumbs effect straight away, with no update needed.
        for (int i = 0; i < c.firstBites; ++i) nut.bitten();
        EXPECT_EQ(effects.size(), static_cast<size_t>(c.firstBites));
        ASSERT_FALSE(effects.empty());
        EXPECT_EQ(effects.back().kind, EffectKind::NutCrumbs);
        EXPECT_EQ(body->sprite, c.intact); // thresholds wait for the update
        nut.update();
        EXPECT_EQ(body->sprite, c.cracked);
        // Crossing a threshold adds two NutChunks effects after that bite's crumbs and removes the
        // threshold from the list.
        ASSERT_EQ(effects.size(), static_cast<size_t>(c.firstBites + 2));
        EXPECT_EQ(effects[c.firstBites].kind, EffectKind::NutChunks);
        EXPECT_EQ(effects[c.firstBites + 1].kind, EffectKind::NutChunks);
        EXPECT_EQ(nut.damageThresholds.size(), 1u);

        for (int i = 0; i < c.secondBites; ++i) nut.bitten();
        nut.update();
        EXPECT_EQ(body->sprite, c.broken);
        // The running count is one crumb per bite plus two chunks for each of the two thresholds.
        EXPECT_EQ(effects.size(), static_cast<size_t>(c.firstBites + c.secondBites + 4));
        EXPECT_TRUE(nut.damageThresholds.empty());
        EXPECT_EQ(nut.state, PlantState::Active);

        const uint16_t voice = scene.game.nextSound;
        for (int i = 0; i < c.lastBites; ++i) nut.bitten();
        nut.update();
        EXPECT_EQ(nut.state, PlantState::Dead);
        // A dead plant's row and column are both set to kRowDead, and its board cell is cleared.
        EXPECT_EQ(nut.row, kRowDead);
        EXPECT_EQ(nut.column, kRowDead);
        EXPECT_EQ(scene.game.board[1][3][2], 0);
        EXPECT_EQ(scene.soundsSince(voice), std::vector<SoundId>{SoundId::Gulp});
    }
}

// The seven updates move the sway away from its start, so the frozen pose (-2, 0.65) shows that
// the bite fixed the body's current pose.
TEST_F(PlantBehaviour, ANutsFirstBiteStopsItsSwayForGood) {
    Plant& nut = addPlant(PlantType::WallNut, 2, 0, 0);
    for (int i = 0; i < 7; ++i) nut.update();
    SpriteNode* body = nut.puppet->at(kNutBody);
    nut.bitten();
    EXPECT_EQ(body->rotation, -2.0f);
    EXPECT_EQ(body->scaleY, 0.65f);
    // The idle record's steps are zeroed, which is why later updates cannot move the body again.
    EXPECT_EQ(body->record(PlantSequence::Idle).rotationStep, 0.0f);
    EXPECT_EQ(body->record(PlantSequence::Idle).scaleYStep, 0.0f);
    for (int i = 0; i < 20; ++i) nut.update();
    EXPECT_EQ(body->rotation, -2.0f);
    EXPECT_EQ(body->scaleY, 0.65f);
    // Passing a threshold afterwards changes the look and does not restart the sway.
    for (int i = 0; i < 15; ++i) nut.bitten();
    nut.update();
    EXPECT_EQ(body->sprite, 201);
    EXPECT_EQ(body->rotation, -2.0f);
}

// A single update that finds health already below both thresholds and at death applies all of
// them. It shows the broken sprite 202 at once, adds 2 + 2 chunks and plays Gulp only once.
TEST_F(PlantBehaviour, SeveralThresholdsPassInOneUpdateHighestFirst) {
    Plant& nut = addPlant(PlantType::WallNut, 3, 4, 4);
    for (int i = 0; i < 52; ++i) nut.bitten(); // health -2
    const uint16_t voice = game.nextSound;
    const size_t before = game.effects[3].size();
    nut.update();
    EXPECT_EQ(nut.puppet->at(kNutBody)->sprite, 202);
    EXPECT_EQ(game.effects[3].size(), before + 4);
    EXPECT_EQ(nut.state, PlantState::Dead);
    EXPECT_EQ(soundsSince(voice), std::vector<SoundId>{SoundId::Gulp}); // dies once
    // A dead plant only animates from now on.
    nut.update();
    EXPECT_EQ(game.effects[3].size(), before + 4);
}

// A portal takes 7 bites. Its bites leave no crumbs and its death plays no sound, unlike the nuts.
TEST_F(PlantBehaviour, APortalDiesSilentlyAfterSevenBites) {
    Plant& portal = addPlant(PlantType::Portal, 0, 3, 3);
    for (int i = 0; i < 6; ++i) portal.bitten();
    portal.update();
    EXPECT_EQ(portal.state, PlantState::Active);
    EXPECT_TRUE(game.effects[0].empty()); // no crumbs from a portal
    const uint16_t voice = game.nextSound;
    portal.bitten();
    portal.update();
    EXPECT_EQ(portal.state, PlantState::Dead);
    EXPECT_EQ(game.board[0][3][3], 0);
    EXPECT_TRUE(soundsSince(voice).empty());
}

// The plant is moved from row 2, column 2 at (344, 253) to row 5, column 8 at (748, 66). Clearing
// its old board cell is left to the caller, here the test.
TEST_F(PlantBehaviour, MovingAPlantLeavesAMarkerAndEndsWithADirtBurst) {
    Plant& p = addPlant(PlantType::Peashooter, 2, 2, 2); // (344, 253)
    p.cooldown = 0;
    const float stemRotation = p.puppet->child(0)->rotation;
    const uint16_t voice = game.nextSound;

    game.board[2][2][2] = 0;
    plantAt(p, 2, 5, 8); // row 5, column 8: (748, 66)
    p.cooldown = 1000;
    ASSERT_EQ(effectKinds(2), std::vector<EffectKind>{EffectKind::PlantingMarker});
    // The marker stands at the old position offset by (+25, -25): 344 + 25 = 369 and 253 - 25 =
    // 228.
    EXPECT_EQ(game.effects[2][0].x, 369.0f);
    EXPECT_EQ(game.effects[2][0].y, 228.0f);
    EXPECT_EQ(game.effects[2][0].row, 2);
    EXPECT_EQ(soundsSince(voice), std::vector<SoundId>{SoundId::Plant});
    EXPECT_EQ(p.state, PlantState::Placed);

    int active = -1;
    // The loop stops at the first update that finds the plant Active, at index 58, which is the
    // fifty-ninth call.
    for (int update = 0; update < 70 && active < 0; ++update) {
        p.update();
        if (p.state == PlantState::Active) active = update;
    }
    EXPECT_EQ(active, 58);
    // Neither animated nor counted down while being planted.
    EXPECT_EQ(p.puppet->child(0)->rotation, stemRotation);
    EXPECT_EQ(p.cooldown, 1000);
    ASSERT_EQ(effectKinds(2),
              (std::vector<EffectKind>{EffectKind::PlantingMarker, EffectKind::DirtBurst}));
    // The dirt burst lands 25 in front of the new position: 748 + 25 = 773, with the same y of 66.
    EXPECT_EQ(game.effects[2][1].x, 773.0f);
    EXPECT_EQ(game.effects[2][1].y, 66.0f);
    EXPECT_EQ(soundsSince(voice), (std::vector<SoundId>{SoundId::Plant, SoundId::Plant2}));
    p.update();
    // The countdown resumes on the first update after planting ends.
    EXPECT_EQ(p.cooldown, 999);
}

TEST_F(PlantBehaviour, PlantingANeverPlacedPlantMakesNoMarker) {
    // A plant built directly and never placed has no old cell, so planting it makes neither a
    // marker nor the Plant sound.
    Plant p(PlantType::Chomper, 4);
    game.plants[1].push_back(std::move(p));
    Plant& fresh = game.plants[1].back();
    const uint16_t voice = game.nextSound;
    plantAt(fresh, 1, 1, 1); // (-172, -480)
    EXPECT_TRUE(game.effects[1].empty());
    EXPECT_TRUE(soundsSince(voice).empty());
    for (int update = 0; update <= 58; ++update) fresh.update();
    EXPECT_EQ(fresh.state, PlantState::Active);
    ASSERT_EQ(effectKinds(1), std::vector<EffectKind>{EffectKind::DirtBurst});
    // Team 1's plants face -1, so the burst lands 25 behind in x: -172 - 25 = -197.
    EXPECT_EQ(game.effects[1][0].x, -197.0f);
    EXPECT_EQ(soundsSince(voice), std::vector<SoundId>{SoundId::Plant2});
}

} // namespace
