// Fuzzes the zombie-file compiler: each input is the zombie file.
#include "FuzzHarness.h"

namespace {

Game* game;
std::string zombieFile;

void compileZombies(Game& g) {
    for (std::vector<Zombie>& wave : g.zombies) wave.clear();
    g.compileZombies();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    zombieFile = fuzz::scratchName(".zom");
    // Short inputs keep a run's waves small: each place line builds a puppet for every board.
    game = &fuzz::setUp(argc, argv, "unused.qtm", zombieFile, "-max_len=1024");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeInput(zombieFile, data, size);
    fuzz::runCompile(compileZombies, *game);
    return 0;
}
