// The zombies' pictures: a painter for every named sprite of the Zombies sheet that is shown.
#pragma once

#include "media/SpriteIds.h"

class Sheet;

// The Zombies sheet (kCreatureSheetWidth x kCreatureSheetHeight): every sprite that has a
// picture, drawn inside its rectangle. Returns false after printing what went wrong.
bool drawZombieSheet(Sheet& sheet);

// Paints one sprite of the Zombies sheet into its rectangle on `sheet`. Returns false for a
// sprite that has no picture (the hidden sprite). The Plants sheet calls it too: the Chomper's
// catch nodes sample the zombie's far hand and forearm from the Plants image, so that image
// carries the same pictures at the same pixels.
bool drawZombieSprite(Sheet& sheet, ZombieSprite sprite);
