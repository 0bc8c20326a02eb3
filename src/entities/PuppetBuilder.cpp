#include "entities/PuppetBuilder.h"

#include <cassert>
#include <utility>
#include <vector>

Puppet buildPuppet(std::initializer_list<std::span<const PuppetRow>> tables, uint32_t phase,
                   SpriteNode* attachTo) {
    struct Built {
        std::string_view name;
        SpriteNode* node;
    };
    std::vector<Built> built;
    Puppet root;
    std::vector<NodeMotion> records;

    for (std::span<const PuppetRow> rows : tables) {
        for (const PuppetRow& row : rows) {
            SpriteNode* parent = nullptr;
            if (built.empty()) {
                parent = attachTo;
            } else {
                for (auto it = built.rbegin(); it != built.rend(); ++it) {
                    if (it->name == row.parent) {
                        parent = it->node;
                        break;
                    }
                }
                assert(parent && "puppet row names a parent that was not built before it");
            }

            assert((!parent || row.slot < parent->childCount) && "puppet row slot out of range");
            records.assign(row.records.at, row.records.at + row.records.count);
            auto node = std::make_unique<SpriteNode>(records, phase, row.sheet, row.sprite, row.z,
                                                     row.kids, parent);
            SpriteNode* raw = node.get();
            if (parent) {
                parent->children[row.slot] = std::move(node);
            } else {
                root = std::move(node);
            }
            built.push_back({row.node, raw});
        }
    }
    return root;
}
