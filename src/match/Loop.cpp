// The main loop and the game states: title pan, zoom, running match, end of match.
#include "match/Game.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The title camera pans between these offsets and rests at each end.
constexpr float kPanLimit = 352.5f;
constexpr float kPanPauseLimit = 50.0f;
constexpr uint8_t kFadeStep = 10;

// The three draw passes of a frame. Without a window (the simulation under test, or the
// iteration in which Q closed it) there is nothing to draw into.
void drawFrame(Game& g) {
    if (!g.window.isOpen()) return;
    g.drawBoard();
    g.drawScoreboard();
    g.drawEntities();
}

// The intro music's volume while the camera zooms back: the share of the way still to go.
float zoomVolume(float panX, float prevPanX) {
    // A zoom right after the first title step has no previous offset to compare with.
    if (prevPanX == 0.0f) return 100.0f;
    const float volume = 100.0f * panX / prevPanX;
    // The pan crossed the centre on its last step (a negative ratio), or moved outwards
    // (above 100): keep within the music's range.
    return std::clamp(volume, 0.0f, 100.0f);
}

// One zoom step of the camera towards the centre, a stride long; false, without a step, once
// the camera stands less than a stride from it: the step on which the match starts.
bool zoomTowardsCentre(float& panX, float stride) {
    if (stride > std::fabs(panX)) return false;
    if (panX < 0)
        panX += stride;
    else
        panX -= stride;
    return true;
}

} // namespace

void Game::run() {
    while (window.isOpen()) {
        handleEvents();
        step();
        window.display();
    }
}

void Game::step() {
    switch (state) {
    case GameState::Init:
    case GameState::Title:
    case GameState::ZoomIn:
        titleTick();
        break;
    case GameState::Over:
        gameOverTick();
        break;
    default: {
        // Running, and any value no step assigns.
        matchTick();
        drawFrame(*this);
        const auto left = static_cast<float>(static_cast<double>(timeLeft) - kTickMillis);
        if (left <= 0) {
            timeLeft = 0;
            state = GameState::Over;
        } else {
            timeLeft = left;
        }
        break;
    }
    }
}

void Game::titleTick() {
    if (state == GameState::Init) {
        if (audio) audio->introMusic.play();
        state = GameState::Title;
    }
    introTick();
    drawFrame(*this);

    if (state == GameState::Title) {
        prevPanX = panX;
        const float v = panX + panStep;
        bool atLimit = true;
        if (v >= kPanLimit)
            panX = kPanLimit;
        else if (v <= -kPanLimit)
            panX = -kPanLimit;
        else {
            panX = v;
            atLimit = false;
        }
        if (atLimit) {
            panPauseTicks += 1;
            if (panPauseTicks > kPanPauseLimit) {
                panStep = -panStep;
                panPauseTicks = 0;
            }
        }
    } else if (state == GameState::ZoomIn) {
        if (audio) audio->introMusic.setVolume(zoomVolume(panX, prevPanX));
        if (!zoomTowardsCentre(panX, std::fabs(panStep))) startMatch();
    }
}

uint32_t Game::zoomTicks() const {
    float x = panX;
    uint32_t ticks = 1;
    while (zoomTowardsCentre(x, std::fabs(panStep))) ++ticks;
    return ticks;
}

void Game::startMatch() {
    panX = 0;
    state = GameState::Running;
    if (audio) {
        audio->introMusic.stop();
        audio->mainMusic.play();
    }
    tickCount = 0;
    for (int t = 0; t < kTeams; ++t) {
        for (Zombie& z : zombies[t]) z.activate();
        for (Plant& p : plants[t]) p.activate();
    }
}

void Game::introTick() {
    const bool sorting = tickCount % kTitleSortPeriod == 0;
    for (int t = 0; t < kTeams; ++t) {
        std::vector<Zombie>& teamZombies = zombies[t];
        for (std::size_t i = 0; i < teamZombies.size(); ++i) teamZombies[i].introTick();
        std::vector<Plant>& teamPlants = plants[t];
        for (std::size_t i = 0; i < teamPlants.size(); ++i) teamPlants[i].introTick();
        if (sorting) sortTitleBoard(t);
    }
    if (sorting) ++titleSorts;
    ++tickCount;
}

void Game::sortTitleBoard(int team) {
    std::stable_sort(zombies[team].begin(), zombies[team].end());
    std::stable_sort(plants[team].begin(), plants[team].end());
}

void Game::gameOverTick() {
    if (!scoresPrinted) {
        fadeVolume = static_cast<uint8_t>(fadeVolume - kFadeStep);
        if (audio) audio->mainMusic.setVolume(fadeVolume);
        if (fadeVolume == 0) {
            if (audio) audio->mainMusic.stop();
            playSound(SoundId::WinMusic, 100, true);
            scoresPrinted = 1;
            printFinalScores();
        }
    }
    drawFrame(*this);
}

void Game::printFinalScores() const {
    std::puts("\n\n---------------------------------");
    std::printf("-- Final %s scores\n", "quorvine");
    for (int t = 0; t < kTeams; ++t)
        std::printf("-- \tTeam %-12s - %5d\n", teams[t].name.c_str(), scores[t]);
    std::puts("---------------------------------\n");
    // The window stays open after the match; show the table now, not at exit.
    std::fflush(stdout);
}
