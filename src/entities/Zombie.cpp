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

Zombie::Zombie(uint8_t zombieType, uint16_t zombieId) {
    const auto phase = static_cast<uint32_t>(std::rand());
    state = ZombieState::Constructed;
    type = zombieType;
    id = zombieId;
    const int row = type < kZombieTypes ? type : 0;
    health = kZombieHealth[row];
    speed = kZombieSpeed[row];
    for (uint16_t threshold : kZombieDamageThresholds[row]) {
        if (threshold == 0) break;
        damageThresholds.push_back(threshold);
    }
    uid = ++nextUid;
    puppet = buildZombiePuppet(type, phase);
}

void Zombie::place(int16_t onLane, float entryDelay, uint8_t onTeam) {
    lane = static_cast<uint16_t>(onLane);
    column = 11;
    float outward = 0;
    if (type == static_cast<uint8_t>(ZombieType::Polevault)) outward = 35;
    if (type == static_cast<uint8_t>(ZombieType::Football)) outward = 25;
    const bool left = isLeftTeam(onTeam);
    x = left ? -(1120 + outward) : 1120 + outward;
    y = rowY(onTeam, lane);
    const int r1 = std::rand();
    stageX = left ? 1.5f * static_cast<float>(r1 % 200) - 1375
                  : 1.5f * static_cast<float>(r1 % 200) + 1100;
    const int r2 = std::rand();
    stageY = isTopTeam(onTeam) ? 1.5f * static_cast<float>(r2 % 300)
                               : -1.5f * static_cast<float>(r2 % 300);
    facing = left ? -1.0f : 1.0f;
    team = onTeam;
    delay = entryDelay;
    state = ZombieState::Placed;
    ++placedZombieCount;
    if (placedZombieCount > 40) state = ZombieState::PlacedUnshown;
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
    if (chilled)
        glColor3ub(1, 145, 182);
    else
        glColor3ub(255, 255, 255);
    const auto step = static_cast<float>(25 * static_cast<int>(index));
    float px = x, py = y, z;
    if (state == ZombieState::IntroShown) {
        px = stageX;
        py = stageY;
        z = step + introDepth(team);
    } else if (state == ZombieState::Invading) {
        z = 4000.0f + step;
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
