// Zombie behaviour: damage stages by type, hits and chill, the newspaper's rage, the vault
// and the leap, eating, the house, death, bites and portal transfers.
#include "TestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr int kRight = 2; // a right-hand board: zombies walk towards smaller x

// Pairs an effect kind with the zombie's health in the update that produced it, so one comparison
// checks both which part fell and at which threshold it fell. The defaulted == lets whole vectors
// be compared in order.
struct Dropped {
    EffectKind kind;
    int health; // the zombie's health in the update that made it
    friend bool operator==(const Dropped&, const Dropped&) = default;
};

// Builds a strike of the given kind aimed at z and applies it through hit(), so a test can damage
// a zombie without any projectile flying across the board.
void hitWith(Zombie& z, EffectKind kind) {
    z.hit(strike(kind, z));
}

// Runs a team's zombie pass the way the match tick does: a zombie that passed a portal is
// taken out of the list and the index is examined again.
void zombiePass(Game& g, int team) {
    // size() is read again on every pass because removeTransferred shrinks the list. The index
    // advances only when the zombie stayed, so the zombie that moves into slot i is updated once,
    // never skipped and never updated twice.
    for (std::size_t i = 0; i < g.zombies[team].size();) {
        if (g.zombies[team][i].update() == UpdateResult::Transferred)
            g.removeTransferred(team, i);
        else
            ++i;
    }
}

TEST(ZombieBehaviour, DamageStagesDropPartsAtTheTypesThresholds) {
    struct Case {
        ZombieType type;
        std::vector<Dropped> drops;
    };
    const Case cases[] = {
        {ZombieType::Regular, {{EffectKind::ArmDrop, 5}, {EffectKind::HeadDrop, 0}}},
        {ZombieType::Flag, {{EffectKind::ArmDrop, 5}, {EffectKind::HeadDrop, 0}}},
        {ZombieType::Conehead,
         {{EffectKind::ConeDrop, 10}, {EffectKind::ArmDrop, 5}, {EffectKind::HeadDrop, 0}}},
        {ZombieType::Polevault,
         {{EffectKind::PolevaultArmDrop, 8}, {EffectKind::PolevaultHeadDrop, 0}}},
        {ZombieType::Buckethead,
         {{EffectKind::BucketDrop, 10}, {EffectKind::ArmDrop, 5}, {EffectKind::HeadDrop, 0}}},
        {ZombieType::Newspaper,
         {{EffectKind::NewspaperDrop, 8},
          {EffectKind::NewspaperRage, 8},
          {EffectKind::NewspaperArmDrop, 4},
          {EffectKind::NewspaperHeadDrop, 0}}},
        {ZombieType::Screendoor,
         {{EffectKind::ScreendoorDrop, 10}, {EffectKind::ArmDrop, 5}, {EffectKind::HeadDrop, 0}}},
        {ZombieType::Football,
         {{EffectKind::HelmetDrop, 10},
          {EffectKind::FootballArmDrop, 5},
          {EffectKind::FootballHeadDrop, 0}}},
        {ZombieType::Dancing, {{EffectKind::HeadDrop, 0}}},
        {ZombieType::Yeti, {{EffectKind::YetiArmDrop, 23}, {EffectKind::YetiHeadDrop, 0}}},
    };
    // Each type gets a fresh scene, so thresholds, effects and scores from one case cannot leak
    // into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TestScene scene;
        Zombie& z = scene.addZombie(c.type, kRight);
        std::vector<Dropped> drops;
        int updates = 0;
        // One pea per update takes 1 health until health reaches 0. Then updates continue with no
        // hits until the death completes. The 200-update cap ends the loop if a type never reaches
        // Gone, and the assertions below then report it.
        while (z.state != ZombieState::Gone && updates < 200) {
            if (z.health > 0) hitWith(z, EffectKind::Pea);
            // Resetting x before every update stops the zombie walking on over the many updates
            // the loop needs.
            z.x = 1120; // stay at the entry edge
            // Only effects appended after this mark belong to this update, so each is recorded
            // with the health that fired it. For example, a Conehead's ConeDrop is recorded at
            // health 10.
            const std::size_t before = scene.game.effects[kRight].size();
            z.update();
            ++updates;
            for (std::size_t i = before; i < scene.game.effects[kRight].size(); ++i)
                drops.push_back({scene.game.effects[kRight][i].kind, z.health});
        }
        EXPECT_EQ(drops, c.drops);
        EXPECT_EQ(z.state, ZombieState::Gone);
        EXPECT_EQ(z.lane, kLaneRemoved);
        // The kill scores 5 for the board's team exactly once, even though the loop keeps updating
        // the zombie through its death.
        EXPECT_EQ(scene.game.scores[kRight], 5);
        // Every threshold has fired by the end, so the list is empty rather than holding stages
        // that were never reached.
        EXPECT_TRUE(z.damageThresholds.empty());
        if (c.type == ZombieType::Flag) {
            EXPECT_EQ(z.puppet->at(kFlag)->sprite, 61);
        }
    }
}

