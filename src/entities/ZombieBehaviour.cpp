// Zombie behaviour during a match: walking, eating, portals, the house, hits, damage stages,
// jumps and death.
#include "entities/Board.h"
#include "entities/Effect.h"
#include "entities/Plant.h"
#include "entities/Zombie.h"
#include "entities/ZombiePuppet.h"
#include "match/Game.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// Ticks between two bites of an eating zombie: a bite comes when the count passes this.
constexpr uint16_t kBitePeriod = 45;
// The bite sounds Chomp, Chomp2 and ChompSoft take turns over all zombies.
constexpr uint16_t kBiteSounds = 3;
// A snow pea halves a zombie's speed for this many ticks; a later one restarts the count.
constexpr uint16_t kChillTicks = 150;
constexpr float kChillSpeedFactor = 0.5f;
constexpr uint16_t kJumpTicks = 60;
// Height gained per tick in the first half of a jump and lost in the second.
constexpr float kVaultRise = 3;
constexpr float kLeapRise = 6;
// A Yeti leaps once, on its first walking step in this column or nearer the house.
constexpr uint16_t kLeapColumn = 7;
constexpr uint16_t kDeathTicks = 31;
// A zombie enters the next column once it is this close to the column's x, and passes a
// portal once it is this close to the portal's.
constexpr float kColumnReach = 60;
constexpr float kPortalReach = 30;
// Points for the board's team: a zombie killed or bitten away, a zombie in the house.
constexpr int kKillPoints = 5;
constexpr int kHousePenalty = 10;
// After the house a zombie walks to a random court spot: x from kWanderX to kWanderX + 291,
// y from kWanderY to kWanderY + 619, the same on every board.
constexpr int kWanderX = -173, kWanderXSpan = 292;
constexpr int kWanderY = -333, kWanderYSpan = 620;

void hide(SpriteNode* node) {
    node->setSprite(ZombieSprite::Hidden);
}

void play(SoundId id, uint8_t volume, bool force) {
    theGame->playSound(id, volume, force);
}

void addScore(int team, int points) {
    theGame->scores[team] = static_cast<int16_t>(theGame->scores[team] + points);
}

// Appends an effect made from this zombie, as it is now, to its board's effect list.
void spawn(const Zombie& z, EffectKind kind) {
    theGame->effects[z.team].push_back(Effect(kind, &z));
}

// Whether the zombie is less than r short of column c's x, or already past it.
bool within(const Zombie& z, int column, float r) {
    const float cx = columnX(z.team, column);
    return isLeftTeam(z.team) ? z.x >= cx - r : z.x <= cx + r;
}

// One walking step towards the house.
void step(Zombie& z) {
    if (isLeftTeam(z.team))
        z.x = z.x + z.speed;
    else
        z.x = z.x - z.speed;
}

bool cellTaken(const Zombie& z) {
    return z.lane < kRows && z.column < kColumns && theGame->board[z.team][z.lane][z.column] != 0;
}

// The first Active plant standing in the zombie's cell, in list order.
Plant* plantInCell(const Zombie& z) {
    for (Plant& p : theGame->plants[z.team])
        if (p.row == z.lane && p.column == z.column && p.state == PlantState::Active) return &p;
    return nullptr;
}

void chillCountdown(Zombie& z) {
    if (z.chillTicks == 0) return;
    if (--z.chillTicks == 0) {
        z.chilled = 0;
        z.speed /= kChillSpeedFactor; // undone on whatever speed it has now
    }
}

// Applies every damage stage that the health has reached, in the type's order.
void applyThresholds(Zombie& z) {
    while (!z.damageThresholds.empty() &&
           static_cast<int>(z.damageThresholds.front()) >= static_cast<int>(z.health)) {
        const uint16_t value = z.damageThresholds.front();
        z.onDamageThreshold(value);
        z.damageThresholds.erase(z.damageThresholds.begin());
    }
}

