// The zombies' pictures, one painter per sprite of kZombieSpriteRects.
#pragma once

#include <cstdint>

class Sheet;

// Paints sprite `index` of the Zombies sheet into its rectangle of kZombieSpriteRects on
// `sheet`. Returns false for an index that has no picture (unused entries, the hidden sprite).
// The Plants sheet calls it too: the Chomper's catch nodes sample zombie rectangles 115 and
// 116 from the Plants image, so that image carries the same pictures at the same pixels.
bool drawZombieSprite(Sheet& sheet, uint16_t index);
