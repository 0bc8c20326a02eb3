// Asset identities, file tables and sprite-sheet geometry.
#pragma once

#include "media/SpriteIds.h"

#include <array>
#include <cstdint>

enum class SoundId : uint16_t {
    WinMusic = 0,
    Gulp,
    Yuck,
    Yuck2,
    Groan,
    Groan2,
    Groan3,
    Groan4,
    Groan5,
    Groan6,
    Vorlek,
    Vorlek2,
    Vorlek3,
    Vorlek4,
    Vorlek5,
    Vorlek6,
    Siren,
    Shovel,
    ShieldHit,
    ShieldHit2,
    Portal,
    Polevault,
    Plant,
    Plant2,
    LimbsPop,
    HugeWave,
    FinalWave,
    Dancer,
    Chomp,
    Chomp2,
    ChompSoft,
    BigChomp,
    Awooga,
    Splat,
    Splat2,
    Splat3,
    Tap,
    Tap2,
    Frozen,
    NewspaperRarrgh,
    NewspaperRarrgh2,
    NewspaperRip,
    Throw,
    Throw2,
    PlasticHit,
    PlasticHit2,
    CherryBomb,
    DoomShroom,
    LowGroan,
};
constexpr int kSoundCount = 49;
constexpr int kMusicCount = 6;

enum class SheetId : uint8_t {
    Background = 0,
    Court,
    ScoreboardBottom,
    ScoreboardTop,
    GreenFont,
    RedFont,
    WhiteFont,
    Zombies,
    Plants,
    Fence,
};
constexpr int kSheetCount = 10;

// A sprite of one of the character sheets, by name, with the sheet the name belongs to.
// Converts from either sheet's names; the default is no sprite at all (a puppet's root).
struct SheetSprite {
    SheetId sheet = SheetId::Background;
    uint16_t index = 0;

    constexpr SheetSprite() = default;
    constexpr SheetSprite(PlantSprite s) : sheet(SheetId::Plants), index(spriteIndex(s)) {}
    constexpr SheetSprite(ZombieSprite s) : sheet(SheetId::Zombies), index(spriteIndex(s)) {}
};

// One sprite's rectangle in its sheet image; y grows downward.
struct SpriteRect {
    uint16_t x0, y0, x1, y1;
};

// Texture coordinates and pixel size of one sprite.
struct SpriteCoords {
    float uLeft, vBottom, uRight, vTop;
    float width, height;
};

struct TextureInfo {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t textureId = 0;
    const SpriteRect* rects = nullptr;
};

extern const char* const kSoundFiles[kSoundCount];
extern const char* const kMusicFiles[kMusicCount];
extern const char* const kSpriteFiles[kSheetCount];

// Rectangle tables, one per sheet (SpriteRects.cpp).
extern const SpriteRect kBackgroundRect[1];
extern const SpriteRect kCourtRect[1];
extern const SpriteRect kScoreboardBottomRect[1];
extern const SpriteRect kScoreboardTopRect[1];
extern const SpriteRect kFenceRect[1];
extern const SpriteRect kGreenFontGlyphs[11];
extern const SpriteRect kRedFontGlyphs[12];
extern const SpriteRect kWhiteFontGlyphs[64];
// The two character sheets, by sprite index (the values of ZombieSprite and PlantSprite).
extern const std::array<SpriteRect, kZombieSpriteTableSize> kZombieSpriteRects;
extern const std::array<SpriteRect, kPlantSpriteTableSize> kPlantSpriteRects;
inline const SpriteRect& spriteRect(ZombieSprite s) {
    return kZombieSpriteRects[spriteIndex(s)];
}
inline const SpriteRect& spriteRect(PlantSprite s) {
    return kPlantSpriteRects[spriteIndex(s)];
}

// The rectangle table and entry count of each sheet, by SheetId.
const SpriteRect* sheetRects(SheetId sheet);
int sheetRectCount(SheetId sheet);

// The 1 x 1 transparent sprite of the Zombies sheet; a node showing it is hidden.
constexpr uint16_t kHiddenSprite = spriteIndex(ZombieSprite::Hidden);

// Texture coordinates of sprite `rect` in a sheet of the given pixel size.
SpriteCoords spriteCoords(const SpriteRect& rect, uint32_t width, uint32_t height);