void startEating(Zombie& z) {
    z.state = ZombieState::Eating;
    z.puppet->setSequence(ZombieSequence::Eat);
}

// The Screendoor's door arms are rebuilt as the common body's bare arms, at phase 0; an
// eating zombie's new arms eat at once.
void growBareArms(Zombie& z) {
    SpriteNode* body = z.puppet->at(kCommonBody);
    for (std::span<const PuppetRow> arm : {screendoorNearArmRows(), screendoorFarArmRows()}) {
        body->children[arm.front().slot].reset();
        buildPuppet({arm}, 0, body);
    }
    if (z.state == ZombieState::Eating) {
        z.puppet->at(kCommonNearUpperArm)->setSequence(ZombieSequence::Eat);
        z.puppet->at(kCommonFarUpperArm)->setSequence(ZombieSequence::Eat);
    }
}

// ---- Damage stages and the head at death, as tables ---------------------------------------

// Up to N items, written as a braced list.
template <typename T, int N> struct Few {
    uint8_t count = 0;
    T items[N]{};

    constexpr Few() = default;
    constexpr Few(std::initializer_list<T> list) {
        for (const T& item : list) items[count++] = item;
    }
    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + count; }
};

// A node's new look: a worn sprite, a stump, or Hidden when the part is gone.
struct Look {
    NodePath node;
    ZombieSprite sprite;
};

struct Cue {
    SoundId id;
    uint8_t volume;
    bool force;
};

// What a stage does besides looks, pieces, armour and sounds.
enum class StageExtra : uint8_t {
    None,
    Rage,     // the zombie stands still; the rage effects set its speed when they end
    BareArms, // growBareArms
};

// One damage stage, applied in this order: the looks, the pieces that come off (each made
// from the zombie as it is then), the armour, the extra, the sounds.
struct DamageStage {
    Few<Look, 7> looks{};
    Few<EffectKind, 2> pieces{};
    bool armourOff = false;
    StageExtra extra = StageExtra::None;
    Few<Cue, 2> sounds{};
};

using enum ZombieSprite;

constexpr Cue kLimbsPop{SoundId::LimbsPop, 25, false};

// Armour, the door or the paper shows its next worn look.
constexpr DamageStage wears(const NodePath& part, ZombieSprite look) {
    return {.looks = {{part, look}}};
}

// A piece of armour is gone: hidden on the zombie, and falling as an effect.
constexpr DamageStage fallsOff(const NodePath& part, EffectKind piece, bool armourOff) {
    return {.looks = {{part, Hidden}}, .pieces = {piece}, .armourOff = armourOff};
}

// The upper arm keeps a stump; forearm and hand fall as one piece.
constexpr DamageStage armFalls(const NodePath& upper, ZombieSprite stump, const NodePath& forearm,
                               const NodePath& hand, EffectKind piece) {
    return {.looks = {{upper, stump}, {forearm, Hidden}, {hand, Hidden}},
            .pieces = {piece},
            .sounds = {kLimbsPop}};
}

// The same stage with one more node changing its look.
constexpr DamageStage alsoShows(DamageStage stage, const NodePath& node, ZombieSprite look) {
    stage.looks.items[stage.looks.count++] = {node, look};
    return stage;
}

constexpr DamageStage kCommonArmFalls =
    armFalls(kCommonNearUpperArm, NearUpperArmStump, kCommonNearForearm, kCommonNearHand,
             EffectKind::ArmDrop);

// The paper is torn away and its reader rages.
constexpr DamageStage kNewspaperLost{
    .looks = {{kNewspaperPaperback, Hidden},
              {kNewspaperPaper, Hidden},
              {kNewspaperScrap1, ScrapInFarHand},
              {kNewspaperScrap2, ScrapStrip},
              {kNewspaperHead, NewspaperHeadAngry},
              {kNewspaperEye1, Hidden},
              {kNewspaperEye2, Hidden}},
    .pieces = {EffectKind::NewspaperDrop, EffectKind::NewspaperRage},
    .armourOff = true,
    .extra = StageExtra::Rage,
    .sounds = {{SoundId::NewspaperRip, 25, false}, {SoundId::NewspaperRarrgh, 40, true}}};

