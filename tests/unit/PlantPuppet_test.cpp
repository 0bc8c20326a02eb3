// Plant puppets: tree shapes and node paths, span counts of every moving channel, the phase
// examples, and the sequences that plant behaviour selects.
#include "entities/Plant.h"
#include "entities/PlantPuppet.h"
#include "entities/SpriteNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Path = std::vector<uint8_t>;

// The puppet of a type number; numbers beyond the types get the fallback tree.
Puppet puppetOf(int type, uint32_t phase) {
    // The int goes through a plain cast, so numbers outside the listed types, such as 200 and 255
    // used below, reach the builder unchanged; the phase is passed on as given.
    return buildPlantPuppet(static_cast<PlantType>(type), phase);
}

// Names a path for messages by joining its slots with dots, so {0, 0, 3} reads "0.0.3" and the
// empty path reads "root".
std::string pathName(const Path& path) {
    std::string s;
    // Each slot appends at least one digit, so s is empty only before the first slot and no
    // leading dot is ever written.
    for (uint8_t slot : path) s += (s.empty() ? "" : ".") + std::to_string(slot);
    return s.empty() ? "root" : s;
}

// The node at a path of child slots. A path the tree does not have throws, which fails the
// test that asked instead of ending the run on a null pointer.
SpriteNode* nodeAt(SpriteNode& root, const Path& path) {
    SpriteNode* n = &root;
    for (uint8_t slot : path) {
        // A slot at or past childCount gives null without calling child(); a slot in range may
        // still hold no node, and the check below turns both cases into the same exception.
        n = slot < n->childCount ? n->child(slot) : nullptr;
        if (!n) throw std::out_of_range("the tree has no node " + pathName(path));
    }
    return n;
}

// The tree as nested sprite numbers, children in slot order: "141(142),151".
std::string shape(const SpriteNode& n) {
    // Only the children of n are written, never its own sprite, so a whole tree reads from the
    // root's children down: for type 8, "205(205(205))" is one child holding one child holding one
    // child.
    std::string s;
    for (uint8_t i = 0; i < n.childCount; ++i) {
        const SpriteNode* c = n.child(i);
        if (i) s += ",";
        // Writing a mark instead of skipping keeps later siblings at their slot positions, so an
        // empty slot fails the comparison rather than shifting the rest.
        if (!c) {
            s += "-"; // an empty slot
            continue;
        }
        s += std::to_string(c->sprite);
        // Parentheses appear only around a non-empty child list, so a leaf prints as its bare
        // number.
        if (c->childCount) s += "(" + shape(*c) + ")";
    }
    return s;
}

// Every node with its path, in building order; empty slots are passed over (the common
// rules report them).
void walk(SpriteNode& n, Path& path, std::vector<std::pair<Path, SpriteNode*>>& out) {
    // Pre-order: a node is recorded before its children. The shared path is copied into each pair,
    // and pop_back restores it after each child so that siblings get the right prefix.
    out.emplace_back(path, &n);
    for (uint8_t i = 0; i < n.childCount; ++i) {
        if (!n.child(i)) continue;
        path.push_back(i);
        walk(*n.child(i), path, out);
        path.pop_back();
    }
}
// The root comes first, with the empty path; the tests below tell it from other nodes by that
// empty path.
std::vector<std::pair<Path, SpriteNode*>> allNodes(SpriteNode& root) {
    std::vector<std::pair<Path, SpriteNode*>> out;
    Path path;
    walk(root, path, out);
    return out;
}

// The span count of a channel: the truncated quotient of the single-precision values.
long spanCount(float start, float end, float step) {
    // Both ends are widened to double before subtracting, so the difference is not rounded to
    // float, and trunc cuts toward zero. Example: start 0, end 1, step 0.3f gives 3.33 and so 3; a
    // falling channel from 1 to 0 with step -0.3f also gives 3.
    return static_cast<long>(std::trunc((static_cast<double>(end) - start) / step));
}

