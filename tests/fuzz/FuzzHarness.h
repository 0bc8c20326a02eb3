// Shared set-up of the compiler fuzz targets: one game object for the whole run, the input
// written to a scratch file, and fatal errors turned into a jump back to the harness.
#pragma once

#include "match/Game.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Builds the game with the given team and zombie file names and adds the harness's default
// libFuzzer flags (before the caller's own, which therefore win).
Game& setUp(int* argc, char*** argv, const std::string& teamFile, const std::string& zombieFile,
            const char* maxLen);

// A scratch file name unique to this process.
std::string scratchName(const char* suffix);

// Writes the input to the file.
void writeInput(const std::string& name, const uint8_t* data, size_t size);

// Runs one compile; a compile error ends it instead of the process.
void runCompile(void (*compile)(Game&), Game& game);

} // namespace fuzz
