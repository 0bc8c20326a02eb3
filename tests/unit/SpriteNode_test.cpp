// Sprite nodes: the phase rule, per-tick animation, sequence switches, offsets, pivots,
// ownership, the shared node storage, and the table builder.
#include "entities/NodeBlock.h"
#include "entities/PuppetBuilder.h"
#include "entities/SpriteNode.h"
#include "match/Game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// A node with one record whose channels are all given by `m`.
Puppet node(const NodeMotion& m, uint32_t phase = 0, uint8_t kids = 0,
            SpriteNode* parent = nullptr) {
    return SpriteNode::create(std::vector<NodeMotion>{m}, phase, SheetId::Plants, 1, 0, kids,
                              parent);
}

// Values of the rotation channel over `ticks` animation steps.
std::vector<float> rotationRun(const NodeMotion& m, int ticks) {
    Puppet n = node(m);
    std::vector<float> out;
    for (int i = 0; i < ticks; ++i) {
        n->animate();
        out.push_back(n->rotation);
    }
    return out;
}

TEST(SpriteNode, DefaultRecordIsAtRest) {
    const NodeMotion m;
    EXPECT_EQ(m.rotationStart, 0);
    EXPECT_EQ(m.rotationStep, 0);
    EXPECT_EQ(m.rotationEnd, 0);
    EXPECT_EQ(m.pivot, PivotMode::Center);
    EXPECT_EQ(m.scaleXStart, 1.0f);
    EXPECT_EQ(m.scaleXEnd, 1.0f);
    EXPECT_EQ(m.scaleYStart, 1.0f);
    EXPECT_EQ(m.scaleYEnd, 1.0f);
    EXPECT_EQ(m.xStart, 0);
    EXPECT_EQ(m.yEnd, 0);
    // A still channel written in a table keeps its default end.
    EXPECT_EQ(M().x(5).xEnd, 0.0f);
    EXPECT_EQ(M().sy(0.65f).scaleYEnd, 1.0f);
    EXPECT_EQ(M().rot(58).rotationEnd, 0.0f);
}

TEST(SpriteNode, PhaseStartsEachChannelPartWayAlongItsSwing) {
    struct Case {
        float start, end, step;
        uint32_t phase;
        float expected;
    };
    const Case cases[] = {
        {0, 10, 1, 25, 5},       // N = 10
        {0, -10, -2, 7, -4},     // N = 5
        {0, -360, 5, 100, 500},  // step away from the end: N = 2^32 - 72
        {0, 0.5f, 1, 7, 0},      // span shorter than one step: stays at the start
        {3, 3, 1, 9, 3},         // start equal to end
        {-18, 18, 1.8f, 0, -18}, // phase 0
        {4, 40, 0, 123, 4},      // still channel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.start << ".." << c.end << " by " << c.step << " phase " << c.phase);
        const Puppet r = node(M().rot(c.start, c.end, c.step), c.phase);
        EXPECT_FLOAT_EQ(r->rotation, c.expected);
        EXPECT_EQ(r->rotationSpeed, c.step); // the speed keeps the step's sign
        // Every channel follows the same rule.
        const Puppet x = node(M().x(c.start, c.end, c.step), c.phase);
        EXPECT_FLOAT_EQ(x->x, c.expected);
        const Puppet sx = node(M().sx(c.start, c.end, c.step), c.phase);
        EXPECT_FLOAT_EQ(sx->scaleX, c.expected);
        const Puppet y = node(M().y(c.start, c.end, c.step), c.phase);
        EXPECT_FLOAT_EQ(y->y, c.expected);
        const Puppet sy = node(M().sy(c.start, c.end, c.step), c.phase);
        EXPECT_FLOAT_EQ(sy->scaleY, c.expected);
    }
}

