// A game without files or window, for tests that build the boards by hand, and the sounds a
// game started on its voice ring.
#pragma once

#include "entities/PlantPuppet.h"
#include "entities/ZombiePuppet.h"
#include "match/Game.h"

#include <cstdint>
#include <utility>
#include <vector>

// A sound started on a voice, with its volume rounded to a whole percent.
struct PlayedSound {
    SoundId id;
    int volume;
    friend bool operator==(const PlayedSound&, const PlayedSound&) = default;
};

// Sounds started on the voice ring since voice `from` (at most the last kSoundVoices).
inline std::vector<PlayedSound> playedSince(const Game& game, uint16_t from) {
    std::vector<PlayedSound> out;
    for (uint16_t v = from; v != game.nextSound; v = (v + 1) % kSoundVoices) {
        const sf::Sound& voice = game.audio->sounds[v];
        for (int id = 0; id < kSoundCount; ++id)
            if (voice.getBuffer() == &game.audio->soundBuffers[id])
                out.push_back(
                    {static_cast<SoundId>(id), static_cast<int>(voice.getVolume() + 0.5f)});
    }
    return out;
}

inline std::vector<SoundId> soundsSince(const Game& game, uint16_t from) {
    std::vector<SoundId> ids;
    for (const PlayedSound& s : playedSince(game, from)) ids.push_back(s.id);
    return ids;
}

// The game is published in theGame while the scene lives, and its audio is open (on the null
// device in tests), so that tests follow the sounds on the voices. Entity tests start it
// Running; loop tests start from the title.
struct TestScene {
    explicit TestScene(GameState start = GameState::Running) : game(2, const_cast<char**>(kArgs)) {
        theGame = &game;
        game.openAudio();
        game.state = start;
        // References handed out by the helpers stay valid while a test adds to the lists.
        for (int t = 0; t < kTeams; ++t) {
            game.zombies[t].reserve(64);
            game.plants[t].reserve(64);
            game.effects[t].reserve(256);
        }
    }
    ~TestScene() { theGame = nullptr; }
    TestScene(const TestScene&) = delete;
    TestScene& operator=(const TestScene&) = delete;

    // A zombie placed on a lane with the next id of its team's list, Waiting for its delay.
    Zombie& addWaitingZombie(int team, float delay, uint16_t lane = 2,
                             ZombieType type = ZombieType::Regular) {
        std::vector<Zombie>& list = game.zombies[team];
        Zombie z(type, static_cast<uint16_t>(list.size()));
        z.place(static_cast<int16_t>(lane), delay, static_cast<uint8_t>(team));
        z.activate();
        list.push_back(std::move(z));
        return list.back();
    }

    // A zombie at the entry edge of a lane, Walking, counted as released.
    Zombie& addZombie(ZombieType type, int team, uint16_t lane = 2) {
        Zombie& z = addWaitingZombie(team, 0, lane, type);
        z.state = ZombieState::Walking;
        game.teams[team].released = static_cast<uint16_t>(game.zombies[team].size());
        return z;
    }

    // One zombie that waits for half a minute, so that the match goes on while the other
    // teams have no wave.
    void keepRunning(int team = 3) { addWaitingZombie(team, 30000); }

    // An Active plant in a 0-based cell with the next id of its team's list, its cell taken.
    Plant& addPlant(PlantType type, int team, uint16_t row, uint16_t column) {
        return addNumberedPlant(team, static_cast<uint16_t>(game.plants[team].size()),
                                static_cast<uint16_t>(row + 1), static_cast<uint16_t>(column + 1),
                                type);
    }

    // A plant with its id at a 1-based cell, the way a team file names them, Active; row 0
    // leaves it Selected.
    Plant& addNumberedPlant(int team, uint16_t id, uint16_t row = 0, uint16_t column = 0,
                            PlantType type = PlantType::Peashooter) {
        Plant p(type, id);
        if (row != 0) {
            p.place(static_cast<uint8_t>(team), row, column);
            game.board[team][row - 1][column - 1] = 1;
            p.activate();
        }
        game.plants[team].push_back(std::move(p));
        return game.plants[team].back();
    }

    // Kinds of the effects of a team's list, in order.
    std::vector<EffectKind> effectKinds(int team) const {
        std::vector<EffectKind> kinds;
        for (const Effect& e : game.effects[team]) kinds.push_back(e.kind);
        return kinds;
    }

    std::vector<SoundId> soundsSince(uint16_t from) const { return ::soundsSince(game, from); }

    static constexpr const char* kArgs[] = {"quorvine", "none.qtm", nullptr};
    Game game;
};

// An effect a zombie makes, built the way its strike makes it.
inline Effect strike(EffectKind kind, const Zombie& z) {
    return Effect(kind, &z);
}
