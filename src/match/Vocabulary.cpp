// Lookups in the vocabulary tables.
#include "match/Vocabulary.h"

// Rows are scanned in order, and columns within each row, so a word listed twice gives its first
// place. For example, "repeater" sits at columns 0 and 2 of row 1 and comes back with variant 0,
// while "double" comes back with variant 1.
std::optional<PlantWord> lookupPlantType(std::string_view word) {
    for (int row = 0; row < kPlantTypes; ++row)
        for (int column = 0; column < kPlantNameColumns; ++column)
            if (word == kPlantNames[row][column])
                return PlantWord{static_cast<PlantType>(row), static_cast<uint8_t>(column)};
    return std::nullopt;
}

std::optional<ZombieType> lookupZombieType(std::string_view word) {
    for (int row = 0; row < kZombieTypes; ++row)
        for (const char* name : kZombieNames[row])
            if (word == name) return static_cast<ZombieType>(row);
    return std::nullopt;
}

std::optional<Condition> lookupCondition(std::string_view word) {
    for (int row = 0; row < kConditions; ++row)
        for (const char* name : kConditionKeywords[row])
            if (word == name) return static_cast<Condition>(row);
    return std::nullopt;
}

// This is a prefix match, not a whole-word match: the first row with any keyword the text starts
// with wins. So "useful" reads as the row-0 command.
std::optional<CommandKind> lookupCommand(std::string_view text) {
    for (int row = 0; row < kCommandKinds; ++row)
        for (const char* keyword : kCommandKeywords[row])
            if (text.starts_with(keyword)) return static_cast<CommandKind>(row);
    return std::nullopt;
}

// Unlike lookupCommand, this needs an exact match, and kind must be a valid row of
// kCommandKeywords.
bool isCommandKeyword(CommandKind kind, std::string_view word) {
    for (const char* keyword : kCommandKeywords[static_cast<int>(kind)])
        if (word == keyword) return true;
    return false;
}
