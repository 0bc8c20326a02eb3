// Effects made from zombies: splats with their jitter and variant cycles, parts that start
// where they came off the zombie, heads that fall and roll, the rage mark and bare roots.
#include "TestScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace {

// Returns the first child of the effect's root. Callers use it only on effects whose root is
// asserted or known to have at least one child.
const SpriteNode& part(const Effect& e) {
    return *e.puppet->children[0];
}

// The pea and snow variants are separate static counters, so interleaving the two kinds shows that
// each counter advances only on its own kind. Pea centres run 218, 219, 220, 221 and back to 218,
// so five pea strikes leave that counter at 1. Three snow strikes from 0 leave the snow counter at
// 3.
TEST(ZombieEffect, SplatCentresCycleIndependentlyPerKind) {
    TestScene scene;
    Zombie& z = scene.addZombie(ZombieType::Regular, 2);
    // Both counters are statics that outlive any Effect or TestScene, so they are zeroed first to
    // make the expected sequences start at their heads.
    Effect::peaSplatVariant = 0;
    Effect::snowSplatVariant = 0;
    const uint16_t peaCentres[] = {218, 219, 220, 221, 218};
    const uint16_t snowCentres[] = {225, 226, 227};
    int snow = 0;
    for (int i = 0; i < 5; ++i) {
        Effect pea = strike(EffectKind::PeaSplat, z);
        ASSERT_EQ(pea.puppet->childCount, 6);
        EXPECT_EQ(part(pea).sprite, peaCentres[i]);
        // The second part of a pea splat is sprite 215 whatever the variant.
        EXPECT_EQ(pea.puppet->children[1]->sprite, 215);
        // Snow strikes happen at i = 0, 2 and 4 and take snowCentres in order, while the pea cycle
        // keeps running between them.
        if (i % 2 == 0) {
            Effect splat = strike(EffectKind::SnowPeaSplat, z);
            EXPECT_EQ(part(splat).sprite, snowCentres[snow++]);
            EXPECT_EQ(splat.puppet->children[3]->sprite, 224);
        }
    }
    EXPECT_EQ(Effect::peaSplatVariant, 1);
    EXPECT_EQ(Effect::snowSplatVariant, 3);
}

// Every combination of team, seed, snow and chill must give the same single-draw jitter, so
// neither the team nor the chilled flag moves a splat, and only snow decides the tint.
TEST(ZombieEffect, SplatsAreJitteredOnceAndDrawnFromThePlantSheet) {
    TestScene scene;
    for (int team : {0, 2}) {
        Zombie& z = scene.addZombie(ZombieType::Regular, team);
        for (unsigned seed : {1u, 2u, 3u, 99u}) {
            for (bool snow : {false, true}) {
                for (uint8_t chilled : {0, 1}) {
                    z.chilled = chilled;
                    std::srand(seed);
                    // Replays the splat's own draw. Snow maps rand() % 20 into -10..9 and pea maps
                    // rand() % 10 into -7..2. A draw of 13 gives pea v = 3 - 7 = -4, which puts
                    // the splat at z.x + 6, z.y + 26.
                    const int v = snow ? std::rand() % 20 - 10 : std::rand() % 10 - 7;
                    // The value after the jitter draw is saved so the check below can prove that
                    // strike consumed exactly one draw.
                    const int next = std::rand();
                    // Reseeding makes strike see the same first draw as the replay above.
                    std::srand(seed);
                    const Effect e =
                        strike(snow ? EffectKind::SnowPeaSplat : EffectKind::PeaSplat, z);
                    EXPECT_EQ(std::rand(), next) << "one draw per splat";
                    // One value v moves both axes: by v + 10 horizontally and by v + 30
                    // vertically.
                    EXPECT_FLOAT_EQ(e.x, z.x + static_cast<float>(v + 10));
                    EXPECT_FLOAT_EQ(e.y, z.y + static_cast<float>(v + 30));
                    EXPECT_EQ(e.usesPlantSheet, 1);
                    EXPECT_EQ(e.tinted, snow ? 1 : 0);
                    EXPECT_EQ(e.puppet->children[0]->sheet, SheetId::Plants);
                }
            }
        }
    }
}