TEST(SpriteNode, ChannelsPingPongAndTurnOnlyInsideOneStep) {
    EXPECT_EQ(rotationRun(M().rot(0, 10, 1), 24),
              (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8,
                                  7, 6, 5, 4, 3, 2, 1, 0, 1, 2,  3, 4}));
    EXPECT_EQ(rotationRun(M().rot(0, 10, 3), 7), (std::vector<float>{3, 6, 9, 6, 3, 0, 3}));
    // A span shorter than a step turns on every tick.
    EXPECT_EQ(rotationRun(M().rot(0, 0.5f, 1), 5), (std::vector<float>{1, 0, 1, 0, 1}));
    // Start equal to end, or a step pointing away from the end: it never turns.
    EXPECT_EQ(rotationRun(M().rot(2, 2, 1), 4), (std::vector<float>{3, 4, 5, 6}));
    EXPECT_EQ(rotationRun(M().rot(0, -360, 5), 3), (std::vector<float>{5, 10, 15}));
    // A channel with step 0 never moves, whatever its end.
    NodeMotion still = M().y(7);
    still.yEnd = 100;
    const Puppet n = node(still);
    for (int i = 0; i < 5; ++i) n->animate();
    EXPECT_EQ(n->y, 7.0f);
}

TEST(SpriteNode, AnimateReachesTheWholeTreeAndHiddenNodes) {
    Puppet root = node(kStill, 0, 1);
    root->children[0] = node(M().x(0, 100, 1), 0, 1, root.get());
    SpriteNode* mid = root->child(0);
    mid->sprite = kHiddenSprite;
    mid->children[0] = node(M().y(0, 100, 2), 0, 0, mid);
    for (int i = 0; i < 3; ++i) root->animate();
    EXPECT_EQ(mid->x, 3.0f);
    EXPECT_EQ(mid->child(0)->y, 6.0f);
}

TEST(SpriteNode, SetSequenceSwitchesNodesThatHaveTheRecordAndStillReachesTheirChildren) {
    const M idle = M().rot(-10, 10, 1).x(5);
    const M chew = M().rot(40, 30, -2).x(3, 9, 0.5f).pivotAt(PivotMode::TopLeft);
    Puppet root = SpriteNode::create(std::vector<NodeMotion>{idle, idle, kStill, chew}, 7,
                                     SheetId::Plants, 1, 0, 1, nullptr);
    root->children[0] = node(M().y(0, 20, 1), 7, 1, root.get());
    SpriteNode* one = root->child(0);
    one->children[0] = SpriteNode::create(std::vector<NodeMotion>{idle, idle, kStill, chew}, 7,
                                          SheetId::Plants, 1, 0, 0, one);
    SpriteNode* leaf = one->child(0);
    EXPECT_EQ(leaf->rotation, -3.0f); // phase 7 of 20

    root->animate();
    root->setSequence(3);
    EXPECT_EQ(root->sequence, 3);
    EXPECT_EQ(root->rotation, 40.0f);
    EXPECT_EQ(root->rotationSpeed, -2.0f);
    EXPECT_EQ(root->x, 3.0f);
    EXPECT_EQ(root->xSpeed, 0.5f);
    EXPECT_EQ(root->pivot, PivotMode::TopLeft);
    // The one-record node keeps running, its child below is switched.
    EXPECT_EQ(one->sequence, 0);
    EXPECT_EQ(one->y, 8.0f);
    EXPECT_EQ(leaf->sequence, 3);
    EXPECT_EQ(leaf->rotation, 40.0f);

    // The animation now reads the bounds of record 3: 40 down to 30 and back.
    for (int i = 0; i < 5; ++i) leaf->animate();
    EXPECT_EQ(leaf->rotation, 30.0f);
    leaf->animate();
    EXPECT_EQ(leaf->rotation, 32.0f);

    // Switching to the current sequence restarts it, without any phase.
    root->setSequence(3);
    EXPECT_EQ(leaf->rotation, 40.0f);
    root->setSequence(0);
    EXPECT_EQ(leaf->rotation, -10.0f);
    EXPECT_EQ(leaf->x, 5.0f);
    EXPECT_EQ(leaf->xSpeed, 0.0f);
    EXPECT_EQ(leaf->pivot, PivotMode::Center);
    EXPECT_EQ(one->y, 0.0f); // record 0 exists on every node
}

