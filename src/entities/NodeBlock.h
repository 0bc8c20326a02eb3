// The storage of puppet nodes. A node's child slots and motion records sit right behind it in
// the same heap block (unless the node reads its records from a constant table), and a puppet
// built from tables puts all its nodes into one block, so building and releasing a puppet costs
// one allocation.
//
// The block counts its shares: one per node placed in it and one for the NodeBlock object that
// fills it. Deleting a node (through its Puppet handle) runs its destructor, which releases its
// children, and then gives the node's share back; the block is freed with its last share. So a
// node may be replaced, released early or outlive its parent, and no node is freed twice.
#pragma once

#include "entities/SpriteNode.h"

#include <cstddef>
#include <cstdint>
#include <span>

// Fills one block with nodes: sized up front from the nodes' record and child counts, then
// filled in order by place().
class NodeBlock {
  public:
    // The bytes one node with `records` records (at least one) and `kids` slots takes.
    static std::size_t nodeBytes(std::size_t records, uint8_t kids);
    // The bytes one node with `kids` slots takes that reads its records from a table.
    static std::size_t tableNodeBytes(uint8_t kids);

    explicit NodeBlock(std::size_t bytes);
    NodeBlock(const NodeBlock&) = delete;
    NodeBlock& operator=(const NodeBlock&) = delete;
    ~NodeBlock();

    // The next node of the block, as SpriteNode::create describes; its nodeBytes must fit in
    // what is left of the block.
    Puppet place(std::span<const NodeMotion> motions, uint32_t phase, SheetId sheet,
                 uint16_t sprite, uint32_t z, uint8_t childCount, SpriteNode* parent);
    // The same for a node that reads `motions` (at least one record) where they lie, in a
    // table that outlives the node, and copies them only when one is rewritten
    // (SpriteNode::record); its tableNodeBytes must fit.
    Puppet placeReadingTable(std::span<const NodeMotion> motions, uint32_t phase, SheetId sheet,
                             uint16_t sprite, uint32_t z, uint8_t childCount, SpriteNode* parent);

  private:
    // Takes `bytes` of the block for a node with `kids` empty slots.
    std::byte* take(std::size_t bytes, uint8_t kids);

    NodeBlockHeader* header_;
    std::byte* next_;
    std::byte* end_;
};
