/*
 * Generator entry points whose bodies do nothing and always return true.
 */
#include "Generators.h"
bool generateSheets(const std::filesystem::path&) { return true; }
bool generateSounds(const std::filesystem::path&) { return true; }
bool generateMusic(const std::filesystem::path&) { return true; }
