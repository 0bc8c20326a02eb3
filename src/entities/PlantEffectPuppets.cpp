// Puppets of the effects that plants make.
#include "entities/Effect.h"
#include "entities/Plant.h"
#include "entities/PuppetBuilder.h"

namespace {
constexpr PuppetRow kBareRoot[] = {{"root", "", 0, SheetId::Background, 0, 0, 0, {kStill}}};
}

Puppet buildPlantEffectPuppet(Effect&, const Plant&) { return buildPuppet(kBareRoot, 0); }