// The door falls where it is, and bare arms take the place of the door's.
constexpr DamageStage kDoorFalls{
    .pieces = {EffectKind::ScreendoorDrop}, .armourOff = true, .extra = StageExtra::BareArms};

constexpr bool kArmourGone = true;
constexpr bool kNoArmour = false; // the football helmet does not count as armour

// Each type's stages, one per threshold of its row of kZombieDamageThresholds, in that order.
// clang-format off
constexpr Few<DamageStage, 4> kDamageStages[kZombieTypes] = {
    /* Regular    */ {kCommonArmFalls},
    /* Flag       */ {alsoShows(kCommonArmFalls, kFlag, FlagTorn)},
    /* Conehead   */ {wears(kCone, ConeCracked),
                      wears(kCone, ConeBroken),
                      fallsOff(kCone, EffectKind::ConeDrop, kArmourGone),
                      kCommonArmFalls},
    /* Polevault  */ {armFalls(kPolevaultNearUpperArm, PolevaultNearUpperArmStump,
                               kPolevaultNearForearm, kPolevaultNearHand,
                               EffectKind::PolevaultArmDrop)},
    /* Buckethead */ {wears(kBucket, BucketDented),
                      wears(kBucket, BucketBattered),
                      fallsOff(kBucket, EffectKind::BucketDrop, kArmourGone),
                      kCommonArmFalls},
    /* Newspaper  */ {wears(kNewspaperPaper, NewspaperTorn),
                      wears(kNewspaperPaper, NewspaperShredded),
                      kNewspaperLost,
                      armFalls(kNewspaperNearUpperArm, NewspaperNearUpperArmStump,
                               kNewspaperNearForearm, kNewspaperScrap2,
                               EffectKind::NewspaperArmDrop)},
    /* Screendoor */ {wears(kScreenDoor, ScreenDoorTorn),
                      wears(kScreenDoor, ScreenDoorWrecked),
                      kDoorFalls,
                      kCommonArmFalls},
    /* Football   */ {wears(kFootballHelmet, HelmetCracked),
                      wears(kFootballHelmet, HelmetBroken),
                      fallsOff(kFootballHelmet, EffectKind::HelmetDrop, kNoArmour),
                      armFalls(kFootballFarUpperArm, FootballFarUpperArmStump,
                               kFootballFarForearm, kFootballFarHand,
                               EffectKind::FootballArmDrop)},
    /* Dancing    */ {DamageStage{}}, // loses nothing
    /* Yeti       */ {armFalls(kYetiNearUpperArm, YetiNearUpperArmStump, kYetiNearForearm,
                               kYetiNearHand, EffectKind::YetiArmDrop)},
};
// clang-format on

constexpr bool oneStagePerThreshold() {
    for (int t = 0; t < kZombieTypes; ++t) {
        int thresholds = 0;
        for (uint16_t value : kZombieDamageThresholds[t])
            if (value != 0) ++thresholds;
        if (thresholds != kDamageStages[t].count) return false;
    }
    return true;
}
static_assert(oneStagePerThreshold(), "every threshold of the stat table has its stage");

void applyStage(Zombie& z, const DamageStage& stage) {
    for (const Look& look : stage.looks) z.puppet->at(look.node)->setSprite(look.sprite);
    for (EffectKind piece : stage.pieces) spawn(z, piece);
    if (stage.armourOff) z.hasArmor = 0;
    switch (stage.extra) {
    case StageExtra::Rage:
        z.speed = 0;
        break;
    case StageExtra::BareArms:
        growBareArms(z);
        break;
    case StageExtra::None:
        break;
    }
    for (const Cue& cue : stage.sounds) play(cue.id, cue.volume, cue.force);
}