// The moving channels of a node's s0 with their span counts.
std::map<std::string, long> movingChannels(const NodeMotion& m) {
    // A channel counts only when its step is nonzero, so a still s0 gives an empty map. std::map
    // keeps the keys sorted, so comparisons do not depend on the order the channels are added in.
    std::map<std::string, long> out;
    if (m.rotationStep != 0) out["rot"] = spanCount(m.rotationStart, m.rotationEnd, m.rotationStep);
    if (m.xStep != 0) out["x"] = spanCount(m.xStart, m.xEnd, m.xStep);
    if (m.scaleXStep != 0) out["sx"] = spanCount(m.scaleXStart, m.scaleXEnd, m.scaleXStep);
    if (m.yStep != 0) out["y"] = spanCount(m.yStart, m.yEnd, m.yStep);
    if (m.scaleYStep != 0) out["sy"] = spanCount(m.scaleYStart, m.scaleYEnd, m.scaleYStep);
    return out;
}

// type is a uint8_t so that 255 fits; shape is written in the format that shape() produces.
struct ShapeCase {
    uint8_t type;
    std::string shape;
};

TEST(PlantPuppet, EveryTreeHasItsShapeAndSlotOrder) {
    // The four root children shared by the shooters; '%' marks where each type's own head subtree
    // goes, as the only child of 142 under 141.
    const std::string body = "141(142(%)),122(123,124),128(129,130),151";
    auto shooter = [&](const std::string& head) {
        std::string s = body;
        // body holds exactly one '%', so find never returns npos here.
        s.replace(s.find('%'), 1, head);
        return s;
    };
    // Types 8 and 255 expect the same chain of three 205 nodes, so the number beyond the types
    // builds the same tree as type 8.
    const ShapeCase cases[] = {
        {0, shooter("131(138,140)")},
        {1, shooter("131(138,134,132(137),133,135(136),127)")},
        {2, shooter("101(103,104,98,98,98,98,102)")},
        {3, shooter("211(212,208,209,210)")},
        {4, "86(85(84(81,78,79,80,90(72(159(159)),82,88),89(83,83,83,83))),76,77,73(74),75(214)),"
            "151"},
        {5, "200,151"},
        {6, "195,151"},
        {7, "144,143,145"},
        {8, "205(205(205))"},
        {255, "205(205(205))"},
    };
    for (const ShapeCase& c : cases) {
        const Puppet p = puppetOf(c.type, 0);
        // int() makes the uint8_t print as a number rather than as a character.
        EXPECT_EQ(shape(*p), c.shape) << "type " << int(c.type);
    }
}

TEST(PlantPuppet, TreesFollowTheCommonRules) {
    for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        // A nonzero phase checks the rules away from the starting values.
        const Puppet p = puppetOf(type, 12345);
        // The root draws nothing and stands still.
        EXPECT_EQ(p->sheet, SheetId::Background);
        EXPECT_EQ(p->sprite, 0);
        EXPECT_EQ(p->z, 0u);
        ASSERT_EQ(p->motions.size(), 1u);
        // The root's single motion must equal a default-constructed NodeMotion in every field.
        EXPECT_EQ(p->motions[0], NodeMotion{});
        // The list includes the root, so the sequence, z and motion-count rules hold for it too;
        // only the sheet rule skips it, by its empty path.
        for (auto& [path, n] : allNodes(*p)) {
            SCOPED_TRACE(pathName(path));
            EXPECT_EQ(n->sequence, 0);
            EXPECT_LE(n->z, 13u);
            EXPECT_GE(n->motions.size(), 1u);
            EXPECT_LE(n->motions.size(), 4u);
            for (uint8_t i = 0; i < n->childCount; ++i) {
                // ASSERT ends the test at the first empty slot, before the parent check would
                // dereference it.
                ASSERT_NE(n->child(i), nullptr);
                EXPECT_EQ(n->child(i)->parent, n);
            }
            if (n->motions.size() >= 2) {
                // Where a node has an s1, it must equal its s0.
                EXPECT_EQ(n->motions[1], n->motions[0]);
            }
            if (!path.empty()) {
                // On type 4 only the nodes drawing kHiddenSprite belong on the Zombies sheet;
                // every other non-root node of every type is on Plants.
                const bool catchNode = type == 4 && n->sprite == kHiddenSprite;
                EXPECT_EQ(n->sheet, catchNode ? SheetId::Zombies : SheetId::Plants);
            }
        }
        // The shadow is the root's last child, farthest back, still, at x -25 (nuts -22).
        SpriteNode* last = p->child(p->childCount - 1);
        // Types 7 and 8 have no shadow, so their last child is only required not to be sprite 151.
        if (type == 7 || type == 8) {
            EXPECT_NE(last->sprite, 151);
        } else {
            EXPECT_EQ(last->sprite, 151);
            EXPECT_EQ(last->z, 13u);
            // Every step of the shadow's s0 must be zero.
            EXPECT_TRUE(movingChannels(last->motions[0]).empty());
            // The nut types 5 and 6 sit at -22 and all others at -25; both values are exact in
            // float, so plain equality is used.
            EXPECT_EQ(last->x, (type == 5 || type == 6) ? -22.0f : -25.0f);
            EXPECT_EQ(last->y, -50.0f);
            // 0.85 has no exact binary form, and EXPECT_FLOAT_EQ accepts any value within four
            // units in the last place of it.
            EXPECT_FLOAT_EQ(last->scaleX, 0.85f);
        }
    }
}