TEST(ZombieBehaviour, ArmourWearsAtItsThresholds) {
    struct Case {
        ZombieType type;
        int16_t health;
        NodePath path;
        uint16_t sprite;
        uint8_t armour;
    };
    const Case cases[] = {
        {ZombieType::Conehead, 21, kCone, 4, 1},
        {ZombieType::Conehead, 15, kCone, 5, 1},
        {ZombieType::Conehead, 10, kCone, kHiddenSprite, 0},
        {ZombieType::Buckethead, 46, kBucket, 1, 1},
        {ZombieType::Buckethead, 28, kBucket, 2, 1},
        {ZombieType::Screendoor, 46, kScreenDoor, 182, 1},
        {ZombieType::Screendoor, 28, kScreenDoor, 183, 1},
        {ZombieType::Football, 56, kFootballHelmet, 66, 1},
        {ZombieType::Football, 33, kFootballHelmet, 67, 1},
        {ZombieType::Football, 10, kFootballHelmet, kHiddenSprite, 1}, // the helmet is no armour
        {ZombieType::Newspaper, 13, kNewspaperPaper, 201, 1},
        {ZombieType::Newspaper, 10, kNewspaperPaper, 202, 1},
        {ZombieType::Newspaper, 8, kNewspaperPaper, kHiddenSprite, 0},
        {ZombieType::Newspaper, 8, kNewspaperScrap1, 188, 0},
        {ZombieType::Newspaper, 8, kNewspaperScrap2, 189, 0},
        {ZombieType::Newspaper, 8, kNewspaperHead, 199, 0}, // the angry head
        {ZombieType::Newspaper, 8, kNewspaperEye1, kHiddenSprite, 0},
        {ZombieType::Newspaper, 4, kNewspaperNearUpperArm, 193, 0},
        {ZombieType::Newspaper, 4, kNewspaperScrap2, kHiddenSprite, 0},
        {ZombieType::Polevault, 8, kPolevaultNearUpperArm, 174, 1},
        {ZombieType::Polevault, 8, kPolevaultNearHand, kHiddenSprite, 1},
        {ZombieType::Yeti, 23, kYetiNearUpperArm, 149, 1},
        {ZombieType::Yeti, 23, kYetiNearForearm, kHiddenSprite, 1},
        {ZombieType::Regular, 5, kCommonNearUpperArm, 133, 1},
        {ZombieType::Regular, 5, kCommonNearForearm, kHiddenSprite, 1},
        {ZombieType::Dancing, 8, kCommonNearUpperArm, 132, 1}, // the dancer's stage changes nothing
    };
    // Each case sets health directly and makes one update, which fires the stage for that health.
    // The case then names one node's sprite and the hasArmor value expected right after. Football
    // at 10 shows that a hidden helmet can leave hasArmor at 1.
    for (const Case& c : cases) {
        TestScene scene;
        Zombie& z = scene.addZombie(c.type, 1);
        z.health = c.health;
        z.update();
        // The streamed type and health name the failing case, because the table holds several rows
        // per type.
        EXPECT_EQ(z.puppet->at(c.path)->sprite, c.sprite) << int(c.type) << " at " << c.health;
        EXPECT_EQ(z.hasArmor, c.armour) << int(c.type) << " at " << c.health;
    }
}

// Every sprite of the tree, depth first.
void collectSprites(const SpriteNode& node, std::vector<uint16_t>& out) {
    // Pre-order walk: the node's own sprite comes first, then each child slot in order. Empty
    // slots are skipped, so two trees compare equal only if they have the same shape and the same
    // sprites.
    out.push_back(node.sprite);
    for (uint8_t slot = 0; slot < node.childCount; ++slot)
        if (const SpriteNode* child = node.child(slot)) collectSprites(*child, out);
}

TEST(ZombieBehaviour, StagesAnswerOnlyTheirOwnThresholdsAndOnlyLimbsAndPaperSound) {
    struct Case {
        ZombieType type;
        uint16_t value;
        bool looksChange;
        int effects;
        std::vector<PlayedSound> sounds;
    };
    const Case cases[] = {
        // Another type's threshold, or the dancer's, changes nothing at all.
        {ZombieType::Conehead, 13, false, 0, {}},
        {ZombieType::Buckethead, 21, false, 0, {}},
        {ZombieType::Polevault, 5, false, 0, {}},
        {ZombieType::Regular, 8, false, 0, {}},
        {ZombieType::Dancing, 8, false, 0, {}},
        // Wear and falling armour are silent.
        {ZombieType::Conehead, 21, true, 0, {}},
        {ZombieType::Screendoor, 28, true, 0, {}},
        {ZombieType::Buckethead, 10, true, 1, {}},
        {ZombieType::Football, 10, true, 1, {}},
        {ZombieType::Screendoor, 10, true, 1, {}},
        // An arm pops; the paper rips and its reader roars.
        {ZombieType::Flag, 5, true, 1, {{SoundId::LimbsPop, 25}}},
        {ZombieType::Yeti, 23, true, 1, {{SoundId::LimbsPop, 25}}},
        {ZombieType::Newspaper,
         8,
         true,
         2,
         {{SoundId::NewspaperRip, 25}, {SoundId::NewspaperRarrgh, 40}}},
    };
    for (const Case& c : cases) {
        // The message names the type and the threshold value, because several rows share a type.
        SCOPED_TRACE(testing::Message() << int(c.type) << " at " << c.value);
        TestScene scene;
        // onDamageThreshold is called directly with a value, not by lowering health. This shows
        // that a stage reacts only to the thresholds of its own type.
        Zombie& z = scene.addZombie(c.type, kRight);
        std::vector<uint16_t> before, after;
        collectSprites(*z.puppet, before);
        // Marks the sound counter before the call, so playedSince returns only the sounds this
        // stage played, each with its accompanying number.
        const uint16_t from = scene.game.nextSound;
        z.onDamageThreshold(c.value);
        collectSprites(*z.puppet, after);
        // Comparing the whole sprite list before and after catches a change anywhere in the
        // puppet, not only on the node the stage is meant to touch.
        EXPECT_EQ(after != before, c.looksChange);
        EXPECT_EQ(static_cast<int>(scene.game.effects[kRight].size()), c.effects);
        EXPECT_EQ(playedSince(scene.game, from), c.sounds);
    }
}

