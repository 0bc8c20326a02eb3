// Board geometry and depth bases shared by plants, zombies and effects.
#pragma once

#include <cstdint>

constexpr int kTeams = 4;
constexpr int kRows = 5;
constexpr int kColumns = 12;

// x of each board column: column 0 by the house, 11 at the entry edge.
inline constexpr float kColumnX[kColumns] = {172, 261, 344, 430, 513, 586,
                                             672, 748, 831, 915, 991, 1120};
inline constexpr float kColumnXLeft[kColumns] = {-172, -261, -344, -430, -513, -586,
                                                 -672, -748, -831, -915, -991, -1120};
// y of each board row: row 0 farthest from the horizontal centre line.
inline constexpr float kRowYTop[kRows] = {456, 357, 253, 163, 66};
inline constexpr float kRowYBottom[kRows] = {-480, -383, -293, -189, -90};

// A team program may place plants in the first kPlaceColumns columns only; the outer ones are
// left to the initial placement.
constexpr uint16_t kPlaceColumns = 10;
// Zombies enter a board at its outer column.
constexpr uint16_t kEntryColumn = kColumns - 1;

// Off-board row/column values of a plant.
constexpr uint16_t kRowUnplaced = 25;
constexpr uint16_t kRowDead = 26;

inline bool isOddTeam(int team) {
    return (team & 1) != 0;
}
inline bool isLeftTeam(int team) {
    return team < 2;
}
inline bool isTopTeam(int team) {
    return (team & 1) == 0;
}

// x of column c on a team's board; column -1 is the centre line.
inline float columnX(int team, int column) {
    if (column < 0) return 0.0f;
    return isLeftTeam(team) ? kColumnXLeft[column] : kColumnX[column];
}
inline float rowY(int team, int row) {
    return isTopTeam(team) ? kRowYTop[row] : kRowYBottom[row];
}

// Depth base of plants and zombies by team parity and row; any other row takes row 0's.
inline float rowDepth(int team, unsigned row) {
    static constexpr float odd[kRows] = {10000, 14000, 18000, 22000, 26000};
    static constexpr float even[kRows] = {50000, 46000, 42000, 38000, 34000};
    if (row >= kRows) row = 0;
    return isOddTeam(team) ? odd[row] : even[row];
}
// Depth of entities shown on the title screen.
inline float introDepth(int team) {
    return isOddTeam(team) ? 4000.0f : 52000.0f;
}
