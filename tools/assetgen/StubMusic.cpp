// Placeholder until this family of assets exists.
#include "Generators.h"
#include "Sheet.h"
bool generateMusic(const std::filesystem::path&) { return true; }
