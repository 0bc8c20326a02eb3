// The voice ring of the sound effects: each sound takes the next voice in turn. An ordinary
// sound is dropped while that voice still sounds (and the ring stays on it); a forced sound
// cuts the voice off and takes it.
#pragma once

#include <SFML/Audio/SoundSource.hpp>

#include <cstdint>

// Voice needs getStatus(), setBuffer(buffer), setVolume(float) and play(), as sf::Sound has;
// setBuffer stops a voice that is still playing. Returns whether the sound was started.
// Voices is an indexable container of them (std::array).
template <class Voices, class Buffer>
bool playOnRing(Voices& voices, uint16_t& next, const Buffer& buffer, uint8_t volume, bool force) {
    auto& voice = voices[next];
    if (voice.getStatus() != sf::SoundSource::Stopped && !force) return false;
    voice.setBuffer(buffer);
    voice.setVolume(static_cast<float>(volume));
    voice.play();
    next = static_cast<uint16_t>((next + 1u) % voices.size());
    return true;
}