// One node of one type, with the span counts expected for each of its moving channels by name.
struct SpanCase {
    uint8_t type;
    Path path;
    std::map<std::string, long> spans; // every moving channel of the node's s0
};

TEST(PlantPuppet, SpanCountsOfEveryMovingChannel) {
    // Only moving nodes are listed; the loop below expects an empty map for every node left out.
    const std::vector<SpanCase> cases = {
        // Shooters: stem, neck, head and muzzle are common to all four.
        {0, {0}, {{"rot", 20}, {"sy", 39}}},
        {0, {0, 0}, {{"y", 34}}},
        {0, {0, 0, 0}, {{"rot", 20}}},
        {0, {0, 0, 0, 0}, {{"rot", 39}}},
        {0, {0, 0, 0, 1}, {{"rot", 26}}},
        {1, {0}, {{"rot", 20}, {"sy", 39}}},
        {1, {0, 0}, {{"y", 34}}},
        {1, {0, 0, 0}, {{"rot", 20}}},
        {1, {0, 0, 0, 0}, {{"rot", 39}}},
        {1, {0, 0, 0, 1}, {{"rot", 26}}},
        {1, {0, 0, 0, 2}, {{"rot", 26}}},
        {1, {0, 0, 0, 3}, {{"rot", 26}}},
        {1, {0, 0, 0, 4}, {{"rot", 26}}},
        {2, {0}, {{"rot", 20}, {"sy", 39}}},
        {2, {0, 0}, {{"y", 34}}},
        {2, {0, 0, 0}, {{"rot", 20}}},
        {2, {0, 0, 0, 0}, {{"rot", 39}}},
        {2, {0, 0, 0, 1}, {{"rot", 39}}},
        {3, {0}, {{"rot", 20}, {"sy", 39}}},
        {3, {0, 0}, {{"y", 34}}},
        {3, {0, 0, 0}, {{"rot", 20}}},
        {3, {0, 0, 0, 0}, {{"rot", 39}}},
        {3, {0, 0, 0, 1}, {{"rot", 39}}},
        {3, {0, 0, 0, 2}, {{"rot", 26}}},
        {3, {0, 0, 0, 3}, {{"rot", 26}}},
        // Chomper.
        {4, {0, 0}, {{"rot", 80}}},
        {4, {0, 0, 0}, {{"rot", 80}}},
        {4, {0, 0, 0, 0}, {{"rot", 26}}},
        {4, {0, 0, 0, 1}, {{"rot", 26}}},
        {4, {0, 0, 0, 2}, {{"rot", 26}}},
        {4, {0, 0, 0, 3}, {{"rot", 26}}},
        {4, {0, 0, 0, 4}, {{"rot", 13}}},
        {4, {0, 0, 0, 4, 0, 0}, {{"rot", 13}}},
        {4, {0, 0, 0, 4, 2}, {{"x", 40}}},
        {4, {0, 0, 0, 5}, {{"rot", 20}}},
        // Nuts, Portal, three bars.
        {5, {0}, {{"rot", 39}, {"sy", 10}}},
        {6, {0}, {{"rot", 39}, {"sy", 10}}},
        {7, {0}, {{"sx", 29}}},
        {7, {1}, {{"sx", 29}}},
        {7, {2}, {{"sx", 29}}},
        {8, {0}, {{"rot", 7200}, {"sx", 39}}},
        {8, {0, 0}, {{"rot", 90}, {"x", 39}}},
        {8, {0, 0, 0}, {{"rot", 45}}},
    };
    // Walking every node of every type, not just the listed ones, catches a channel that moves
    // where none should.
    for (int type = 0; type <= 8; ++type) {
        const Puppet p = puppetOf(type, 0);
        // Every node of the tree: those listed move as listed, all others keep s0 still.
        for (auto& [path, n] : allNodes(*p)) {
            std::map<std::string, long> expected;
            // A linear search; if a type and path were listed twice, the later entry would win.
            for (const SpanCase& c : cases)
                if (c.type == type && c.path == path) expected = c.spans;
            // motions[0] is read without a size check; the common-rules test checks that every
            // node has at least one motion.
            EXPECT_EQ(movingChannels(n->motions[0]), expected)
                << "type " << type << " node " << pathName(path);
        }
    }
}

