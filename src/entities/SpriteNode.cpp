#include "entities/SpriteNode.h"

#include "match/Game.h"

#include <SFML/OpenGL.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// Value of a channel `phase` steps into its swing. The span count N is the truncated
// quotient (end - start) / step taken modulo 2^32; a span shorter than one step keeps the
// start value.
float phasedValue(float start, float step, float end, uint32_t phase) {
    if (step == 0.0f) return start;
    const double q = (static_cast<double>(end) - start) / step;
    if (!std::isfinite(q)) return start;
    double n = std::fmod(std::trunc(q), 4294967296.0);
    if (n < 0) n += 4294967296.0;
    const auto span = static_cast<uint32_t>(n);
    if (span == 0) return start;
    return static_cast<float>(static_cast<double>(start) +
                              static_cast<double>(step) * static_cast<double>(phase % span));
}

// One tick of a channel: move by the speed and turn when either bound is closer than a step.
void stepChannel(float& value, float& speed, float start, float end) {
    if (speed == 0.0f) return;
    const double v = static_cast<double>(value) + speed;
    value = static_cast<float>(v);
    const double s = std::fabs(static_cast<double>(speed));
    if (s > std::fabs(end - v) || s > std::fabs(start - v)) speed = -speed;
}

} // namespace

void pivotPoint(PivotMode mode, float w, float h, float& px, float& py) {
    // One line per pivot mode.
    // clang-format off
    switch (mode) {
    case PivotMode::TopLeft: px = 0; py = h; break;
    case PivotMode::TopCenter: px = w / 2; py = h; break;
    case PivotMode::TopRight: px = w; py = h; break;
    case PivotMode::RightCenter: px = w; py = h / 2; break;
    case PivotMode::BottomRight: px = w; py = 0; break;
    case PivotMode::BottomCenter: px = w / 2; py = 0; break;
    case PivotMode::BottomLeft: px = 0; py = 0; break;
    case PivotMode::LeftCenter: px = 0; py = h / 2; break;
    default: px = w / 2; py = h / 2; break;
    }
    // clang-format on
}

SpriteNode::SpriteNode(NodeBlockHeader* block, std::span<const NodeMotion> motionStore,
                       RecordStore store, std::span<Puppet> slots, uint32_t phase, SheetId sheetId,
                       uint16_t spriteIndex, uint32_t depth, SpriteNode* parentNode)
    : motions(motionStore), parent(parentNode), children(slots), z(depth), sprite(spriteIndex),
      sheet(sheetId), childCount(static_cast<uint8_t>(slots.size())), recordStore_(store),
      block_(block) {
    const NodeMotion& m = motions.front();
    pivot = m.pivot;
    rotationSpeed = m.rotationStep;
    rotation = phasedValue(m.rotationStart, m.rotationStep, m.rotationEnd, phase);
    xSpeed = m.xStep;
    x = phasedValue(m.xStart, m.xStep, m.xEnd, phase);
    scaleXSpeed = m.scaleXStep;
    scaleX = phasedValue(m.scaleXStart, m.scaleXStep, m.scaleXEnd, phase);
    ySpeed = m.yStep;
    y = phasedValue(m.yStart, m.yStep, m.yEnd, phase);
    scaleYSpeed = m.scaleYStep;
    scaleY = phasedValue(m.scaleYStart, m.scaleYStep, m.scaleYEnd, phase);
}

// The children are released in slot order, then a heap copy of the records; the node's share
// of its block is given back by operator delete (NodeBlock.cpp) after this returns.
SpriteNode::~SpriteNode() {
    std::destroy(children.begin(), children.end());
    if (recordStore_ == RecordStore::Heap) delete[] motions.data();
}

NodeMotion& SpriteNode::record(uint8_t n) {
    if (recordStore_ == RecordStore::Table) {
        auto* own = new NodeMotion[motions.size()];
        std::copy(motions.begin(), motions.end(), own);
        motions = {own, motions.size()};
        recordStore_ = RecordStore::Heap;
    }
    // Records in the block or on the heap are the node's own and writable.
    return const_cast<NodeMotion&>(motions[n]);
}

void SpriteNode::animate() {
    const NodeMotion& m = motions[sequence];
    stepChannel(rotation, rotationSpeed, m.rotationStart, m.rotationEnd);
    stepChannel(x, xSpeed, m.xStart, m.xEnd);
    stepChannel(scaleX, scaleXSpeed, m.scaleXStart, m.scaleXEnd);
    stepChannel(y, ySpeed, m.yStart, m.yEnd);
    stepChannel(scaleY, scaleYSpeed, m.scaleYStart, m.scaleYEnd);
    for (const Puppet& child : children)
        if (child) child->animate();
}

