// Plant behaviour during a match: shots, bites, planting, damage and death.
#include "entities/Plant.h"

#include "entities/Effect.h"
#include "entities/PlantPuppet.h"
#include "entities/Zombie.h"
#include "match/Game.h"

#include <iterator>

namespace {

// The action releases its shot or bite on this tick of its counter.
constexpr uint16_t kReleaseTick = 20;
// A Chomper that caught a zombie chews this long before it can bite again.
constexpr uint16_t kChewTicks = 2000;
// A run-time planting ends when its counter would reach this.
constexpr uint16_t kPlantingTicks = 60;
// While it chews, the Chomper's catch nodes show a zombie's arm in its mouth.
constexpr ZombieSprite kCaughtSprite1 = ZombieSprite::FarForearm;
constexpr ZombieSprite kCaughtSprite2 = ZombieSprite::FarHand;

bool isShooter(PlantType type) {
    return type <= PlantType::SnowPea;
}

// The nuts' damage stages, one per threshold of the type's row of kPlantDamageThresholds and
// in that order: the body's look from then on. Every threshold passed also throws chunks.
struct NutStages {
    PlantType type;
    PlantSprite looks[2];
};
constexpr NutStages kNutStages[] = {
    {PlantType::WallNut, {PlantSprite::WallNutCracked, PlantSprite::WallNutBroken}},
    {PlantType::TallNut, {PlantSprite::TallNutCracked, PlantSprite::TallNutBroken}},
};
constexpr int kChunksPerThreshold = 2;

// Only the nuts have damage stages; each has a stage for every one of its thresholds.
constexpr bool stagesMatchThresholds() {
    for (int t = 0; t < kPlantTypes; ++t) {
        int thresholds = 0;
        for (int16_t value : kPlantDamageThresholds[t])
            if (value != 0) ++thresholds;
        int stages = 0;
        for (const NutStages& nut : kNutStages)
            if (static_cast<int>(nut.type) == t) stages = static_cast<int>(std::size(nut.looks));
        if (thresholds != stages) return false;
    }
    return true;
}
static_assert(stagesMatchThresholds(), "every plant threshold of the stat table has its stage");

// The stages of a nut, or null for a plant that has none.
const NutStages* nutStages(PlantType type) {
    for (const NutStages& nut : kNutStages)
        if (type == nut.type) return &nut;
    return nullptr;
}

} // namespace

void Plant::update() {
    if (plantingTicks != 0) {
        plantingTick();
        return;
    }
    if (state != PlantState::Active) {
        puppet->animate();
        return;
    }

    if (actionTicks != 0) {
        act();
    } else if (cooldown != 0) {
        --cooldown;
        if (cooldown == 0 && type == PlantType::Chomper && hit) {
            // The chewing is over: the mouth is empty again.
            puppet->at(kChomperCatch1)->setSprite(ZombieSprite::Hidden);
            puppet->at(kChomperCatch2)->setSprite(ZombieSprite::Hidden);
            puppet->setSequence(PlantSequence::Idle);
            hit = scored = 0;
        }
    }

    while (!damageThresholds.empty() &&
           static_cast<int>(damageThresholds.front()) >= static_cast<int>(health)) {
        onDamageThreshold(damageThresholds.front());
        damageThresholds.erase(damageThresholds.begin());
    }

    if (health <= 0) {
        if (type != PlantType::Portal) theGame->playSound(SoundId::Gulp, 50, true);
        state = PlantState::Dead;
        if (team < kTeams && row < kRows && column < kColumns)
            theGame->board[team][row][column] = 0;
        row = column = kRowDead;
    }

    puppet->animate();
}

void Plant::act() {
    if (state != PlantState::Active) return;
    if (!isShooter(type) && type != PlantType::Chomper) return;

    if (actionTicks == 0) {
        puppet->setSequence(PlantSequence::Action);
        actionTicks = 1;
        return;
    }
    ++actionTicks;
    if (actionTicks != kReleaseTick) return;

    if (isShooter(type)) {
        const EffectKind kind = type == PlantType::SnowPea ? EffectKind::SnowPea : EffectKind::Pea;
        theGame->effects[team].emplace_back(kind, this);
        theGame->playSound(SoundId::Throw, 25, false);
        actionTicks = 0;
        puppet->setSequence(PlantSequence::Idle);
        return;
    }

    // The Chomper bites the first zombie of its lane in its own cell or the next one out.
    actionTicks = 0;
    hit = scored = 0;
    Zombie* target = nullptr;
    for (Zombie& z : theGame->zombies[team]) {
        if (z.lane == row && (z.column == column || z.column == column + 1)) {
            target = &z;
            break;
        }
    }
    if (!target) {
        puppet->setSequence(PlantSequence::Idle);
        return;
    }
    hit = scored = 1;
    {
        const Effect bite(EffectKind::Bite, this);
        target->hit(bite);
    }
    theGame->playSound(SoundId::BigChomp, 25, true);
    puppet->setSequence(PlantSequence::Chew);
    puppet->at(kChomperCatch1)->setSprite(kCaughtSprite1);
    puppet->at(kChomperCatch2)->setSprite(kCaughtSprite2);
    cooldown = kChewTicks;
}

void Plant::onDamageThreshold(uint16_t value) {
    const NutStages* nut = nutStages(type);
    if (!nut) return;
    const auto& thresholds = kPlantDamageThresholds[type];
    for (std::size_t i = 0; i < std::size(nut->looks); ++i)
        if (value == static_cast<uint16_t>(thresholds[i]))
            puppet->at(kNutBody)->setSprite(nut->looks[i]);
    for (int i = 0; i < kChunksPerThreshold; ++i)
        theGame->effects[team].emplace_back(EffectKind::NutChunks, this);
}

void Plant::bitten() {
    --health;
    if (!nutStages(type)) return;
    theGame->effects[team].emplace_back(EffectKind::NutCrumbs, this);
    // The first bite stops the idle sway for good; every bite restarts the puppet.
    NodeMotion& idle = puppet->at(kNutBody)->record(PlantSequence::Idle);
    idle.rotationStep = 0;
    idle.scaleYStep = 0;
    puppet->setSequence(PlantSequence::Idle);
}

void Plant::plantingTick() {
    if (plantingTicks == 0) {
        // A plant moved from the board leaves a marker at its old cell.
        if (state != PlantState::Selected) {
            theGame->effects[team].emplace_back(EffectKind::PlantingMarker, this);
            theGame->playSound(SoundId::Plant, 25, false);
        }
        plantingTicks = 1;
        return;
    }
    if (plantingTicks + 1 == kPlantingTicks) {
        plantingTicks = 0;
        state = PlantState::Active;
        theGame->playSound(SoundId::Plant2, 25, false);
        theGame->effects[team].emplace_back(EffectKind::DirtBurst, this);
        return;
    }
    ++plantingTicks;
}
