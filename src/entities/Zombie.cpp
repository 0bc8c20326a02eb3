// Zombie construction, placement, activation, the title-screen step, drawing and draw order.
#include "entities/Zombie.h"

#include "entities/Board.h"
#include "entities/ZombiePuppet.h"

#include <SFML/OpenGL.hpp>

#include <cmath>
#include <cstdlib>

uint16_t Zombie::placedZombieCount = 0;
uint16_t Zombie::biteSoundIndex = 0;
uint32_t Zombie::nextUid = 0;

namespace {

// The two runners start further out than the others: a Polevault with its pole, a Football.
constexpr float kPolevaultStartOffset = 35;
constexpr float kFootballStartOffset = 25;
// The first kCrowdPlacements placements of the run stand in the title-screen crowd beside the
// boards, on a grid of kCrowdStep units: kCrowdColumns across from kCrowdLeftX (left-hand
// boards) or kCrowdRightX (right-hand boards), kCrowdRows up or down from the centre line.
constexpr uint16_t kCrowdPlacements = 40;
constexpr float kCrowdStep = 1.5f;
constexpr int kCrowdColumns = 200;
constexpr int kCrowdRows = 300;
constexpr float kCrowdLeftX = -1375;
constexpr float kCrowdRightX = 1100;
// Depth per place in the team's list, and of a zombie in the house, in front of every lane.
constexpr int kDepthStep = 25;
constexpr float kInvadingDepth = 4000;

} // namespace

SelectedZombie SelectedZombie::select(ZombieType type, uint16_t id) {
    SelectedZombie selected;
    selected.type = type;
    selected.id = id;
    selected.phase = static_cast<uint32_t>(std::rand());
    selected.uid = ++Zombie::nextUid;
    selected.jawpiece = drawJawpiece(type);
    return selected;
}

Zombie::Zombie(ZombieType zombieType, uint16_t zombieId)
    : Zombie(SelectedZombie::select(zombieType, zombieId)) {}

Zombie::Zombie(const SelectedZombie& selected) {
    state = ZombieState::Constructed;
    type = selected.type;
    id = selected.id;
    const ZombieType row = isKnown(type) ? type : ZombieType::Regular;
    health = kZombieHealth[row];
    speed = kZombieSpeed[row];
    for (uint16_t threshold : kZombieDamageThresholds[row]) {
        if (threshold == 0) break;
        damageThresholds.push_back(threshold);
    }
    uid = selected.uid;
    puppet = buildZombiePuppet(type, selected.phase, selected.jawpiece);
}

void Zombie::place(int16_t onLane, float entryDelay, uint8_t onTeam) {
    lane = static_cast<uint16_t>(onLane);
    column = kEntryColumn;
    float outward = 0;
    if (type == ZombieType::Polevault) outward = kPolevaultStartOffset;
    if (type == ZombieType::Football) outward = kFootballStartOffset;
    const bool left = isLeftTeam(onTeam);
    x = left ? -(kColumnX[kEntryColumn] + outward) : kColumnX[kEntryColumn] + outward;
    y = rowY(onTeam, lane);
    const int r1 = std::rand();
    stageX = left ? kCrowdStep * static_cast<float>(r1 % kCrowdColumns) + kCrowdLeftX
                  : kCrowdStep * static_cast<float>(r1 % kCrowdColumns) + kCrowdRightX;
    const int r2 = std::rand();
    stageY = isTopTeam(onTeam) ? kCrowdStep * static_cast<float>(r2 % kCrowdRows)
                               : -kCrowdStep * static_cast<float>(r2 % kCrowdRows);
    facing = left ? -1.0f : 1.0f;
    team = onTeam;
    delay = entryDelay;
    state = ZombieState::Placed;
    ++placedZombieCount;
    if (placedZombieCount > kCrowdPlacements) state = ZombieState::PlacedUnshown;
}

void Zombie::activate() {
    puppet->setSequence(ZombieSequence::Walk);
    state = ZombieState::Waiting;
}

void Zombie::introTick() {
    if (state == ZombieState::Placed) state = ZombieState::IntroShown;
    puppet->animate();
}

void Zombie::draw(uint16_t index) const {
    const Tint& tint = chilled ? kChillTint : kNoTint;
    glColor3ub(tint.r, tint.g, tint.b);
    const auto step = static_cast<float>(kDepthStep * static_cast<int>(index));
    float px = x, py = y, z;
    if (state == ZombieState::IntroShown) {
        px = stageX;
        py = stageY;
        z = step + introDepth(team);
    } else if (state == ZombieState::Invading) {
        z = kInvadingDepth + step;
    } else {
        z = rowDepth(team, lane) + step;
    }
    glPushMatrix();
    glTranslatef(px, py, z);
    glScalef(facing, 1.0f, 1.0f);
    puppet->draw();
    glPopMatrix();
}

bool Zombie::operator<(const Zombie& other) const {
    if (state == ZombieState::IntroShown) {
        if (stageY != other.stageY) return std::fabs(stageY) < std::fabs(other.stageY);
        return std::fabs(stageX) > std::fabs(other.stageX);
    }
    if (y != other.y) return y < other.y;
    return std::fabs(x) > std::fabs(other.x);
}

void Zombie::move(float dx, float dy) {
    x += dx;
    y += dy;
}
