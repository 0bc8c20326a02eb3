// Zombie puppet trees: shapes, the nodes that behaviour reaches, phased starts, the Regular
// zombie's jawpiece draw, and the sequences the trees respond to.
#include "entities/PuppetBuilder.h"
#include "entities/Zombie.h"
#include "entities/ZombiePuppet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Counts the node and everything below it by recursing over its first childCount children.
int countNodes(const SpriteNode& node) {
    int n = 1;
    for (uint8_t i = 0; i < node.childCount; ++i) n += countNodes(*node.children[i]);
    return n;
}

// Every slot filled, every child linked back to its parent, every non-root on the Zombies
// sheet with a depth inside the zombie's 25-unit band.
void expectWellFormed(const SpriteNode& node, const std::string& where) {
    // The size check comes first and is fatal, so the loop below never indexes past the vector.
    ASSERT_EQ(node.children.size(), node.childCount) << where;
    for (uint8_t i = 0; i < node.childCount; ++i) {
        const SpriteNode* child = node.children[i].get();
        ASSERT_NE(child, nullptr) << where << "." << int(i);
        // Each child must point back to this node; the root's own parent is checked by the caller.
        EXPECT_EQ(child->parent, &node) << where << "." << int(i);
        EXPECT_EQ(child->sheet, SheetId::Zombies) << where << "." << int(i);
        EXPECT_LE(child->z, 24u) << where << "." << int(i);
        expectWellFormed(*child, where + "." + std::to_string(i));
    }
}

// Thin wrapper that lets tests pass a braced path straight to at() on the root.
const SpriteNode* nodeAt(const Puppet& root, std::initializer_list<uint8_t> path) {
    return root->at(path);
}

// Seeds whose second rand() value is odd or even (glibc's generator).
unsigned seedWithSecondDraw(bool odd) {
    // Tries seeds from 1 upward and returns the first whose second draw has the requested parity.
    // The first draw is skipped because a Zombie takes it as its phase; the second draw decides
    // the Regular's jawpiece.
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        std::rand();
        if ((std::rand() % 2 != 0) == odd) return seed;
    }
}