// What comes off at death: the head's nodes, hidden (those the tree has: only some Regular
// zombies have a jawpiece), and the falling head.
struct HeadDrop {
    Few<NodePath, 6> nodes;
    EffectKind piece;
};

constexpr HeadDrop kCommonHeadDrop{{kCommonHead, kCommonHeadTop, kCommonJaw, kCommonJawpiece},
                                   EffectKind::HeadDrop};

// clang-format off
constexpr HeadDrop kHeadDrops[kZombieTypes] = {
    /* Regular    */ kCommonHeadDrop,
    /* Flag       */ kCommonHeadDrop,
    /* Conehead   */ kCommonHeadDrop,
    /* Polevault  */ {{kPolevaultHead, kPolevaultHeadTop, kPolevaultJaw},
                      EffectKind::PolevaultHeadDrop},
    /* Buckethead */ kCommonHeadDrop,
    /* Newspaper  */ {{kNewspaperHead, kNewspaperHeadTop, kNewspaperJaw, kNewspaperEye1,
                       kNewspaperEye2, kNewspaperFace},
                      EffectKind::NewspaperHeadDrop},
    /* Screendoor */ kCommonHeadDrop,
    /* Football   */ {{kFootballHead, kFootballJaw}, EffectKind::FootballHeadDrop},
    /* Dancing    */ kCommonHeadDrop,
    /* Yeti       */ {{kYetiHead, kYetiJaw}, EffectKind::YetiHeadDrop},
};
// clang-format on

void dropHead(Zombie& z) {
    const int type = static_cast<int>(z.type);
    const HeadDrop& drop = type < kZombieTypes ? kHeadDrops[type] : kCommonHeadDrop;
    for (const NodePath& node : drop.nodes)
        if (SpriteNode* part = z.puppet->find(node)) hide(part);
    spawn(z, drop.piece);
}

// The zombie passes a portal: a new zombie of its type and health waits at the partner's
// entry edge as the partner's next release. The caller removes this record from its list.
void transfer(Zombie& z, Plant& portal) {
    play(SoundId::Portal, 75, true);
    portal.bitten();
    theGame->effects[z.team].push_back(Effect(EffectKind::PortalSwirl, &portal));

    const uint8_t partner = portal.partnerTeam;
    Team& to = theGame->teams[partner];
    const uint16_t next = to.released;
    to.wavesDone = 0;
    for (Zombie& other : theGame->zombies[partner])
        if (other.id >= next) ++other.id;

    Zombie arrival(z.type, next);
    arrival.place(static_cast<int16_t>(z.lane), 0, partner);
    arrival.activate();
    arrival.health = z.health;
    // Last: the append may move the partner's list, and nothing of `z` is touched after it.
    theGame->zombies[partner].push_back(std::move(arrival));
}

// The zombie has just entered a new column: it steps on, eats, vaults or passes a portal.
// Returns true when it passed a portal.
bool meetCell(Zombie& z) {
    if (!cellTaken(z)) {
        step(z);
        return false;
    }
    Plant* plant = plantInCell(z);
    if (!plant) { // still being planted
        startEating(z);
        step(z);
        return false;
    }
    const PlantType plantType = plant->type;
    if (z.type == ZombieType::Polevault && !z.hasJumped && plantType != PlantType::TallNut &&
        plantType != PlantType::Portal) {
        z.jump();
        step(z);
        return false;
    }
    if (plantType == PlantType::Portal) {
        if (within(z, z.column, kPortalReach)) {
            transfer(z, *plant);
            return true;
        }
        ++z.column; // not in the portal's cell yet
        step(z);
        return false;
    }
    startEating(z);
    step(z);
    return false;
}