TEST(ZombieBehaviour, HitSoundsTellTheArmour) {
    struct Case {
        ZombieType type;
        uint8_t armour;
        std::vector<SoundId> sounds;
    };
    const Case cases[] = {
        {ZombieType::Regular, 1, {SoundId::Splat}},
        {ZombieType::Conehead, 1, {SoundId::Splat, SoundId::PlasticHit}},
        {ZombieType::Conehead, 0, {SoundId::Splat}},
        {ZombieType::Buckethead, 1, {SoundId::ShieldHit}},
        {ZombieType::Buckethead, 0, {SoundId::Splat}},
        {ZombieType::Screendoor, 1, {SoundId::Splat, SoundId::ShieldHit2}},
        {ZombieType::Screendoor, 0, {SoundId::Splat}},
        {ZombieType::Football, 1, {SoundId::PlasticHit2}},
        {ZombieType::Newspaper, 1, {SoundId::Splat}},
    };
    for (const Case& c : cases) {
        TestScene scene;
        // hasArmor is set by hand, so the same type can be hit with and without armour without
        // crossing any damage threshold.
        Zombie& z = scene.addZombie(c.type, 0);
        z.hasArmor = c.armour;
        const uint16_t from = scene.game.nextSound;
        const int16_t health = z.health;
        hitWith(z, EffectKind::Pea);
        // A pea takes exactly 1 health whatever armour the zombie has; only the sounds differ.
        // Buckethead and Football with armour play no Splat at all.
        EXPECT_EQ(z.health, health - 1);
        EXPECT_EQ(scene.soundsSince(from), c.sounds) << int(c.type) << " " << int(c.armour);
    }
}

TEST(ZombieBehaviour, SnowPeasChillOnceAndTheChillWearsOff) {
    TestScene scene;
    Zombie& z = scene.addZombie(ZombieType::Regular, kRight);
    uint16_t from = scene.game.nextSound;
    hitWith(z, EffectKind::SnowPea);
    // The first snow pea plays Frozen after the Splat and halves the walking speed from 0.25 to
    // 0.125.
    EXPECT_EQ(scene.soundsSince(from), (std::vector{SoundId::Splat, SoundId::Frozen}));
    EXPECT_EQ(z.chilled, 1);
    EXPECT_FLOAT_EQ(z.speed, 0.125f);
    for (int i = 0; i < 40; ++i) z.update();
    from = scene.game.nextSound;
    // After 40 updates the count has partly run down. A second snow pea sets chillTicks back to
    // 150 but neither halves the speed again nor plays Frozen.
    hitWith(z, EffectKind::SnowPea); // restarts the count, no second slow-down
    EXPECT_EQ(scene.soundsSince(from), (std::vector{SoundId::Splat}));
    EXPECT_FLOAT_EQ(z.speed, 0.125f);
    EXPECT_EQ(z.chillTicks, 150);
    // 149 updates leave the zombie chilled. The 150th clears the chill and restores the full speed
    // of 0.25.
    for (int i = 0; i < 149; ++i) z.update();
    EXPECT_EQ(z.chilled, 1);
    z.update();
    EXPECT_EQ(z.chilled, 0);
    EXPECT_FLOAT_EQ(z.speed, 0.25f);

    // The screen door shields its bearer until it falls.
    Zombie& door = scene.addZombie(ZombieType::Screendoor, kRight);
    // While its door is up, a Screendoor ignores the chill entirely: chilled, chillTicks and speed
    // are all unchanged.
    hitWith(door, EffectKind::SnowPea);
    EXPECT_EQ(door.chilled, 0);
    EXPECT_EQ(door.chillTicks, 0);
    EXPECT_FLOAT_EQ(door.speed, 0.25f);
    // At health 11 a pea brings it to 10, and the next update fires the door stage. From then on a
    // snow pea chills it like any other zombie.
    door.health = 11;
    hitWith(door, EffectKind::Pea);
    door.update(); // the door falls at 10
    EXPECT_EQ(door.hasArmor, 0);
    hitWith(door, EffectKind::SnowPea);
    EXPECT_EQ(door.chilled, 1);
    EXPECT_FLOAT_EQ(door.speed, 0.125f);
}

TEST(ZombieBehaviour, NewspaperRagesThenRunsWhenItsEffectsEnd) {
    TestScene scene;
    Zombie& z = scene.addZombie(ZombieType::Newspaper, kRight);
    // At 9 health, one pea takes it to 8, and the update then fires both NewspaperDrop and
    // NewspaperRage.
    z.health = 9;
    hitWith(z, EffectKind::Pea);
    const float x = z.x;
    z.update();
    EXPECT_FLOAT_EQ(z.speed, 0);
    // The update that fires the rage already stops the zombie: it does not step, even though it
    // walked before.
    EXPECT_FLOAT_EQ(z.x, x);
    ASSERT_EQ(scene.effectKinds(kRight),
              (std::vector{EffectKind::NewspaperDrop, EffectKind::NewspaperRage}));
    // The effects are advanced together with the zombie, as a match tick would do. For all 30
    // ticks the speed stays 0.
    for (int tick = 1; tick <= 30; ++tick) {
        EXPECT_FLOAT_EQ(z.speed, 0) << tick;
        z.update();
        for (Effect& e : scene.game.effects[kRight]) e.update();
    }
    // Once those ticks are over the zombie runs at 0.75, three times the usual 0.25, and its next
    // step moves it that far towards smaller x.
    EXPECT_FLOAT_EQ(z.speed, 0.75f);
    const float before = z.x;
    z.update();
    EXPECT_FLOAT_EQ(z.x, before - 0.75f);
}