TEST(SpriteNode, CombinedOffsetAddsTheDirectParentOnly) {
    Puppet root = node(M().x(100).y(200), 0, 1);
    root->children[0] = node(M().x(3).y(4), 0, 1, root.get());
    SpriteNode* child = root->child(0);
    child->children[0] = node(M().x(-10).y(0.5f), 0, 0, child);
    SpriteNode* grandchild = child->child(0);
    EXPECT_EQ(root->combinedX(), 0.0f);
    EXPECT_EQ(root->combinedY(), 0.0f);
    EXPECT_EQ(child->combinedX(), 103.0f);
    EXPECT_EQ(child->combinedY(), 204.0f);
    EXPECT_EQ(grandchild->combinedX(), -7.0f);
    EXPECT_EQ(grandchild->combinedY(), 4.5f);
    EXPECT_EQ(root->at({0, 0}), grandchild);
    EXPECT_EQ(root->at({}), root.get());
    // find() goes the same way and stops with null where the tree has no such node.
    EXPECT_EQ(root->find({0, 0}), grandchild);
    EXPECT_EQ(root->find({0, 1}), nullptr);    // beyond the child's one slot
    EXPECT_EQ(root->find({0, 0, 0}), nullptr); // below a leaf
    root->children[0].reset();
    EXPECT_EQ(root->find({0, 0}), nullptr); // through an empty slot
}

TEST(SpriteNode, PivotPointsOfAQuad) {
    struct Case {
        uint8_t mode;
        float px, py;
    };
    // A 40 x 20 sprite at scale (0.5, 0.5): a 20 x 10 quad.
    const Case cases[] = {{0, 10, 5}, {1, 0, 10}, {2, 10, 10}, {3, 20, 10}, {4, 20, 5},  {5, 20, 0},
                          {6, 10, 0}, {7, 0, 0},  {8, 0, 5},   {9, 10, 5},  {255, 10, 5}};
    for (const Case& c : cases) {
        float px = -1, py = -1;
        pivotPoint(static_cast<PivotMode>(c.mode), 40 * 0.5f, 20 * 0.5f, px, py);
        EXPECT_EQ(px, c.px) << "mode " << int(c.mode);
        EXPECT_EQ(py, c.py) << "mode " << int(c.mode);
    }
    // A mirrored quad follows the same formula.
    float px, py;
    pivotPoint(PivotMode::TopLeft, -75.4f, 81.25f, px, py);
    EXPECT_EQ(px, 0.0f);
    EXPECT_EQ(py, 81.25f);
    pivotPoint(PivotMode::RightCenter, -75.4f, 81.25f, px, py);
    EXPECT_EQ(px, -75.4f);
}

// Builds a chain `depth` levels deep with a two-child fan at every level.
Puppet deepTree(int depth) {
    Puppet root = node(M().rot(0, 10, 1), 3, 2);
    SpriteNode* at = root.get();
    for (int level = 0; level < depth; ++level) {
        at->children[1] = node(M().x(1), 0, 0, at);
        at->children[0] =
            SpriteNode::create(std::vector<NodeMotion>{kStill, M().y(0, 4, 1), kStill}, 5,
                               SheetId::Plants, 2, 1, level + 1 < depth ? 2 : 0, at);
        at = at->child(0);
    }
    return root;
}

