// Effect records: construction, per-tick update, drawing and draw order.
#include "entities/Effect.h"

#include "entities/Board.h"
#include "entities/Plant.h"
#include "entities/Zombie.h"
#include "match/Game.h"

#include <SFML/OpenGL.hpp>

#include <cmath>
#include <utility>
#include <vector>

uint8_t Effect::peaSplatVariant = 0;
uint8_t Effect::snowSplatVariant = 0;

namespace {

// Depth base of effects by team parity (0 even, 1 odd) and row; 2000 nearer than the plants
// and zombies of the same row, so an effect covers the entities of its row.
constexpr float kEffectDepth[2][kRows] = {{48000, 44000, 40000, 36000, 32000},
                                          {8000, 12000, 16000, 20000, 24000}};

// Projectiles leave the court beyond this |x|, and strike a zombie closer than this in x.
constexpr float kCourtEdge = 1050.0f;
constexpr float kStrikeReach = 15.0f;
// A stomp wave moves one column towards the house every this many updates.
constexpr uint16_t kStompColumnTicks = 20;

bool struckByPeas(const Zombie& z) {
    return z.state == ZombieState::Walking || z.state == ZombieState::Eating;
}

// Lifetime in updates of the kinds that simply time out; 0 for every other kind.
uint16_t plainLifetime(EffectKind kind) {
    switch (kind) {
    case EffectKind::PeaSplat:
    case EffectKind::SnowPeaSplat:
        return 10;
    case EffectKind::PlantingMarker:
        return 30;
    case EffectKind::NutCrumbs:
    case EffectKind::NutChunks:
    case EffectKind::DirtBurst:
        return 15;
    case EffectKind::PortalSwirl:
        return 40;
    case EffectKind::ArmDrop:
    case EffectKind::FootballArmDrop:
    case EffectKind::NewspaperArmDrop:
    case EffectKind::PolevaultArmDrop:
    case EffectKind::YetiArmDrop:
        return 20;
    default:
        return 0;
    }
}

// Dropped armour, paper and rage marks: when they end, a newspaper zombie walks on enraged.
bool endsNewspaperRage(EffectKind kind) {
    switch (kind) {
    case EffectKind::ConeDrop:
    case EffectKind::BucketDrop:
    case EffectKind::HelmetDrop:
    case EffectKind::NewspaperDrop:
    case EffectKind::NewspaperRage:
    case EffectKind::ScreendoorDrop:
        return true;
    default:
        return false;
    }
}

bool isHead(EffectKind kind) {
    switch (kind) {
    case EffectKind::HeadDrop:
    case EffectKind::PolevaultHeadDrop:
    case EffectKind::FootballHeadDrop:
    case EffectKind::NewspaperHeadDrop:
    case EffectKind::YetiHeadDrop:
        return true;
    default:
        return false;
    }
}

} // namespace

Effect::Effect(uint8_t effectKind, const Plant* plant) {
    kind = effectKind;
    sourcePlant = PlantRef{true, plant->team, plant->id};
    row = plant->row;
    column = plant->column;
    team = plant->team;
    finished = 0;
    usesPlantSheet = 1;
    tinted = 0;
    ticks = 0;
    facing = plant->facing;
    x = plant->x + 25.0f * plant->facing;
    y = plant->y;
    speed = kEffectSpeed(kind);
    puppet = buildPlantEffectPuppet(*this, *plant);
}

Effect::Effect(uint8_t effectKind, const Zombie* zombie) {
    kind = effectKind;
    sourceZombie = ZombieRef{true, zombie->team, zombie->uid};
    tinted = zombie->chilled;
    row = zombie->lane;
    column = zombie->column;
    team = zombie->team;
    usesPlantSheet = 0;
    finished = 0;
    ticks = 0;
    facing = zombie->facing;
    x = zombie->x;
    y = zombie->y;
    speed = kEffectSpeed(kind);
    puppet = buildZombieEffectPuppet(*this, *zombie);
}