// Every tree must be well formed and have the listed node count. Each must end with the shadow:
// sprite 158 at depth 24 with no children. Only the shadow's position varies, for example (-15,
// -52) for Football and (0, -55) for Yeti.
TEST(ZombiePuppet, EveryTreeIsCompleteAndEndsWithTheShadow) {
    struct Case {
        ZombieType type;
        int nodes;
        float shadowX, shadowY;
    };
    // The Regular is built at a seed without jawpiece here.
    const Case cases[] = {
        {ZombieType::Regular, 20, 0, -50},    {ZombieType::Flag, 21, 0, -50},
        {ZombieType::Conehead, 21, 0, -50},   {ZombieType::Polevault, 23, 0, -50},
        {ZombieType::Buckethead, 21, 0, -50}, {ZombieType::Newspaper, 25, 0, -52},
        {ZombieType::Screendoor, 18, 0, -50}, {ZombieType::Football, 21, -15, -52},
        {ZombieType::Dancing, 20, 0, -50},    {ZombieType::Yeti, 17, 0, -55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        // Reseeding to an even-second-draw seed and discarding the first draw leaves the even
        // value next, so the Regular comes out without a jawpiece and counts 20 nodes.
        std::srand(seedWithSecondDraw(false));
        std::rand();
        Puppet root = buildZombiePuppet(c.type, 0);
        ASSERT_NO_FATAL_FAILURE(expectWellFormed(*root, "root"));
        EXPECT_EQ(countNodes(*root), c.nodes);
        EXPECT_EQ(root->parent, nullptr);
        EXPECT_EQ(root->sprite, 0);
        // The shadow is taken as the root's last child.
        const SpriteNode& shadow = *root->children[root->childCount - 1];
        EXPECT_EQ(shadow.sprite, 158);
        EXPECT_EQ(shadow.z, 24u);
        EXPECT_EQ(shadow.childCount, 0);
        EXPECT_FLOAT_EQ(shadow.x, c.shadowX);
        EXPECT_FLOAT_EQ(shadow.y, c.shadowY);
    }
}

// The nodes that damage stages, jumps and deaths reach by path, with their first sprites.
TEST(ZombiePuppet, BehaviourReachesTheRightNodesByPath) {
    // A Case pairs a type and a node path with the sprite that node starts on.
    struct Case {
        ZombieType type;
        NodePath path;
        uint16_t sprite;
    };
    const Case cases[] = {
        {ZombieType::Regular, kCommonHead, 108},
        {ZombieType::Regular, kCommonHeadTop, 89},
        {ZombieType::Regular, kCommonJaw, 123},
        {ZombieType::Regular, kCommonNearUpperArm, 132},
        {ZombieType::Regular, kCommonNearForearm, 130},
        {ZombieType::Regular, kCommonNearHand, 128},
        {ZombieType::Regular, {0, 0, 1}, kHiddenSprite}, // spare
        {ZombieType::Flag, kFlag, 60},
        {ZombieType::Conehead, kCone, 3},
        {ZombieType::Buckethead, kBucket, 0},
        {ZombieType::Screendoor, kScreenDoor, 181},
        {ZombieType::Screendoor, kCommonNearUpperArm, 131},
        {ZombieType::Screendoor, {0, 0, 3, 0}, 118},
        {ZombieType::Polevault, kPolevaultHead, 108},
        {ZombieType::Polevault, kPolevaultHeadTop, 164},
        {ZombieType::Polevault, kPolevaultNearUpperArm, 173},
        {ZombieType::Polevault, kPolevaultNearForearm, 172},
        {ZombieType::Polevault, kPolevaultPole1, 179},
        {ZombieType::Polevault, kPolevaultPole2, 180},
        {ZombieType::Newspaper, kNewspaperPaper, 200},
        {ZombieType::Newspaper, kNewspaperPaperback, 187},
        {ZombieType::Newspaper, kNewspaperScrap1, kHiddenSprite},
        {ZombieType::Newspaper, kNewspaperScrap2, kHiddenSprite},
        {ZombieType::Newspaper, kNewspaperHead, 190},
        {ZombieType::Newspaper, kNewspaperEye1, 59},
        {ZombieType::Newspaper, kNewspaperFace, 185},
        {ZombieType::Newspaper, kNewspaperNearUpperArm, 192},
        {ZombieType::Football, kFootballHelmet, 65},
        {ZombieType::Football, kFootballJaw, 123},
        {ZombieType::Football, kFootballFarUpperArm, 72},
        {ZombieType::Football, kFootballFarHand, 70},
        {ZombieType::Football, {0, 3, 1}, 81}, // nearupperarm
        {ZombieType::Yeti, kYetiHead, 138},
        {ZombieType::Yeti, kYetiJaw, 145},
        {ZombieType::Yeti, kYetiNearUpperArm, 148},
        {ZombieType::Yeti, kYetiNearHand, 146},
    };
    for (const Case& c : cases) {
        // Reseeding for each case keeps any draw made inside the build the same from case to case.
        std::srand(1);
        Puppet root = buildZombiePuppet(c.type, 0);
        // find can report null, which the assertion turns into a failure named by type.
        const SpriteNode* node = root->find(c.path);
        ASSERT_NE(node, nullptr) << int(c.type);
        EXPECT_EQ(node->sprite, c.sprite) << "type " << int(c.type);
    }
}

// Span counts of every moving channel of record 0, by node path: catches a mistyped bound or
// step anywhere in the tables (the phase rule depends on them).
using SpanList = std::map<std::string, uint32_t>;

// For each node, records how many steps each moving channel of record 0 takes from start to end.
// Keys are the child slot digits from the root plus the channel letter. The root's channels
// therefore key as ":r", and the root's first child's second child as "01:r".
void collectSpans(const SpriteNode& node, const std::string& path, SpanList& out) {
    const NodeMotion& m = node.motions[0];
    const auto add = [&](char channel, float start, float end, float step) {
        // A zero step marks a fixed channel, which stays out of the map; this also keeps the
        // division below from ever dividing by zero.
        if (step == 0) return;
        // The count is truncated from a double quotient of float values. Going from 1 to 4 by
        // 0.05f gives 59.9999991, because 0.05f lies just above 0.05. So the Flag's thigh counts
        // 59 spans, not 60.
        const double q = std::trunc((static_cast<double>(end) - start) / step);
        // Going through int64_t keeps a negative quotient defined before it is narrowed to
        // uint32_t. There it wraps, and it shows up as a mismatch.
        out[path + ":" + channel] = static_cast<uint32_t>(static_cast<int64_t>(q));
    };
    add('r', m.rotationStart, m.rotationEnd, m.rotationStep);
    add('x', m.xStart, m.xEnd, m.xStep);
    add('X', m.scaleXStart, m.scaleXEnd, m.scaleXStep);
    add('y', m.yStart, m.yEnd, m.yStep);
    add('Y', m.scaleYStart, m.scaleYEnd, m.scaleYStep);
    for (uint8_t i = 0; i < node.childCount; ++i)
        collectSpans(*node.children[i], path + std::to_string(i), out);
}

TEST(ZombiePuppet, SpanCountsOfEveryMovingChannel) {
    // Spans of the common body; Regular, Conehead, Buckethead and Dancing match it exactly.
    const SpanList commonBody = {{"0:r", 39},    {"01:r", 39},  {"010:r", 39}, {"10:r", 40},
                                 {"00:r", 99},   {"000:r", 66}, {"002:r", 68}, {"0020:r", 20},
                                 {"0021:r", 79}, {"003:r", 71}, {"004:r", 99}};
    // The Flag differs in its nearer thigh (59) and its body (100), and it has no 003 entry.
    SpanList flag = commonBody;
    flag["0:r"] = 59;
    flag["00:r"] = 100;
    flag.erase("003:r");
    // Screendoor shares the Flag's body count of 100 and the missing 003 entry, and it adds a
    // moving node at 0040.
    SpanList screendoor = commonBody;
    screendoor["00:r"] = 100;
    screendoor.erase("003:r");
    screendoor["0040:r"] = 99;
    const struct {
        ZombieType type;
        SpanList spans;
    } cases[] = {
        {ZombieType::Regular, commonBody},
        {ZombieType::Conehead, commonBody},
        {ZombieType::Buckethead, commonBody},
        {ZombieType::Dancing, commonBody},
        {ZombieType::Flag, flag},
        {ZombieType::Screendoor, screendoor},
        {ZombieType::Polevault,
         {{"0:r", 39},
          {"01:r", 39},
          {"10:r", 40},
          {"11:r", 40},
          {"00:r", 99},
          {"0000:r", 68},
          {"00000:y", 39},
          {"00001:r", 79},
          {"0001000:r", 14},
          {"0001001:r", 14},
          {"0002:r", 99}}},
        {ZombieType::Newspaper,
         {{"0:y", 46},
          {"000:r", 46},
          {"000:y", 46},
          {"001:r", 46},
          {"001:y", 46},
          {"010:r", 49},
          {"010001:y", 50},
          {"011:r", 50},
          {"012:r", 49},
          {"0120:r", 39},
          {"0121:r", 34},
          {"0124:r", 46}}},
        {ZombieType::Football,
         {{"0:r", 40},
          {"0:y", 40},
          {"00:r", 40},
          {"000:r", 40},
          {"01:r", 40},
          {"010:r", 40},
          {"020:r", 22},
          {"021:r", 73},
          {"0210:r", 67},
          {"0211:r", 79},
          {"031:r", 22}}},
        {ZombieType::Yeti,
         {{"0:y", 24}, {"000:y", 25}, {"010:r", 24}, {"020:r", 24}, {"03:y", 24}, {"04:y", 24}}},
    };
    for (const auto& c : cases) {
        // Uses the same no-jawpiece seeding as the shape test, so the Regular's tree has no extra
        // node.
        std::srand(seedWithSecondDraw(false));
        std::rand();
        Puppet root = buildZombiePuppet(c.type, 0);
        SpanList spans;
        collectSpans(*root, "", spans);
        EXPECT_EQ(spans, c.spans) << "type " << int(c.type);
    }
}

// These start values are the base to which the phase test below adds steps.
TEST(ZombiePuppet, PhaseZeroStartsEveryChannelAtItsStart) {
    std::srand(1);
    Puppet root = buildZombiePuppet(ZombieType::Regular, 0);
    EXPECT_FLOAT_EQ(nodeAt(root, {0})->rotation, 1);           // nearthigh
    EXPECT_FLOAT_EQ(nodeAt(root, {0, 0})->rotation, 5);        // body
    EXPECT_FLOAT_EQ(nodeAt(root, {0, 0, 0})->rotation, 12);    // pendant
    EXPECT_FLOAT_EQ(nodeAt(root, {0, 0, 2})->rotation, -12);   // head
    EXPECT_FLOAT_EQ(nodeAt(root, {0, 0, 2, 0})->rotation, -2); // top
    EXPECT_FLOAT_EQ(nodeAt(root, {0, 0, 2, 1})->rotation, 4);  // jaw
    EXPECT_FLOAT_EQ(nodeAt(root, {0, 0, 3})->rotation, -24);   // farupperarm
    EXPECT_FLOAT_EQ(nodeAt(root, {0, 0, 4})->rotation, 8);     // nearupperarm
    EXPECT_FLOAT_EQ(nodeAt(root, {0, 0, 2})->x, -24.5f);
    EXPECT_FLOAT_EQ(nodeAt(root, {0, 0, 2})->y, 51.75f);
    EXPECT_EQ(nodeAt(root, {0, 0, 2})->pivot, PivotMode::BottomCenter);
}

// At phase 100 each expected value fits start + (phase mod span) × step, with the span taken from
// the table above. Nearthigh: 100 mod 39 = 22, and 1 + 22 × 0.2 = 5.4. Body: 100 mod 99 = 1,
// giving 5 - 0.1 = 4.9. Top: 100 mod 20 = 0, so it stays at -2.
TEST(ZombiePuppet, PhaseAdvancesEachChannelByItsOwnSpanCount) {
    struct Case {
        ZombieType type;
        std::vector<uint8_t> path;
        char channel; // r rotation, y
        float expected;
    };
    const Case cases[] = {
        {ZombieType::Regular, {0}, 'r', 5.4f},                      // 22 steps of 39
        {ZombieType::Regular, {0, 1}, 'r', -5.4f},                  // nearshin
        {ZombieType::Regular, {1, 0}, 'r', 5},                      // farshin, 20 of 40
        {ZombieType::Regular, {0, 0}, 'r', 4.9f},                   // body, 1 of 99
        {ZombieType::Regular, {0, 0, 0}, 'r', 1.8f},                // pendant, 34 of 66
        {ZombieType::Regular, {0, 0, 2}, 'r', -4},                  // head, 32 of 68
        {ZombieType::Regular, {0, 0, 2, 0}, 'r', -2},               // top, 0 of 20
        {ZombieType::Regular, {0, 0, 2, 1}, 'r', -0.2f},            // jaw, 21 of 79
        {ZombieType::Regular, {0, 0, 3}, 'r', -17.475f},            // farupperarm, 29 of 71
        {ZombieType::Regular, {0, 0, 4}, 'r', 8.05f},               // nearupperarm
        {ZombieType::Yeti, {0}, 'y', 3.88f},                        // body, 4 of 24
        {ZombieType::Yeti, {0, 0, 0}, 'y', -10},                    // jaw, 0 of 25
        {ZombieType::Yeti, {0, 1, 0}, 'r', -0.8f},                  // farforearm
        {ZombieType::Yeti, {0, 2, 0}, 'r', -0.8f},                  // nearforearm
        {ZombieType::Yeti, {0, 3}, 'y', -8.88f},                    // farthigh
        {ZombieType::Yeti, {0, 4}, 'y', -8.88f},                    // nearthigh
        {ZombieType::Polevault, {0, 0, 0, 1, 0, 0, 0}, 'r', -0.2f}, // pole1, 2 of 14
        {ZombieType::Polevault, {0, 0, 0, 1, 0, 0, 1}, 'r', 0.2f},  // pole2
    };
    for (const Case& c : cases) {
        std::srand(1);
        Puppet root = buildZombiePuppet(c.type, 100);
        const SpriteNode* node = root.get();
        for (uint8_t slot : c.path) node = node->children[slot].get();
        // The 1e-4 tolerance allows for float error in reaching the phase.
        EXPECT_NEAR(c.channel == 'r' ? node->rotation : node->y, c.expected, 1e-4)
            << "type " << int(c.type) << " node depth " << c.path.size();
    }
}

// The Flag's and Screendoor's steadier body swings over 100 steps where the Regular's swings
// over 99: at phase 99 the Regular is back at its start.
TEST(ZombiePuppet, SteadyBodiesHaveTheirOwnSpanCount) {
    std::srand(1);
    Puppet regular = buildZombiePuppet(ZombieType::Regular, 99);
    Puppet flag = buildZombiePuppet(ZombieType::Flag, 99);
    Puppet door = buildZombiePuppet(ZombieType::Screendoor, 99);
    EXPECT_FLOAT_EQ(nodeAt(regular, {0, 0})->rotation, 5);
    // At phase 99, 99 mod 100 = 99 steps of -0.04 from 2 give -1.96 for both Flag and Screendoor.
    // The Regular, at 99 mod 99 = 0, is back at 5.
    EXPECT_NEAR(nodeAt(flag, {0, 0})->rotation, 2 - 0.04 * 99, 1e-4);
    EXPECT_NEAR(nodeAt(door, {0, 0})->rotation, 2 - 0.04 * 99, 1e-4);
    // The Flag's nearer thigh turns 1..4 by 0.05 (59 spans).
    EXPECT_NEAR(nodeAt(flag, {0})->rotation, 1 + 0.05 * (99 % 59), 1e-4);
}

// A Regular's constructor takes its phase from the first draw and decides the jawpiece from the
// second. An odd second draw gives the jaw one child with sprite 155; an even one gives none. The
// third draw is left for whatever comes next.
TEST(ZombiePuppet, RegularDrawsTheJawpieceAfterThePhase) {
    for (bool odd : {true, false}) {
        const unsigned seed = seedWithSecondDraw(odd);
        std::srand(seed);
        // Replays the seed to learn the phase, and the third draw that the constructor must leave
        // alone.
        const int phase = std::rand();
        std::rand();
        const int third = std::rand();

        std::srand(seed);
        Zombie regular(ZombieType::Regular, 0);
        const SpriteNode* jaw = regular.puppet->at(kCommonJaw);
        ASSERT_EQ(jaw->childCount, odd ? 1 : 0);
        if (odd) {
            EXPECT_EQ(jaw->children[0]->sprite, 155);
        }
        // Seeing the third value next proves the constructor drew exactly twice.
        EXPECT_EQ(std::rand(), third) << "a Regular takes exactly two values";
        // Every node got the first value as its phase: compare with a tree built directly.
        std::srand(seed);
        // Discarding the first draw lines the build up with the constructor, which consumed the
        // phase first. The farther upper arm's rotation must then match exactly.
        std::rand();
        Puppet same = buildZombiePuppet(ZombieType::Regular, static_cast<uint32_t>(phase));
        EXPECT_EQ(regular.puppet->at({0, 0, 3})->rotation, same->at({0, 0, 3})->rotation);
    }
    // The Dancing zombie never has a jawpiece and takes one value.
    const unsigned seed = seedWithSecondDraw(true);
    std::srand(seed);
    std::rand();
    const int second = std::rand();
    std::srand(seed);
    Zombie dancer(ZombieType::Dancing, 0);
    EXPECT_EQ(dancer.puppet->at(kCommonJaw)->childCount, 0);
    EXPECT_EQ(std::rand(), second);
}

// For several phases, including one far beyond any span count, the door's rotation must be the
// negative of the nearer upper arm's on each of 250 ticks. The fatal assertion stops at the first
// tick that breaks this.
TEST(ZombiePuppet, ScreendoorDoorKeepsItsAngleToTheBody) {
    for (uint32_t phase : {0u, 7u, 55u, 1234567u}) {
        std::srand(1);
        Puppet root = buildZombiePuppet(ZombieType::Screendoor, phase);
        SpriteNode* arm = root->at(kCommonNearUpperArm);
        const SpriteNode* door = root->at(kScreenDoor);
        for (int tick = 0; tick < 250; ++tick) {
            ASSERT_NEAR(door->rotation, -arm->rotation, 1e-4) << phase << " " << tick;
            root->animate();
        }
    }
}

TEST(ZombiePuppet, SequencesSwitchOnlyTheNodesThatHaveThem) {
    std::srand(1);
    Puppet root = buildZombiePuppet(ZombieType::Regular, 0);
    root->setSequence(ZombieSequence::Walk);
    // Nine ticks move the head and body off their start, so unchanged values after the switch show
    // that the House record left them alone.
    for (int i = 0; i < 9; ++i) root->animate();
    const float headBefore = root->at(kCommonHead)->rotation;
    const float bodyBefore = root->at(kCommonBody)->rotation;
    root->setSequence(ZombieSequence::House); // only the four arm segments above the hands
    // Exact equality: the switch must not touch these nodes at all.
    EXPECT_EQ(root->at(kCommonHead)->rotation, headBefore);
    EXPECT_EQ(root->at(kCommonBody)->rotation, bodyBefore);
    // These are read right after the switch, with no tick in between.
    EXPECT_FLOAT_EQ(root->at(kCommonFarUpperArm)->rotation, -17);
    EXPECT_FLOAT_EQ(root->at({0, 0, 3, 0})->rotation, -60); // farforearm
    EXPECT_FLOAT_EQ(root->at(kCommonNearUpperArm)->rotation, 13);
    EXPECT_EQ(root->at(kCommonNearUpperArm)->pivot, PivotMode::TopCenter);
    EXPECT_FLOAT_EQ(root->at(kCommonNearForearm)->rotation, -80);

    // The vault turns the Polevault's nearer thigh and holds both upper arms.
    Puppet pole = buildZombiePuppet(ZombieType::Polevault, 0);
    pole->setSequence(ZombieSequence::Jump);
    EXPECT_FLOAT_EQ(pole->at({0})->rotation, 9); // nearthigh
    EXPECT_FLOAT_EQ(pole->at({0})->rotationSpeed, -3.3f);
    EXPECT_FLOAT_EQ(pole->at(kPolevaultFarUpperArm)->rotation, 90);
    EXPECT_FLOAT_EQ(pole->at(kPolevaultNearUpperArm)->rotation, -90);
    EXPECT_EQ(pole->at(kPolevaultNearUpperArm)->pivot, PivotMode::TopCenter);

    // The Newspaper has no house record: sequence 3 leaves it walking.
    Puppet paper = buildZombiePuppet(ZombieType::Newspaper, 0);
    paper->setSequence(ZombieSequence::Walk);
    for (int i = 0; i < 5; ++i) paper->animate();
    const float thigh = paper->at({0, 0, 0})->rotation;
    // Without a House record, the thigh keeps both its rotation and its sequence number 1.
    paper->setSequence(ZombieSequence::House);
    EXPECT_EQ(paper->at({0, 0, 0})->rotation, thigh);
    EXPECT_EQ(paper->at({0, 0, 0})->sequence, 1);
}

// The two row lists rebuild the Screendoor's arms; each has three rows, the near one starting at
// slot 4 and the far one at slot 3. Each row is matched against the Dancing tree's arm chain,
// following first children. The match covers sprite, depth, child count and every motion record.
TEST(ZombiePuppet, RebuiltScreendoorArmsAreTheCommonBodyArms) {
    std::srand(1);
    Puppet plain = buildZombiePuppet(ZombieType::Dancing, 0);
    const auto near = screendoorNearArmRows();
    const auto far = screendoorFarArmRows();
    ASSERT_EQ(near.size(), 3u);
    ASSERT_EQ(far.size(), 3u);
    EXPECT_EQ(near[0].slot, 4);
    EXPECT_EQ(far[0].slot, 3);
    // Built on their own, the chains match the common body's arms node for node.
    for (const auto& [rows, slot] : {std::pair{near, 4}, std::pair{far, 3}}) {
        const SpriteNode* expected = plain->at({0, 0, static_cast<uint8_t>(slot)});
        for (const PuppetRow& row : rows) {
            ASSERT_NE(expected, nullptr) << row.node << ": the common arm has no node here";
            EXPECT_EQ(row.sprite.index, expected->sprite);
            EXPECT_EQ(row.z, expected->z);
            EXPECT_EQ(row.kids, expected->childCount);
            ASSERT_EQ(row.records.count, expected->motions.size());
            for (uint8_t r = 0; r < row.records.count; ++r)
                EXPECT_EQ(row.records.at[r], expected->motions[r]) << row.node << " " << int(r);
            // The walk follows the first child and becomes null past the last node, so a row
            // beyond the chain fails the assertion above.
            expected = expected->childCount ? expected->children[0].get() : nullptr;
        }
    }
}

} // namespace
