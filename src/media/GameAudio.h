// The game's audio objects: the two music streams, the sound buffers and the voice ring.
//
// Each of the library's audio objects opens the audio device when it is made. The game
// therefore makes them together, once, when it loads its resources (openGameAudio), and not
// when the Game is constructed: the help text, a command-line or compile error and the compile
// tables never touch the audio device. A machine on which no device opens gets no audio
// objects at all: the game plays silently and makes no audio call.
#pragma once

#include "media/Assets.h"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <array>
#include <memory>

constexpr int kSoundVoices = 64;

// Destroyed in reverse order: voices, sound buffers, main music, intro music.
struct GameAudio {
    sf::Music introMusic;
    sf::Music mainMusic;
    std::array<sf::SoundBuffer, kSoundCount> soundBuffers;
    std::array<sf::Sound, kSoundVoices> sounds;
};

// Opens the default audio device and makes the audio objects on it. When no device can be
// opened, prints kNoAudioWarning on stderr and returns null; whatever the audio libraries
// printed while trying is dropped.
std::unique_ptr<GameAudio> openGameAudio();

constexpr const char* kNoAudioWarning = "Warning: no audio device could be opened; the game "
                                        "plays without sound\n";
