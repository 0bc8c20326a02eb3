// The animated sprite tree every entity draws through.
#pragma once

#include "media/Assets.h"

#include <cstdint>
#include <memory>
#include <vector>

enum class PivotMode : uint8_t {
    Center = 0,
    TopLeft,
    TopCenter,
    TopRight,
    RightCenter,
    BottomRight,
    BottomCenter,
    BottomLeft,
    LeftCenter,
};

// Bounds and steps of one animation sequence of a node. Each channel runs from its start
// towards its end by its step and swings back.
struct NodeMotion {
    float rotationStart = 0, rotationStep = 0, rotationEnd = 0;
    PivotMode pivot = PivotMode::Center;
    float scaleXStart = 1.0f, scaleXStep = 0, scaleXEnd = 1.0f;
    float xStart = 0, xStep = 0, xEnd = 0;
    float scaleYStart = 1.0f, scaleYStep = 0, scaleYEnd = 1.0f;
    float yStart = 0, yStep = 0, yEnd = 0;

    friend bool operator==(const NodeMotion&, const NodeMotion&) = default;
};

class SpriteNode;

// The point of a w x h quad (origin bottom-left, y up) about which a node with this pivot
// turns; values outside the named modes turn about the centre.
void pivotPoint(PivotMode mode, float w, float h, float& px, float& py);

// The owning handle of a puppet tree: move-only, released once.
using Puppet = std::unique_ptr<SpriteNode>;

class SpriteNode {
  public:
    SpriteNode(const std::vector<NodeMotion>& motions, uint32_t phase, SheetId sheet,
               uint16_t sprite, uint32_t z, uint8_t childCount, SpriteNode* parent);
    SpriteNode(const SpriteNode&) = delete;
    SpriteNode& operator=(const SpriteNode&) = delete;
    ~SpriteNode();

    void animate();
    void setSequence(uint8_t n);
    void draw() const;
    float combinedX() const;
    float combinedY() const;

    // The node reached by taking child slots in order from this node.
    SpriteNode* child(uint8_t slot) const { return children[slot].get(); }
    SpriteNode* at(std::initializer_list<uint8_t> path);

    std::vector<NodeMotion> motions;
    uint8_t sequence = 0;
    float x = 0, y = 0;
    float rotation = 0;
    float xSpeed = 0, ySpeed = 0, rotationSpeed = 0;
    PivotMode pivot = PivotMode::Center;
    float scaleX = 1, scaleY = 1;
    float scaleXSpeed = 0, scaleYSpeed = 0;
    uint16_t sprite = 0;
    uint32_t z = 0;
    SheetId sheet = SheetId::Background;
    SpriteNode* parent = nullptr;
    std::vector<Puppet> children;
    uint8_t childCount = 0;
};