// Run under the sanitizer build, this shows every node, motion list and children array of a
// deep tree released exactly once, also when a part is replaced.
TEST(SpriteNode, DeepTreesAreReleasedWithTheirRootAndPartsCanBeReplaced) {
    {
        Puppet tree = deepTree(6);
        tree->animate();
        tree->setSequence(1);
        EXPECT_EQ(tree->at({0, 0, 0, 0, 0})->sequence, 1);
    }
    Puppet tree = deepTree(4);
    SpriteNode* mid = tree->child(0);
    SpriteNode* keep = mid->child(1);
    mid->children[0] = node(M().y(2), 0, 0, mid); // drops three levels below
    EXPECT_EQ(mid->child(0)->childCount, 0);
    EXPECT_EQ(mid->child(0)->y, 2.0f);
    EXPECT_EQ(mid->child(1), keep);
    tree->animate();
    tree->setSequence(2);
    EXPECT_EQ(keep->x, 1.0f);
    // A slot left empty is skipped by every walk of the tree.
    mid->children[0].reset();
    tree->animate();
    tree->setSequence(0);
}

TEST(PuppetBuilder, BuildsTablesAsOneSequenceIntoTheirSlots) {
    static constexpr PuppetRow kBody[] = {
        {"root", "", 0, kNoSprite, 0, 2, {kStill}},
        {"stem", "root", 1, PlantSprite::ShooterStem, 10, 1, {M().x(4)}},
    };
    static constexpr PuppetRow kHead[] = {
        {"head", "stem", 0, PlantSprite::PeaHead, 3, 0, {M().y(6), M().y(6), M().y(9)}},
    };
    static constexpr PuppetRow kShadow[] = {
        {"shadow", "root", 0, ZombieSprite::YetiNearShin, 13, 0, {M().rot(-18, 18, 1.8f)}},
    };
    const Puppet p = buildPuppet({kBody, kHead, kShadow}, 100);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->parent, nullptr);
    ASSERT_EQ(p->childCount, 2);
    const SpriteNode* stem = p->child(1);
    EXPECT_EQ(stem->sprite, 141);
    EXPECT_EQ(stem->z, 10u);
    EXPECT_EQ(stem->parent, p.get());
    const SpriteNode* head = stem->child(0);
    EXPECT_EQ(head->motions.size(), 3u);
    EXPECT_EQ(head->y, 6.0f);
    const SpriteNode* shadow = p->child(0);
    EXPECT_EQ(shadow->sheet, SheetId::Zombies);
    EXPECT_FLOAT_EQ(shadow->rotation, -18.0f); // phase 100 mod 20 = 0

    // Attaching: the first row goes into a slot of an existing node.
    static constexpr PuppetRow kPart[] = {
        {"part", "", 1, PlantSprite::ChomperBackLeaf2, 2, 1, {kStill}},
        {"tip", "part", 0, PlantSprite::ChomperNeckLeaf2, 2, 0, {kStill}},
    };
    Puppet host = buildPuppet({kBody}, 0);
    EXPECT_FALSE(buildPuppet({kPart}, 0, host.get()));
    EXPECT_EQ(host->child(1)->sprite, 77);
    EXPECT_EQ(host->child(1)->parent, host.get());
    EXPECT_EQ(host->child(1)->child(0)->sprite, 78);
}

// The matrix stack's way of placing a quad: push, translate by the offset, turn about the
// pivot, draw the corners, draw the children inside, pop.
struct Matrix {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    Matrix times(const Matrix& b) const {
        Matrix p;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                float sum = 0;
                for (int k = 0; k < 4; ++k) sum += m[k * 4 + r] * b.m[c * 4 + k];
                p.m[c * 4 + r] = sum;
            }
        return p;
    }
    Matrix translated(float x, float y) const {
        Matrix t;
        t.m[12] = x;
        t.m[13] = y;
        return times(t);
    }
    Matrix rotated(float degrees) const {
        Matrix t;
        const double radians = degrees * 3.14159265358979323846 / 180.0;
        t.m[0] = t.m[5] = static_cast<float>(std::cos(radians));
        t.m[1] = static_cast<float>(std::sin(radians));
        t.m[4] = -t.m[1];
        return times(t);
    }
};

