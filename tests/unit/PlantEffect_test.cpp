// Effects made by plants: projectiles, planting marker, nut crumbs and chunks, dirt bursts and
// the portal swirl, with their one random draw.
#include "TestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The fixture exposes TestScene's `game` and `addPlant` to each effect test.
class PlantEffect : public ::testing::Test, public TestScene {};

// A seed after which the next rand() value reduced modulo `mod` is `want`.
unsigned seedFor(int mod, int want) {
    // The search starts at seed 1 and returns the first seed whose first `rand() % mod` equals
    // `want`. There is no upper bound, so `want` must lie in 0..mod-1 or the loop never ends.
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        if (std::rand() % mod == want) return seed;
    }
}

// Builds a plant-made effect with the given reduced random value r.
Effect withR(EffectKind kind, const Plant& plant, int mod, int r) {
    // The seed is set right before the constructor, so the effect's single draw is the seeded
    // first value. `mod` must match the effect's own reduction: the tests below use 10 for crumbs
    // and 15 for chunks and dirt.
    std::srand(seedFor(mod, r));
    return Effect(kind, &plant);
}

struct Start {
    float x, y;
    uint16_t sprite;
};

// Only the root's direct children are read, in child order. The expected lists below are indexed
// the same way.
std::vector<Start> starts(const Effect& e) {
    std::vector<Start> out;
    for (uint8_t i = 0; i < e.puppet->childCount; ++i) {
        const SpriteNode* n = e.puppet->child(i);
        out.push_back({n->x, n->y, n->sprite});
    }
    return out;
}

void expectStarts(const Effect& e, const std::vector<Start>& expected) {
    const std::vector<Start> got = starts(e);
    // The size assertion returns before indexing, so a short puppet cannot read past `got`.
    // Callers wrap this in ASSERT_NO_FATAL_FAILURE so the test stops there.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].x, expected[i].x) << "node " << i;
        EXPECT_EQ(got[i].y, expected[i].y) << "node " << i;
        EXPECT_EQ(got[i].sprite, expected[i].sprite) << "node " << i;
    }
}

TEST_F(PlantEffect, ProjectilesLeaveTwentyFiveInFrontOfThePlant) {
    // Team 3 faces +1, so the pea starts at 513 + 25 = 538 at the plant's own y.
    const Plant& right = addPlant(PlantType::Peashooter, 3, 2, 4); // (513, -293)
    const Effect pea(EffectKind::Pea, &right);
    EXPECT_EQ(pea.x, 538.0f);
    EXPECT_EQ(pea.y, -293.0f);
    EXPECT_EQ(pea.facing, 1.0f);
    ASSERT_EQ(pea.puppet->childCount, 1);
    const SpriteNode* ball = pea.puppet->child(0);
    EXPECT_EQ(ball->sprite, 176);
    EXPECT_EQ(ball->sheet, SheetId::Plants);
    EXPECT_EQ(ball->z, 0u);
    ASSERT_EQ(ball->motions.size(), 1u);
    EXPECT_EQ(ball->motions[0], NodeMotion{});

    const Effect snow(EffectKind::SnowPea, &right);
    EXPECT_EQ(snow.puppet->child(0)->sprite, 213);

    // Team 1 mirrors this: the plant is at -513, the pea at -538, and `facing` is -1.
    const Plant& left = addPlant(PlantType::SnowPea, 1, 2, 4); // (-513, -293)
    const Effect mirrored(EffectKind::SnowPea, &left);
    EXPECT_EQ(mirrored.x, -538.0f);
    EXPECT_EQ(mirrored.facing, -1.0f);
}

TEST_F(PlantEffect, OnlyCrumbsChunksAndDirtDrawOneRandomNumber) {
    const Plant& nut = addPlant(PlantType::WallNut, 0, 1, 1);
    // `first` and `second` are the first two values after seed 42. Comparing the next draw against
    // them counts how many draws the constructor made: none leaves `first`, one leaves `second`.
    std::srand(42);
    const int first = std::rand();
    const int second = std::rand();
    // The list includes kinds 28 and 200, which lie outside the ones tested elsewhere. They also
    // make no draw.
    for (int kind : {0, 1, 2, 3, 4, 5, 6, 10, 11, 28, 200}) {
        std::srand(42);
        const Effect e(static_cast<EffectKind>(kind), &nut);
        EXPECT_EQ(std::rand(), first) << "kind " << kind;
    }
    for (int kind : {7, 8, 9}) {
        std::srand(42);
        const Effect e(static_cast<EffectKind>(kind), &nut);
        EXPECT_EQ(std::rand(), second) << "kind " << kind;
    }
    // A kind without a puppet of its own is a bare root that draws nothing.
    for (int kind : {2, 3, 4, 5, 11, 200}) {
        const Effect e(static_cast<EffectKind>(kind), &nut);
        EXPECT_EQ(e.puppet->childCount, 0) << "kind " << kind;
        EXPECT_EQ(e.usesPlantSheet, 1);
    }
}