void reachHouse(Zombie& z) {
    z.state = ZombieState::Invading;
    z.puppet->setSequence(ZombieSequence::House);
    addScore(z.team, -kHousePenalty);
    z.wanderX = static_cast<float>(std::rand() % kWanderXSpan + kWanderX);
    z.wanderY = static_cast<float>(std::rand() % kWanderYSpan + kWanderY);
}

UpdateResult walk(Zombie& z) {
    if (z.jumpTicks != 0) {
        z.jump();
        return UpdateResult::Stayed;
    }
    if (z.dyingTicks != 0) {
        z.die();
        return UpdateResult::Stayed;
    }
    chillCountdown(z);
    applyThresholds(z);
    if (z.health <= 0) z.die();

    if (z.column == 0) {
        reachHouse(z);
        step(z);
    } else if (within(z, z.column - 1, kColumnReach)) {
        --z.column;
        if (meetCell(z)) return UpdateResult::Transferred;
    } else {
        if (z.type == ZombieType::Yeti && z.column <= kLeapColumn && !z.hasJumped) z.jump();
        step(z);
    }
    z.puppet->animate();
    return UpdateResult::Stayed;
}

void eat(Zombie& z) {
    if (z.dyingTicks != 0) {
        z.die();
        return;
    }
    chillCountdown(z);
    applyThresholds(z);
    if (z.health <= 0) z.die();
    if (!cellTaken(z)) {
        z.state = ZombieState::Walking;
        z.puppet->setSequence(ZombieSequence::Walk);
    }
    ++z.biteTicks;
    if (z.biteTicks > kBitePeriod) {
        if (Plant* plant = plantInCell(z)) {
            plant->bitten();
            play(static_cast<SoundId>(static_cast<uint16_t>(SoundId::Chomp) +
                                      Zombie::biteSoundIndex),
                 25, false);
            Zombie::biteSoundIndex =
                static_cast<uint16_t>((Zombie::biteSoundIndex + 1) % kBiteSounds);
            z.biteTicks = 0;
        }
    }
    z.puppet->animate();
}

// Moves v by d towards target.
void approach(float& v, float target, float d) {
    v = v > target ? v - d : v + d;
}

void invade(Zombie& z) {
    chillCountdown(z);
    const float d = z.speed;
    if (std::fabs(z.x - z.wanderX) >= d) {
        approach(z.x, z.wanderX, d);
        if (std::fabs(z.y - z.wanderY) >= d) approach(z.y, z.wanderY, d);
    } else if (std::fabs(z.y - z.wanderY) >= d) {
        approach(z.y, z.wanderY, d);
    } else {
        z.state = ZombieState::Arrived;
    }
    z.puppet->animate();
}

void vault(Zombie& z) {
    if (z.jumpTicks == 0) {
        z.puppet->setSequence(ZombieSequence::Jump);
        play(SoundId::Polevault, 40, true);
        z.jumpTicks = 1;
        return;
    }
    z.puppet->animate();
    const auto n = static_cast<uint16_t>(z.jumpTicks + 1);
    z.jumpTicks = n;
    // Each moving tick covers 1/kJumpTicks of the way to the next column.
    z.x = z.x + (columnX(z.team, z.column - 1) - columnX(z.team, z.column)) / kJumpTicks;
    z.y = n <= kJumpTicks / 2 ? z.y + kVaultRise : z.y - kVaultRise;
    if (n < kJumpTicks) return;

    z.jumpTicks = 0;
    z.hasJumped = 1;
    z.speed = kZombieSpeed[ZombieType::Regular];
    hide(z.puppet->at(kPolevaultPole1));
    hide(z.puppet->at(kPolevaultPole2));
    // Without the pole the farther arm hangs down and swings.
    const struct {
        ZombieSequence sequence;
        float end, step;
    } swings[] = {{ZombieSequence::Walk, 115, -0.5f}, {ZombieSequence::Eat, 100, -2}};
    for (const auto& s : swings) {
        NodeMotion& m = z.puppet->at(kPolevaultFarUpperArm)->record(s.sequence);
        m.rotationStart = 130;
        m.rotationEnd = s.end;
        m.rotationStep = s.step;
        m.pivot = PivotMode::TopCenter;
        m.xStart = -12;
        m.xEnd = -12;
        m.xStep = 0;
    }
    z.puppet->setSequence(ZombieSequence::Walk);
}

