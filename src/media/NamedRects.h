// Rectangle tables written by sprite name: each row puts one named sprite's rectangle at its
// index, and every entry without a row stays empty. Checked while compiling: the rows must
// name sprites in increasing order (so no sprite twice) and inside the table.
#pragma once

#include "media/Assets.h"

#include <array>
#include <cstddef>

template <typename Sprite> struct NamedRect {
    Sprite sprite;
    SpriteRect rect;
};

template <std::size_t Size, typename Sprite, std::size_t Rows>
consteval std::array<SpriteRect, Size> rectTable(const NamedRect<Sprite> (&rows)[Rows]) {
    std::array<SpriteRect, Size> table{};
    std::size_t next = 0;
    for (const NamedRect<Sprite>& row : rows) {
        const auto index = static_cast<std::size_t>(row.sprite);
        // A throw here stops the compiler at the offending row.
        if (index < next) throw "sprite rows out of order or repeated";
        if (index >= Size) throw "sprite outside the table";
        table[index] = row.rect;
        next = index + 1;
    }
    return table;
}
