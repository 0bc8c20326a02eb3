// Names of the sprites of the two character sheets. A name's value is the sprite's index in
// its sheet's rectangle table (media/PlantSpriteRects.cpp, media/ZombieSpriteRects.cpp); a
// sprite node stores that index. Indices without a name have an empty rectangle and are
// never shown.
#pragma once

#include <cstdint>

// Entries of the Plants sheet's rectangle table.
constexpr int kPlantSpriteTableSize = 248;
// Entries of the Zombies sheet's rectangle table.
constexpr int kZombieSpriteTableSize = 212;

enum class PlantSprite : uint16_t {
    Placeholder = 0, // a small rectangle at the table's start that no node shows

    // The Chomper.
    ChomperLowerTeeth = 72,
    ChomperFrontLeaf1 = 73,
    ChomperFrontLeaf1Tip = 74,
    ChomperFrontLeaf2 = 75,
    ChomperBackLeaf1 = 76,
    ChomperBackLeaf2 = 77,
    ChomperNeckLeaf2 = 78,
    ChomperNeckLeaf3 = 79,
    ChomperNeckLeaf4 = 80,
    ChomperNeckLeaf1 = 81,
    ChomperMouthInside = 82,
    ChomperTooth = 83,
    ChomperNeck = 84,
    ChomperStem = 85,
    ChomperRootKnot = 86,
    ChomperTongue = 88,
    ChomperUpperJaw = 89,
    ChomperHead = 90, // the head with the lower jaw

    // The Gatling's head.
    GatlingBarrel = 98,
    GatlingHead = 101,
    GatlingHelmet = 102,
    GatlingMuzzle = 103,
    GatlingMuzzleBand = 104,

    // The shooters' body, and the Peashooter's and Repeater's heads.
    ShooterBackLeaves = 122,
    BackLeafTipLeft = 123,
    BackLeafTipRight = 124,
    RepeaterCrest = 127,
    ShooterFrontLeaves = 128,
    FrontLeafTipLeft = 129,
    FrontLeafTipRight = 130,
    PeaHead = 131,
    RepeaterTuft2 = 132,
    RepeaterTuft3 = 133,
    RepeaterTuft1 = 134,
    RepeaterTuft4 = 135,
    RepeaterTuft4Tip = 136,
    RepeaterTuft2Tip = 137,
    PeaMuzzle = 138,
    PeashooterTuft = 140,
    ShooterStem = 141,
    ShooterNeck = 142,

    // The Portal's three rings.
    PortalMiddleRing = 143,
    PortalBackRing = 144,
    PortalFrontRing = 145,

    Shadow = 151,
    Pea = 176,
    PlantingMarker = 192,

    // The nuts, intact and at their two damage stages.
    TallNut = 195,
    TallNutCracked = 196,
    TallNutBroken = 197,
    WallNut = 200,
    WallNutCracked = 201,
    WallNutBroken = 202,

    BlankPixel = 204, // the same 1 x 1 transparent rectangle as ZombieSprite::Hidden
    Bar = 205,        // a 108 x 3 bar, the same rectangle as ZombieSprite::Bar

    // The SnowPea's head and its projectile.
    SnowPeaCrystal1 = 208,
    SnowPeaCrystal2 = 209,
    SnowPeaCrystal3 = 210,
    SnowPeaHead = 211,
    SnowPeaMuzzle = 212,
    SnowPea = 213,

    ChomperFrontLeaf2Tip = 214,

    // Splats: three flecks and four cores per kind, the cores used in turn.
    PeaSplatFleck1 = 215,
    PeaSplatFleck2 = 216,
    PeaSplatFleck3 = 217,
    PeaSplat1 = 218,
    PeaSplat2 = 219,
    PeaSplat3 = 220,
    PeaSplat4 = 221,
    SnowSplatFleck1 = 222,
    SnowSplatFleck2 = 223,
    SnowSplatFleck3 = 224,
    SnowSplat1 = 225,
    SnowSplat2 = 226,
    SnowSplat3 = 227,
    SnowSplat4 = 228,

    // Debris, in numbered runs that the debris effects pick from.
    NutChunk1 = 229,
    NutChunk2 = 230,
    NutChunk3 = 231,
    NutChunk4 = 232,
    NutChunk5 = 233,
    Crumb1 = 234,
    Crumb2 = 235,
    Crumb3 = 236,
    Crumb4 = 237,
    Crumb5 = 238,
    DirtClod1 = 239,
    DirtClod2 = 240,
    DirtClod3 = 241,
    DirtClod4 = 242,
    DirtClod5 = 243,
    DirtClod6 = 244,
    DirtClod7 = 245,

    PortalSwirl = 247,
};

enum class ZombieSprite : uint16_t {
    // Armour at its three stages.
    Bucket = 0,
    BucketDented = 1,
    BucketBattered = 2,
    Cone = 3,
    ConeCracked = 4,
    ConeBroken = 5,

