// One plant of one team.
#pragma once

#include "entities/SpriteNode.h"

#include <cstdint>
#include <vector>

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

enum class PlantState : uint8_t {
    Selected = 0,
    Placed = 1,
    IntroShown = 3,
    Active = 4,
    Dead = 5,
};

inline constexpr uint16_t kPlantCost[kPlantTypes] = {100, 300, 450, 175, 150, 75, 200, 500};
inline constexpr uint16_t kPlantReload[kPlantTypes] = {80, 40, 20, 80, 300, 1, 1, 1};
inline constexpr int16_t kPlantHealth[kPlantTypes] = {9, 9, 9, 9, 9, 50, 100, 7};
inline constexpr int16_t kPlantDamageThresholds[kPlantTypes][3] = {
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {34, 17, 0}, {68, 34, 0}, {0, 0, 0}};

class Plant {
  public:
    Plant(uint8_t type, uint16_t id);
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
    uint8_t type = 0;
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
Puppet buildPlantPuppet(uint8_t type, uint32_t phase);