void referenceQuads(const SpriteNode& n, const Matrix& current, std::vector<PlacedQuad>& out) {
    Matrix m = current;
    if (n.parent) {
        SpriteCoords c;
        theGame->getSpriteCoords(n.sheet, n.sprite, c);
        const float w = c.width * n.scaleX, h = c.height * n.scaleY;
        float px, py;
        pivotPoint(n.pivot, w, h, px, py);
        m = m.translated(n.x, n.y).translated(px, py).rotated(n.rotation).translated(-px, -py);
        PlacedQuad q{{}, {}, static_cast<float>(n.z), c};
        const float cx[4] = {0, w, w, 0}, cy[4] = {0, 0, h, h};
        for (int i = 0; i < 4; ++i) {
            q.x[i] = m.m[0] * cx[i] + m.m[4] * cy[i] + m.m[12];
            q.y[i] = m.m[1] * cx[i] + m.m[5] * cy[i] + m.m[13];
        }
        out.push_back(q);
    }
    for (const Puppet& child : n.children)
        if (child) referenceQuads(*child, m, out);
}

TEST(SpriteNode, DrawPlacesEveryQuadAsTheMatrixStackWould) {
    const char* args[] = {"quorvine", "team.qtm", nullptr};
    Game game(2, const_cast<char**>(args));
    theGame = &game;
    TextureInfo& sheet = game.textures[static_cast<int>(SheetId::Plants)];
    sheet.width = 1216;
    sheet.height = 1216;
    sheet.rects = sheetRects(SheetId::Plants);

    // The root's own offset, turn and scale never reach its children; a parent's scale sizes
    // only its own quad; mirrored quads, every pivot and an empty slot.
    static constexpr PuppetRow kRows[] = {
        {"root", "", 0, kNoSprite, 0, 3, {M().x(50).rot(20).sx(3)}},
        {"arm",
         "root",
         0,
         PlantSprite::ShooterStem,
         10,
         2,
         {M().x(12.5f).y(-7).rot(30).sx(2).sy(-0.5f).pivotAt(PivotMode::TopRight)}},
        {"hand",
         "arm",
         0,
         PlantSprite::PeaHead,
         4,
         1,
         {M().x(-3).y(9).rot(-45).pivotAt(PivotMode::BottomCenter)}},
        {"tip", "hand", 0, PlantSprite::PortalSwirl, 2, 0, {M().rot(-130).sx(-1).y(4)}},
        {"leg",
         "root",
         2,
         PlantSprite::Bar,
         60003,
         0,
         {M().x(-200).rot(90).pivotAt(PivotMode::LeftCenter)}},
    };
    Puppet p = buildPuppet(kRows, 0);
    p->child(0)->children[1].reset();
    std::vector<PlacedQuad> got, want;
    p->placeQuads(got);
    referenceQuads(*p, Matrix{}, want);
    ASSERT_EQ(got.size(), 4u);
    ASSERT_EQ(want.size(), 4u);
    for (size_t q = 0; q < got.size(); ++q) {
        SCOPED_TRACE(testing::Message() << "quad " << q);
        EXPECT_EQ(got[q].z, want[q].z);
        EXPECT_EQ(got[q].coords.uLeft, want[q].coords.uLeft);
        EXPECT_EQ(got[q].coords.vTop, want[q].coords.vTop);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(got[q].x[i], want[q].x[i], 1e-3f) << "corner " << i;
            EXPECT_NEAR(got[q].y[i], want[q].y[i], 1e-3f) << "corner " << i;
        }
    }
    // Each quad keeps its node's own depth.
    EXPECT_EQ(got[3].z, 60003.0f);
    theGame = nullptr;
}

