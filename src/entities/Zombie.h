// One zombie of one team's wave.
#pragma once

#include "entities/EntityTypes.h"
#include "entities/PuppetBuilder.h"
#include "entities/SpriteNode.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

class Effect;

enum class ZombieState : uint8_t {
    Constructed = 0,
    Placed,
    PlacedUnshown,
    IntroShown,
    Waiting,
    Walking,
    Eating,
    Invading,
    Arrived,
    Gone,
};

// One row per type. The speed is in board units per tick; the damage thresholds are the
// health values of the type's damage stages, in descending order, a 0 ending a shorter row.
struct ZombieStats {
    int16_t health;
    float speed;
    std::array<uint16_t, 4> damageThresholds;
};
// clang-format off
inline constexpr ZombieStats kZombieStats[] = {
    //               health  speed   damage thresholds
    /* Regular    */ {10,    0.25f, { 5,  0,  0, 0}},
    /* Flag       */ {10,    0.35f, { 5,  0,  0, 0}},
    /* Conehead   */ {28,    0.25f, {21, 15, 10, 5}},
    /* Polevault  */ {17,    0.5f,  { 8,  0,  0, 0}},
    /* Buckethead */ {65,    0.25f, {46, 28, 10, 5}},
    /* Newspaper  */ {16,    0.25f, {13, 10,  8, 4}},
    /* Screendoor */ {65,    0.25f, {46, 28, 10, 5}},
    /* Football   */ {80,    0.75f, {56, 33, 10, 5}},
    /* Dancing    */ {17,    0.25f, { 8,  0,  0, 0}},
    /* Yeti       */ {46,    0.25f, {23,  0,  0, 0}},
};
// clang-format on
static_assert(std::size(kZombieStats) == kZombieTypes);

inline constexpr auto kZombieHealth = tableColumn<ZombieType>(kZombieStats, &ZombieStats::health);
inline constexpr auto kZombieSpeed = tableColumn<ZombieType>(kZombieStats, &ZombieStats::speed);
inline constexpr auto kZombieDamageThresholds =
    tableColumn<ZombieType>(kZombieStats, &ZombieStats::damageThresholds);

constexpr uint16_t kLaneRemoved = 25;
// The entry delay of a zombie that waits until no zombie of its team walks or eats.
constexpr float kDelayClearBoard = -1.0f;

// The colour a chilled zombie, and every part it drops while chilled, is drawn in; the others
// are drawn untinted.
struct Tint {
    uint8_t r, g, b;
};
inline constexpr Tint kChillTint{1, 145, 182};
inline constexpr Tint kNoTint{255, 255, 255};

// What Zombie::update did to the zombie's place in its list.
enum class UpdateResult : uint8_t { Stayed, Transferred };

// A zombie as a Select line makes it, before it is built: its type and ID, the identity its
// record will carry, and what its construction draws from the generator (the phase of its
// puppet, then, for a Regular zombie only, whether it keeps its jawpiece). The zombie-file
// compiler keeps the selected zombies in this form and builds each one when a Place line
// places it, so that the zombies a wave never places cost a few bytes each and build nothing.
struct SelectedZombie {
    // Draws what constructing a zombie of this type draws, in the same order, and takes the
    // next identity.
    static SelectedZombie select(ZombieType type, uint16_t id);

    ZombieType type = ZombieType::Regular;
    bool jawpiece = false;
    uint16_t id = 0;
    uint32_t phase = 0;
    uint32_t uid = 0;
};

class Zombie {
  public:
    // A zombie of this type, drawing its numbers now (SelectedZombie::select).
    Zombie(ZombieType type, uint16_t id);
    // The zombie a selection stands for; draws nothing.
    explicit Zombie(const SelectedZombie& selected);
    Zombie(Zombie&&) noexcept = default;
    Zombie& operator=(Zombie&&) noexcept = default;

    void place(int16_t lane, float delay, uint8_t team);
    void activate();
    void introTick();
    void draw(uint16_t index) const;
    bool operator<(const Zombie& other) const;
    void move(float dx, float dy);

    // One match tick. A zombie that passed a portal has been rebuilt on the partner team;
    // the caller then removes this record from its list (Game::removeTransferred).
    UpdateResult update();
    void hit(const Effect& effect);
    void onDamageThreshold(uint16_t value);
    void jump();
    void die();

    ZombieType type = ZombieType::Regular;
    ZombieState state = ZombieState::Constructed;
    int16_t health = 0;
    uint16_t id = 0;
    uint16_t lane = 0;
    uint16_t column = 0;
    float speed = 0;
    std::vector<uint16_t> damageThresholds;
    float wanderX = 0, wanderY = 0;
    float x = 0, y = 0;
    float stageX = 0, stageY = 0;
    float facing = 0;
    uint8_t team = 0;
    uint8_t hasArmor = 1;
    uint16_t biteTicks = 0;
    float delay = 0;
    uint16_t jumpTicks = 0;
    uint8_t hasJumped = 0;
    uint16_t dyingTicks = 0;
    uint16_t chillTicks = 0;
    uint8_t chilled = 0;
    Puppet puppet;

    // Identity that survives sorting and list shifts; effects find their source by it.
    uint32_t uid = 0;

    // Counters of the whole run, never reset by a restart.
    static uint16_t placedZombieCount;
    static uint16_t biteSoundIndex;
    static uint32_t nextUid;
};

// Builds the puppet of a zombie type with every node at the given phase. The Regular
// zombie draws one more rand() value while its tree is built (drawJawpiece).
Puppet buildZombiePuppet(ZombieType type, uint32_t phase);
// The same with that value drawn before; draws nothing. Only a Regular zombie's puppet reads
// `jawpiece`.
Puppet buildZombiePuppet(ZombieType type, uint32_t phase, bool jawpiece);
// The one extra draw of any zombie: whether a Regular zombie keeps its jawpiece. Other types
// draw nothing and keep none.
bool drawJawpiece(ZombieType type);
// Rows of the Screendoor's bare arms, built at phase 0 onto its body when the door falls:
// the nearer chain goes into body slot 4, the farther chain into body slot 3.
std::span<const PuppetRow> screendoorNearArmRows();
std::span<const PuppetRow> screendoorFarArmRows();