TEST(ZombieBehaviour, PolevaultVaultsOverAPlantOnce) {
    TestScene scene;
    Plant& plant = scene.addPlant(PlantType::Peashooter, kRight, 1, 5);
    Zombie& z = scene.addZombie(ZombieType::Polevault, kRight, 1);
    z.column = 6;
    // Sixty past column 5's x is the point at which the first update takes the zombie into column
    // 5, where the plant stands. That triggers the vault.
    z.x = kColumnX[5] + 60; // just close enough to enter column 5
    const float y0 = z.y;
    z.update();
    EXPECT_EQ(z.column, 5);
    EXPECT_EQ(z.jumpTicks, 1);
    EXPECT_EQ(z.state, ZombieState::Walking);
    // The first vault update moves the zombie 0.5, not the usual 0.25.
    float x = kColumnX[5] + 60 - 0.5f;
    EXPECT_FLOAT_EQ(z.x, x);
    for (int n = 2; n <= 60; ++n) {
        z.update();
        // Each of updates 2 to 60 carries the zombie one sixtieth of the gap between column 5's x
        // and column 4's x.
        x = x + (kColumnX[4] - kColumnX[5]) / 60;
        // y climbs 3 per update until it is y0 + 87 at update 30. It then falls 3 per update, to
        // y0 − 3 at update 60.
        EXPECT_FLOAT_EQ(z.y, y0 + (n <= 30 ? 3.0f * (n - 1) : 87.0f - 3.0f * (n - 30)));
    }
    EXPECT_FLOAT_EQ(z.x, x);
    EXPECT_FLOAT_EQ(z.y, y0 - 3);
    // The jump count is back at 0 and hasJumped is set, so this zombie will not vault again.
    EXPECT_EQ(z.jumpTicks, 0);
    EXPECT_EQ(z.hasJumped, 1);
    EXPECT_EQ(z.column, 5);
    EXPECT_FLOAT_EQ(z.speed, 0.25f);
    // The plant keeps its starting health of 9: the zombie vaulted over it without biting.
    EXPECT_EQ(plant.health, 9);
    EXPECT_EQ(z.puppet->at(kPolevaultPole1)->sprite, kHiddenSprite);
    EXPECT_EQ(z.puppet->at(kPolevaultPole2)->sprite, kHiddenSprite);
    // The far upper arm is re-posed for the pole-less walk. Its Eat record is set as well, so a
    // later stop to eat animates the new arm.
    SpriteNode* arm = z.puppet->at(kPolevaultFarUpperArm);
    EXPECT_EQ(arm->sequence, 1);
    EXPECT_FLOAT_EQ(arm->rotation, 130);
    EXPECT_FLOAT_EQ(arm->x, -12);
    EXPECT_EQ(arm->record(ZombieSequence::Eat).rotationEnd, 100);
    EXPECT_EQ(arm->record(ZombieSequence::Eat).rotationStep, -2);
    EXPECT_EQ(arm->record(ZombieSequence::Eat).pivot, PivotMode::TopCenter);
    z.update();
    EXPECT_FLOAT_EQ(z.x, x - 0.25f);

    // After its vault the next plant stops it like any zombie.
    scene.addPlant(PlantType::Peashooter, kRight, 1, 4);
    // The 400-update cap only ends the loop if the zombie never stops. A zombie that has already
    // vaulted must stop at the next plant and eat.
    for (int i = 0; i < 400 && z.state == ZombieState::Walking; ++i) z.update();
    EXPECT_EQ(z.state, ZombieState::Eating);
    EXPECT_EQ(z.column, 4);
}

TEST(ZombieBehaviour, TallNutStopsAnUnvaultedPolevault) {
    TestScene scene;
    scene.addPlant(PlantType::TallNut, kRight, 3, 5);
    Zombie& z = scene.addZombie(ZombieType::Polevault, kRight, 3);
    z.column = 6;
    z.x = kColumnX[5] + 60;
    // With a TallNut in the cell, the first update turns the zombie to eating straight away and
    // never starts a jump.
    z.update();
    EXPECT_EQ(z.state, ZombieState::Eating);
    EXPECT_EQ(z.jumpTicks, 0);
    EXPECT_EQ(z.puppet->at({0})->sequence, 2);
}

