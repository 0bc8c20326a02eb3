// Effect records: construction, per-tick update, drawing and draw order.
#include "entities/Effect.h"

#include "entities/Plant.h"
#include "entities/Zombie.h"

uint8_t Effect::peaSplatVariant = 0;
uint8_t Effect::snowSplatVariant = 0;

Effect::Effect(uint8_t effectKind, const Plant* plant) : kind(effectKind) {
    puppet = buildPlantEffectPuppet(*this, *plant);
}
Effect::Effect(uint8_t effectKind, const Zombie* zombie) : kind(effectKind) {
    puppet = buildZombieEffectPuppet(*this, *zombie);
}
void Effect::update() { finished = 1; }
void Effect::draw(uint16_t) const {}
bool Effect::operator<(const Effect&) const { return false; }
