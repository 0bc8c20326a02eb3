// Effect records: construction, per-tick update, drawing and draw order.
#include "entities/Effect.h"

#include "entities/Board.h"
#include "entities/Plant.h"
#include "entities/Zombie.h"
#include "entities/ZombiePuppet.h"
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
// Effects made by a plant start this far in front of it, towards the outer edge.
constexpr float kInFrontOfPlant = 25.0f;
// Depth per place in the team's list.
constexpr int kDepthStep = 5;
// A dropped head stops falling and rolls from this update on.
constexpr uint16_t kHeadRollTicks = 30;
// A newspaper zombie walks this many times its table speed once its rage is over.
constexpr float kRageSpeedFactor = 3.0f;

bool struckByPeas(const Zombie& z) {
    return z.state == ZombieState::Walking || z.state == ZombieState::Eating;
}

// A projectile flies one step away from the house and strikes the first walking or eating
// zombie of its lane within reach.
void fly(Effect& e) {
    e.x += e.speed * e.facing;
    if (e.x > kCourtEdge || e.x < -kCourtEdge) {
        e.finished = 1;
        if (Plant* source = theGame->findPlant(e.sourcePlant)) {
            source->hit = 0;
            source->scored = 0;
        }
    }
    Zombie* target = nullptr;
    for (Zombie& z : theGame->zombies[e.team]) {
        if (struckByPeas(z) && z.lane == e.row && std::fabs(z.x - e.x) < kStrikeReach) {
            target = &z;
            break;
        }
    }
    if (!target) return;
    target->hit(e);
    Plant* source = theGame->findPlant(e.sourcePlant);
    if (source) source->hit = 1;
    const EffectKind splatKind =
        e.kind == EffectKind::Pea ? EffectKind::PeaSplat : EffectKind::SnowPeaSplat;
    Effect splat(splatKind, target);
    if (source) source->scored = target->health == 0 ? 1 : 0;
    e.finished = 1;
    // The splat joins the list holding this effect, which may move: append last.
    std::vector<Effect>& list = theGame->effects[e.team];
    list.push_back(std::move(splat));
}

// Dropped armour, paper and rage marks: when they end, a newspaper zombie walks on enraged.
// The zombie may have died or passed a portal since; then there is no one to enrage.
void endRage(const Effect& e) {
    Zombie* source = theGame->findZombie(e.sourceZombie);
    if (source && source->type == ZombieType::Newspaper)
        source->speed = kRageSpeedFactor * kZombieSpeed[ZombieType::Newspaper];
}

// The stomp wave moves one column towards the house every kStompColumnTicks updates and
// crushes the first Active plant it finds in its row there; it ends beyond column 0.
void stomp(Effect& e) {
    if (++e.ticks < kStompColumnTicks) return;
    if (e.column == 0) {
        e.finished = 1;
        return;
    }
    e.ticks = 0;
    --e.column;
    const uint8_t onTeam = e.team;
    const uint16_t onRow = e.row, onColumn = e.column;
    for (Plant& p : theGame->plants[onTeam]) {
        if (p.row != onRow || p.column != onColumn || p.state != PlantState::Active) continue;
        Effect dirt(EffectKind::DirtBurst, &p);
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
}

} // namespace

Effect::Effect(EffectKind effectKind, const Plant* plant) {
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
    x = plant->x + kInFrontOfPlant * plant->facing;
    y = plant->y;
    speed = effectKindInfo(kind).speed;
    puppet = buildPlantEffectPuppet(*this, *plant);
}

Effect::Effect(EffectKind effectKind, const Zombie* zombie) {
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
    speed = effectKindInfo(kind).speed;
    puppet = buildZombieEffectPuppet(*this, *zombie);
}

void Effect::update() {
    puppet->animate();
    const EffectKindInfo info = effectKindInfo(kind);
    switch (info.end) {
    case EffectEnd::Flight:
        fly(*this);
        return;
    case EffectEnd::Lifetime:
        if (++ticks >= info.lifetime) finished = 1;
        return;
    case EffectEnd::Rage:
        if (++ticks >= info.lifetime) {
            finished = 1;
            endRage(*this);
        }
        return;
    case EffectEnd::Head:
        ++ticks;
        if (ticks == kHeadRollTicks) puppet->setSequence(DroppedHeadSequence::Roll);
        if (ticks >= info.lifetime) finished = 1;
        return;
    case EffectEnd::Stomp:
        stomp(*this);
        return;
    case EffectEnd::FirstUpdate:
        break;
    }
    finished = 1;
}

void Effect::draw(uint16_t index) const {
    const Tint& tint = tinted ? kChillTint : kNoTint;
    glColor3ub(tint.r, tint.g, tint.b);
    glPushMatrix();
    glTranslatef(x, y, depth(index));
    glScalef(facing, 1.0f, 1.0f);
    puppet->draw();
    glPopMatrix();
}

float Effect::depth(uint16_t index) const {
    const unsigned depthRow = row < kRows ? row : 0;
    return kEffectDepth[isOddTeam(team) ? 1 : 0][depthRow] +
           static_cast<float>(kDepthStep * static_cast<int>(index));
}

bool Effect::operator<(const Effect& other) const {
    if (y != other.y) return y < other.y;
    return std::fabs(x) > std::fabs(other.x);
}
