// The game object's lifecycle: construction, match reset and restart, lookups.
#include "match/Game.h"
#include "media/AssetDecoder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

Game* theGame = nullptr;

Game::Game(int argc, char** argv) : contextSettings(0, 0, 0, 2, 0) {
    parseCommandLine(argc, argv);
}

// Members are destroyed in reverse declaration order: a decoding still running is waited for;
// then the voices, sound buffers and music, the window, the teams, and the effect, plant and
// zombie lists.
Game::~Game() = default;

void Game::reset() {
    std::srand(0);
    std::memset(board, 0, sizeof board);
    compileZombies();
    compileTeams();
    resetCounters();
}

void Game::resetCounters() {
    panX = 0;
    state = GameState::Init;
    nextSound = 0;
    firstRelease = 1;
    scoresPrinted = 0;
    fadeVolume = 110;
    // At start-up the music is not open yet; loading sets its volume.
    if (audio) audio->mainMusic.setVolume(110);
    tickCount = 0;
    titleSorts = 0;
    for (int t = 0; t < kTeams; ++t) {
        scores[t] = 0;
        Team& team = teams[t];
        team.released = 0;
        team.pc = 0;
        team.wavesDone = 0;
        team.programEnded = 0;
        team.groanCounter = static_cast<uint8_t>(std::rand() % 256);
    }
}

void Game::clearMatch() {
    for (int t = 0; t < kTeams; ++t) {
        zombies[t].clear();
        plants[t].clear();
        effects[t].clear();
        teams[t].program.clear();
    }
}

void Game::restart() {
    clearMatch();
    reset();
    if (audio && audio->mainMusic.getStatus() == sf::SoundSource::Stopped) audio->mainMusic.play();
    state = GameState::Running;
    for (int t = 0; t < kTeams; ++t) {
        for (Zombie& z : zombies[t]) z.activate();
        for (Plant& p : plants[t]) p.activate();
    }
}

Plant* Game::findPlant(int team, uint16_t id) {
    for (Plant& p : plants[team])
        if (p.id == id) return &p;
    return nullptr;
}

Zombie* Game::findZombie(const ZombieRef& ref) {
    if (!ref.valid) return nullptr;
    for (Zombie& z : zombies[ref.team])
        if (z.uid == ref.uid) return &z;
    return nullptr;
}

void Game::removeTransferred(int team, size_t index) {
    std::vector<Zombie>& list = zombies[team];
    const uint16_t removedId = list[index].id;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    for (Zombie& z : list)
        if (z.id > removedId) --z.id;
    --teams[team].released;
}