TEST(ZombieBehaviour, YetiLeapsAtColumnSevenAndSendsAStompWave) {
    TestScene scene;
    const int team = 3;
    Plant& plant = scene.addPlant(PlantType::WallNut, team, 0, 6);
    Zombie& early = scene.addZombie(ZombieType::Yeti, team, 0);
    early.column = 8;
    early.x = 900;
    // A Yeti still in column 8 does not leap.
    early.update();
    EXPECT_EQ(early.jumpTicks, 0) << "not before column 7";

    Zombie& z = scene.addZombie(ZombieType::Yeti, team, 0);
    z.column = 7;
    z.x = 760;
    const float y0 = z.y;
    z.update();
    EXPECT_EQ(z.jumpTicks, 1);
    // The leap's first update moves the yeti 0.25. Its x then stays fixed for the rest of the
    // leap.
    EXPECT_FLOAT_EQ(z.x, 759.75f);
    // Updates 2 to 59 make no effect; the wave appears only on the 60th.
    for (int n = 2; n <= 59; ++n) z.update();
    EXPECT_TRUE(scene.game.effects[team].empty());
    z.update();
    EXPECT_FLOAT_EQ(z.x, 759.75f);
    // The 60th update ends the leap 6 below the starting y, sets hasJumped and drops a StompWave
    // in the yeti's own column and lane.
    EXPECT_FLOAT_EQ(z.y, y0 - 6);
    EXPECT_EQ(z.hasJumped, 1);
    EXPECT_FLOAT_EQ(z.speed, 0.25f);
    ASSERT_EQ(scene.effectKinds(team), (std::vector{EffectKind::StompWave}));
    const Effect& wave = scene.game.effects[team][0];
    EXPECT_EQ(wave.column, 7);
    EXPECT_EQ(wave.row, 0);
    z.update();
    EXPECT_EQ(z.jumpTicks, 0) << "a yeti leaps once";

    // 20 updates later the wave crushes the plant in column 6 of its lane.
    for (int i = 0; i < 20; ++i) scene.game.effects[team][0].update();
    EXPECT_EQ(plant.state, PlantState::Dead);
    EXPECT_EQ(scene.game.board[team][0][6], 0);
}

TEST(ZombieBehaviour, EatingBitesEvery46UpdatesWithASharedSoundCycle) {
    TestScene scene;
    // biteSoundIndex is static and shared by every zombie, so it is reset here to start the cycle
    // at Chomp whatever earlier tests left behind.
    Zombie::biteSoundIndex = 0;
    Plant& nutA = scene.addPlant(PlantType::WallNut, 1, 2, 3);
    Plant& nutB = scene.addPlant(PlantType::WallNut, 1, 4, 3);
    Zombie& a = scene.addZombie(ZombieType::Regular, 1, 2);
    Zombie& b = scene.addZombie(ZombieType::Regular, 1, 4);
    for (Zombie* z : {&a, &b}) {
        z->column = 4;
        // Sixty short of column 3's left x, with column set to 4, is the point at which the first
        // update finds the wall-nut's cell and stops the zombie to eat. Its head then switches to
        // sequence 2.
        z->x = kColumnXLeft[3] - 60;
        z->update();
        ASSERT_EQ(z->state, ZombieState::Eating);
        EXPECT_EQ(z->puppet->at(kCommonHead)->sequence, 2);
    }
    const uint16_t from = scene.game.nextSound;
    // Updates 2 to 46 of each zombie. A bite lands only on the 46th update after eating began, so
    // the 45 updates before it leave both nuts untouched.
    for (int i = 1; i < 46; ++i) {
        a.update();
        b.update();
    }
    EXPECT_EQ(nutA.health, 50);
    a.update();
    b.update();
    EXPECT_EQ(nutA.health, 49);
    EXPECT_EQ(nutB.health, 49);
    // a's second bite comes 46 updates after its first. The three bites, made by a, b and a, take
    // the shared cycle through Chomp, Chomp2 and ChompSoft and back to index 0.
    for (int i = 0; i < 46; ++i) a.update();
    EXPECT_EQ(nutA.health, 48);
    EXPECT_EQ(scene.soundsSince(from),
              (std::vector{SoundId::Chomp, SoundId::Chomp2, SoundId::ChompSoft}));
    EXPECT_EQ(Zombie::biteSoundIndex, 0);

    // The cell is freed: the zombie walks on in the same update, keeping its count.
    for (int i = 0; i < 10; ++i) a.update();
    // The cell is cleared by hand rather than by killing the plant. a has counted 10 updates since
    // its last bite.
    scene.game.board[1][2][3] = 0;
    const float x = a.x;
    a.update();
    EXPECT_EQ(a.state, ZombieState::Walking);
    // The update that finds the cell empty switches a back to walking but still counts itself, so
    // the bite count reads 11. On this board the walk goes towards larger x.
    EXPECT_EQ(a.biteTicks, 11);
    EXPECT_EQ(a.puppet->at(kCommonHead)->sequence, 1);
    a.update();
    EXPECT_FLOAT_EQ(a.x, x + 0.25f);
}

TEST(ZombieBehaviour, ZombieEatsAPlantStillBeingPlanted) {
    TestScene scene;
    Plant& plant = scene.addPlant(PlantType::Peashooter, kRight, 0, 2);
    // A plant in the Placed state already stops the zombie, but it cannot be bitten.
    plant.state = PlantState::Placed;
    Zombie& z = scene.addZombie(ZombieType::Regular, kRight, 0);
    z.column = 3;
    z.x = kColumnX[2] + 60;
    z.update();
    EXPECT_EQ(z.state, ZombieState::Eating);
    // Sixty updates pass the usual 46 without a bite. So the bite that follows comes in the very
    // first update after the plant turns Active.
    for (int i = 0; i < 60; ++i) z.update();
    EXPECT_EQ(plant.health, 9) << "no bites before the plant is Active";
    plant.state = PlantState::Active;
    z.update();
    EXPECT_EQ(plant.health, 8);
}

