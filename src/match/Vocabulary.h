// The words of the two script languages. A table's row is the code of the thing named
// (PlantType, CommandKind, Condition, ZombieType); its columns are alternative words for it.
// Every entry is lower-case: the compilers lower-case their input before any lookup.
#pragma once

#include "entities/EntityTypes.h"
#include "match/Team.h"

#include <cstdint>
#include <optional>
#include <string_view>

constexpr int kPlantNameColumns = 4;
constexpr int kCommandKinds = 4;
constexpr int kCommandKeywordColumns = 3;
constexpr int kConditions = 13;
constexpr int kConditionKeywordColumns = 2;
constexpr int kZombieNameColumns = 2;

// The column of a plant word is its variant; it only matters for the Portal, where it picks
// the partner board.
inline constexpr const char* kPlantNames[kPlantTypes][kPlantNameColumns] = {
    {"peashooter", "regular", "pea", "peeshooter"}, {"repeater", "double", "repeater", "double"},
    {"gatling", "quadruple", "machine", "quad"},    {"snowpea", "snow", "ice", "icepea"},
    {"chomper", "chomp", "venus", "eater"},         {"wallnut", "walnut", "wall", "nut"},
    {"tallnut", "talnut", "tall", "bignut"},        {"portal", "h_portal", "v_portal", "d_portal"},
};

inline constexpr const char* kCommandKeywords[kCommandKinds][kCommandKeywordColumns] = {
    {"select", "buy", "use"},
    {"place", "move", "shift"},
    {"fire", "bite", "shoot"},
    {"goto", "jump", "loop"},
};

// "free" and "alive" stand in two rows each; the earlier row always wins the lookup.
inline constexpr const char* kConditionKeywords[kConditions][kConditionKeywordColumns] = {
    {"always", "true"},   {"never", "false"},     {"ready", "free"},      {"alive", "active"},
    {"dead", "inactive"}, {"damage", "damaged"},  {"eaten", "alive"},     {"hit", "contact"},
    {"score", "scored"},  {"winning", "leading"}, {"losing", "trailing"}, {"empty", "free"},
    {"passed", "behind"},
};

inline constexpr const char* kZombieNames[kZombieTypes][kZombieNameColumns] = {
    {"zombie", "regular"},    {"flag", "fast"},         {"conehead", "cone"},
    {"polevault", "pole"},    {"buckethead", "bucket"}, {"newspaper", "news"},
    {"screendoor", "screen"}, {"football", "foot"},     {"dancing", "dance"},
    {"yeti", "bigfoot"},
};

struct PlantWord {
    PlantType type;
    uint8_t variant;
};

// Exact lookups, first equal entry in table order (row by row, column by column).
std::optional<PlantWord> lookupPlantType(std::string_view word);
std::optional<ZombieType> lookupZombieType(std::string_view word);
std::optional<Condition> lookupCondition(std::string_view word);

// The command whose keyword the text begins with.
std::optional<CommandKind> lookupCommand(std::string_view text);

// Whether the word is exactly one of the keywords of the command's row (the first word of
// selection and initial-placement lines).
bool isCommandKeyword(CommandKind kind, std::string_view word);

// Column 0 of a row, as the program table shows it.
inline const char* conditionName(Condition c) {
    return kConditionKeywords[static_cast<int>(c)][0];
}
inline const char* commandName(CommandKind k) {
    return kCommandKeywords[static_cast<int>(k)][0];
}
