/*
 * Builds a puppet's node tree from one or more row tables, treated as a single sequence of rows. A
 * first pass over every row sums the byte size of each node, so that one NodeBlock can hold them
 * all. A second pass places each node in that block, links it into its parent's child slot, and
 * records it by name so that later rows can find it as their parent. The first row's node becomes
 * the returned root, unless `attachTo` is given.
 */
#include "entities/PuppetBuilder.h"

#include "entities/NodeBlock.h"

#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

Puppet buildPuppet(PuppetTables tables, uint32_t phase, SpriteNode* attachTo, RowRecords records) {
    struct Built {
        std::string_view name;
        SpriteNode* node;
    };
    // A row without records gets a default one, which its node holds itself.
    const auto readsTable = [records](const PuppetRow& row) {
        return records == RowRecords::Read && row.records.count > 0;
    };
    // All the nodes go into one block.
    std::size_t total = 0, bytes = 0;
    // Counts rows across all tables; for example, tables of 3 and 2 rows give a total of 5.
    for (std::span<const PuppetRow> rows : tables) {
        total += rows.size();
        for (const PuppetRow& row : rows)
            bytes += readsTable(row) ? NodeBlock::tableNodeBytes(row.kids)
                                     : NodeBlock::nodeBytes(row.records.count, row.kids);
    }
    NodeBlock block(bytes);

    // The nodes built so far, by name; a puppet's few dozen rows fit on the stack.
    constexpr std::size_t kLocalRows = 64;
    Built local[kLocalRows];
    std::vector<Built> spill;
    Built* built = local;
    // More than 64 rows moves the name list from the stack array to the heap vector.
    if (total > kLocalRows) {
        spill.resize(total);
        built = spill.data();
    }
    std::size_t count = 0;
    Puppet root;

    for (std::span<const PuppetRow> rows : tables) {
        for (const PuppetRow& row : rows) {
            SpriteNode* parent = nullptr;
            if (count == 0) {
                parent = attachTo;
            } else {
                // Searches backwards, so when two built nodes share a name, the most recent one is
                // the parent.
                for (std::size_t i = count; i-- > 0;) {
                    if (built[i].name == row.parent) {
                        parent = built[i].node;
                        break;
                    }
                }
                assert(parent && "puppet row names a parent that was not built before it");
            }

            assert((!parent || row.slot < parent->childCount) && "puppet row slot out of range");
            const std::span<const NodeMotion> motions{row.records.at, row.records.count};
            Puppet node = readsTable(row)
                              ? block.placeReadingTable(motions, phase, row.sprite.sheet,
                                                        row.sprite.index, row.z, row.kids, parent)
                              : block.place(motions, phase, row.sprite.sheet, row.sprite.index,
                                            row.z, row.kids, parent);
            // The raw pointer is taken before `node` is moved into its slot, which leaves the
            // handle empty.
            SpriteNode* raw = node.get();
            if (parent) {
                parent->children[row.slot] = std::move(node);
            } else {
                root = std::move(node);
            }
            built[count++] = {row.node, raw};
        }
    }
    return root;
}