TEST_F(PlantEffect, NutCrumbsScatterByTheirRandomValue) {
    const Plant& nut = addPlant(PlantType::WallNut, 2, 3, 6);
    // Going from r = 0 to r = 9 spreads the three crumbs from x 0..9 to x -9..18.
    const Effect low = withR(EffectKind::NutCrumbs, nut, 10, 0);
    expectStarts(low, {{0, 45, 237}, {4, 49, 238}, {9, 47, 234}});
    const Effect high = withR(EffectKind::NutCrumbs, nut, 10, 9);
    ASSERT_NO_FATAL_FAILURE(expectStarts(high, {{-9, 45, 236}, {4, 58, 237}, {18, 51, 238}}));

    // Each crumb drops 40 and drifts 20 back, at scale 2, in 15 updates.
    const NodeMotion& m = high.puppet->child(1)->motions[0];
    // For the middle crumb at (4, 58): xEnd = 4 - 20 = -16 and xStep = -20 / 15. Likewise yEnd =
    // 58 - 40 = 18 and yStep = -40 / 15.
    EXPECT_EQ(m.xEnd, -16.0f);
    EXPECT_EQ(m.xStep, -1.33333f);
    EXPECT_EQ(m.yEnd, 18.0f);
    EXPECT_EQ(m.yStep, -2.66667f);
    EXPECT_EQ(m.scaleXStart, 2.0f);
    EXPECT_EQ(m.scaleYStart, 2.0f);
    EXPECT_EQ(m.rotationStep, 0.0f);
    // The effect is not moved: it stands 25 in front of the nut.
    EXPECT_EQ(high.x, nut.x + 25);
    EXPECT_EQ(high.y, nut.y);
}

TEST_F(PlantEffect, NutChunksScatterByTheirRandomValue) {
    const Plant& nut = addPlant(PlantType::TallNut, 1, 0, 0);
    const Effect low = withR(EffectKind::NutChunks, nut, 15, 0);
    ASSERT_NO_FATAL_FAILURE(expectStarts(low, {{-22, -15, 229},
                                               {-23, -15, 230},
                                               {-25, -15, 231},
                                               {-28, -15, 232},
                                               {-32, -16, 233},
                                               {-37, -15, 229},
                                               {-43, -14, 230}}));
    // Chunk i starts rotated by i * i. Each turns 90 more at 6 per tick (90 / 15) while moving 20
    // left and 20 down at -20 / 15 per tick.
    const float angles[] = {0, 1, 4, 9, 16, 25, 36};
    for (uint8_t i = 0; i < 7; ++i) {
        const SpriteNode* chunk = low.puppet->child(i);
        EXPECT_EQ(chunk->rotation, angles[i]);
        const NodeMotion& m = chunk->motions[0];
        EXPECT_EQ(m.rotationEnd, angles[i] + 90);
        EXPECT_EQ(m.rotationStep, 6.0f);
        EXPECT_EQ(m.xEnd, chunk->x - 20);
        EXPECT_EQ(m.xStep, -1.3333333f);
        EXPECT_EQ(m.yEnd, chunk->y - 20);
        EXPECT_EQ(m.yStep, -1.3333333f);
        EXPECT_EQ(chunk->scaleX, 1.25f);
        EXPECT_EQ(chunk->scaleY, 1.25f);
    }
    // At r = 14 the chunks start much further out, from -50 to -155, against -22 to -43 at r = 0.
    const Effect high = withR(EffectKind::NutChunks, nut, 15, 14);
    const std::vector<Start> s = starts(high);
    const float xs[] = {-50, -65, -81, -98, -116, -135, -155};
    ASSERT_EQ(s.size(), std::size(xs));
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(s[i].x, xs[i]) << "chunk " << i;
}

TEST_F(PlantEffect, DirtBurstScattersClodsBothWays) {
    const Plant& shooter = addPlant(PlantType::Peashooter, 0, 4, 0);
    Effect dirt = withR(EffectKind::DirtBurst, shooter, 15, 0);
    ASSERT_NO_FATAL_FAILURE(expectStarts(dirt, {{-20, -12, 239},
                                                {-19, -12, 240},
                                                {-21, -12, 241},
                                                {-24, -12, 242},
                                                {-20, -11, 243},
                                                {-25, -12, 244},
                                                {-31, -13, 245},
                                                {-24, -11, 239}}));
    for (uint8_t i = 0; i < 8; ++i) {
        const NodeMotion& m = dirt.puppet->child(i)->motions[0];
        // Even clods move left and odd clods move right, each 20 over 15 ticks.
        EXPECT_EQ(m.xStep, i % 2 ? 1.3333333f : -1.3333333f) << "clod " << int(i);
        EXPECT_EQ(m.scaleXStart, 1.05f);
        EXPECT_EQ(m.rotationStart, static_cast<float>(i * i));
    }
    // After the 15 ticks, clod 1 has gone from -19 to 1 and clod 0 from -20 to -40.
    for (int tick = 0; tick < 15; ++tick) dirt.puppet->animate();
    EXPECT_NEAR(dirt.puppet->child(1)->x, 1.0f, 1e-4);
    EXPECT_NEAR(dirt.puppet->child(0)->x, -40.0f, 1e-4);
}

