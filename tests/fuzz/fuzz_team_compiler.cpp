// Fuzzes the team-file compiler: each input is team 0's file.
#include "FuzzHarness.h"

#include <cstring>

namespace {

Game* game;
std::string teamFile;

// Clears team 0's plants, program and board and sets the budget to 2000, so each input compiles
// from the same state, not from whatever the previous input left.
void compileTeam(Game& g) {
    g.plants[0].clear();
    g.teams[0].program.clear();
    std::memset(g.board[0], 0, sizeof g.board[0]);
    g.budget = 2000;
    g.compileTeam(0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    teamFile = fuzz::scratchName(".qtm");
    game = &fuzz::setUp(argc, argv, teamFile, "unused.zom", "-max_len=8192");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The game was given this file's name at set-up, so each input overwrites it before compiling.
    fuzz::writeInput(teamFile, data, size);
    fuzz::runCompile(compileTeam, *game);
    return 0;
}