    NewspaperEye = 59,

    // The flag bearer's farther arm.
    Flag = 60,
    FlagTorn = 61,
    FlagForearm = 62,
    FlagPole = 63, // the pole with the fist around it

    // The Football.
    FootballHead = 64,
    Helmet = 65,
    HelmetCracked = 66,
    HelmetBroken = 67,
    FootballFarHand = 70,
    FootballFarForearm = 71,
    FootballFarUpperArm = 72,
    FootballFarUpperArmStump = 73,
    FootballFarFoot = 74,
    FootballFarShin = 75,
    FootballFarThigh = 76,
    FootballHips = 77,
    FootballNearHand = 79,
    FootballNearForearm = 80,
    FootballNearUpperArm = 81,
    FootballNearFoot = 82,
    FootballNearShin = 83,
    FootballNearThigh = 84,
    FootballShoulders = 85,
    FootballBody = 86,
    FootballShoulderPad = 87,

    // The common body (and parts other zombies borrow from it).
    SkullTop = 89,
    Head = 108,
    FarHand = 115,    // also drawn from the Plants image, in a Chomper's mouth
    FarForearm = 116, // likewise
    FarArmReaching = 117,
    FarFistOnDoor = 118,
    FarUpperArm = 119,
    FarFoot = 120,
    FarShin = 121,
    FarThigh = 122,
    Jaw = 123,
    NearHand = 128,
    NearForearm = 130,
    NearArmHoldingDoor = 131,
    NearUpperArm = 132,
    NearUpperArmStump = 133,
    NearFoot = 134,
    NearShin = 135,
    NearThigh = 136,

    // The Yeti.
    YetiBody = 137,
    YetiHead = 138,
    YetiFarHand = 139,
    YetiFarForearm = 140,
    YetiFarUpperArm = 141,
    YetiFarFoot = 142,
    YetiFarShin = 143,
    YetiFarThigh = 144,
    YetiJaw = 145,
    YetiNearHand = 146,
    YetiNearForearm = 147,
    YetiNearUpperArm = 148,
    YetiNearUpperArmStump = 149,
    YetiNearFoot = 150,
    YetiNearShin = 151,
    YetiNearThigh = 152,

    Body = 154,
    Jawpiece = 155,
    Tie = 157,
    Shadow = 158,
    Hidden = 159, // one transparent pixel: a node showing it is hidden
    Bar = 160,    // a 108 x 3 strip, the same rectangle as PlantSprite::Bar

    // The Polevault.
    PolevaultBody = 162,
    PolevaultHips = 163,
    PolevaultHeadband = 164,
    PolevaultFarForearm = 165,
    PolevaultFarUpperArm = 166,
    PolevaultFarHand = 167,
    PolevaultFarToe = 168,
    PolevaultFarShin = 169,
    PolevaultFarFoot = 170,
    PolevaultFarThigh = 171,
    PolevaultNearForearm = 172,
    PolevaultNearUpperArm = 173,
    PolevaultNearUpperArmStump = 174,
    PolevaultNearFoot = 175,
    PolevaultNearShin = 176,
    PolevaultNearToe = 177,
    AthleticNearThigh = 178, // the Polevault's and the Newspaper's
    PoleLeftHalf = 179,
    PoleRightHalf = 180,

    // The screen door at its three stages.
    ScreenDoor = 181,
    ScreenDoorTorn = 182,
    ScreenDoorWrecked = 183,

    // The Newspaper.
    NewspaperBody = 184,
    Glasses = 185,
    BaldTop = 186,
    PaperGrip = 187,
    ScrapInFarHand = 188,
    ScrapStrip = 189,
    NewspaperHead = 190,
    NewspaperNearForearm = 191,
    NewspaperNearUpperArm = 192,
    NewspaperNearUpperArmStump = 193,
    NewspaperFarFoot = 194,
    NewspaperFarShin = 195,
    NewspaperFarThigh = 196,
    NewspaperHips = 197,
    NewspaperWaist = 198,
    NewspaperHeadAngry = 199,
    Newspaper = 200,
    NewspaperTorn = 201,
    NewspaperShredded = 202,
    NewspaperFarForearm = 203,
    NewspaperFarUpperArm = 204,
    NewspaperNearFoot = 205,
    NewspaperNearShin = 206,
    RageMark = 208,
};

// The sheet index a name stands for.
constexpr uint16_t spriteIndex(PlantSprite s) {
    return static_cast<uint16_t>(s);
}
constexpr uint16_t spriteIndex(ZombieSprite s) {
    return static_cast<uint16_t>(s);
}

// The sprite `k` places after `first` in a numbered run (PeaSplat1 + 2 is PeaSplat3).
constexpr PlantSprite operator+(PlantSprite first, int k) {
    return static_cast<PlantSprite>(spriteIndex(first) + k);
}
