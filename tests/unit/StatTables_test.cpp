// The plant and zombie stat tables, row by row against the game's numbers, and the numbers
// where they show in play: the hits a zombie takes, the health at which each damage stage
// comes, the bites a plant takes and the gap between two shots.
#include "ScenarioHarness.h"
#include "TestScene.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------
// The tables.

TEST(StatTables, PlantRows) {
    struct Row {
        PlantType type;
        uint16_t cost, reload;
        int16_t health;
        std::vector<uint16_t> thresholds;
    };
    const Row rows[] = {
        {PlantType::Peashooter, 100, 80, 9, {}},     {PlantType::Repeater, 300, 40, 9, {}},
        {PlantType::Gatling, 450, 20, 9, {}},        {PlantType::SnowPea, 175, 80, 9, {}},
        {PlantType::Chomper, 150, 300, 9, {}},       {PlantType::WallNut, 75, 1, 50, {34, 17}},
        {PlantType::TallNut, 200, 1, 100, {68, 34}}, {PlantType::Portal, 500, 1, 7, {}},
    };
    ASSERT_EQ(std::size(rows), static_cast<std::size_t>(kPlantTypes));
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "plant type " << static_cast<int>(r.type));
        EXPECT_EQ(kPlantCost[r.type], r.cost);
        EXPECT_EQ(kPlantReload[r.type], r.reload);
        EXPECT_EQ(kPlantHealth[r.type], r.health);
        // The thresholds row ends at its first 0.
        std::vector<uint16_t> row;
        for (int16_t v : kPlantDamageThresholds[r.type])
            if (v != 0) row.push_back(static_cast<uint16_t>(v));
        EXPECT_EQ(row, r.thresholds);
        EXPECT_EQ(kPlantDamageThresholds[r.type][2], 0);

        const Plant p(r.type, 1);
        EXPECT_EQ(p.health, r.health);
        EXPECT_EQ(p.damageThresholds, r.thresholds);
    }
}

TEST(StatTables, ZombieRows) {
    struct Row {
        ZombieType type;
        int16_t health;
        float speed;
        std::vector<uint16_t> thresholds;
    };
    const Row rows[] = {
        {ZombieType::Regular, 10, 0.25f, {5}},
        {ZombieType::Flag, 10, 0.35f, {5}},
        {ZombieType::Conehead, 28, 0.25f, {21, 15, 10, 5}},
        {ZombieType::Polevault, 17, 0.5f, {8}},
        {ZombieType::Buckethead, 65, 0.25f, {46, 28, 10, 5}},
        {ZombieType::Newspaper, 16, 0.25f, {13, 10, 8, 4}},
        {ZombieType::Screendoor, 65, 0.25f, {46, 28, 10, 5}},
        {ZombieType::Football, 80, 0.75f, {56, 33, 10, 5}},
        {ZombieType::Dancing, 17, 0.25f, {8}},
        {ZombieType::Yeti, 46, 0.25f, {23}},
    };
    ASSERT_EQ(std::size(rows), static_cast<std::size_t>(kZombieTypes));
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "zombie type " << static_cast<int>(r.type));
        EXPECT_EQ(kZombieHealth[r.type], r.health);
        EXPECT_EQ(kZombieSpeed[r.type], r.speed);
        std::vector<uint16_t> row;
        for (uint16_t v : kZombieDamageThresholds[r.type])
            if (v != 0) row.push_back(v);
        EXPECT_EQ(row, r.thresholds);

        // A new zombie takes its row, and one walking step covers its speed.
        TestScene scene;
        Zombie& z = scene.addZombie(r.type, 2);
        EXPECT_EQ(z.health, r.health);
        EXPECT_EQ(z.speed, r.speed);
        EXPECT_EQ(z.damageThresholds, r.thresholds);
        const float before = z.x;
        z.update();
        EXPECT_NEAR(before - z.x, r.speed, 1e-4); // x is a float near 1120
    }
}

// ---------------------------------------------------------------------------------------
// The numbers in play.

// Every sprite of a tree, depth first: what the zombie or plant looks like, motion aside.
void collectSprites(const SpriteNode& node, std::vector<uint16_t>& out) {
    out.push_back(node.sprite);
    for (uint8_t i = 0; i < node.childCount; ++i)
        if (const SpriteNode* kid = node.child(i)) collectSprites(*kid, out);
}
std::vector<uint16_t> looks(const SpriteNode& root) {
    std::vector<uint16_t> out;
    collectSprites(root, out);
    return out;
}

