// The plant and zombie type numbers: the rows of the stat tables and of the script words.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

enum class PlantType : uint8_t {
    Peashooter = 0,
    Repeater,
    Gatling,
    SnowPea,
    Chomper,
    WallNut,
    TallNut,
    Portal,
};
constexpr int kPlantTypes = 8;

enum class ZombieType : uint8_t {
    Regular = 0,
    Flag,
    Conehead,
    Polevault,
    Buckethead,
    Newspaper,
    Screendoor,
    Football,
    Dancing,
    Yeti,
};
constexpr int kZombieTypes = 10;

// A type the tables have a row for (a record can only hold another value through a cast).
constexpr bool isKnown(PlantType t) {
    return static_cast<int>(t) < kPlantTypes;
}
constexpr bool isKnown(ZombieType t) {
    return static_cast<int>(t) < kZombieTypes;
}

// A table with one entry per type, read with the type itself (or with its number).
template <typename Type, typename Field, std::size_t N> struct TypeTable : std::array<Field, N> {
    using std::array<Field, N>::operator[];
    constexpr const Field& operator[](Type t) const { return (*this)[static_cast<std::size_t>(t)]; }
};

// Stat tables are written one row per type; the per-field tables that the code reads are
// their columns.
template <typename Type, typename Row, typename Field, std::size_t N>
constexpr TypeTable<Type, Field, N> tableColumn(const Row (&rows)[N], Field Row::*field) {
    TypeTable<Type, Field, N> column{};
    for (std::size_t i = 0; i < N; ++i) column[i] = rows[i].*field;
    return column;
}
