// A game without files or window for zombie tests: boards are built by hand.
#pragma once

#include "entities/PlantPuppet.h"
#include "entities/ZombiePuppet.h"
#include "match/Game.h"

#include <cstdint>
#include <utility>
#include <vector>

struct ZombieScene {
    ZombieScene() : game(2, const_cast<char**>(kArgs)) {
        theGame = &game;
        game.openAudio(); // the tests follow the sounds on the voices
        game.state = GameState::Running;
        // References handed out by the helpers stay valid while a test adds to the lists.
        for (int t = 0; t < kTeams; ++t) {
            game.zombies[t].reserve(64);
            game.plants[t].reserve(64);
            game.effects[t].reserve(256);
        }
    }
    ~ZombieScene() { theGame = nullptr; }
    ZombieScene(const ZombieScene&) = delete;
    ZombieScene& operator=(const ZombieScene&) = delete;

    // A zombie at the entry edge of a lane, Walking, with the next id of its team.
    Zombie& addZombie(ZombieType type, int team, uint16_t lane = 2) {
        std::vector<Zombie>& list = game.zombies[team];
        Zombie z(static_cast<uint8_t>(type), static_cast<uint16_t>(list.size()));
        z.place(static_cast<int16_t>(lane), 0, static_cast<uint8_t>(team));
        z.activate();
        z.state = ZombieState::Walking;
        list.push_back(std::move(z));
        game.teams[team].released = static_cast<uint16_t>(list.size());
        return list.back();
    }

    // An Active plant in a 0-based cell, its board cell taken.
    Plant& addPlant(PlantType type, int team, uint16_t row, uint16_t column) {
        std::vector<Plant>& list = game.plants[team];
        Plant p(static_cast<uint8_t>(type), static_cast<uint16_t>(list.size()));
        p.place(static_cast<uint8_t>(team), static_cast<uint16_t>(row + 1),
                static_cast<uint16_t>(column + 1));
        p.activate();
        game.board[team][row][column] = 1;
        list.push_back(std::move(p));
        return list.back();
    }

    // Kinds of the effects of a team's list, in order.
    std::vector<EffectKind> effectKinds(int team) const {
        std::vector<EffectKind> kinds;
        for (const Effect& e : game.effects[team]) kinds.push_back(static_cast<EffectKind>(e.kind));
        return kinds;
    }

    // Sounds started on the voice ring since voice `from`.
    std::vector<SoundId> soundsSince(uint16_t from) const {
        std::vector<SoundId> out;
        for (uint16_t v = from; v != game.nextSound; v = (v + 1) % kSoundVoices) {
            const sf::SoundBuffer* buffer = game.audio->sounds[v].getBuffer();
            for (int id = 0; id < kSoundCount; ++id)
                if (buffer == &game.audio->soundBuffers[id])
                    out.push_back(static_cast<SoundId>(id));
        }
        return out;
    }

    static constexpr const char* kArgs[] = {"quorvine", "none.qtm", nullptr};
    Game game;
};

inline Effect strike(EffectKind kind, const Zombie& z) {
    return Effect(static_cast<uint8_t>(kind), &z);
}
