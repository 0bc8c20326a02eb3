// Entry points of the asset generator's three families. Each returns false after printing
// what went wrong.
#pragma once

#include <filesystem>

bool generateSheets(const std::filesystem::path& out);
bool generateSounds(const std::filesystem::path& out);
bool generateMusic(const std::filesystem::path& out);
