// The plant puppet tables.
#include "entities/Plant.h"
#include "entities/PuppetBuilder.h"

namespace {
constexpr PuppetRow kBareRoot[] = {{"root", "", 0, SheetId::Background, 0, 0, 0, {kStill}}};
}

Puppet buildPlantPuppet(uint8_t, uint32_t phase) { return buildPuppet(kBareRoot, phase); }
