// Puppets as data: one constant row per node, and the one builder that turns rows into nodes.
//
// A row reads like a line of a puppet table:
//   {"stem", "root", 0, PlantSprite::ShooterStem, 10, 1, {M().rot(-18, 18, 1.8f).sx(0.65f)...}}
// node, parent (a node built earlier, by name; "" for the first row), slot in the parent,
// sprite (its name gives the sheet; kNoSprite for a root), z, kids, and one motion record per
// sequence.
#pragma once

#include "entities/SpriteNode.h"

#include <initializer_list>
#include <span>
#include <string_view>

// Fluent constexpr construction of one motion record. Channel setters take (start, end, step)
// for a moving channel or a single value for a still one; a still channel's end is never read
// and keeps its default.
struct M : NodeMotion {
    constexpr M() = default;
    constexpr explicit M(const NodeMotion& m) : NodeMotion(m) {}

    constexpr M rot(float v) const { return still(&M::rotationStart, &M::rotationStep, v); }
    constexpr M rot(float a, float b, float s) const {
        return moving(&M::rotationStart, &M::rotationEnd, &M::rotationStep, a, b, s);
    }
    constexpr M sx(float v) const { return still(&M::scaleXStart, &M::scaleXStep, v); }
    constexpr M sx(float a, float b, float s) const {
        return moving(&M::scaleXStart, &M::scaleXEnd, &M::scaleXStep, a, b, s);
    }
    constexpr M x(float v) const { return still(&M::xStart, &M::xStep, v); }
    constexpr M x(float a, float b, float s) const {
        return moving(&M::xStart, &M::xEnd, &M::xStep, a, b, s);
    }
    constexpr M sy(float v) const { return still(&M::scaleYStart, &M::scaleYStep, v); }
    constexpr M sy(float a, float b, float s) const {
        return moving(&M::scaleYStart, &M::scaleYEnd, &M::scaleYStep, a, b, s);
    }
    constexpr M y(float v) const { return still(&M::yStart, &M::yStep, v); }
    constexpr M y(float a, float b, float s) const {
        return moving(&M::yStart, &M::yEnd, &M::yStep, a, b, s);
    }
    constexpr M pivotAt(PivotMode p) const {
        M m = *this;
        m.pivot = p;
        return m;
    }

  private:
    using Field = float NodeMotion::*;
    constexpr M still(Field start, Field step, float v) const {
        M m = *this;
        m.*start = v;
        m.*step = 0;
        return m;
    }
    constexpr M moving(Field start, Field end, Field step, float a, float b, float s) const {
        M m = *this;
        m.*start = a;
        m.*end = b;
        m.*step = s;
        return m;
    }
};

// A record with every channel at rest.
inline constexpr M kStill{};

// The motion records of one node, index = sequence number.
struct Records {
    static constexpr int kMax = 6;
    uint8_t count = 0;
    NodeMotion at[kMax]{};

    constexpr Records() = default;
    constexpr Records(std::initializer_list<M> list) {
        for (const M& m : list) at[count++] = m;
    }
};

// A root's sprite: it draws nothing.
inline constexpr SheetSprite kNoSprite{};

struct PuppetRow {
    std::string_view node;
    std::string_view parent; // "" for the first row of a table
    uint8_t slot = 0;
    SheetSprite sprite;
    uint32_t z = 0;
    uint8_t kids = 0;
    Records records;
};

// A puppet of one still, empty root: the picture of an effect that shows nothing.
inline constexpr PuppetRow kBareRoot[] = {{"root", "", 0, kNoSprite, 0, 0, {kStill}}};

// A puppet given as several tables that are built as one sequence of rows (a shared body,
// then a type's own head, ...).
using PuppetTables = std::span<const std::span<const PuppetRow>>;

// How the nodes of a build hold their motion records.
enum class RowRecords : uint8_t {
    Copied, // each node copies its row's records into the puppet's block
    // Each node reads its row's records, and copies them only when one is rewritten. Only for
    // rows that outlive every puppet built from them (the constant tables): the many puppets
    // of one type, a wave's zombies, then keep one set of records between them.
    Read,
};

// Builds the rows in order, each node stored in its parent's slot; parents are looked up by
// name among the nodes built before. The first row becomes the returned root; when `attachTo`
// is given, the first row is instead stored in slot rows[0].slot of attachTo and the returned
// handle is empty. The nodes of one call share one heap block.
Puppet buildPuppet(PuppetTables tables, uint32_t phase, SpriteNode* attachTo = nullptr,
                   RowRecords records = RowRecords::Copied);
inline Puppet buildPuppet(std::initializer_list<std::span<const PuppetRow>> tables, uint32_t phase,
                          SpriteNode* attachTo = nullptr) {
    return buildPuppet(PuppetTables(tables.begin(), tables.size()), phase, attachTo);
}
inline Puppet buildPuppet(std::span<const PuppetRow> rows, uint32_t phase) {
    return buildPuppet({rows}, phase);
}

// The name of the node that `path` reaches in the puppet the tables build, or "" when it
// reaches none; lets a named path be checked against its puppet's rows while compiling.
constexpr std::string_view nodeNameAt(PuppetTables tables, const NodePath& path) {
    std::string_view name = tables.front().front().node;
    for (uint8_t i = 0; i < path.depth; ++i) {
        std::string_view next;
        for (std::span<const PuppetRow> rows : tables)
            for (const PuppetRow& row : rows)
                if (row.parent == name && row.slot == path.slots[i]) next = row.node;
        if (next.empty()) return {};
        name = next;
    }
    return name;
}
