// Sound effects on the 64-voice ring.
#include "match/Game.h"
#include "media/SoundRing.h"

void Game::playSound(SoundId id, uint8_t volume, bool force) {
    playOnRing(sounds, nextSound, soundBuffers[static_cast<int>(id)], volume, force);
}
