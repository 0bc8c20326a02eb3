// Plant behaviour during a match: shots, bites, planting, damage and death.
#include "entities/Plant.h"

void Plant::update() { puppet->animate(); }
void Plant::act() {}
void Plant::plantingTick() {}
void Plant::bitten() { --health; }
void Plant::onDamageThreshold(uint16_t) {}
