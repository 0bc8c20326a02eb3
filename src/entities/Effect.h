// Short-lived drawn objects: projectiles, splats, debris, dropped parts, swirls, stomp waves.
#pragma once

#include "entities/EntityTypes.h"
#include "entities/SpriteNode.h"

#include <cstdint>
#include <iterator>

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

constexpr int kEffectKinds = 29;

// What ends an effect of a kind.
enum class EffectEnd : uint8_t {
    FirstUpdate, // never drawn: ends on its first update (the bite, the unused values)
    Flight,      // a projectile: ends at its strike or beyond the court edge
    Lifetime,    // ends on the update that reaches its lifetime
    Rage,        // as Lifetime; a newspaper zombie that made it then walks on enraged
    Head,        // as Lifetime, and rolls from its kHeadRollTicks-th update on
    Stomp,       // crosses the board one column at a time and ends beyond the last
};

// One row per kind: the speed it is made with (only the projectiles move by it), what ends
// it, and its lifetime in updates.
struct EffectKindInfo {
    float speed;
    EffectEnd end;
    uint16_t lifetime;
};
// clang-format off
inline constexpr EffectKindInfo kEffectKindInfo[] = {
    //                          speed  ends by                 lifetime
    /*  0 Pea               */ {5,     EffectEnd::Flight,       0},
    /*  1 SnowPea           */ {5,     EffectEnd::Flight,       0},
    /*  2 PeaSplat          */ {5,     EffectEnd::Lifetime,    10},
    /*  3 SnowPeaSplat      */ {5,     EffectEnd::Lifetime,    10},
    /*  4 Bite              */ {5,     EffectEnd::FirstUpdate,  0},
    /*  5 (unused)          */ {5,     EffectEnd::FirstUpdate,  0},
    /*  6 PlantingMarker    */ {5,     EffectEnd::Lifetime,    30},
    /*  7 NutCrumbs         */ {5,     EffectEnd::Lifetime,    15},
    /*  8 NutChunks         */ {5,     EffectEnd::Lifetime,    15},
    /*  9 DirtBurst         */ {5,     EffectEnd::Lifetime,    15},
    /* 10 PortalSwirl       */ {5,     EffectEnd::Lifetime,    40},
    /* 11 ArmDrop           */ {0,     EffectEnd::Lifetime,    20},
    /* 12 ConeDrop          */ {0,     EffectEnd::Rage,        30},
    /* 13 BucketDrop        */ {0,     EffectEnd::Rage,        30},
    /* 14 HelmetDrop        */ {0,     EffectEnd::Rage,        30},
    /* 15 FootballArmDrop   */ {0,     EffectEnd::Lifetime,    20},
    /* 16 NewspaperArmDrop  */ {0,     EffectEnd::Lifetime,    20},
    /* 17 PolevaultArmDrop  */ {0,     EffectEnd::Lifetime,    20},
    /* 18 HeadDrop          */ {0,     EffectEnd::Head,        40},
    /* 19 PolevaultHeadDrop */ {0,     EffectEnd::Head,        40},
    /* 20 FootballHeadDrop  */ {0,     EffectEnd::Head,        40},
    /* 21 NewspaperHeadDrop */ {0,     EffectEnd::Head,        40},
    /* 22 NewspaperDrop     */ {0,     EffectEnd::Rage,        30},
    /* 23 NewspaperRage     */ {0,     EffectEnd::Rage,        30},
    /* 24 (unused)          */ {0,     EffectEnd::FirstUpdate,  0},
    /* 25 ScreendoorDrop    */ {0,     EffectEnd::Rage,        30},
    /* 26 YetiArmDrop       */ {0,     EffectEnd::Lifetime,    20},
    /* 27 YetiHeadDrop      */ {0,     EffectEnd::Head,        40},
    /* 28 StompWave         */ {0,     EffectEnd::Stomp,        0},
};
// clang-format on
static_assert(std::size(kEffectKindInfo) == kEffectKinds);

inline constexpr auto kEffectSpeed =
    tableColumn<EffectKind>(kEffectKindInfo, &EffectKindInfo::speed);

// The row of a kind; a value beyond the table ends on its first update and does not move.
inline constexpr EffectKindInfo effectKindInfo(EffectKind kind) {
    const auto row = static_cast<std::size_t>(kind);
    if (row < std::size(kEffectKindInfo)) return kEffectKindInfo[row];
    return {0, EffectEnd::FirstUpdate, 0};
}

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
    Effect(EffectKind kind, const Plant* plant);
    Effect(EffectKind kind, const Zombie* zombie);
    Effect(Effect&&) noexcept = default;
    Effect& operator=(Effect&&) noexcept = default;

    void update();
    void draw(uint16_t index) const;
    // Vertex z of the effect's origin at the given place in its team's list.
    float depth(uint16_t index) const;
    bool operator<(const Effect& other) const;

    EffectKind kind = EffectKind::Pea;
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

// Puppets of plant-made and zombie-made effects; they may move the effect (splat jitter,
// planting marker) and change its flags.
Puppet buildPlantEffectPuppet(Effect& effect, const Plant& plant);
Puppet buildZombieEffectPuppet(Effect& effect, const Zombie& zombie);