// The nodes of one build share their storage. Under the sanitizer build this shows that a
// node released early, replaced or moved out of its tree never frees what its neighbours
// still use, and that the storage goes with the last of them.
TEST(PuppetBuilder, NodesOfOneBuildMayBeReleasedInAnyOrder) {
    static constexpr PuppetRow kRows[] = {
        {"root", "", 0, kNoSprite, 0, 3, {kStill}},
        {"arm", "root", 0, ZombieSprite::Bucket, 1, 1, {kStill, M().rot(0, 8, 2), kStill}},
        {"hand", "arm", 0, ZombieSprite::BucketDented, 1, 0, {M().x(0, 10, 1)}},
        {"leg", "root", 1, ZombieSprite::BucketBattered, 1, 0, {M().y(3)}},
        {"head", "root", 2, ZombieSprite::Cone, 1, 2, {kStill}},
    };
    Puppet p = buildPuppet(kRows, 0);
    p->children[1] = node(M().y(5), 0, 0, p.get()); // replaced
    EXPECT_EQ(p->child(1)->y, 5.0f);
    p->children[2].reset();                 // released early
    Puppet arm = std::move(p->children[0]); // outlives its tree
    p.reset();
    arm->setSequence(1);
    arm->record(2) = M().rot(-4); // records stay writable
    for (int i = 0; i < 3; ++i) arm->animate();
    EXPECT_EQ(arm->rotation, 6.0f);
    EXPECT_EQ(arm->child(0)->x, 3.0f);
    arm->setSequence(2);
    EXPECT_EQ(arm->rotation, -4.0f);
    Puppet hand = std::move(arm->children[0]);
    arm.reset();
    hand->animate();
    EXPECT_EQ(hand->x, 4.0f);
}

// A block sized for its nodes takes them one after the other, each with its own copy of its
// records (a default one when none is given) and empty child slots; the nodes outlive the
// NodeBlock object that filled the block.
TEST(NodeBlock, PlacesNodesInOrderWithTheirSlotsAndRecords) {
    EXPECT_EQ(NodeBlock::nodeBytes(0, 0), NodeBlock::nodeBytes(1, 0));
    EXPECT_EQ(NodeBlock::nodeBytes(2, 3) % alignof(std::max_align_t), 0u);
    EXPECT_LT(NodeBlock::nodeBytes(2, 3), NodeBlock::nodeBytes(2, 4));
    EXPECT_LT(NodeBlock::nodeBytes(2, 3), NodeBlock::nodeBytes(3, 3));

    const std::vector<NodeMotion> records = {M().x(4), M().rot(0, 10, 2)};
    Puppet root;
    {
        NodeBlock block(NodeBlock::nodeBytes(2, 3) + NodeBlock::nodeBytes(0, 0));
        root = block.place(records, 0, SheetId::Zombies, 7, 3, 3, nullptr);
        root->children[1] = block.place({}, 0, SheetId::Zombies, 8, 1, 0, root.get());
    }
    const auto* first = reinterpret_cast<const std::byte*>(root.get());
    const auto* second = reinterpret_cast<const std::byte*>(root->child(1));
    EXPECT_EQ(second - first, static_cast<std::ptrdiff_t>(NodeBlock::nodeBytes(2, 3)));

    ASSERT_EQ(root->motions.size(), 2u);
    EXPECT_NE(root->motions.data(), records.data());
    EXPECT_EQ(root->motions[1], records[1]);
    EXPECT_EQ(root->x, 4.0f);
    EXPECT_EQ(root->childCount, 3);
    EXPECT_EQ(root->child(0), nullptr);
    EXPECT_EQ(root->child(2), nullptr);
    ASSERT_EQ(root->child(1)->motions.size(), 1u);
    EXPECT_EQ(root->child(1)->motions[0], NodeMotion{});
    EXPECT_EQ(root->child(1)->parent, root.get());
    EXPECT_EQ(root->child(1)->sprite, 8);
    root->setSequence(1);
    root->animate();
    EXPECT_EQ(root->rotation, 2.0f);
}

} // namespace
