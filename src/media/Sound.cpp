// Sound effects on the 64-voice ring.
#include "match/Game.h"
#include "media/SoundRing.h"

void Game::playSound(SoundId id, uint8_t volume, bool force) {
    if (soundLog) soundLog->push_back({id, volume, force});
    // A silent game (no audio device) drops every sound; the ring stays where it is.
    if (!audio) return;
    playOnRing(audio->sounds, nextSound, audio->soundBuffers[static_cast<int>(id)], volume, force);
}
