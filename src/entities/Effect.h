// Short-lived drawn objects: projectiles, splats, debris, dropped parts, swirls, stomp waves.
#pragma once

#include "entities/SpriteNode.h"

#include <cstdint>

class Plant;
class Zombie;

enum class EffectKind : uint8_t {
    Pea = 0,
    SnowPea = 1,
    PeaSplat = 2,
    SnowPeaSplat = 3,
    Bite = 4,
    PlantingMarker = 6,
    NutCrumbs = 7,
    NutChunks = 8,
    DirtBurst = 9,
    PortalSwirl = 10,
    ArmDrop = 11,
    ConeDrop = 12,
    BucketDrop = 13,
    HelmetDrop = 14,
    FootballArmDrop = 15,
    NewspaperArmDrop = 16,
    PolevaultArmDrop = 17,
    HeadDrop = 18,
    PolevaultHeadDrop = 19,
    FootballHeadDrop = 20,
    NewspaperHeadDrop = 21,
    NewspaperDrop = 22,
    NewspaperRage = 23,
    ScreendoorDrop = 25,
    YetiArmDrop = 26,
    YetiHeadDrop = 27,
    StompWave = 28,
};

// The plant that made an effect: plants never change team and IDs are unique per team.
struct PlantRef {
    bool valid = false;
    uint8_t team = 0;
    uint16_t id = 0;
};

// The zombie that made an effect, by its identity (zombies move and are renumbered).
struct ZombieRef {
    bool valid = false;
    uint8_t team = 0;
    uint32_t uid = 0;
};

class Effect {
  public:
    Effect(uint8_t kind, const Plant* plant);
    Effect(uint8_t kind, const Zombie* zombie);
    Effect(Effect&&) noexcept = default;
    Effect& operator=(Effect&&) noexcept = default;

    void update();
    void draw(uint16_t index) const;
    // Vertex z of the effect's origin at the given place in its team's list.
    float depth(uint16_t index) const;
    bool operator<(const Effect& other) const;

    uint8_t kind = 0;
    uint16_t row = 0;
    uint16_t column = 0;
    uint16_t ticks = 0;
    float speed = 0;
    uint8_t finished = 0;
    float x = 0, y = 0;
    float facing = 0;
    uint8_t team = 0;
    uint8_t tinted = 0;
    uint8_t usesPlantSheet = 0;
    PlantRef sourcePlant;
    ZombieRef sourceZombie;
    Puppet puppet;

    // Centre-sprite variants of the two splats, cycling over the whole run.
    static uint8_t peaSplatVariant;
    static uint8_t snowSplatVariant;
};

inline constexpr float kEffectSpeed(uint8_t kind) {
    return kind <= 10 ? 5.0f : 0.0f;
}

// Puppets of plant-made and zombie-made effects; they may move the effect (splat jitter,
// planting marker) and change its flags.
Puppet buildPlantEffectPuppet(Effect& effect, const Plant& plant);
Puppet buildZombieEffectPuppet(Effect& effect, const Zombie& zombie);