TEST(PlantPuppet, PhaseZeroStartsEveryChannelAtItsStart) {
    // At phase 0 each value equals its channel's start exactly, so plain equality is used.
    const Puppet p = puppetOf(0, 0);
    // child(0) is the stem, at path {0}.
    EXPECT_EQ(p->child(0)->rotation, -18.0f);
    EXPECT_EQ(p->child(0)->scaleY, 0.65f);
    EXPECT_EQ(nodeAt(*p, {0, 0, 0})->rotation, 18.0f);
    EXPECT_EQ(nodeAt(*p, {0, 0, 0, 0})->rotation, -4.0f);
    EXPECT_EQ(nodeAt(*p, {0, 0, 0, 1})->rotation, -10.0f);
}

TEST(PlantPuppet, PhaseHundredPeashooterAndChomper) {
    // At phase 100 the stem's and head's rotations are back at their phase-0 values of -18 and 18,
    // while the stem's scaleY has gone from 0.65 to 0.43.
    const Puppet pea = puppetOf(0, 100);
    EXPECT_FLOAT_EQ(pea->child(0)->rotation, -18.0f);
    EXPECT_FLOAT_EQ(pea->child(0)->scaleY, 0.43f);
    EXPECT_FLOAT_EQ(nodeAt(*pea, {0, 0})->y, 4.592f);
    EXPECT_FLOAT_EQ(nodeAt(*pea, {0, 0, 0})->rotation, 18.0f);
    EXPECT_FLOAT_EQ(nodeAt(*pea, {0, 0, 0, 0})->rotation, 0.4f);
    EXPECT_FLOAT_EQ(nodeAt(*pea, {0, 0, 0, 1})->rotation, 6.5f);
    // Leaves and shadow do not move.
    EXPECT_EQ(nodeAt(*pea, {1})->x, -11.0f);
    EXPECT_EQ(nodeAt(*pea, {2, 1})->x, 39.0f);
    EXPECT_EQ(nodeAt(*pea, {3})->y, -50.0f);

    const Puppet chomper = puppetOf(4, 100);
    EXPECT_FLOAT_EQ(nodeAt(*chomper, {0, 0})->rotation, -5.0f);
    EXPECT_FLOAT_EQ(nodeAt(*chomper, {0, 0, 0})->rotation, -5.0f);
    EXPECT_FLOAT_EQ(nodeAt(*chomper, {0, 0, 0, 4})->rotation, 26.75f);
    EXPECT_FLOAT_EQ(nodeAt(*chomper, {0, 0, 0, 4, 2})->x, 15.0f);
    EXPECT_FLOAT_EQ(nodeAt(*chomper, {0, 0, 0, 5})->rotation, 0.0f);
    EXPECT_FLOAT_EQ(nodeAt(*chomper, {0, 0, 0, 4, 0, 0})->rotation, -12.975f);
}

