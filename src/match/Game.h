// The one game object: settings, boards, teams, entities, window and audio.
#pragma once

#include "entities/Board.h"
#include "entities/Effect.h"
#include "entities/Plant.h"
#include "entities/Zombie.h"
#include "match/Team.h"
#include "media/Assets.h"
#include "media/GameAudio.h"
#include "media/GameWindow.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AssetDecoder;

enum class GameState : uint32_t {
    Init = 0,
    Title = 1,
    ZoomIn = 2,
    Running = 3,
    Over = 5,
};

// One call of Game::playSound, as its caller made it.
struct SoundCall {
    SoundId id;
    uint8_t volume;
    bool force;
};

// One tick of game time in milliseconds.
constexpr double kTickMillis = 1000.0 / 60.0;
// The title screen sorts its lists on every tick that is a multiple of this, its first
// included.
constexpr uint32_t kTitleSortPeriod = 600;

class Game {
  public:
    Game(int argc, char** argv);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    // Match lifecycle (Game.cpp, Loop.cpp).
    void reset();
    void restart();
    void run();
    // One main-loop step of the current state, without key events and display.
    void step();
    void titleTick();
    void introTick();
    // One of the title's sorts of a board's zombies and plants into drawing order. Nothing the
    // sorts compare changes between two of them: the title's first tick puts the crowd on show,
    // and the rest only animates the puppets, so the lists after a sort follow from the lists
    // before it alone.
    void sortTitleBoard(int team);
    // The ticks the zoom back to the centre would last if it began now: the last of them starts
    // the match.
    uint32_t zoomTicks() const;
    void startMatch();
    void gameOverTick();
    void printFinalScores() const;
    void matchTick();

    // Compilers (TeamCompiler.cpp, ZombieCompiler.cpp).
    void compileZombies();
    void compileTeams();
    void compileTeam(int team);

    // Console (Console.cpp).
    void printConfiguration() const;

    // Media (src/media).
    void startDecodingAssets();
    void initWindow();
    void openAudio();
    void loadResources();
    void getSpriteCoords(SheetId sheet, uint16_t sprite, SpriteCoords& out) const;
    void playSound(SoundId id, uint8_t volume, bool force);
    void drawBoard();
    void drawScoreboard();
    void drawEntities();
    void handleEvents();
    void handleKey(sf::Keyboard::Key key);

    // Lookups by identity.
    Plant* findPlant(int team, uint16_t id);
    Plant* findPlant(const PlantRef& ref) {
        return ref.valid ? findPlant(ref.team, ref.id) : nullptr;
    }
    Zombie* findZombie(const ZombieRef& ref);

    // Removes a zombie that passed a portal from its team's list and renumbers the rest.
    void removeTransferred(int team, size_t index);

    std::array<TextureInfo, kSheetCount> textures{};
    uint8_t board[kTeams][kRows][kColumns]{};
    float panX = 0;
    float prevPanX = 0;
    GameState state = GameState::Init;
    std::array<int16_t, kTeams> scores{};
    float timeLeft = 300000.0f;
    uint16_t budget = 0;
    uint8_t level = 1;
    uint8_t firstRelease = 1;
    uint8_t scoresPrinted = 0;
    uint8_t fadeVolume = 110;
    uint16_t nextSound = 0;
    std::array<std::vector<Zombie>, kTeams> zombies;
    std::array<std::vector<Plant>, kTeams> plants;
    std::array<std::vector<Effect>, kTeams> effects;
    std::array<Team, kTeams> teams;
    // From the command line, which gives their defaults too (CommandLineSettings).
    int32_t debugLevel{};
    uint16_t screenWidth{};
    uint16_t screenHeight{};
    uint8_t bitsPerPixel = 32;
    std::array<std::string, kTeams> teamFiles;
    std::string zombieFile;
    uint32_t tickCount = 0;
    // How often the title screen has sorted the lists since the last reset, the sorts during
    // the zoom included: once the match has started, the sorts that set its lists' order.
    uint32_t titleSorts = 0;
    sf::ContextSettings contextSettings;
    GameWindow window; // made when the window opens: a Game without a window needs no display
    // The music streams, sound buffers and voices; made by openAudio when the resources are
    // loaded, and null while there are none: the game is then silent and makes no audio call.
    std::unique_ptr<GameAudio> audio;
    // The sheets and sounds being decoded on worker threads until loadResources takes them.
    std::unique_ptr<AssetDecoder> assetDecoder;
    // When set, every playSound call is appended here before the ring decides whether it
    // plays, with or without an audio device (the sound-mix tests replay whole matches from
    // it). Null in the game.
    std::vector<SoundCall>* soundLog = nullptr;

    // The title pan: kept for the whole run, untouched by reset and restart.
    float panStep = 3.0f;
    float panPauseTicks = 0.0f;

  private:
    void parseCommandLine(int argc, char** argv);
    void resetCounters();
    void clearMatch();
};

extern Game* theGame;
