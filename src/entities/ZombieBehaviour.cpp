// Zombie behaviour during a match: walking, eating, portals, the house, hits, jumps, death.
#include "entities/Zombie.h"

UpdateResult Zombie::update() {
    puppet->animate();
    return UpdateResult::Stayed;
}
void Zombie::hit(const Effect&) {}
void Zombie::onDamageThreshold(uint16_t) {}
void Zombie::jump() {}
void Zombie::die() {}
