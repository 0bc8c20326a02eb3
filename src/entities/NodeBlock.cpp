#include "entities/NodeBlock.h"

#include <cassert>
#include <memory>
#include <new>
#include <type_traits>

// The head of a block: the number of shares still out.
struct NodeBlockHeader {
    alignas(std::max_align_t) std::size_t shares;
};

namespace {

// Byte counts are kept multiples of this, so every node in a block starts aligned.
constexpr std::size_t kNodeAlign = alignof(std::max_align_t);

constexpr std::size_t roundUp(std::size_t n) {
    return (n + kNodeAlign - 1) / kNodeAlign * kNodeAlign;
}

// Gives one share of a block back; the last one frees the block.
void release(NodeBlockHeader* header) {
    if (--header->shares == 0) {
        header->~NodeBlockHeader();
        ::operator delete(static_cast<void*>(header));
    }
}

} // namespace

std::size_t NodeBlock::nodeBytes(std::size_t records, uint8_t kids) {
    // The node, then its child slots, then its records.
    static_assert(sizeof(SpriteNode) % alignof(Puppet) == 0);
    static_assert(alignof(Puppet) % alignof(NodeMotion) == 0);
    static_assert(alignof(SpriteNode) <= kNodeAlign);
    if (records == 0) records = 1;
    return roundUp(sizeof(SpriteNode) + kids * sizeof(Puppet) + records * sizeof(NodeMotion));
}

std::size_t NodeBlock::tableNodeBytes(uint8_t kids) {
    return roundUp(sizeof(SpriteNode) + kids * sizeof(Puppet));
}

NodeBlock::NodeBlock(std::size_t bytes) {
    static_assert(sizeof(NodeBlockHeader) % kNodeAlign == 0);
    void* memory = ::operator new(sizeof(NodeBlockHeader) + bytes);
    header_ = ::new (memory) NodeBlockHeader{1};
    next_ = reinterpret_cast<std::byte*>(header_ + 1);
    end_ = next_ + bytes;
}

NodeBlock::~NodeBlock() {
    release(header_);
}

std::byte* NodeBlock::take(std::size_t bytes, uint8_t kids) {
    assert(bytes <= static_cast<std::size_t>(end_ - next_) && "node block too small");
    std::byte* const at = next_;
    next_ += bytes;
    std::uninitialized_value_construct_n(reinterpret_cast<Puppet*>(at + sizeof(SpriteNode)), kids);
    ++header_->shares;
    return at;
}

Puppet NodeBlock::place(std::span<const NodeMotion> motionList, uint32_t phase, SheetId sheetId,
                        uint16_t spriteIndex, uint32_t depth, uint8_t kids,
                        SpriteNode* parentNode) {
    static_assert(std::is_trivially_destructible_v<NodeMotion>);
    // A node always has a record for sequence 0.
    const std::size_t records = motionList.empty() ? 1 : motionList.size();
    std::byte* const at = take(nodeBytes(records, kids), kids);
    auto* const slots = reinterpret_cast<Puppet*>(at + sizeof(SpriteNode));
    auto* const motionStore = reinterpret_cast<NodeMotion*>(slots + kids);
    if (motionList.empty())
        ::new (static_cast<void*>(motionStore)) NodeMotion();
    else
        std::uninitialized_copy(motionList.begin(), motionList.end(), motionStore);
    return Puppet(::new (static_cast<void*>(at))
                      SpriteNode(header_, {motionStore, records}, SpriteNode::RecordStore::Block,
                                 {slots, kids}, phase, sheetId, spriteIndex, depth, parentNode));
}

Puppet NodeBlock::placeReadingTable(std::span<const NodeMotion> motionList, uint32_t phase,
                                    SheetId sheetId, uint16_t spriteIndex, uint32_t depth,
                                    uint8_t kids, SpriteNode* parentNode) {
    assert(!motionList.empty() && "a node reads at least one record");
    std::byte* const at = take(tableNodeBytes(kids), kids);
    auto* const slots = reinterpret_cast<Puppet*>(at + sizeof(SpriteNode));
    return Puppet(::new (static_cast<void*>(at))
                      SpriteNode(header_, motionList, SpriteNode::RecordStore::Table, {slots, kids},
                                 phase, sheetId, spriteIndex, depth, parentNode));
}

// A node alone is a block of one node.
Puppet SpriteNode::create(std::span<const NodeMotion> motionList, uint32_t phase, SheetId sheetId,
                          uint16_t spriteIndex, uint32_t depth, uint8_t kids,
                          SpriteNode* parentNode) {
    NodeBlock block(NodeBlock::nodeBytes(motionList.size(), kids));
    return block.place(motionList, phase, sheetId, spriteIndex, depth, kids, parentNode);
}

// The node's destructor releases its children (their shares go back as each one is deleted);
// then the node's own share goes back.
void SpriteNode::operator delete(SpriteNode* node, std::destroying_delete_t) {
    NodeBlockHeader* const header = node->block_;
    node->~SpriteNode();
    release(header);
}