TEST(ZombieBehaviour, HouseCostsTenAndTheZombieWandersToItsSpot) {
    TestScene scene;
    Zombie& z = scene.addZombie(ZombieType::Regular, 0, 1);
    z.column = 0;
    // Column 0 with x well past the board's edge makes the first update enter the house. That
    // charges the board's team 10 and draws a wander spot within the ranges below.
    z.x = -200;
    z.update();
    EXPECT_EQ(z.state, ZombieState::Invading);
    EXPECT_EQ(scene.game.scores[0], -10);
    EXPECT_GE(z.wanderX, -173);
    EXPECT_LE(z.wanderX, 118);
    EXPECT_GE(z.wanderY, -333);
    EXPECT_LE(z.wanderY, 286);
    EXPECT_EQ(z.puppet->at(kCommonFarUpperArm)->sequence, 3);
    int updates = 0;
    // The zombie walks to its wander spot. The 20000-update cap ends the loop if it never arrives.
    while (z.state == ZombieState::Invading && updates < 20000) {
        z.update();
        ++updates;
    }
    EXPECT_EQ(z.state, ZombieState::Arrived);
    EXPECT_LT(std::fabs(z.x - z.wanderX), 0.25f);
    EXPECT_LT(std::fabs(z.y - z.wanderY), 0.25f);
    // The 10 is charged once, on entering, and never again while the zombie wanders.
    EXPECT_EQ(scene.game.scores[0], -10);
}

// The house draws the wander spot's x from the first rand() value (-173 plus the value mod
// 292) and its y from the second (-333 plus the value mod 620); each case seeds the generator
// so that its draw lands on one end of its range, on a different board each.
TEST(ZombieBehaviour, WanderSpotReachesEachEndOfItsRange) {
    struct Case {
        const char* name;
        int team;
        int draw; // 0: x, 1: y
        int modulus, remainder;
        float expected;
    };
    const Case cases[] = {
        {"lowest x", 0, 0, 292, 0, -173},
        {"highest x", 1, 0, 292, 291, 118},
        {"lowest y", 2, 1, 620, 0, -333},
        {"highest y", 3, 1, 620, 619, 286},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unsigned seed = 1;
        // Searches for the first seed whose draw leaves the wanted remainder. The y case discards
        // the first rand() value so that the second one is tested.
        for (;; ++seed) {
            std::srand(seed);
            int value = std::rand();
            if (c.draw == 1) value = std::rand();
            if (value % c.modulus == c.remainder) break;
        }
        TestScene scene;
        Zombie& z = scene.addZombie(ZombieType::Regular, c.team, 1);
        z.column = 0;
        // The generator is re-seeded after addZombie and just before the update, so the house's
        // draws are the values the search checked.
        std::srand(seed);
        z.update();
        ASSERT_EQ(z.state, ZombieState::Invading);
        EXPECT_EQ(c.draw == 0 ? z.wanderX : z.wanderY, c.expected);
    }
}

TEST(ZombieBehaviour, DeathTakes31UpdatesAndScoresOnce) {
    // A seed whose second draw gives the Regular zombie its jawpiece.
    unsigned seed = 1;
    // Searches for the first seed whose second rand() value is odd.
    for (;; ++seed) {
        std::srand(seed);
        std::rand();
        if (std::rand() % 2) break;
    }
    TestScene scene;
    // Re-seeding before addZombie lets the zombie's construction make the same two draws, so it is
    // built with a jawpiece.
    std::srand(seed);
    Zombie& z = scene.addZombie(ZombieType::Regular, kRight, 2);
    ASSERT_EQ(z.puppet->at(kCommonJaw)->childCount, 1);
    z.health = 1;
    hitWith(z, EffectKind::Pea);
    const float x = z.x;
    // Health 0 starts the death in this update. The zombie still steps 0.25, scores 5 at once and
    // drops its arm and head.
    z.update(); // the death starts and the zombie still takes its step
    EXPECT_EQ(z.dyingTicks, 1);
    EXPECT_FLOAT_EQ(z.x, x - 0.25f);
    EXPECT_EQ(scene.game.scores[kRight], 5);
    EXPECT_EQ(scene.effectKinds(kRight), (std::vector{EffectKind::ArmDrop, EffectKind::HeadDrop}));
    for (const NodePath& part : {kCommonHead, kCommonHeadTop, kCommonJaw, kCommonJawpiece})
        EXPECT_EQ(z.puppet->at(part)->sprite, kHiddenSprite);
    EXPECT_EQ(z.puppet->at(kCommonFarUpperArm)->sprite, 119) << "the rest stays";

    // Updates 2 to 30 keep the state Walking. Each of the 29 peas still lands, taking health from
    // 0 down to −29.
    for (int n = 2; n <= 30; ++n) {
        hitWith(z, EffectKind::Pea); // still struck while it dies
        z.update();
        EXPECT_EQ(z.state, ZombieState::Walking);
    }
    // The 31st update ends the death. x is still 0.25 short of the start, so only the first dying
    // update moved the zombie.
    z.update();
    EXPECT_EQ(z.state, ZombieState::Gone);
    EXPECT_EQ(z.lane, kLaneRemoved);
    EXPECT_EQ(z.health, -29);
    EXPECT_FLOAT_EQ(z.x, x - 0.25f);
    EXPECT_EQ(scene.game.scores[kRight], 5);
}

