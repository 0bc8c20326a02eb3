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

// Stat tables are written one row per type; the per-field tables that the code reads are
// their columns.
template <typename Row, typename Field, std::size_t N>
constexpr std::array<Field, N> tableColumn(const Row (&rows)[N], Field Row::*field) {
    std::array<Field, N> column{};
    for (std::size_t i = 0; i < N; ++i) column[i] = rows[i].*field;
    return column;
}
