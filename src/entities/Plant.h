// One plant of one team.
#pragma once

#include "entities/EntityTypes.h"
#include "entities/SpriteNode.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

enum class PlantState : uint8_t {
    Selected = 0,
    Placed = 1,
    IntroShown = 3,
    Active = 4,
    Dead = 5,
};

// One row per type. The cost is paid from the budget when a team file selects the plant; the
// reload is the cooldown in ticks after a Fire; the damage thresholds are the health values
// at which a plant changes its look, highest first, a 0 ending a shorter row.
struct PlantStats {
    uint16_t cost;
    uint16_t reload;
    int16_t health;
    std::array<int16_t, 3> damageThresholds;
};
// clang-format off
inline constexpr PlantStats kPlantStats[] = {
    //               cost  reload  health  damage thresholds
    /* Peashooter */ {100,     80,      9, { 0,  0, 0}},
    /* Repeater   */ {300,     40,      9, { 0,  0, 0}},
    /* Gatling    */ {450,     20,      9, { 0,  0, 0}},
    /* SnowPea    */ {175,     80,      9, { 0,  0, 0}},
    /* Chomper    */ {150,    300,      9, { 0,  0, 0}},
    /* WallNut    */ { 75,      1,     50, {34, 17, 0}},
    /* TallNut    */ {200,      1,    100, {68, 34, 0}},
    /* Portal     */ {500,      1,      7, { 0,  0, 0}},
};
// clang-format on
static_assert(std::size(kPlantStats) == kPlantTypes);

inline constexpr auto kPlantCost = tableColumn<PlantType>(kPlantStats, &PlantStats::cost);
inline constexpr auto kPlantReload = tableColumn<PlantType>(kPlantStats, &PlantStats::reload);
inline constexpr auto kPlantHealth = tableColumn<PlantType>(kPlantStats, &PlantStats::health);
inline constexpr auto kPlantDamageThresholds =
    tableColumn<PlantType>(kPlantStats, &PlantStats::damageThresholds);

class Plant {
  public:
    Plant(PlantType type, uint16_t id);
    Plant(Plant&&) noexcept = default;
    Plant& operator=(Plant&&) noexcept = default;

    void place(uint8_t team, uint16_t row, uint16_t column);
    void introTick();
    void activate();
    void draw(uint16_t index) const;
    bool operator<(const Plant& other) const;

    void update();
    void act();
    void plantingTick();
    void bitten();
    void onDamageThreshold(uint16_t value);

    uint16_t cooldown = 0;
    uint8_t hit = 0;
    uint8_t scored = 0;
    uint8_t partnerTeam = 0;
    PlantType type = PlantType::Peashooter;
    PlantState state = PlantState::Selected;
    int16_t health = 0;
    uint16_t id = 0;
    uint16_t row = 0;
    uint16_t column = 0;
    std::vector<uint16_t> damageThresholds;
    float x = 0, y = 0;
    float stageX = 0, stageY = 0;
    float facing = 0;
    uint8_t team = 0;
    uint16_t actionTicks = 0;
    uint16_t plantingTicks = 0;
    Puppet puppet;
};

// Builds the puppet of a plant type with every node at the given phase.
Puppet buildPlantPuppet(PlantType type, uint32_t phase);
