// The animated sprite tree every entity draws through.
#pragma once

#include "media/Assets.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>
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

// A node's place in its tree: the child slots taken one after another from the tree's root.
struct NodePath {
    static constexpr int kMaxDepth = 8;
    uint8_t depth = 0;
    uint8_t slots[kMaxDepth]{};

    constexpr NodePath() = default;
    constexpr NodePath(std::initializer_list<uint8_t> path) {
        assert(path.size() <= kMaxDepth && "node path too deep");
        for (uint8_t slot : path) slots[depth++] = slot;
    }
};

// One quad of a drawn tree: its corners (bottom-left, bottom-right, top-right, top-left) in
// the frame the tree is drawn into, its depth and its texture coordinates.
struct PlacedQuad {
    float x[4], y[4];
    float z;
    SpriteCoords coords;
};

// The point of a w x h quad (origin bottom-left, y up) about which a node with this pivot
// turns; values outside the named modes turn about the centre.
void pivotPoint(PivotMode mode, float w, float h, float& px, float& py);

// The owning handle of a puppet tree: move-only, released once.
using Puppet = std::unique_ptr<SpriteNode>;

// The head of the heap block a node is stored in (see NodeBlock.h).
struct NodeBlockHeader;

// One node of a puppet: a sprite placed relative to its parent, the live values of its five
// animation channels, and one motion record per sequence. A node owns its children through
// their handles: deleting a node releases its whole subtree.
class SpriteNode {
  public:
    // A node with a copy of `motions` (a default record if none is given), its channels
    // started `phase` steps into their swings, and `childCount` empty child slots.
    static Puppet create(std::span<const NodeMotion> motions, uint32_t phase, SheetId sheet,
                         uint16_t sprite, uint32_t z, uint8_t childCount, SpriteNode* parent);

    void animate();
    void setSequence(uint8_t n);
    // The same, for a sequence named by an entity's own enum.
    template <typename Sequence>
    requires std::is_enum_v<Sequence>
    void setSequence(Sequence n) { setSequence(static_cast<uint8_t>(n)); }
    // The node's motion record for sequence n, to be rewritten. A node that reads its records
    // from a puppet table takes its own copy of them first.
    NodeMotion& record(uint8_t n);
    // The same, for a sequence named by an entity's own enum.
    template <typename Sequence>
    requires std::is_enum_v<Sequence> NodeMotion& record(Sequence n) {
        return record(static_cast<uint8_t>(n));
    }
    void draw() const;
    // The quads draw() sends, in the same order; for checking placement without a window.
    void placeQuads(std::vector<PlacedQuad>& out) const;
    float combinedX() const;
    float combinedY() const;
    // Shows another sprite of the node's own sheet (ZombieSprite::Hidden hides the node).
    void setSprite(SheetSprite s) {
        assert(s.sheet == sheet && "a node shows sprites of its own sheet only");
        sprite = s.index;
    }

    // The node reached by taking child slots in order from this node.
    SpriteNode* child(uint8_t slot) const { return children[slot].get(); }
    SpriteNode* at(const NodePath& path);
    // The node at `path`, or null when the tree has no such node (a slot beyond a node's
    // children, or an empty slot on the way).
    const SpriteNode* find(const NodePath& path) const;
    SpriteNode* find(const NodePath& path) {
        return const_cast<SpriteNode*>(std::as_const(*this).find(path));
    }

    // The fields go from the widest to the narrowest, so that a node holds no padding: a large
    // wave has millions of nodes.

    // One record per sequence: stored behind the node, or, for a node built from a puppet
    // table, the table's own records until one of them is rewritten (record()). Records may be
    // rewritten, not added.
    std::span<const NodeMotion> motions;
    SpriteNode* parent = nullptr;
    // The child slots, stored behind the node; an empty slot holds no node.
    const std::span<Puppet> children;
    float x = 0, y = 0;
    float rotation = 0;
    float xSpeed = 0, ySpeed = 0, rotationSpeed = 0;
    float scaleX = 1, scaleY = 1;
    float scaleXSpeed = 0, scaleYSpeed = 0;
    uint32_t z = 0;
    uint16_t sprite = 0;
    uint8_t sequence = 0;
    PivotMode pivot = PivotMode::Center;
    SheetId sheet = SheetId::Background;
    uint8_t childCount = 0;

    // Storage. A node's child slots and records are stored with it, in a block shared with the
    // other nodes of its build (a node may read its records from a table instead, see
    // `motions`); nodes are made only by create() or a NodeBlock (NodeBlock.h), and deleting
    // one gives its share of the block back.
    SpriteNode(const SpriteNode&) = delete;
    SpriteNode& operator=(const SpriteNode&) = delete;
    ~SpriteNode();
    static void* operator new(std::size_t) = delete;
    static void operator delete(SpriteNode* node, std::destroying_delete_t);

  private:
    // Where `motions` lies: behind the node in its block, in a puppet table that outlives
    // every node (read only), or in the node's own heap copy of such a table's records.
    enum class RecordStore : uint8_t { Block, Table, Heap };

    friend class NodeBlock;
    SpriteNode(NodeBlockHeader* block, std::span<const NodeMotion> motions, RecordStore store,
               std::span<Puppet> children, uint32_t phase, SheetId sheet, uint16_t sprite,
               uint32_t z, SpriteNode* parent);

    RecordStore recordStore_;
    NodeBlockHeader* block_;
};