TEST(PlantPuppet, NodesThatBehaviourReachesByPath) {
    const Puppet chomper = puppetOf(4, 0);
    // at() takes a path constant and may give null; the ASSERT below stops the test before any
    // dereference.
    SpriteNode* catch1 = chomper->at(kChomperCatch1);
    SpriteNode* catch2 = chomper->at(kChomperCatch2);
    ASSERT_TRUE(catch1 && catch2);
    for (SpriteNode* n : {catch1, catch2}) {
        EXPECT_EQ(n->sheet, SheetId::Zombies);
        EXPECT_EQ(n->sprite, kHiddenSprite);
        EXPECT_EQ(n->scaleX, 1.0f);
        // catch1 carries one child and catch2 none; otherwise the two are checked alike.
        EXPECT_EQ(n->childCount, n == catch1 ? 1 : 0);
    }
    EXPECT_EQ(catch1->pivot, PivotMode::TopRight);
    EXPECT_EQ(catch2->y, -14.0f);
    // The debris' source node, whose offset depends on the type only.
    struct Source {
        uint8_t type;
        float x, y;
    };
    // Each type is built at a large phase, because the offset must not depend on it; type 9
    // expects 0 for both x and y.
    for (const Source& s :
         {Source{0, 0, -22}, Source{3, 0, -22}, Source{4, 5, -20}, Source{5, -22, -35},
          Source{6, -22, -35}, Source{7, -30, -47}, Source{9, 0, 0}}) {
        const Puppet p = puppetOf(s.type, 987654);
        EXPECT_EQ(p->at(kPlantFirstNode)->combinedX(), s.x) << "type " << int(s.type);
        EXPECT_EQ(p->at(kPlantFirstNode)->combinedY(), s.y) << "type " << int(s.type);
    }
    // The node at kNutBody draws 200 for type 5 and 195 for type 6, the first child in each of
    // their shapes.
    EXPECT_EQ(puppetOf(5, 0)->at(kNutBody)->sprite, 200);
    EXPECT_EQ(puppetOf(6, 0)->at(kNutBody)->sprite, 195);
}

TEST(PlantPuppet, AShotRestartsTheHeadAndLeavesTheBodySwaying) {
    for (uint8_t type : {0, 1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "type " << int(type));
        // Phase 31 plus seven ticks moves the channels off their starts, so the restart on Idle
        // below can be seen.
        const Puppet p = puppetOf(type, 31);
        for (int i = 0; i < 7; ++i) p->animate();
        SpriteNode* stem = p->child(0);
        SpriteNode* head = nodeAt(*p, {0, 0, 0});
        const float stemRotation = stem->rotation;
        // Action gives the head new starts and speeds at once, while the stem keeps its current
        // rotation and stays in sequence 0.
        p->setSequence(PlantSequence::Action);
        EXPECT_EQ(head->rotation, 9.0f);
        EXPECT_FLOAT_EQ(head->scaleX, 0.65f);
        EXPECT_EQ(head->scaleXSpeed, -0.015f);
        EXPECT_EQ(stem->rotation, stemRotation);
        EXPECT_EQ(stem->sequence, 0);
        // Muzzles restart their sway; every head child with an s2 slides back.
        SpriteNode* muzzle = nodeAt(*p, {0, 0, 0, 0});
        EXPECT_EQ(muzzle->rotation, type == 2 ? -2.0f : -4.0f);
        EXPECT_LT(muzzle->xSpeed, 0.0f);
        // Ten ticks at the head's scaleX speed: 0.65 + 10 × -0.015 = 0.5, as checked below; over
        // the same ticks the rotation goes from 9 to -9.
        for (int i = 0; i < 10; ++i) p->animate();
        EXPECT_NEAR(head->rotation, -9.0f, 1e-4);
        EXPECT_NEAR(head->scaleX, 0.5f, 1e-4);
        EXPECT_NEAR(muzzle->x, 28.5f, 1e-4);
        // After the shot every node restarts from its s0 starts, whatever the phase was.
        p->setSequence(PlantSequence::Idle);
        // Head and stem come back to 18, -18 and 0.65, the same values that
        // PhaseZeroStartsEveryChannelAtItsStart reads at phase 0.
        EXPECT_EQ(head->rotation, 18.0f);
        EXPECT_EQ(stem->rotation, -18.0f);
        EXPECT_FLOAT_EQ(stem->scaleY, 0.65f);
    }
    // The Gatling overlay rocks in place; the Repeater overlay slides back at scale 1.
    const Puppet gatling = puppetOf(2, 0);
    // Slot 6 of the Gatling head is sprite 102, the last entry in "101(103,104,98,98,98,98,102)".
    SpriteNode* overlay = nodeAt(*gatling, {0, 0, 0, 6});
    gatling->setSequence(PlantSequence::Action);
    EXPECT_EQ(overlay->rotation, -9.0f);
    EXPECT_EQ(overlay->xSpeed, 0.0f);
    EXPECT_EQ(overlay->pivot, PivotMode::BottomCenter);
    const Puppet repeater = puppetOf(1, 0);
    // Slot 5 of the Repeater head is sprite 127, the last entry in its head's shape string.
    SpriteNode* rOverlay = nodeAt(*repeater, {0, 0, 0, 5});
    repeater->setSequence(PlantSequence::Action);
    EXPECT_EQ(rOverlay->scaleX, 1.0f);
    for (int i = 0; i < 10; ++i) repeater->animate();
    EXPECT_NEAR(rOverlay->x, 8.5f, 1e-4);
}