// Each part starts at the position its node has on the zombie at that moment (the node's
// offset plus its parent's), plus the part's own constant offset.
TEST(ZombieEffect, PartsStartWhereTheyCameOff) {
    // A Case gives dx and dy as the part's own constant offset, which is added to where its source
    // node sits.
    struct Case {
        EffectKind kind;
        ZombieType type;
        NodePath source;
        uint16_t sprite;
        float dx, dy;
    };
    const Case cases[] = {
        {EffectKind::ArmDrop, ZombieType::Conehead, kCommonNearForearm, 130, 0, 0},
        {EffectKind::ConeDrop, ZombieType::Conehead, kCone, 5, 20, 0},
        {EffectKind::BucketDrop, ZombieType::Buckethead, kBucket, 2, 20, 0},
        {EffectKind::HelmetDrop, ZombieType::Football, kFootballHelmet, 67, 20, 0},
        {EffectKind::FootballArmDrop, ZombieType::Football, kFootballFarForearm, 71, -20, 0},
        {EffectKind::NewspaperArmDrop, ZombieType::Newspaper, kNewspaperNearForearm, 191, 0, 0},
        {EffectKind::PolevaultArmDrop, ZombieType::Polevault, kPolevaultNearForearm, 172, 0, 0},
        {EffectKind::HeadDrop, ZombieType::Flag, kCommonHead, 108, 20, 0},
        {EffectKind::PolevaultHeadDrop, ZombieType::Polevault, kPolevaultHead, 108, 20, 0},
        {EffectKind::FootballHeadDrop, ZombieType::Football, kFootballHead, 64, 20, 0},
        {EffectKind::NewspaperHeadDrop, ZombieType::Newspaper, kNewspaperHead, 199, 20, 0},
        {EffectKind::NewspaperDrop, ZombieType::Newspaper, kNewspaperPaper, 202, 0, 0},
        {EffectKind::NewspaperRage, ZombieType::Newspaper, kNewspaperHead, 208, 50, 50},
        {EffectKind::ScreendoorDrop, ZombieType::Screendoor, kScreenDoor, 183, 0, 0},
        {EffectKind::YetiArmDrop, ZombieType::Yeti, kYetiNearForearm, 147, 0, 0},
        {EffectKind::YetiHeadDrop, ZombieType::Yeti, kYetiHead, 138, 20, 0},
    };
    TestScene scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Zombie& z = scene.addZombie(c.type, 3);
        // Twenty-three ticks move the nodes away from their built pose, so the part must follow
        // the current pose rather than the initial one.
        for (int i = 0; i < 23; ++i) z.puppet->animate(); // somewhere along the walk
        const SpriteNode* source = z.puppet->at(c.source);
        // The expectation adds only one parent level, so the part is checked against that sum and
        // not against deeper ancestors.
        const float sx = source->x + source->parent->x;
        const float sy = source->y + source->parent->y;

        const Effect e = strike(c.kind, z);
        ASSERT_EQ(e.puppet->childCount, 1);
        EXPECT_EQ(part(e).sprite, c.sprite);
        EXPECT_EQ(part(e).sheet, SheetId::Zombies);
        EXPECT_FLOAT_EQ(part(e).x, sx + c.dx);
        EXPECT_FLOAT_EQ(part(e).y, sy + c.dy);
        EXPECT_EQ(e.usesPlantSheet, 0);
        // The effect itself is placed at the zombie; the part carries the offset from its source
        // node.
        EXPECT_FLOAT_EQ(e.x, z.x);
        EXPECT_FLOAT_EQ(e.y, z.y);
    }
}

// A chilled zombie gives a tinted arm whose hand child is sprite 128 at (-4, -22). The effect
// reports finished on the twentieth update and not before. By then x is unchanged and y has
// dropped by 40.
TEST(ZombieEffect, ArmDropsStraightDownOverItsLife) {
    TestScene scene;
    Zombie& z = scene.addZombie(ZombieType::Regular, 1);
    z.chilled = 1;
    for (int i = 0; i < 11; ++i) z.puppet->animate();
    const SpriteNode* forearm = z.puppet->at(kCommonNearForearm);
    const float sx = forearm->combinedX(), sy = forearm->combinedY();
    Effect e = strike(EffectKind::ArmDrop, z);
    EXPECT_EQ(e.tinted, 1);
    const SpriteNode& hand = *part(e).children[0];
    EXPECT_EQ(hand.sprite, 128);
    EXPECT_EQ(hand.z, 1u);
    EXPECT_FLOAT_EQ(hand.x, -4);
    EXPECT_FLOAT_EQ(hand.y, -22);
    // Checking finished after every update makes an early finish fail too.
    for (int i = 1; i <= 20; ++i) {
        e.update();
        EXPECT_EQ(e.finished, i == 20 ? 1 : 0);
    }
    EXPECT_FLOAT_EQ(part(e).x, sx);
    EXPECT_NEAR(part(e).y, sy - 40, 1e-3);
}