TEST(ZombieBehaviour, ChomperBiteRemovesOnlyALivingZombie) {
    TestScene scene;
    Zombie& z = scene.addZombie(ZombieType::Buckethead, 1);
    const uint16_t from = scene.game.nextSound;
    // A bite on a living zombie removes it at once with health 0. It scores 5, and it makes no
    // drop effects and no sounds.
    hitWith(z, EffectKind::Bite);
    EXPECT_EQ(z.state, ZombieState::Gone);
    EXPECT_EQ(z.health, 0);
    EXPECT_EQ(z.lane, kLaneRemoved);
    EXPECT_EQ(scene.game.scores[1], 5);
    EXPECT_TRUE(scene.game.effects[1].empty());
    EXPECT_TRUE(scene.soundsSince(from).empty());

    Zombie& dying = scene.addZombie(ZombieType::Regular, 1);
    // Setting health to 0 and updating starts a death, which already scores 5 for team 1.
    dying.health = 0;
    dying.update();
    // A bite on a zombie that is already dying leaves it in its death. The score of 10 shows that
    // the bite added nothing to the 5 its death had already given.
    hitWith(dying, EffectKind::Bite);
    EXPECT_EQ(dying.state, ZombieState::Walking);
    EXPECT_EQ(scene.game.scores[1], 10);
}

TEST(ZombieBehaviour, ScreendoorGetsBareArmsWhenItsDoorFalls) {
    for (bool eating : {false, true}) {
        SCOPED_TRACE(eating);
        TestScene scene;
        Zombie& z = scene.addZombie(ZombieType::Screendoor, kRight, 2);
        // For the eating run, the wall-nut makes the zombie's Eating state hold, and the puppet is
        // switched to the Eat sequence by hand so that the new arms follow it.
        if (eating) {
            scene.addPlant(PlantType::WallNut, kRight, 2, 10);
            z.column = 10;
            z.state = ZombieState::Eating;
            z.puppet->setSequence(ZombieSequence::Eat);
        }
        // Health 10 fires the door stage on the next update, which replaces the arms with bare
        // ones.
        z.health = 10;
        z.update();
        EXPECT_EQ(scene.effectKinds(kRight), (std::vector{EffectKind::ScreendoorDrop}));
        EXPECT_EQ(z.hasArmor, 0);
        const uint16_t nearSprites[] = {132, 130, 128};
        const uint16_t farSprites[] = {119, 116, 115};
        const SpriteNode* nearNode = z.puppet->at(kCommonNearUpperArm);
        const SpriteNode* farNode = z.puppet->at(kCommonFarUpperArm);
        // Walks each arm chain three nodes down through the first child. Each node's expected
        // sprite and sequence are checked on the way, and the ASSERTs stop the test if a chain is
        // shorter than three nodes.
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(nearNode, nullptr);
            ASSERT_NE(farNode, nullptr);
            EXPECT_EQ(nearNode->sprite, nearSprites[i]);
            EXPECT_EQ(farNode->sprite, farSprites[i]);
            // While eating, only the first two nodes of each chain take sequence 2; the third
            // stays at 0.
            const uint8_t expected = eating && i < 2 ? 2 : 0;
            EXPECT_EQ(nearNode->sequence, expected);
            EXPECT_EQ(farNode->sequence, expected);
            nearNode = nearNode->childCount ? nearNode->children[0].get() : nullptr;
            farNode = farNode->childCount ? farNode->children[0].get() : nullptr;
        }
        // Built at phase 0 and animated once by the same update.
        const SpriteNode* nearUpper = z.puppet->at(kCommonNearUpperArm);
        EXPECT_FLOAT_EQ(nearUpper->rotation, eating ? 13 - 1.85f : 8.05f);
        // The new near upper arm hangs from the body node, so it moves with the body.
        EXPECT_EQ(nearUpper->parent, z.puppet->at(kCommonBody));

        // Its arm can fall now.
        z.health = 5;
        z.update();
        EXPECT_EQ(z.puppet->at(kCommonNearUpperArm)->sprite, 133);
        const std::vector<EffectKind> kinds = scene.effectKinds(kRight);
        ASSERT_FALSE(kinds.empty());
        EXPECT_EQ(kinds.back(), EffectKind::ArmDrop);
    }
}

TEST(ZombieBehaviour, PortalWaitsUntilTheZombieIsInItsCell) {
    TestScene scene;
    Plant& portal = scene.addPlant(PlantType::Portal, 0, 2, 4);
    portal.partnerTeam = 2;
    Zombie& z = scene.addZombie(ZombieType::Regular, 0, 2);
    z.column = 5;
    z.x = kColumnXLeft[4] - 50; // within 60 of the portal's x, not yet within 30
    // Fifty short of the portal's x is within the 60 that puts the portal in reach, but not within
    // 30. So this update steps and stays in column 5.
    EXPECT_EQ(z.update(), UpdateResult::Stayed);
    EXPECT_EQ(z.column, 5);
    EXPECT_FLOAT_EQ(z.x, kColumnXLeft[4] - 49.75f);
    // Counts the first update as a stay. After 80 stays the zombie is 50 − 80 × 0.25 = 30 short,
    // and the 81st update returns Transferred.
    int updates = 1;
    while (z.update() == UpdateResult::Stayed) ++updates;
    // It steps 0.25 a tick from 49.75 short of the portal's x and passes once it is 30 short.
    EXPECT_EQ(updates, 80);
}