void leap(Zombie& z) {
    if (z.jumpTicks == 0) {
        z.puppet->setSequence(ZombieSequence::Jump);
        play(SoundId::LowGroan, 100, true);
        z.jumpTicks = 1;
        return;
    }
    z.puppet->animate();
    const auto n = static_cast<uint16_t>(z.jumpTicks + 1);
    z.jumpTicks = n;
    z.y = n <= kJumpTicks / 2 ? z.y + kLeapRise : z.y - kLeapRise;
    if (n < kJumpTicks) return;

    z.jumpTicks = 0;
    z.hasJumped = 1;
    z.puppet->setSequence(ZombieSequence::Walk);
    play(SoundId::DoomShroom, 75, true);
    spawn(z, EffectKind::StompWave);
}

} // namespace

UpdateResult Zombie::update() {
    switch (state) {
    case ZombieState::Walking:
        return walk(*this);
    case ZombieState::Eating:
        eat(*this);
        break;
    case ZombieState::Invading:
        invade(*this);
        break;
    default:
        puppet->animate();
        break;
    }
    return UpdateResult::Stayed;
}

void Zombie::hit(const Effect& effect) {
    if (effect.kind == EffectKind::Bite) {
        // A chomper swallows a living zombie whole; a dying one is left alone.
        if (health > 0) {
            health = 0;
            lane = kLaneRemoved;
            state = ZombieState::Gone;
            addScore(team, kKillPoints);
        }
        return;
    }

    health = static_cast<int16_t>(health - 1);
    switch (type) {
    case ZombieType::Conehead:
        play(SoundId::Splat, 25, false);
        if (hasArmor) play(SoundId::PlasticHit, 25, false);
        break;
    case ZombieType::Buckethead:
        play(hasArmor ? SoundId::ShieldHit : SoundId::Splat, 25, false);
        break;
    case ZombieType::Screendoor:
        play(SoundId::Splat, 25, false);
        if (hasArmor) play(SoundId::ShieldHit2, 25, false);
        break;
    case ZombieType::Football:
        play(SoundId::PlasticHit2, 25, false);
        break;
    default:
        play(SoundId::Splat, 25, false);
        break;
    }

    // The door shields a Screendoor from the cold.
    const bool shielded = type == ZombieType::Screendoor && hasArmor;
    if (effect.kind == EffectKind::SnowPea && !shielded) {
        if (!chilled) {
            chilled = 1;
            speed *= kChillSpeedFactor;
            play(SoundId::Frozen, 25, false);
        }
        chillTicks = kChillTicks;
    }
}

void Zombie::onDamageThreshold(uint16_t value) {
    const int t = static_cast<int>(type);
    if (t >= kZombieTypes) return;
    const DamageStage* stage = kDamageStages[t].begin();
    for (uint16_t threshold : kZombieDamageThresholds[t]) {
        if (stage == kDamageStages[t].end()) return;
        if (threshold == value) {
            applyStage(*this, *stage);
            return;
        }
        ++stage;
    }
}

void Zombie::jump() {
    if (type == ZombieType::Polevault)
        vault(*this);
    else if (type == ZombieType::Yeti)
        leap(*this);
}

void Zombie::die() {
    if (dyingTicks == 0) {
        dyingTicks = 1;
        play(SoundId::LimbsPop, 25, false);
        addScore(team, kKillPoints);
        dropHead(*this);
        return;
    }
    puppet->animate();
    ++dyingTicks;
    if (dyingTicks >= kDeathTicks) {
        state = ZombieState::Gone;
        lane = kLaneRemoved;
    }
}