// The head falls for 30 updates, ending at x + 80 and y - 120 with rotation -180, and then
// switches to sequence 1. It rolls for 10 more updates: x gains 20, y holds and rotation reaches
// -240. Both phases therefore turn by -6 per update, and the effect finishes at update 40.
TEST(ZombieEffect, HeadsFallThenRoll) {
    TestScene scene;
    Zombie& z = scene.addZombie(ZombieType::Polevault, 2);
    const SpriteNode* source = z.puppet->at(kPolevaultHead);
    const float sx = source->combinedX(), sy = source->combinedY();
    Effect e = strike(EffectKind::PolevaultHeadDrop, z);
    const SpriteNode& head = part(e);
    const SpriteNode& top = *head.children[0];
    const SpriteNode& jaw = *head.children[1];
    // This guard runs before the jaw is read below: the jaw must carry three motion records.
    ASSERT_EQ(jaw.motions.size(), 3u);
    for (int i = 0; i < 30; ++i) e.update();
    EXPECT_NEAR(head.x, sx + 80, 1e-3);
    EXPECT_NEAR(head.y, sy - 120, 1e-3);
    EXPECT_NEAR(head.rotation, -180, 1e-3);
    EXPECT_EQ(head.sequence, 1);
    // The jaw restarts at the switch; the top keeps running its single record.
    EXPECT_FLOAT_EQ(jaw.rotation, 4);
    // Thirty updates of -0.05 from 14 put the top at 12.5.
    EXPECT_NEAR(top.y, 14 - 0.05 * 30, 1e-3);
    for (int i = 0; i < 10; ++i) e.update();
    EXPECT_NEAR(head.x, sx + 100, 1e-3);
    EXPECT_NEAR(head.y, sy - 120, 1e-3);
    EXPECT_NEAR(head.rotation, -240, 1e-3);
    EXPECT_EQ(e.finished, 1);
}

// For every team, a chilled Newspaper gives an untinted rage mark but a tinted paper drop. The
// mark's scaleX is -1 for teams 0 and 1 and 1 for teams 2 and 3.
TEST(ZombieEffect, RageMarkReadsTheSameOnEveryBoardAndIsNeverTinted) {
    TestScene scene;
    for (int team : {0, 1, 2, 3}) {
        Zombie& z = scene.addZombie(ZombieType::Newspaper, team);
        z.chilled = 1;
        const Effect rage = strike(EffectKind::NewspaperRage, z);
        EXPECT_EQ(rage.tinted, 0);
        EXPECT_FLOAT_EQ(part(rage).scaleX, team < 2 ? -1.0f : 1.0f);
        const Effect paper = strike(EffectKind::NewspaperDrop, z);
        EXPECT_EQ(paper.tinted, 1);
    }
}

// Constructing an Effect directly with each of these kind values, 200 included, yields a root
// without children that is off the plant sheet. Each is tinted because the zombie is chilled.
TEST(ZombieEffect, KindsWithoutPictureGetABareRoot) {
    TestScene scene;
    Zombie& z = scene.addZombie(ZombieType::Yeti, 2);
    z.chilled = 1;
    for (uint8_t kind : {28, 4, 5, 24, 200, 0, 10}) {
        const Effect e(static_cast<EffectKind>(kind), &z);
        EXPECT_EQ(e.puppet->childCount, 0) << int(kind);
        EXPECT_EQ(e.usesPlantSheet, 0);
        EXPECT_EQ(e.tinted, 1);
    }
    // A part the zombie does not have (no caller asks for it) falls back to a bare root
    // instead of walking off the tree.
    const Effect head = strike(EffectKind::HeadDrop, z);
    EXPECT_EQ(head.puppet->childCount, 0);
}

} // namespace
