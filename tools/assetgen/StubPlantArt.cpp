// Placeholder until this family of assets exists.
#include "Generators.h"
#include "Sheet.h"
bool drawPlantSheet(Sheet&) { return true; }