TEST(ZombieBehaviour, PortalTransferRenumbersBothTeams) {
    TestScene scene;
    Game& g = scene.game;
    Plant& portal = scene.addPlant(PlantType::Portal, 0, 2, 4);
    portal.partnerTeam = 2;
    for (int i = 0; i < 3; ++i) scene.addZombie(ZombieType::Regular, 2, 1);
    // Team 2 has released only its first zombie and holds the other two waiting, with ids 1 and 2
    // before the arrival.
    for (int i = 1; i < 3; ++i) g.zombies[2][i].state = ZombieState::Waiting;
    g.teams[2].released = 1;
    g.teams[2].wavesDone = 1;

    Zombie& traveller = scene.addZombie(ZombieType::Conehead, 0, 2);
    scene.addZombie(ZombieType::Regular, 0, 3);
    traveller.health = 7;
    // The update fires thresholds at health 7. The traveller therefore leaves without its cone,
    // and the arrival's armour can be checked against that.
    traveller.update(); // thresholds fire at the entry edge: the cone comes off here
    ASSERT_EQ(traveller.hasArmor, 0);
    traveller.column = 5;
    traveller.x = kColumnXLeft[4] - 30;
    const uint32_t uid = traveller.uid;

    // Transferred is returned, but the traveller stays in team 0's list until removeTransferred is
    // called below.
    EXPECT_EQ(traveller.update(), UpdateResult::Transferred);
    EXPECT_EQ(portal.health, 6);
    const std::vector<EffectKind> kinds = scene.effectKinds(0);
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), EffectKind::PortalSwirl);
    ASSERT_EQ(g.zombies[2].size(), 4u);
    const Zombie& arrival = g.zombies[2].back();
    // The arrival takes id 1, the partner's next release after its one released zombie. The two
    // waiting zombies move up to ids 2 and 3.
    EXPECT_EQ(arrival.id, 1);
    EXPECT_EQ(arrival.type, ZombieType::Conehead);
    EXPECT_EQ(arrival.state, ZombieState::Waiting);
    EXPECT_EQ(arrival.team, 2);
    EXPECT_EQ(arrival.lane, 2);
    EXPECT_EQ(arrival.column, 11);
    // The arrival is rebuilt at the partner's entry edge in the same lane. It keeps its health of
    // 7, but its armour and four thresholds are new, and it gets a new uid.
    EXPECT_FLOAT_EQ(arrival.x, 1120);
    EXPECT_FLOAT_EQ(arrival.delay, 0);
    EXPECT_EQ(arrival.health, 7);
    EXPECT_EQ(arrival.hasArmor, 1) << "a new record with its full armour";
    EXPECT_EQ(arrival.damageThresholds.size(), 4u);
    EXPECT_NE(arrival.uid, uid);
    EXPECT_EQ(g.zombies[2][0].id, 0);
    EXPECT_EQ(g.zombies[2][1].id, 2);
    EXPECT_EQ(g.zombies[2][2].id, 3);
    // A transfer resets the partner team's wavesDone to 0.
    EXPECT_EQ(g.teams[2].wavesDone, 0);

    // Removing the traveller renumbers team 0, so the zombie that was left takes id 0.
    g.removeTransferred(0, 0);
    ASSERT_EQ(g.zombies[0].size(), 1u);
    EXPECT_EQ(g.zombies[0][0].id, 0);
    EXPECT_EQ(g.teams[0].released, 1);
}

TEST(ZombieBehaviour, TwoTransfersIntoOneTeamInOneTick) {
    TestScene scene;
    Game& g = scene.game;
    for (int lane : {1, 3}) {
        Plant& portal = scene.addPlant(PlantType::Portal, 0, static_cast<uint16_t>(lane), 4);
        portal.partnerTeam = 2;
    }
    for (int i = 0; i < 2; ++i) scene.addZombie(ZombieType::Regular, 2, 0);
    g.zombies[2][1].state = ZombieState::Waiting;
    g.teams[2].released = 1;

    Zombie& first = scene.addZombie(ZombieType::Football, 0, 1);
    Zombie& second = scene.addZombie(ZombieType::Yeti, 0, 3);
    scene.addZombie(ZombieType::Regular, 0, 0);
    for (Zombie* z : {&first, &second}) {
        z->column = 5;
        // Twenty short of the portal's x is already within 30, so both zombies pass on their first
        // update, one after the other in the same pass.
        z->x = kColumnXLeft[4] - 20;
    }
    const float behind = g.zombies[0][2].x;

    // The first traveller passes from slot 0 and is removed. The second then falls into slot 0 and
    // is examined again. The Regular zombie is updated once after both have gone.
    zombiePass(g, 0);

    ASSERT_EQ(g.zombies[0].size(), 1u);
    EXPECT_EQ(g.zombies[0][0].id, 0);
    EXPECT_FLOAT_EQ(g.zombies[0][0].x, behind + 0.25f) << "the zombie behind was updated once";
    EXPECT_EQ(g.teams[0].released, 1);

    ASSERT_EQ(g.zombies[2].size(), 4u);
    EXPECT_EQ(g.zombies[2][0].id, 0);
    // Each arrival takes the partner's next id, 1. The Football takes id 1 first and pushes the
    // waiting zombie to 2. The Yeti then takes 1, pushing the Football to 2 and the waiting zombie
    // to 3. The list keeps arrival order at its back.
    EXPECT_EQ(g.zombies[2][1].id, 3);
    // The second arrival is the partner's next release; the first comes after it.
    EXPECT_EQ(g.zombies[2][2].type, ZombieType::Football);
    EXPECT_EQ(g.zombies[2][2].id, 2);
    EXPECT_EQ(g.zombies[2][3].type, ZombieType::Yeti);
    EXPECT_EQ(g.zombies[2][3].id, 1);
    EXPECT_EQ(g.zombies[2][3].lane, 3);
}

} // namespace