// A zombie struck by one pea per update from full health: it takes exactly its health in
// hits, each damage stage comes in the update after the hit that brings the health down to
// its threshold (not one hit earlier), and its armour comes off at the armour's stage.
TEST(StatTables, ZombieTakesItsHealthInHitsAndEachStageComesAtItsThreshold) {
    struct Case {
        ZombieType type;
        int hits;                       // pea hits until its death starts
        std::vector<int> stagesAt;      // health after the hit that passes a stage
        std::vector<int> looksChangeAt; // health at which its sprites change (0: the head)
        int armourOffAt;                // -1: keeps its armour flag
    };
    const Case cases[] = {
        {ZombieType::Regular, 10, {5}, {5, 0}, -1},
        {ZombieType::Flag, 10, {5}, {5, 0}, -1},
        {ZombieType::Conehead, 28, {21, 15, 10, 5}, {21, 15, 10, 5, 0}, 10},
        {ZombieType::Polevault, 17, {8}, {8, 0}, -1},
        {ZombieType::Buckethead, 65, {46, 28, 10, 5}, {46, 28, 10, 5, 0}, 10},
        {ZombieType::Newspaper, 16, {13, 10, 8, 4}, {13, 10, 8, 4, 0}, 8},
        {ZombieType::Screendoor, 65, {46, 28, 10, 5}, {46, 28, 10, 5, 0}, 10},
        {ZombieType::Football, 80, {56, 33, 10, 5}, {56, 33, 10, 5, 0}, -1},
        {ZombieType::Dancing, 17, {8}, {0}, -1}, // its stage changes nothing
        {ZombieType::Yeti, 46, {23}, {23, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zombie type " << static_cast<int>(c.type));
        TestScene scene;
        Zombie& z = scene.addZombie(c.type, 2);
        const float entryX = z.x;
        std::vector<int> stagesAt, looksChangeAt;
        int armourOffAt = -1, hits = 0;
        std::vector<uint16_t> look = looks(*z.puppet);
        while (z.dyingTicks == 0 && hits < 200) {
            z.hit(strike(EffectKind::Pea, z));
            ++hits;
            const std::size_t stagesLeft = z.damageThresholds.size();
            const uint8_t armour = z.hasArmor;
            z.x = entryX; // it stays at the entry edge
            z.update();
            if (z.damageThresholds.size() != stagesLeft) stagesAt.push_back(z.health);
            if (looks(*z.puppet) != look) looksChangeAt.push_back(z.health);
            if (armour && !z.hasArmor) armourOffAt = z.health;
            look = looks(*z.puppet);
        }
        EXPECT_EQ(hits, c.hits);
        EXPECT_EQ(z.health, 0);
        EXPECT_EQ(stagesAt, c.stagesAt);
        EXPECT_EQ(looksChangeAt, c.looksChangeAt);
        EXPECT_EQ(armourOffAt, c.armourOffAt);
    }
}

// A plant bitten once per update from full health dies on the bite that takes its health,
// and a nut changes its look exactly when its health reaches each threshold.
TEST(StatTables, PlantTakesItsHealthInBitesAndNutsCrackAtTheirThresholds) {
    struct Case {
        PlantType type;
        int bites;
        std::vector<int> looksChangeAt; // health
    };
    const Case cases[] = {
        {PlantType::Peashooter, 9, {}},      {PlantType::Repeater, 9, {}},
        {PlantType::Gatling, 9, {}},         {PlantType::SnowPea, 9, {}},
        {PlantType::Chomper, 9, {}},         {PlantType::WallNut, 50, {34, 17}},
        {PlantType::TallNut, 100, {68, 34}}, {PlantType::Portal, 7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "plant type " << static_cast<int>(c.type));
        TestScene scene;
        Plant& p = scene.addPlant(c.type, 1, 3, 2);
        std::vector<int> looksChangeAt;
        std::vector<uint16_t> look = looks(*p.puppet);
        int bites = 0;
        while (p.state != PlantState::Dead && bites < 200) {
            p.bitten();
            ++bites;
            p.update();
            if (p.state != PlantState::Dead && looks(*p.puppet) != look)
                looksChangeAt.push_back(p.health);
            look = looks(*p.puppet);
        }
        EXPECT_EQ(bites, c.bites);
        EXPECT_EQ(looksChangeAt, c.looksChangeAt);
    }
}

// A plant fired whenever it is ready: the statement finds it ready again 19 ticks (the shot
// or bite) plus its reload after the last start. A chomper that finds no zombie keeps its
// reload; a wave that waits half a minute keeps every board clear.
TEST(StatTables, ReloadIsTheGapBetweenTwoShots) {
    struct Case {
        const char* plant;
        long gap;
    };
    const Case cases[] = {
        {"peashooter", 99}, {"repeater", 59}, {"gatling", 39}, {"snowpea", 99}, {"chomper", 319}};
    const char* const kLateWave = "budget 5000\nselect zombie 1\nplace 2, 30000\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plant);
        std::map<int, std::string> fire;
        for (int k = 0; k <= 700; ++k) fire[k] = "fire p1";
        const std::string team = std::string("select p1.") + c.plant + "\nplace p1 3, 2\n" +
                                 scenario::timedProgram(fire);
        scenario::Match m(kLateWave, team);
        ASSERT_TRUE(m.ok());
        const Plant& p = m.plant(0, 1);
        std::vector<long> starts;
        for (long k = 0; k <= 700; ++k) {
            const uint16_t before = p.actionTicks;
            m.tick();
            if (before == 0 && p.actionTicks != 0) starts.push_back(k);
        }
        ASSERT_GE(starts.size(), 3u);
        for (std::size_t i = 1; i < starts.size(); ++i)
            EXPECT_EQ(starts[i] - starts[i - 1], c.gap) << "shot " << i;
        EXPECT_EQ(starts[0], 0);
    }
}

} // namespace
