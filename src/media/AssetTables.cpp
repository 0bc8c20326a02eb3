// File tables of the game's assets and sprite-sheet lookups shared with the asset generator.
#include "media/Assets.h"

// Entries are in SoundId order: decoding job n reads kSoundFiles[n] into sounds[n]. A new file
// must therefore take the same position here as its new enum value does in SoundId.
const char* const kSoundFiles[kSoundCount] = {
    "audio/sfx/winmusic.ogg",
    "audio/sfx/gulp.ogg",
    "audio/sfx/yuck.ogg",
    "audio/sfx/yuck2.ogg",
    "audio/sfx/groan.ogg",
    "audio/sfx/groan2.ogg",
    "audio/sfx/groan3.ogg",
    "audio/sfx/groan4.ogg",
    "audio/sfx/groan5.ogg",
    "audio/sfx/groan6.ogg",
    "audio/sfx/vorlek.ogg",
    "audio/sfx/vorlek2.ogg",
    "audio/sfx/vorlek3.ogg",
    "audio/sfx/vorlek4.ogg",
    "audio/sfx/vorlek5.ogg",
    "audio/sfx/vorlek6.ogg",
    "audio/sfx/siren.ogg",
    "audio/sfx/shovel.ogg",
    "audio/sfx/shieldhit.ogg",
    "audio/sfx/shieldhit2.ogg",
    "audio/sfx/portal.ogg",
    "audio/sfx/polevault.ogg",
    "audio/sfx/plant.ogg",
    "audio/sfx/plant2.ogg",
    "audio/sfx/limbs_pop.ogg",
    "audio/sfx/hugewave.ogg",
    "audio/sfx/finalwave.ogg",
    "audio/sfx/dancer.ogg",
    "audio/sfx/chomp.ogg",
    "audio/sfx/chomp2.ogg",
    "audio/sfx/chompsoft.ogg",
    "audio/sfx/bigchomp.ogg",
    "audio/sfx/awooga.ogg",
    "audio/sfx/splat.ogg",
    "audio/sfx/splat2.ogg",
    "audio/sfx/splat3.ogg",
    "audio/sfx/tap.ogg",
    "audio/sfx/tap2.ogg",
    "audio/sfx/frozen.ogg",
    "audio/sfx/newspaper_rarrgh.ogg",
    "audio/sfx/newspaper_rarrgh2.ogg",
    "audio/sfx/newspaper_rip.ogg",
    "audio/sfx/throw.ogg",
    "audio/sfx/throw2.ogg",
    "audio/sfx/plastichit.ogg",
    "audio/sfx/plastichit2.ogg",
    "audio/sfx/cherrybomb.ogg",
    "audio/sfx/doomshroom.ogg",
    "audio/sfx/lowgroan.ogg",
};

// The array size lets the compiler reject a list longer than kMusicCount, but a shorter list would
// leave trailing null pointers.
const char* const kMusicFiles[kMusicCount] = {
    "audio/music/intro1.ogg", "audio/music/main1.ogg", "audio/music/main2.ogg",
    "audio/music/main3.ogg",  "audio/music/main4.ogg", "audio/music/main5.ogg",
};

// This table is indexed by the SheetId value, not by the decoding order in kSheetOrder.
const char* const kSpriteFiles[kSheetCount] = {
    "sprites/background.png",     "sprites/court.png",       "sprites/scoreboard_bottom.png",
    "sprites/scoreboard_top.png", "sprites/fonts/green.png", "sprites/fonts/red.png",
    "sprites/fonts/white.png",    "sprites/zombies.png",     "sprites/plants.png",
    "sprites/fence.png",
};

// Every SheetId has a case, so the final return runs only for a value outside the enum, and it
// gives the background table.
const SpriteRect* sheetRects(SheetId sheet) {
    switch (sheet) {
    case SheetId::Background:
        return kBackgroundRect;
    case SheetId::Court:
        return kCourtRect;
    case SheetId::ScoreboardBottom:
        return kScoreboardBottomRect;
    case SheetId::ScoreboardTop:
        return kScoreboardTopRect;
    case SheetId::GreenFont:
        return kGreenFontGlyphs;
    case SheetId::RedFont:
        return kRedFontGlyphs;
    case SheetId::WhiteFont:
        return kWhiteFontGlyphs;
    case SheetId::Zombies:
        return kZombieSpriteRects.data();
    case SheetId::Plants:
        return kPlantSpriteRects.data();
    case SheetId::Fence:
        return kFenceRect;
    }
    return kBackgroundRect;
}

// These counts must equal the array sizes declared in Assets.h (11, 12 and 64 glyphs for the
// fonts). Every other single-image sheet has one rectangle.
int sheetRectCount(SheetId sheet) {
    switch (sheet) {
    case SheetId::GreenFont:
        return 11;
    case SheetId::RedFont:
        return 12;
    case SheetId::WhiteFont:
        return 64;
    case SheetId::Zombies:
        return kZombieSpriteTableSize;
    case SheetId::Plants:
        return kPlantSpriteTableSize;
    default:
        return 1;
    }
}

// The pixel rectangle becomes fractions of the sheet size. For example, x0 = 10 and x1 = 30 in a
// sheet 100 wide give uLeft 0.1, uRight 0.3 and width 20.
SpriteCoords spriteCoords(const SpriteRect& r, uint32_t width, uint32_t height) {
    const double w = width, h = height;
    SpriteCoords c;
    c.uLeft = static_cast<float>(r.x0 / w);
    // Because y grows downward, the bottom edge is y1. For example, y0 = 0 and y1 = 50 in a sheet
    // 200 high give vTop 0 and vBottom 0.25.
    c.vBottom = static_cast<float>(r.y1 / h);
    c.uRight = static_cast<float>(r.x1 / w);
    c.vTop = static_cast<float>(r.y0 / h);
    // Width and height stay in pixels rather than fractions, taken as differences of the
    // rectangle's edges.
    c.width = static_cast<float>(static_cast<int>(r.x1) - static_cast<int>(r.x0));
    c.height = static_cast<float>(static_cast<int>(r.y1) - static_cast<int>(r.y0));
    return c;
}