TEST(PlantPuppet, ChomperLungeAndChew) {
    const Puppet p = puppetOf(4, 77);
    SpriteNode* stem = nodeAt(*p, {0, 0});
    SpriteNode* neck = nodeAt(*p, {0, 0, 0});
    SpriteNode* head = nodeAt(*p, {0, 0, 0, 4});
    SpriteNode* tongue = nodeAt(*p, {0, 0, 0, 4, 2});
    SpriteNode* jaw = nodeAt(*p, {0, 0, 0, 5});
    SpriteNode* leaf = nodeAt(*p, {0, 0, 0, 0});
    // The leaf's rotation is saved before Action so that the check right after it can show that
    // Action left the leaf where it was.
    const float leafRotation = leaf->rotation;
    p->setSequence(PlantSequence::Action);
    EXPECT_EQ(leaf->rotation, leafRotation); // the leaves go on idling
    // Tracks the widest tongue seen over the ten ticks, not the tongue's value after the last
    // tick.
    float tongueWidest = 0;
    for (int i = 0; i < 10; ++i) {
        p->animate();
        tongueWidest = std::max(tongueWidest, tongue->scaleX);
    }
    EXPECT_NEAR(stem->rotation, -90.0f, 1e-4);
    EXPECT_NEAR(stem->scaleY, 2.3f, 1e-4);
    EXPECT_NEAR(neck->rotation, 90.0f, 1e-4);
    EXPECT_NEAR(neck->x, 20.0f, 1e-4);
    EXPECT_NEAR(neck->y, 38.0f, 1e-4);
    EXPECT_NEAR(head->rotation, 0.0f, 1e-4);
    // The running value, rounded to float each tick, comes within a step of 2.8 at 2.6.
    EXPECT_NEAR(tongueWidest, 2.6f, 1e-4);
    EXPECT_NEAR(jaw->rotation, 30.0f, 1e-4);
    EXPECT_NEAR(jaw->y, 5.0f, 1e-4);

    // Chew gives the head and jaw new starts and restarts the stem's s0 at -10 rotation and 0.8
    // scaleY.
    p->setSequence(PlantSequence::Chew);
    EXPECT_EQ(head->rotation, 42.0f);
    EXPECT_EQ(head->x, 3.5f);
    EXPECT_EQ(jaw->rotation, 0.0f);
    EXPECT_EQ(jaw->pivot, PivotMode::TopLeft);
    EXPECT_EQ(stem->rotation, -10.0f); // s0 restarted
    EXPECT_EQ(stem->scaleY, 0.8f);
    EXPECT_EQ(tongue->scaleX, 0.8f);
    EXPECT_EQ(tongue->x, 10.0f);
    EXPECT_EQ(nodeAt(*p, {0})->sequence, 0); // base has no s3
}

TEST(PlantPuppet, NutsPortalAndBarsKeepTheirSwing) {
    const Puppet nut = puppetOf(5, 0);
    SpriteNode* body = nut->at(kNutBody);
    EXPECT_EQ(body->pivot, PivotMode::BottomCenter);
    const Puppet portal = puppetOf(7, 0);
    for (uint8_t i = 0; i < 3; ++i) {
        // All three portal children share z 3 and scaleY 0.9.
        EXPECT_EQ(portal->child(i)->z, 3u);
        EXPECT_FLOAT_EQ(portal->child(i)->scaleY, 0.9f);
    }
    // Type 200 is beyond the types and gets the fallback tree: its first child pivots at the
    // bottom left, and the chain below it holds nodes at x 108 and then 54.
    const Puppet bars = puppetOf(200, 0);
    EXPECT_EQ(bars->child(0)->pivot, PivotMode::BottomLeft);
    EXPECT_EQ(nodeAt(*bars, {0, 0})->x, 108.0f);
    EXPECT_EQ(nodeAt(*bars, {0, 0, 0})->x, 54.0f);
}

} // namespace
