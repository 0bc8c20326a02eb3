// The plant puppets: one constant table per tree, built with the plant's random phase.
//
// Sequences (PlantSequence): s0 idle, s2 the shot (the Chomper's lunge), s3 the Chomper's
// chewing. A node with two or more records repeats its s0 as s1, so that s2 and s3 sit at
// their numbers.
#include "entities/Plant.h"
#include "entities/PlantPuppet.h"
#include "entities/PuppetBuilder.h"

namespace {

// clang-format off

using enum PivotMode;
using enum PlantSprite;

// ---- The four shooters: one body, a head subtree per type, then the shadow. ----

constexpr PuppetRow kShooterBody[] = {
    {"root", "", 0, kNoSprite, 0, 4, {kStill}},
    {"stem", "root", 0, ShooterStem, 10, 1,
     {M().rot(-18, 18, 1.8f).sx(0.65f).sy(0.65f, 0.25f, -0.01f).y(-22).pivotAt(BottomCenter)}},
    {"neck", "stem", 0, ShooterNeck, 10, 1, {M().sx(0.65f).x(1).sy(0.65f).y(10, 4.23f, -0.169f)}},
    {"backleaf", "root", 1, ShooterBackLeaves, 11, 2, {M().sx(0.65f).x(-11).sy(0.65f).y(-20)}},
    {"backleaftip1", "backleaf", 0, BackLeafTipLeft, 11, 0, {M().sx(0.65f).x(-3).sy(0.65f).y(6)}},
    {"backleaftip2", "backleaf", 1, BackLeafTipRight, 11, 0, {M().sx(0.65f).x(24).sy(0.65f).y(8)}},
    {"frontleaf", "root", 2, ShooterFrontLeaves, 6, 2, {M().sx(0.65f).x(-17).sy(0.65f).y(-35)}},
    {"frontleaftip1", "frontleaf", 0, FrontLeafTipLeft, 6, 0, {M().sx(0.65f).x(-3).sy(0.65f).y(-2)}},
    {"frontleaftip2", "frontleaf", 1, FrontLeafTipRight, 6, 0, {M().sx(0.65f).x(39).sy(0.65f).y(4)}},
};

// The four shooter trees share this row. It hangs from root slot 3, and kShooterBody gives the
// root four slots to leave room for it. Its depth 13 is the largest any plant node uses;
// Plant::draw steps neighbouring plants 14 apart, so node depths must stay within 0..13.
constexpr PuppetRow kShadow[] = {
    {"shadow", "root", 3, Shadow, 13, 0, {M().sx(0.85f).x(-25).sy(0.85f).y(-50)}},
};

// The head of every shooter: idle sway, and the tip-and-narrow of the shot.
constexpr M kHeadIdle =
    M().rot(18, -18, -1.8f).sx(0.65f).x(-19).sy(0.65f).y(6).pivotAt(BottomCenter);
// In a motion the three numbers are start, end and step per update. Here the tip runs 9 to -9 at
// -1.8 and the width 0.65 to 0.5 at -0.015, so both finish in 10 updates.
constexpr M kHeadShot =
    M().rot(9, -9, -1.8f).sx(0.65f, 0.5f, -0.015f).x(-19).sy(0.65f).y(6).pivotAt(BottomCenter);

constexpr M kMuzzleIdle = M().rot(-4, 4, 0.2f).sx(0.65f).x(39).sy(0.65f).y(7).pivotAt(LeftCenter);
// Idle and shot share the rotation. Only the shot moves the muzzle back, from 39 to 28.5 at -1.05,
// again in 10 updates.
constexpr M kMuzzleShot =
    M().rot(-4, 4, 0.2f).sx(0.65f).x(39, 28.5f, -1.05f).sy(0.65f).y(7).pivotAt(LeftCenter);

// Head and muzzle carry three records: s0, its copy s1, and the shot s2. The tuft has only s0, so
// it keeps swaying through the shot. The head hangs from the body's neck at slot 0.
constexpr PuppetRow kPeashooterHead[] = {
    {"head", "neck", 0, PeaHead, 3, 2, {kHeadIdle, kHeadIdle, kHeadShot}},
    {"muzzle", "head", 0, PeaMuzzle, 3, 0, {kMuzzleIdle, kMuzzleIdle, kMuzzleShot}},
    {"tuft", "head", 1, PeashooterTuft, 6, 0,
     {M().rot(-10, 10, 0.75f).sx(0.65f).x(-9).sy(0.65f).y(19).pivotAt(RightCenter)}},
};

constexpr M kRepeaterOverlayIdle = M().x(19).y(28);
// It moves from 19 to 8.5 at -1.05, the same 10.5 over 10 updates as the muzzle, so the crest
// follows the muzzle back.
constexpr M kRepeaterOverlayShot = M().x(19, 8.5f, -1.05f).y(28);

// The head has six slots: muzzle 0, tufts 1 to 4 and crest 5. The two tips hang from tufts 2 and
// 4.
constexpr PuppetRow kRepeaterHead[] = {
    {"head", "neck", 0, PeaHead, 3, 6, {kHeadIdle, kHeadIdle, kHeadShot}},
    {"muzzle", "head", 0, PeaMuzzle, 3, 0, {kMuzzleIdle, kMuzzleIdle, kMuzzleShot}},
    {"tuft1", "head", 1, RepeaterTuft1, 6, 0,
     {M().rot(-10, 10, 0.75f).sx(0.65f).x(-9).sy(0.65f).y(13).pivotAt(RightCenter)}},
    {"tuft2", "head", 2, RepeaterTuft2, 6, 1,
     {M().rot(-5, 5, 0.375f).sx(0.65f).x(-3).sy(0.65f).y(25).pivotAt(RightCenter)}},
    {"tuft2tip", "tuft2", 0, RepeaterTuft2Tip, 6, 0, {M().sx(0.65f).x(-6).sy(0.65f).y(7)}},
    {"tuft3", "head", 3, RepeaterTuft3, 6, 0,
     {M().rot(10, -10, -0.75f).sx(0.65f).x(4).sy(0.65f).y(32).pivotAt(RightCenter)}},
    {"tuft4", "head", 4, RepeaterTuft4, 6, 1,
     {M().rot(5, -5, -0.375f).sx(0.65f).x(-10).sy(0.65f).y(14).pivotAt(RightCenter)}},
    {"tuft4tip", "tuft4", 0, RepeaterTuft4Tip, 6, 0, {M().sx(0.65f).x(-4).sy(0.65f).y(3)}},
    {"overlay", "head", 5, RepeaterCrest, 2, 0,
     {kRepeaterOverlayIdle, kRepeaterOverlayIdle, kRepeaterOverlayShot}},
};

constexpr M kGatlingMuzzleIdle =
    M().rot(-2, 2, 0.1f).sx(0.65f).x(37).sy(0.65f).y(7).pivotAt(LeftCenter);
// This pulls back 8.5 at -0.85, so the Gatling muzzle also takes 10 updates. The muzzlefront row
// uses the same motions and moves with it.
constexpr M kGatlingMuzzleShot =
    M().rot(-2, 2, 0.1f).sx(0.65f).x(37, 28.5f, -0.85f).sy(0.65f).y(7).pivotAt(LeftCenter);
// In its shot record each barrel pulls back 10 at -1, which is 10 updates like the rest of the
// shot.
constexpr M kBarrel1Idle = M().sx(0.65f).x(53).sy(0.65f).y(20);
constexpr M kBarrel1Shot = M().sx(0.65f).x(53, 43, -1).sy(0.65f).y(20);
constexpr M kBarrel2Idle = M().sx(0.65f).x(50).sy(0.65f).y(12);
constexpr M kBarrel2Shot = M().sx(0.65f).x(50, 40, -1).sy(0.65f).y(12);
constexpr M kBarrel3Idle = M().sx(0.65f).x(50).sy(0.65f).y(28);
constexpr M kBarrel3Shot = M().sx(0.65f).x(50, 40, -1).sy(0.65f).y(28);
constexpr M kBarrel4Idle = M().sx(0.65f).x(47).sy(0.65f).y(20);
constexpr M kBarrel4Shot = M().sx(0.65f).x(47, 37, -1).sy(0.65f).y(20);
constexpr M kGatlingOverlayIdle = M().sx(0.65f).x(-10).sy(0.65f).y(-2);
// Only the shot record tilts the helmet, from -9 to 9 at 1.8 over 10 updates.
constexpr M kGatlingOverlayShot =
    M().rot(-9, 9, 1.8f).sx(0.65f).x(-10).sy(0.65f).y(-2).pivotAt(BottomCenter);

// There are seven slots, one per row below. The four barrels share one sprite at different
// offsets.
constexpr PuppetRow kGatlingHead[] = {
    {"head", "neck", 0, GatlingHead, 3, 7, {kHeadIdle, kHeadIdle, kHeadShot}},
    {"muzzle", "head", 0, GatlingMuzzle, 3, 0,
     {kGatlingMuzzleIdle, kGatlingMuzzleIdle, kGatlingMuzzleShot}},
    {"muzzlefront", "head", 1, GatlingMuzzleBand, 1, 0,
     {kGatlingMuzzleIdle, kGatlingMuzzleIdle, kGatlingMuzzleShot}},
    {"barrel1", "head", 2, GatlingBarrel, 2, 0, {kBarrel1Idle, kBarrel1Idle, kBarrel1Shot}},
    {"barrel2", "head", 3, GatlingBarrel, 2, 0, {kBarrel2Idle, kBarrel2Idle, kBarrel2Shot}},
    {"barrel3", "head", 4, GatlingBarrel, 2, 0, {kBarrel3Idle, kBarrel3Idle, kBarrel3Shot}},
    {"barrel4", "head", 5, GatlingBarrel, 2, 0, {kBarrel4Idle, kBarrel4Idle, kBarrel4Shot}},
    {"overlay", "head", 6, GatlingHelmet, 1, 0,
     {kGatlingOverlayIdle, kGatlingOverlayIdle, kGatlingOverlayShot}},
};

constexpr M kSnowMuzzleIdle =
    M().rot(-4, 4, 0.2f).sx(0.65f).x(39).sy(0.65f).y(9).pivotAt(LeftCenter);
constexpr M kSnowMuzzleShot =
    M().rot(-4, 4, 0.2f).sx(0.65f).x(39, 28.5f, -1.05f).sy(0.65f).y(9).pivotAt(LeftCenter);

// There are four slots: the muzzle and three crystals. The crystals have only s0.
constexpr PuppetRow kSnowPeaHead[] = {
    {"head", "neck", 0, SnowPeaHead, 3, 4, {kHeadIdle, kHeadIdle, kHeadShot}},
    {"muzzle", "head", 0, SnowPeaMuzzle, 3, 0, {kSnowMuzzleIdle, kSnowMuzzleIdle, kSnowMuzzleShot}},
    {"tuft1", "head", 1, SnowPeaCrystal1, 6, 0,
     {M().rot(-3, 3, 0.15f).sx(0.65f).x(-9).sy(0.65f).y(1).pivotAt(RightCenter)}},
    {"tuft2", "head", 2, SnowPeaCrystal2, 6, 0,
     {M().rot(2.5f, -2.5f, -0.1875f).sx(0.65f).x(-9).sy(0.65f).y(20).pivotAt(RightCenter)}},
    {"tuft3", "head", 3, SnowPeaCrystal3, 6, 0,
     {M().rot(-5, 5, 0.375f).sx(0.65f).x(-10).sy(0.65f).y(3).pivotAt(RightCenter)}},
};

// ---- The Chomper. ----

constexpr M kChomperBase = M().sx(0.8f).x(5).sy(0.8f).y(-20);
constexpr M kChomperStemIdle =
    M().rot(-10, 10, 0.25f).sx(0.8f).x(-17).sy(0.8f).y(4.75f).pivotAt(BottomCenter);
// The lunge bends the stem from 0 to -90 at -9 and stretches its height from 0.8 to 2.3 at 0.15,
// both in 10 updates.
constexpr M kChomperStemLunge =
    M().rot(0, -90, -9).sx(0.8f).x(-17).sy(0.8f, 2.3f, 0.15f).y(4.75f).pivotAt(BottomCenter);
constexpr M kChomperNeckIdle =
    M().rot(-10, 10, 0.25f).sx(0.8f).sy(0.8f).y(18).pivotAt(BottomCenter);
// The neck turns the other way, from 0 to 90 at 9, while moving 20 in x and in y at 2 per update.
// That is 10 updates, in step with the stem.
constexpr M kChomperNeckLunge =
    M().rot(0, 90, 9).sx(0.8f).x(0, 20, 2).sy(0.8f).y(18, 38, 2).pivotAt(BottomCenter);
constexpr M kNeckleaf1 = M().rot(-10, 10, 0.75f).x(3).y(7.5f).pivotAt(RightCenter);
constexpr M kNeckleaf2 = M().rot(-5, 5, 0.375f).x(-8).y(12).pivotAt(RightCenter);
constexpr M kNeckleaf3 = M().rot(5, -5, -0.375f).y(11.25f).pivotAt(RightCenter);
constexpr M kNeckleaf4 = M().rot(10, -10, -0.75f).x(6).y(22.75f).pivotAt(RightCenter);
constexpr M kChomperHeadIdle =
    M().rot(20, 30, 0.75f).sx(0.8f).x(6.5f).sy(0.8f).y(-36.5f).pivotAt(TopLeft);
constexpr M kChomperHeadLunge =
    M().rot(20, 0, -2).sx(0.8f).x(6.5f).sy(0.8f).y(-36.5f).pivotAt(TopLeft);
// The chewing motions run longer: the head swings from 42 to 30 at -0.25 (48 updates) while
// shifting from 3.5 to 9.5 at 0.2 (30 updates).
constexpr M kChomperHeadChew =
    M().rot(42, 30, -0.25f).sx(0.8f).x(3.5f, 9.5f, 0.2f).sy(0.8f).y(-36.5f).pivotAt(TopLeft);
constexpr M kChomperMouth = M().sx(0.8f).x(8.75f).sy(0.8f).y(7.25f);
constexpr M kChomperHeadback = M().sx(0.8f).x(12).sy(0.8f).y(12);
constexpr M kTongueIdle = M().sx(0.8f).x(10, 20, 0.25f).sy(0.8f).y(22);
// In the lunge the tongue stretches from 0.8 to 2.8 at 0.2, which is 10 updates. Its x drift is
// the same as in idle.
constexpr M kTongueLunge = M().sx(0.8f, 2.8f, 0.2f).x(10, 20, 0.25f).sy(0.8f).y(22);
constexpr M kJawIdle = M().rot(0, 10, 0.5f).sx(0.8f).x(13.5f).sy(0.8f).y(9).pivotAt(LeftCenter);
constexpr M kJawLunge =
    M().rot(10, 30, 2).sx(0.8f).x(13.5f).sy(0.8f).y(9, 5, -0.4f).pivotAt(LeftCenter);
// The chewing jaw pivots at its top left instead of its left centre, and closes from 0 to -5 at
// -0.125 over 40 updates.
constexpr M kJawChew = M().rot(0, -5, -0.125f).sx(0.8f).x(13.5f).sy(0.8f).y(9).pivotAt(TopLeft);
constexpr M kTooth1 = M().rot(58).sx(0.8f).x(5).sy(0.8f).y(22).pivotAt(BottomCenter);

// The four-record nodes (stem, neck, head, tongue, jaw) follow both the lunge and the chewing. The
// two-record nodes repeat s0 as s1; they have no s2 or s3, so they go on idling through both. The
// single-record nodes only ever run s0.
constexpr PuppetRow kChomper[] = {
    {"root", "", 0, kNoSprite, 0, 2, {kStill}},
    {"base", "root", 0, ChomperRootKnot, 10, 5, {kChomperBase, kChomperBase}},
    {"stem", "base", 0, ChomperStem, 10, 1,
     {kChomperStemIdle, kChomperStemIdle, kChomperStemLunge, kChomperStemIdle}},
    {"neck", "stem", 0, ChomperNeck, 10, 6,
     {kChomperNeckIdle, kChomperNeckIdle, kChomperNeckLunge, kChomperNeckIdle}},
    {"neckleaf1", "neck", 0, ChomperNeckLeaf1, 8, 0, {kNeckleaf1, kNeckleaf1}},
    {"neckleaf2", "neck", 1, ChomperNeckLeaf2, 7, 0, {kNeckleaf2, kNeckleaf2}},
    {"neckleaf3", "neck", 2, ChomperNeckLeaf3, 8, 0, {kNeckleaf3, kNeckleaf3}},
    {"neckleaf4", "neck", 3, ChomperNeckLeaf4, 9, 0, {kNeckleaf4, kNeckleaf4}},
    {"head", "neck", 4, ChomperHead, 3, 3,
     {kChomperHeadIdle, kChomperHeadIdle, kChomperHeadLunge, kChomperHeadChew}},
    {"mouth", "head", 0, ChomperLowerTeeth, 3, 1, {kChomperMouth, kChomperMouth}},
    {"catch1", "mouth", 0, ZombieSprite::Hidden, 2, 1,
     {M().rot(-24, -8, 1.225f).x(2).y(-4).pivotAt(TopRight)}},
    {"catch2", "catch1", 0, ZombieSprite::Hidden, 3, 0, {M().x(2).y(-14)}},
    {"headback", "head", 1, ChomperMouthInside, 5, 0, {kChomperHeadback, kChomperHeadback}},
    {"tongue", "head", 2, ChomperTongue, 4, 0, {kTongueIdle, kTongueIdle, kTongueLunge, kTongueIdle}},
    {"jaw", "neck", 5, ChomperUpperJaw, 3, 4, {kJawIdle, kJawIdle, kJawLunge, kJawChew}},
    {"tooth1", "jaw", 0, ChomperTooth, 5, 0, {kTooth1, kTooth1}},
    {"tooth2", "jaw", 1, ChomperTooth, 5, 0,
     {M().rot(40).sx(0.8f).x(9.5f).sy(0.8f).y(25).pivotAt(BottomCenter)}},
    {"tooth3", "jaw", 2, ChomperTooth, 5, 0,
     {M().rot(30).sx(0.8f).x(16).sy(0.8f).y(28).pivotAt(BottomCenter)}},
    {"tooth4", "jaw", 3, ChomperTooth, 5, 0,
     {M().rot(15).sx(0.8f).x(25).sy(0.8f).y(29).pivotAt(BottomCenter)}},
    {"backleaf1", "base", 1, ChomperBackLeaf1, 11, 0, {M().sx(0.65f).x(-21).sy(0.65f).y(-5)}},
    {"backleaf2", "base", 2, ChomperBackLeaf2, 11, 0, {M().sx(0.65f).x(3.5f).sy(0.65f).y(-5)}},
    {"frontleaf1", "base", 3, ChomperFrontLeaf1, 6, 1, {M().sx(0.65f).x(-24).sy(0.65f).y(-14)}},
    {"frontleaftip1", "frontleaf1", 0, ChomperFrontLeaf1Tip, 6, 0,
     {M().sx(0.65f).x(-11).sy(0.65f).y(0.75f)}},
    {"frontleaf2", "base", 4, ChomperFrontLeaf2, 0, 1, {M().sx(0.65f).x(1).sy(0.65f).y(-12.25f)}},
    {"frontleaftip2", "frontleaf2", 0, ChomperFrontLeaf2Tip, 0, 0, {M().sx(0.65f).x(24.5f).sy(0.65f).y(3)}},
    {"shadow", "root", 1, Shadow, 13, 0, {M().sx(0.85f).x(-25).sy(0.85f).y(-50)}},
};

// ---- The nuts: a swaying body and a shadow; only the body's sprite differs. ----

constexpr M kNutBodyIdle =
    M().rot(-2, 2, 0.1f).sx(0.65f).x(-22).sy(0.65f, 0.66f, 0.001f).y(-35).pivotAt(BottomCenter);
constexpr M kNutShadow = M().sx(0.85f).x(-22).sy(0.85f).y(-50);

// The body sits in root slot 0, the path kNutBody names. Plant::onDamageThreshold swaps its
// sprite, and Plant::bitten rewrites its single Idle record.
constexpr PuppetRow kWallNut[] = {
    {"root", "", 0, kNoSprite, 0, 2, {kStill}},
    {"body", "root", 0, WallNut, 3, 0, {kNutBodyIdle}},
    {"shadow", "root", 1, Shadow, 13, 0, {kNutShadow}},
};

// This matches kWallNut except for the body's sprite. Both use kNutBodyIdle, which sways from -2
// to 2 at 0.1 over 40 updates and changes height from 0.65 to 0.66 at 0.001 over 10 updates.
constexpr PuppetRow kTallNut[] = {
    {"root", "", 0, kNoSprite, 0, 2, {kStill}},
    {"body", "root", 0, TallNut, 3, 0, {kNutBodyIdle}},
    {"shadow", "root", 1, Shadow, 13, 0, {kNutShadow}},
};

// ---- The Portal: three pulsing layers at one depth, no shadow. ----

constexpr PuppetRow kPortal[] = {
    {"root", "", 0, kNoSprite, 0, 3, {kStill}},
    {"back", "root", 0, PortalBackRing, 3, 0, {M().sx(1, 1.15f, 0.005f).x(-30).sy(0.9f).y(-47)}},
    {"middle", "root", 1, PortalMiddleRing, 3, 0, {M().sx(1, 1.15f, 0.005f).x(-13).sy(0.9f).y(-36)}},
    {"front", "root", 2, PortalFrontRing, 3, 0, {M().sx(1, 1.15f, 0.005f).x(-32).sy(0.9f).y(-47)}},
};

// ---- Any other type value: a chain of three bars. ----

constexpr PuppetRow kThreeBars[] = {
    {"root", "", 0, kNoSprite, 0, 1, {kStill}},
    {"bar1", "root", 0, Bar, 3, 1,
     {M().rot(0, 7200, 1).sx(1, 2, 0.025f).pivotAt(BottomLeft)}},
    {"bar2", "bar1", 0, Bar, 3, 1,
     {M().rot(-90, 90, 2).x(108, 216, 2.7f).pivotAt(LeftCenter)}},
    {"bar3", "bar2", 0, Bar, 3, 0, {M().rot(45, 135, 2).x(54).pivotAt(BottomCenter)}},
};

// clang-format on

// ---- Each type's tree, as the tables it strings together ---------------------------------

using Tables = std::span<const PuppetRow>;

// Each shooter tree is the shared body, then its own head subtree hung on the body's neck, then
// the shared shadow hung on root slot 3.
constexpr Tables kPeashooter[] = {kShooterBody, kPeashooterHead, kShadow};
constexpr Tables kRepeater[] = {kShooterBody, kRepeaterHead, kShadow};
constexpr Tables kGatling[] = {kShooterBody, kGatlingHead, kShadow};
constexpr Tables kSnowPea[] = {kShooterBody, kSnowPeaHead, kShadow};

// ---- Every named node path (PlantPuppet.h) leads to the node of its name -----------------

constexpr bool reaches(PuppetTables tree, const NodePath& path, std::string_view node) {
    // This finds the name of the node that the path's slots lead to from the root, and compares it
    // with the expected name.
    return nodeNameAt(tree, path) == node;
}
// A single-table tree (the Chomper, the nuts, the Portal, the bars) is wrapped as a one-table
// list, so it is checked the same way as the shooters.
constexpr bool reaches(Tables rows, const NodePath& path, std::string_view node) {
    const Tables tree[] = {rows};
    return reaches(PuppetTables(tree), path, node);
}

// The four shooters share kShooterBody and so the same stem, but each tree is still checked as it
// is built.
static_assert(reaches(kPeashooter, kPlantFirstNode, "stem"));
static_assert(reaches(kRepeater, kPlantFirstNode, "stem"));
static_assert(reaches(kGatling, kPlantFirstNode, "stem"));
static_assert(reaches(kSnowPea, kPlantFirstNode, "stem"));
static_assert(reaches(kChomper, kPlantFirstNode, "base"));
// The Portal's three rings all sit at depth 3 and widen from 1 to 1.15 at 0.005 over 30 updates.
// Its first slot holds the back ring.
static_assert(reaches(kPortal, kPlantFirstNode, "back"));
// The bars' tree is checked as well, because a type with no case still needs a first node for
// debris to start from.
static_assert(reaches(kThreeBars, kPlantFirstNode, "bar1"));
static_assert(reaches(kWallNut, kNutBody, "body"));
static_assert(reaches(kTallNut, kNutBody, "body"));
// The path {0,0,0,4,0,0} goes from the root to base, stem and neck through slot 0 each, then
// through slot 4 to head, and through slot 0 each to mouth and catch1. kChomperCatch2 adds
// catch1's slot 0. Moving a row's slot or parent makes this fail while compiling.
static_assert(reaches(kChomper, kChomperCatch1, "catch1"));
static_assert(reaches(kChomper, kChomperCatch2, "catch2"));

} // namespace

// Every named type builds its own tree with the given phase.
Puppet buildPlantPuppet(PlantType type, uint32_t phase) {
    switch (type) {
    case PlantType::Peashooter:
        return buildPuppet(kPeashooter, phase);
    case PlantType::Repeater:
        return buildPuppet(kRepeater, phase);
    case PlantType::Gatling:
        return buildPuppet(kGatling, phase);
    case PlantType::SnowPea:
        return buildPuppet(kSnowPea, phase);
    case PlantType::Chomper:
        return buildPuppet(kChomper, phase);
    case PlantType::WallNut:
        return buildPuppet(kWallNut, phase);
    case PlantType::TallNut:
        return buildPuppet(kTallNut, phase);
    case PlantType::Portal:
        return buildPuppet(kPortal, phase);
    }
    // Only a value that no case names reaches this line, such as PlantType(8) from a cast. Plant's
    // constructor lets such a value through, so that plant gets the three bars.
    return buildPuppet(kThreeBars, phase);
}