void SpriteNode::setSequence(uint8_t n) {
    if (motions.size() > n) {
        sequence = n;
        const NodeMotion& m = motions[n];
        x = m.xStart;
        xSpeed = m.xStep;
        scaleX = m.scaleXStart;
        scaleXSpeed = m.scaleXStep;
        y = m.yStart;
        ySpeed = m.yStep;
        scaleY = m.scaleYStart;
        scaleYSpeed = m.scaleYStep;
        rotation = m.rotationStart;
        rotationSpeed = m.rotationStep;
        pivot = m.pivot;
    }
    for (const Puppet& child : children)
        if (child) child->setSequence(n);
}

namespace {

// The xy part of the transform a node's quad is drawn with, relative to the frame the tree is
// drawn into: (x, y) maps to (a x + c y + e, b x + d y + f). The operations round like the
// fixed-function matrix stack does (single precision, the same products and sums), so the
// corners come out as the matrix calls would place them.
struct NodeFrame {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    void translate(float tx, float ty) {
        e = a * tx + c * ty + e;
        f = b * tx + d * ty + f;
    }
    void rotate(float degrees) {
        const auto sn = static_cast<float>(std::sin(degrees * std::numbers::pi / 180.0));
        const auto cs = static_cast<float>(std::cos(degrees * std::numbers::pi / 180.0));
        const float na = a * cs + c * sn, nc = a * -sn + c * cs;
        const float nb = b * cs + d * sn, nd = b * -sn + d * cs;
        a = na;
        b = nb;
        c = nc;
        d = nd;
    }
    float mapX(float px, float py) const { return a * px + c * py + e; }
    float mapY(float px, float py) const { return b * px + d * py + f; }
};

// Visits the quads of a subtree in drawing order: a node's own quad (unless it is a root),
// then its children's, slots in order. Children are placed in their parent's frame.
template <typename Emit>
void visitQuads(const SpriteNode& node, NodeFrame frame, const Emit& emit) {
    if (node.parent) {
        SpriteCoords coords;
        theGame->getSpriteCoords(node.sheet, node.sprite, coords);
        const float w = coords.width * node.scaleX;
        const float h = coords.height * node.scaleY;
        float px, py;
        pivotPoint(node.pivot, w, h, px, py);
        frame.translate(node.x, node.y);
        frame.translate(px, py);
        if (node.rotation != 0.0f) frame.rotate(node.rotation);
        frame.translate(-px, -py);
        emit(frame, coords, w, h, static_cast<float>(node.z));
    }
    for (const Puppet& child : node.children)
        if (child) visitQuads(*child, frame, emit);
}

} // namespace

// The whole subtree is one quad list: each node's corners are placed here rather than through
// the matrix stack, so a puppet costs one batch of vertices instead of a matrix push, pop and
// draw call per node.
void SpriteNode::draw() const {
    glBegin(GL_QUADS);
    visitQuads(*this, NodeFrame{},
               [](const NodeFrame& m, const SpriteCoords& c, float w, float h, float depth) {
                   glTexCoord2f(c.uLeft, c.vBottom);
                   glVertex3f(m.mapX(0, 0), m.mapY(0, 0), depth);
                   glTexCoord2f(c.uRight, c.vBottom);
                   glVertex3f(m.mapX(w, 0), m.mapY(w, 0), depth);
                   glTexCoord2f(c.uRight, c.vTop);
                   glVertex3f(m.mapX(w, h), m.mapY(w, h), depth);
                   glTexCoord2f(c.uLeft, c.vTop);
                   glVertex3f(m.mapX(0, h), m.mapY(0, h), depth);
               });
    glEnd();
}

void SpriteNode::placeQuads(std::vector<PlacedQuad>& out) const {
    visitQuads(*this, NodeFrame{},
               [&out](const NodeFrame& m, const SpriteCoords& c, float w, float h, float depth) {
                   out.push_back({{m.mapX(0, 0), m.mapX(w, 0), m.mapX(w, h), m.mapX(0, h)},
                                  {m.mapY(0, 0), m.mapY(w, 0), m.mapY(w, h), m.mapY(0, h)},
                                  depth,
                                  c});
               });
}

float SpriteNode::combinedX() const {
    return parent ? x + parent->x : 0.0f;
}
float SpriteNode::combinedY() const {
    return parent ? y + parent->y : 0.0f;
}

SpriteNode* SpriteNode::at(const NodePath& path) {
    SpriteNode* node = this;
    for (uint8_t i = 0; i < path.depth; ++i) node = node->children[path.slots[i]].get();
    return node;
}

const SpriteNode* SpriteNode::find(const NodePath& path) const {
    const SpriteNode* node = this;
    for (uint8_t i = 0; i < path.depth && node; ++i) {
        const uint8_t slot = path.slots[i];
        node = slot < node->childCount ? node->children[slot].get() : nullptr;
    }
    return node;
}
