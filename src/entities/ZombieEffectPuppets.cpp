// Puppets of the effects that zombies make.
#include "entities/Effect.h"
#include "entities/PuppetBuilder.h"
#include "entities/Zombie.h"

namespace {
constexpr PuppetRow kBareRoot[] = {{"root", "", 0, SheetId::Background, 0, 0, 0, {kStill}}};
}

Puppet buildZombieEffectPuppet(Effect&, const Zombie&) { return buildPuppet(kBareRoot, 0); }
