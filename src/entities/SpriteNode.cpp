#include "entities/SpriteNode.h"

#include "match/Game.h"

#include <SFML/OpenGL.hpp>

#include <cmath>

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
}

SpriteNode::SpriteNode(const std::vector<NodeMotion>& motionList, uint32_t phase, SheetId sheetId,
                       uint16_t spriteIndex, uint32_t depth, uint8_t kids, SpriteNode* parentNode)
    : motions(motionList), sprite(spriteIndex), z(depth), sheet(sheetId), parent(parentNode),
      children(kids), childCount(kids) {
    // A node always has a record for sequence 0.
    if (motions.empty()) motions.emplace_back();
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

SpriteNode::~SpriteNode() = default;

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

void SpriteNode::draw() const {
    glPushMatrix();
    if (parent) {
        SpriteCoords c;
        theGame->getSpriteCoords(sheet, sprite, c);
        const float w = c.width * scaleX;
        const float h = c.height * scaleY;
        float px, py;
        pivotPoint(pivot, w, h, px, py);
        glTranslatef(x, y, 0.0f);
        glTranslatef(px, py, 0.0f);
        glRotatef(rotation, 0.0f, 0.0f, 1.0f);
        glTranslatef(-px, -py, 0.0f);
        const auto depth = static_cast<float>(z);
        glBegin(GL_QUADS);
        glTexCoord2f(c.uLeft, c.vBottom);
        glVertex3f(0.0f, 0.0f, depth);
        glTexCoord2f(c.uRight, c.vBottom);
        glVertex3f(w, 0.0f, depth);
        glTexCoord2f(c.uRight, c.vTop);
        glVertex3f(w, h, depth);
        glTexCoord2f(c.uLeft, c.vTop);
        glVertex3f(0.0f, h, depth);
        glEnd();
    }
    for (const Puppet& child : children)
        if (child) child->draw();
    glPopMatrix();
}

float SpriteNode::combinedX() const { return parent ? x + parent->x : 0.0f; }
float SpriteNode::combinedY() const { return parent ? y + parent->y : 0.0f; }

SpriteNode* SpriteNode::at(std::initializer_list<uint8_t> path) {
    SpriteNode* node = this;
    for (uint8_t slot : path) node = node->children[slot].get();
    return node;
}