void Effect::update() {
    puppet->animate();
    const auto k = static_cast<EffectKind>(kind);

    if (k == EffectKind::Pea || k == EffectKind::SnowPea) {
        x += speed * facing;
        if (x > kCourtEdge || x < -kCourtEdge) {
            finished = 1;
            if (Plant* source = theGame->findPlant(sourcePlant)) {
                source->hit = 0;
                source->scored = 0;
            }
        }
        Zombie* target = nullptr;
        for (Zombie& z : theGame->zombies[team]) {
            if (struckByPeas(z) && z.lane == row && std::fabs(z.x - x) < kStrikeReach) {
                target = &z;
                break;
            }
        }
        if (!target) return;
        target->hit(*this);
        Plant* source = theGame->findPlant(sourcePlant);
        if (source) source->hit = 1;
        const uint8_t splatKind = static_cast<uint8_t>(
            k == EffectKind::Pea ? EffectKind::PeaSplat : EffectKind::SnowPeaSplat);
        Effect splat(splatKind, target);
        if (source) source->scored = target->health == 0 ? 1 : 0;
        finished = 1;
        // The splat joins the list holding this effect, which may move: append last.
        std::vector<Effect>& list = theGame->effects[team];
        list.push_back(std::move(splat));
        return;
    }

    if (const uint16_t lifetime = plainLifetime(k)) {
        if (++ticks >= lifetime) finished = 1;
        return;
    }

    if (endsNewspaperRage(k)) {
        if (++ticks >= 30) {
            finished = 1;
            // The zombie may have died or passed a portal since; then there is no one to enrage.
            Zombie* source = theGame->findZombie(sourceZombie);
            if (source && source->type == static_cast<uint8_t>(ZombieType::Newspaper))
                source->speed = 3.0f * kZombieSpeed[static_cast<int>(ZombieType::Newspaper)];
        }
        return;
    }

    if (isHead(k)) {
        ++ticks;
        if (ticks == 30) puppet->setSequence(1);
        if (ticks >= 40) finished = 1;
        return;
    }

    if (k == EffectKind::StompWave) {
        if (++ticks < kStompColumnTicks) return;
        if (column == 0) {
            finished = 1;
            return;
        }
        ticks = 0;
        --column;
        const uint8_t onTeam = team;
        const uint16_t onRow = row, onColumn = column;
        for (Plant& p : theGame->plants[onTeam]) {
            if (p.row != onRow || p.column != onColumn || p.state != PlantState::Active) continue;
            Effect dirt(static_cast<uint8_t>(EffectKind::DirtBurst), &p);
            p.health = 0;
            p.state = PlantState::Dead;
            if (onRow < kRows && onColumn < kColumns) theGame->board[onTeam][onRow][onColumn] = 0;
            p.row = kRowDead;
            p.column = kRowDead;
            theGame->playSound(SoundId::CherryBomb, 25, true);
            // The dirt burst joins the list holding this effect, which may move: append last.
            theGame->effects[onTeam].push_back(std::move(dirt));
            return;
        }
        return;
    }

    // Bite, the unused values and anything unknown end on their first update.
    finished = 1;
}

void Effect::draw(uint16_t index) const {
    if (tinted)
        glColor3ub(1, 145, 182);
    else
        glColor3ub(255, 255, 255);
    glPushMatrix();
    glTranslatef(x, y, depth(index));
    glScalef(facing, 1.0f, 1.0f);
    puppet->draw();
    glPopMatrix();
}

float Effect::depth(uint16_t index) const {
    const unsigned depthRow = row < kRows ? row : 0;
    return kEffectDepth[isOddTeam(team) ? 1 : 0][depthRow] +
           static_cast<float>(5 * static_cast<int>(index));
}

bool Effect::operator<(const Effect& other) const {
    if (y != other.y) return y < other.y;
    return std::fabs(x) > std::fabs(other.x);
}
