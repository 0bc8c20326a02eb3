// The zombie puppet tables.
#include "entities/PuppetBuilder.h"
#include "entities/Zombie.h"

#include <cstdlib>

namespace {
constexpr PuppetRow kBareRoot[] = {{"root", "", 0, SheetId::Background, 0, 0, 0, {kStill}}};
}

Puppet buildZombiePuppet(uint8_t type, uint32_t phase) {
    if (type == static_cast<uint8_t>(ZombieType::Regular)) (void)std::rand();
    return buildPuppet(kBareRoot, phase);
}