TEST_F(PlantEffect, DebrisStartsFromTheSourcePlantsFirstNode) {
    struct Case {
        PlantType type;
        float x0, y0;
    };
    // Each case's (x0, y0) is the source plant's first node. Out-of-range type 9 has no tree and
    // falls back to (0, 0).
    const Case cases[] = {{PlantType::Gatling, 0, -22},   {PlantType::Chomper, 5, -20},
                          {PlantType::WallNut, -22, -35}, {PlantType::TallNut, -22, -35},
                          {PlantType::Portal, -30, -47},  {static_cast<PlantType>(9), 0, 0}};
    for (const Case& c : cases) {
        const Plant& p = addPlant(c.type, 2, 1, 5);
        const Effect dirt = withR(EffectKind::DirtBurst, p, 15, 0);
        // The first clod starts at that node moved by (-20, +10). The Peashooter's -20, -12 in the
        // test above fits a first node at (0, -22).
        EXPECT_EQ(dirt.puppet->child(0)->x, c.x0 - 20) << "type " << int(c.type);
        EXPECT_EQ(dirt.puppet->child(0)->y, c.y0 + 10) << "type " << int(c.type);
    }
}

TEST_F(PlantEffect, PlantingMarkerHangsBelowTheOldCellAndSwings) {
    const Plant& p = addPlant(PlantType::Repeater, 2, 2, 2); // (344, 253)
    Effect marker(EffectKind::PlantingMarker, &p);
    // The marker uses the same (+25, -25) offset from the plant at (344, 253) as in the planting
    // test.
    EXPECT_EQ(marker.x, 369.0f);
    EXPECT_EQ(marker.y, 228.0f);
    const SpriteNode* sign = marker.puppet->child(0);
    EXPECT_EQ(sign->sprite, 192);
    // The sign is sprite 192 at scale 0.65, mirrored by the negative scaleX.
    EXPECT_EQ(sign->scaleX, -0.65f);
    EXPECT_EQ(sign->scaleY, 0.65f);
    EXPECT_EQ(sign->pivot, PivotMode::TopLeft);
    EXPECT_EQ(sign->rotation, -40.0f);
    // The swing turns 4 per tick: from -40 to 40 in 20 ticks, then back to 0 in 10.
    for (int tick = 0; tick < 20; ++tick) marker.puppet->animate();
    EXPECT_EQ(sign->rotation, 40.0f);
    for (int tick = 0; tick < 10; ++tick) marker.puppet->animate();
    EXPECT_EQ(sign->rotation, 0.0f);
}

TEST_F(PlantEffect, PortalSwirlGrowsAboutItsCentreAndShrinks) {
    const Plant& portal = addPlant(PlantType::Portal, 3, 1, 3);
    Effect swirl(EffectKind::PortalSwirl, &portal);
    const SpriteNode* s = swirl.puppet->child(0);
    EXPECT_EQ(s->sprite, 247);
    EXPECT_EQ(s->scaleX, 0.0f);
    EXPECT_EQ(s->scaleY, 0.0f);
    // Sprite 247 is a 200-pixel square, so its centre is at x + 100 * scaleX.
    EXPECT_EQ(s->x, -17.0f);
    EXPECT_EQ(s->y, 18.0f);
    float widest = 0;
    for (int tick = 0; tick < 20; ++tick) {
        swirl.puppet->animate();
        widest = std::max(widest, s->scaleX);
        // The 200-pixel quad's centre stays at (-17, 18) while it grows.
        if (tick < 18) {
            EXPECT_NEAR(s->x + 100 * s->scaleX, -17.0f, 1e-3);
        }
    }
    // At the widest scale of 0.2, x = -17 - 100 * 0.2 = -37 and y = 18 - 20 = -2.
    EXPECT_NEAR(widest, 0.2f, 0.011f);
    EXPECT_EQ(s->x, -37.0f);
    EXPECT_EQ(s->y, -2.0f);
    for (int tick = 0; tick < 20; ++tick) swirl.puppet->animate();
    EXPECT_NEAR(s->scaleX, 0.0f, 0.021f);
    // Over the 40 ticks the swirl turns a full 360, and it ends back at x = -17 with scale near 0.
    EXPECT_EQ(s->rotation, 360.0f);
    EXPECT_EQ(s->x, -17.0f);
}

} // namespace
