// The zombie puppet tables.
//
// Six types share the common body (Regular, Flag, Conehead, Buckethead, Screendoor, Dancing)
// and differ in a few nodes, so the body is kept as segments that each type strings together;
// the Polevault, Newspaper, Football and Yeti have tables of their own. Record index is the
// sequence (ZombieSequence): idle, walk, eat, house, jump.
#include "entities/PuppetBuilder.h"
#include "entities/Zombie.h"
#include "entities/ZombiePuppet.h"

#include <cstdlib>
#include <initializer_list>
#include <string_view>

namespace {

// clang-format off

using enum ZombieSprite;
// Short aliases for the pivot modes that pivotAt takes in the tables below.
// ZombieEffectPuppets.cpp declares kTopRight and kBottomCenter again, but each copy sits in its
// own file's unnamed namespace, so they do not clash.
constexpr PivotMode kTopCenter = PivotMode::TopCenter;
constexpr PivotMode kTopRight = PivotMode::TopRight;
constexpr PivotMode kBottomRight = PivotMode::BottomRight;
constexpr PivotMode kBottomCenter = PivotMode::BottomCenter;
constexpr PivotMode kRightCenter = PivotMode::RightCenter;
constexpr PivotMode kLeftCenter = PivotMode::LeftCenter;

// ---- The common body -------------------------------------------------------------------

constexpr PuppetRow kBodyRoot[] = {
    {"root", "", 0, kNoSprite, 0, 3, {kStill}},
};

// The root's slot 0 and the parent of both the torso (its slot 0, from kTorso) and the near shin
// (its slot 1, from kLegs), so its swing carries the whole upper body. By the span-to-step ratio,
// rot(1, 9, 0.2f) takes (9 - 1) / 0.2 = 40 steps; the flag bearer's rot(1, 4, 0.05f) takes 60,
// which gives a smaller, slower swing.
constexpr PuppetRow kNearThigh[] = {
    {"nearthigh", "root", 0, NearThigh, 12, 2,
     {M().rot(1, 9, 0.2f).x(27).y(-15).pivotAt(kTopCenter)}},
};
// The flag bearer steps more stiffly.
constexpr PuppetRow kFlagNearThigh[] = {
    {"nearthigh", "root", 0, NearThigh, 12, 2,
     {M().rot(1, 4, 0.05f).x(27).y(-15).pivotAt(kTopCenter)}},
};

// The near leg hangs downward from nearthigh, while the far leg is built upward from the root's
// slot 1: farfoot, then farshin, then farthigh. The shin's rot(-1, -9, -0.2f) mirrors the thigh
// over the same 40 steps, and farshin's rot(0, 10, 0.25f) also takes 40 steps, so both legs keep
// time with the thigh.
constexpr PuppetRow kLegs[] = {
    {"nearshin", "nearthigh", 1, NearShin, 13, 1,
     {M().rot(-1, -9, -0.2f).x(10).y(-20).pivotAt(kTopCenter)}},
    {"nearfoot", "nearshin", 0, NearFoot, 16, 0,
     {M().rot(1, 9, 0.2f).x(-18).y(-10).pivotAt(kBottomRight)}},
    {"farfoot", "root", 1, FarFoot, 15, 1, {M().x(7).y(-34)}},
    {"farshin", "farfoot", 0, FarShin, 17, 1, {M().rot(0, 10, 0.25f)}},
    {"farthigh", "farshin", 0, FarThigh, 18, 0, {M().x(16).y(27)}},
};

// The body declares 5 child slots, and later tables must fill them: pendant 0 and spare 1
// (kPendantAndSpare), head 2, far upper arm 3 and near upper arm 4. rot(5, -5, -0.1f) takes 100
// steps, and the steady torso's rot(2, -2, -0.04f) also takes 100, so its sway has the same timing
// with a smaller angle.
constexpr PuppetRow kTorso[] = {
    {"body", "nearthigh", 0, Body, 9, 5,
     {M().rot(5, -5, -0.1f).x(-25).y(20).pivotAt(kBottomRight)}},
};
// Flag and Screendoor carry something and sway less.
constexpr PuppetRow kSteadyTorso[] = {
    {"body", "nearthigh", 0, Body, 9, 5,
     {M().rot(2, -2, -0.04f).x(-25).y(20).pivotAt(kBottomRight)}},
};

// These rows fill slots 0 and 1 of the body, so the head and arm tables can use slots 2 to 4.
constexpr PuppetRow kPendantAndSpare[] = {
    {"pendant", "body", 0, Tie, 3, 0, {M().rot(12, -8, -0.3f).y(15).pivotAt(kTopCenter)}},
    {"spare", "body", 1, Hidden, 9, 0, {M().x(15).y(15)}},
};

// Head and jaw nod while idle and walking; eating holds the head and works the jaw faster.
constexpr Records kHeadRecords{M().rot(-12, 5, 0.25f).x(-24.5f).y(51.75f).pivotAt(kBottomCenter),
                               M().rot(-12, 5, 0.25f).x(-24.5f).y(51.75f).pivotAt(kBottomCenter),
                               M().rot(7).x(-24.5f).y(51.75f).pivotAt(kBottomCenter)};
// Three records in sequence order: idle, walk and eat. The eat record's step of -1 covers the 16
// degrees from 4 to -12 in 16 steps instead of 80, which makes the jaw work five times faster.
// Nodes with these records run their first record for House and Jump.
constexpr Records kJawRecords{M().rot(4, -12, -0.2f).x(10.2f).y(-9.5f).pivotAt(kTopRight),
                              M().rot(4, -12, -0.2f).x(10.2f).y(-9.5f).pivotAt(kTopRight),
                              M().rot(4, -12, -1).x(10.2f).y(-9.5f).pivotAt(kTopRight)};

// The head declares two child slots, filled by top (slot 0) and jaw (slot 1, from kJaw or
// kJawWithPiece). kArmouredHead differs only in declaring a third slot for the cone or bucket row.
constexpr PuppetRow kHead[] = {
    {"head", "body", 2, Head, 11, 2, kHeadRecords},
    {"top", "head", 0, SkullTop, 11, 0, {M().rot(-2, 3, 0.25f).x(-5).y(20)}},
};
// Cone and bucket wearers have a third slot on the head.
constexpr PuppetRow kArmouredHead[] = {
    {"head", "body", 2, Head, 11, 3, kHeadRecords},
    {"top", "head", 0, SkullTop, 11, 0, {M().rot(-2, 3, 0.25f).x(-5).y(20)}},
};

// A jaw with no child slots. With it, the kCommonJawpiece path ends at a missing node.
constexpr PuppetRow kJaw[] = {
    {"jaw", "head", 1, Jaw, 11, 0, kJawRecords},
};
// The same jaw with one child slot, so kCommonJawpiece {0, 0, 2, 1, 0} reaches the jawpiece.
constexpr PuppetRow kJawWithPiece[] = {
    {"jaw", "head", 1, Jaw, 11, 1, kJawRecords},
    {"jawpiece", "jaw", 0, Jawpiece, 10, 0, {M().x(8).y(-5)}},
};

// The head's slot 2, which exists only under kArmouredHead. This is why kCone and kBucket hold the
// same path.
constexpr PuppetRow kConeRow[] = {
    {"cone", "head", 2, Cone, 10, 0, {M().x(2.5f).y(22)}},
};
// Shares slot 2 with the cone. A tree strings together only one of these two rows.
constexpr PuppetRow kBucketRow[] = {
    {"bucket", "head", 2, Bucket, 10, 0, {M().x(-7).y(1.75f)}},
};

// Four records cover idle, walk, eat and house, and the hand has one record for every sequence.
// While eating, the upper arm's rot(-8, -32, -1.6f) sweeps 24 degrees in 15 steps, against about
// 71 steps for the 16-degree idle and walk swing.
constexpr PuppetRow kFarArm[] = {
    {"farupperarm", "body", 3, FarUpperArm, 22, 1,
     {M().rot(-24, -8, 0.225f).x(3).y(23.5f).pivotAt(kTopRight),
      M().rot(-24, -8, 0.225f).x(3).y(23.5f).pivotAt(kTopRight),
      M().rot(-8, -32, -1.6f).x(3).y(23.5f).pivotAt(kTopRight),
      M().rot(-17, -80, -2).x(3).y(23.5f).pivotAt(kTopRight)}},
    {"farforearm", "farupperarm", 0, FarForearm, 20, 1,
     {M().rot(5).x(-2.5f).y(-19).pivotAt(kTopRight), M().rot(5).x(-2.5f).y(-19).pivotAt(kTopRight),
      M().rot(-8, -80, -3.2f).x(-2.5f).y(-19).pivotAt(kTopRight),
      M().rot(-60).x(-2.5f).y(-19).pivotAt(kTopRight)}},
    {"farhand", "farforearm", 0, FarHand, 21, 0, {M().x(2).y(-14)}},
};
// The eat and house records move the upper arm's pivot from kTopRight to kTopCenter, and they give
// the forearm a rotation that the first two records lack. The forearm at slot 0 is the node that
// kCommonNearForearm names and that a dropped arm starts from.
constexpr PuppetRow kNearArm[] = {
    {"nearupperarm", "body", 4, NearUpperArm, 1, 1,
     {M().rot(8, 13, 0.05f).x(23.5f).y(23.5f).pivotAt(kTopRight),
      M().rot(8, 13, 0.05f).x(23.5f).y(23.5f).pivotAt(kTopRight),
      M().rot(13, -25, -1.85f).x(23.5f).y(23.5f).pivotAt(kTopCenter),
      M().rot(13, -47, -2).x(23.5f).y(23.5f).pivotAt(kTopCenter)}},
    {"nearforearm", "nearupperarm", 0, NearForearm, 0, 1,
     {M().x(-12).y(-25), M().x(-12).y(-25),
      M().rot(-17, -80, -1.15f).x(-12).y(-25).pivotAt(kTopRight),
      M().rot(-80).x(-12).y(-25).pivotAt(kTopRight)}},
    {"nearhand", "nearforearm", 0, NearHand, 2, 0, {M().x(-4).y(-22)}},
};

// The flag bearer's farther arm holds the flag and does not swing.
constexpr PuppetRow kFlagFarArm[] = {
    {"farupperarm", "body", 3, FarArmReaching, 20, 1, {M().x(-32).y(23)}},
    {"farforearm", "farupperarm", 0, FlagForearm, 21, 1, {M().rot(45).x(-9).y(3)}},
    {"flagpole", "farforearm", 0, FlagPole, 21, 1, {kStill}},
    {"flag", "flagpole", 0, Flag, 21, 0, {M().x(21).y(27)}},
};

// The screen door hangs from the nearer arm and turns against it, so it keeps its angle to
// the body.
constexpr PuppetRow kScreendoorFarArm[] = {
    {"farupperarm", "body", 3, FarArmReaching, 20, 1, {M().x(-32).y(23)}},
    {"farforearm", "farupperarm", 0, FarFistOnDoor, 21, 0, {M().x(-9).y(3)}},
};
// The door takes slot 0 of the upper arm, where the common arm puts its forearm. As a result,
// kScreenDoor and kCommonNearForearm are the same path {0, 0, 4, 0}. The door's rot(-8, -13,
// -0.05f) is the exact negative of the arm's rot(8, 13, 0.05f), both over 100 steps, so their sum
// stays at 0.
constexpr PuppetRow kScreendoorNearArm[] = {
    {"nearupperarm", "body", 4, NearArmHoldingDoor, 1, 1,
     {M().rot(8, 13, 0.05f).x(5.5f).y(5.5f).pivotAt(kTopRight)}},
    {"door", "nearupperarm", 0, ScreenDoor, 3, 0,
     {M().rot(-8, -13, -0.05f).x(-40.5f).y(-55.5f).pivotAt(kTopRight)}},
};

// The root's slot 2. It has one record with no rotation, so it stays put under the moving body.
constexpr PuppetRow kBodyShadow[] = {
    {"shadow", "root", 2, Shadow, 24, 0, {M().y(-50)}},
};

// ---- The Polevault ----------------------------------------------------------------------

constexpr PuppetRow kPolevault[] = {
    {"root", "", 0, kNoSprite, 0, 3, {kStill}},
    {"nearthigh", "root", 0, AthleticNearThigh, 12, 2,
     {M().rot(1, 9, 0.2f).x(39).y(-2).pivotAt(kTopCenter),
      M().rot(1, 9, 0.2f).x(39).y(-2).pivotAt(kTopCenter),
      M().rot(1, 9, 0.2f).x(39).y(-2).pivotAt(kTopCenter),
      M().rot(1, 9, 0.2f).x(39).y(-2).pivotAt(kTopCenter),
      M().rot(9, -90, -3.3f).x(39).y(-2).pivotAt(kTopCenter)}},
    {"nearshin", "nearthigh", 1, PolevaultNearShin, 13, 1,
     {M().rot(-1, -9, -0.2f).y(-23).pivotAt(kTopCenter)}},
    {"nearfoot", "nearshin", 0, PolevaultNearFoot, 16, 1, {M().x(-6).y(-16.5f)}},
    {"neartoe", "nearfoot", 0, PolevaultNearToe, 16, 0, {M().x(-11)}},
    {"farfoot", "root", 1, PolevaultFarFoot, 14, 2, {M().x(14).y(-34)}},
    {"fartoe", "farfoot", 0, PolevaultFarToe, 15, 0, {M().rot(0, 10, 0.25f).x(-10).y(2)}},
    {"farshin", "farfoot", 1, PolevaultFarShin, 17, 1, {M().rot(0, 10, 0.25f).x(-3).y(9)}},
    {"farthigh", "farshin", 0, PolevaultFarThigh, 18, 0, {M().x(12).y(21)}},
    {"hips", "nearthigh", 0, PolevaultHips, 9, 1,
     {M().rot(5, -5, -0.1f).x(-22).y(4).pivotAt(kBottomRight)}},
    {"body", "hips", 0, PolevaultBody, 9, 3, {M().x(-16).y(15)}},
    {"head", "body", 0, Head, 4, 2,
     {M().rot(-12, 5, 0.25f).x(-24.5f).y(51.75f).pivotAt(kBottomCenter),
      M().rot(-12, 5, 0.25f).x(-24.5f).y(51.75f).pivotAt(kBottomCenter),
      M().rot(7).x(-24.5f).y(51.75f).pivotAt(kBottomCenter)}},
    {"top", "head", 0, PolevaultHeadband, 4, 0, {M().rot(-2).x(-7).y(14, 12, -0.05f)}},
    {"jaw", "head", 1, Jaw, 4, 0,
     {M().rot(4, -12, -0.2f).x(10.2f).y(-9.5f).pivotAt(kTopRight),
      M().rot(4, -12, -0.2f).x(10.2f).y(-9.5f).pivotAt(kTopRight),
      M().rot(4, -12, -1).x(10.2f).y(-9.5f).pivotAt(kTopRight)}},
    {"farupperarm", "body", 1, PolevaultFarUpperArm, 22, 1,
     {M().x(-18).y(40), M().x(-18).y(40), M().x(-18).y(40), M().x(-18).y(40),
      M().rot(90).x(-18).y(40).pivotAt(kTopCenter)}},
    {"farforearm", "farupperarm", 0, PolevaultFarForearm, 20, 1, {M().x(-15).y(-1)}},
    {"farhand", "farforearm", 0, PolevaultFarHand, 21, 2, {M().x(-2).y(33)}},
    {"pole1", "farhand", 0, PoleLeftHalf, 22, 0,
     {M().rot(0, -1.5f, -0.1f).x(-72).y(12).pivotAt(kLeftCenter)}},
    {"pole2", "farhand", 1, PoleRightHalf, 22, 0,
     {M().rot(0, 1.5f, 0.1f).x(-72).y(12).pivotAt(kRightCenter)}},
    {"nearupperarm", "body", 2, PolevaultNearUpperArm, 1, 1,
     {M().rot(8, 13, 0.05f).x(26.5f).y(20.5f).pivotAt(kTopRight),
      M().rot(8, 13, 0.05f).x(26.5f).y(20.5f).pivotAt(kTopRight),
      M().rot(13, -25, -1.85f).x(26.5f).y(20.5f).pivotAt(kTopCenter),
      M().rot(13, -47, -2).x(26.5f).y(20.5f).pivotAt(kTopCenter),
      M().rot(-90).x(26.5f).y(20.5f).pivotAt(kTopCenter)}},
    {"nearforearm", "nearupperarm", 0, PolevaultNearForearm, 0, 1,
     {M().x(-15).y(-30), M().x(-15).y(-30),
      M().rot(-17, -80, -1.15f).x(-15).y(-30).pivotAt(kTopRight),
      M().rot(-80).x(-15).y(-30).pivotAt(kTopRight)}},
    {"nearhand", "nearforearm", 0, NearHand, 2, 0, {M().x(-4).y(-22)}},
    {"shadow", "root", 2, Shadow, 24, 0, {M().y(-50)}},
};

// ---- The Newspaper ----------------------------------------------------------------------

constexpr PuppetRow kNewspaper[] = {
    {"root", "", 0, kNoSprite, 0, 2, {kStill}},
    {"hips", "root", 0, NewspaperHips, 5, 2, {M().x(15).y(9, 2, -0.15f)}},
    {"waist", "hips", 0, NewspaperWaist, 19, 2, {M().x(7).y(-1)}},
    {"nearthigh", "waist", 0, AthleticNearThigh, 12, 1,
     {M().rot(-5, 0, 0.107f).x(3).y(-3, 4, 0.15f).pivotAt(kTopCenter),
      M().rot(0, 15, 0.3f).x(3).y(-3, 4, 0.15f).pivotAt(kTopCenter), M().x(3).y(-3, 4, 0.15f)}},
    {"nearshin", "nearthigh", 0, NewspaperNearShin, 13, 1, {M().x(-12).y(-23)}},
    {"nearfoot", "nearshin", 0, NewspaperNearFoot, 16, 0, {M().x(-10).y(-16)}},
    {"farthigh", "waist", 1, NewspaperFarThigh, 18, 1,
     {M().rot(0, -5, -0.107f).x(27).y(-2, 5, 0.15f).pivotAt(kTopCenter),
      M().rot(0, -18, -0.36f).x(27).y(-2, 5, 0.15f).pivotAt(kTopCenter),
      M().x(27).y(-2, 5, 0.15f)}},
    {"farshin", "farthigh", 0, NewspaperFarShin, 17, 1, {M().x(-2).y(-30)}},
    {"farfoot", "farshin", 0, NewspaperFarFoot, 15, 0, {M().x(-20).y(-19)}},
    {"body", "hips", 1, NewspaperBody, 5, 3,
     {M().x(-18).y(17), M().rot(0, -5, -0.1f).x(-18).y(17).pivotAt(kBottomRight),
      M().rot(0, 16, 1.6f).x(-18).y(17).pivotAt(kBottomRight)}},
    {"farupperarm", "body", 0, NewspaperFarUpperArm, 22, 1,
     {M().rot(-4, 10, 0.28f).x(-27).y(24).pivotAt(kTopRight)}},
    {"farforearm", "farupperarm", 0, NewspaperFarForearm, 20, 1, {M().x(-22).y(-6)}},
    {"paperback", "farforearm", 0, PaperGrip, 0, 2, {M().x(-8).y(-13)}},
    {"scrap1", "paperback", 0, Hidden, 2, 0, {M().x(-12).y(-24)}},
    {"paper", "paperback", 1, Newspaper, 3, 0, {M().y(-11, -15, -0.08f)}},
    {"nearupperarm", "body", 1, NewspaperNearUpperArm, 1, 1,
     {M().rot(-5, 3, 0.16f).x(23).y(31).pivotAt(kTopCenter)}},
    {"nearforearm", "nearupperarm", 0, NewspaperNearForearm, 1, 1, {M().x(-11).y(-24)}},
    {"scrap2", "nearforearm", 0, Hidden, 0, 0, {M().x(-70).y(-18)}},
    {"head", "body", 2, NewspaperHead, 4, 5,
     {M().rot(-5, 5, 0.2f).x(-27).y(59).pivotAt(kBottomRight),
      M().rot(10, -10, -0.4f).x(-27).y(59).pivotAt(kBottomRight),
      M().rot(0, 10, 1).x(-27).y(59).pivotAt(kBottomRight)}},
    {"top", "head", 0, BaldTop, 4, 0,
     {M().rot(4, -2, -0.15f).x(4).y(30).pivotAt(kRightCenter),
      M().rot(8, -8, -0.32f).x(4).y(30).pivotAt(kRightCenter)}},
    {"jaw", "head", 1, Jaw, 4, 0, {M().rot(4, -10, -0.4f).x(10).y(-9).pivotAt(kTopRight)}},
    {"eye1", "head", 2, NewspaperEye, 4, 0, {M().x(22).y(13)}},
    {"eye2", "head", 3, NewspaperEye, 4, 0, {M().sx(0.65f).x(2).sy(0.65f).y(15)}},
    {"face", "head", 4, Glasses, 4, 0,
     {M().rot(0, 3, 0.0643f).x(-1).y(5).pivotAt(kRightCenter),
      M().rot(0, 8, 0.16f).x(-1).y(5).pivotAt(kRightCenter)}},
    {"shadow", "root", 1, Shadow, 24, 0, {M().y(-52)}},
};

// ---- The Football -----------------------------------------------------------------------

constexpr PuppetRow kFootball[] = {
    {"root", "", 0, kNoSprite, 0, 2, {kStill}},
    {"hips", "root", 0, FootballHips, 9, 4,
     {M().rot(5, -5, -0.25f).y(25, 15, -0.25f).pivotAt(kBottomCenter),
      M().rot(10, -10, -0.75f).y(25, 15, -0.25f).pivotAt(kBottomCenter),
      M().rot(10).y(25).pivotAt(kBottomCenter),
      M().rot(5, -5, -0.25f).y(25, 15, -0.25f).pivotAt(kBottomCenter)}},
    {"farthigh", "hips", 0, FootballFarThigh, 18, 1,
     {M().rot(-5, 5, 0.25f).x(-16).y(-23).pivotAt(kTopCenter),
      M().rot(60, -40, -2.667f).x(-11).y(-18).pivotAt(kTopCenter), M().x(-16).y(-23),
      M().rot(-5, 5, 0.25f).x(-16).y(-23).pivotAt(kTopCenter)}},
    {"farshin", "farthigh", 0, FootballFarShin, 17, 1,
     {M().rot(-5, 5, 0.25f).x(5).y(-17).pivotAt(kTopCenter)}},
    {"farfoot", "farshin", 0, FootballFarFoot, 15, 0, {M().x(-19).y(-17)}},
    {"nearthigh", "hips", 1, FootballNearThigh, 12, 1,
     {M().rot(-7, 7, 0.35f).x(22).y(-30).pivotAt(kTopCenter),
      M().rot(-40, 60, 2.667f).x(18).y(-27).pivotAt(kTopCenter), M().x(22).y(-30),
      M().rot(-7, 7, 0.35f).x(22).y(-30).pivotAt(kTopCenter)}},
    {"nearshin", "nearthigh", 0, FootballNearShin, 13, 1,
     {M().rot(0, 10, 0.25f).x(17).y(-20).pivotAt(kTopCenter)}},
    {"nearfoot", "nearshin", 0, FootballNearFoot, 16, 0, {M().x(-27).y(-19)}},
    {"body", "hips", 2, FootballBody, 9, 2, {M().x(-53).y(29)}},
    {"farupperarm", "body", 0, FootballFarUpperArm, 22, 1,
     {M().rot(4, -4, -0.35f).x(18).y(-5).pivotAt(kTopCenter),
      M().rot(-60).x(14).y(8).pivotAt(kTopCenter),
      M().rot(40, -40, -3.5f).x(18).y(-5).pivotAt(kTopCenter)}},
    {"farforearm", "farupperarm", 0, FootballFarForearm, 20, 1,
     {M().x(-23).y(-1), M().rot(60).x(-23).y(-1).pivotAt(kRightCenter),
      M().rot(0, 20, 0.875f).x(-23).y(-1).pivotAt(kRightCenter),
      M().rot(0, 40, 3).x(-23).y(-1).pivotAt(kTopCenter)}},
    {"farhand", "farforearm", 0, FootballFarHand, 21, 0, {M().x(-29).y(-1)}},
    {"head", "body", 1, FootballHead, 4, 2,
     {M().rot(-6, 5, 0.15f).x(20).y(27).pivotAt(kBottomCenter),
      M().rot(-12, 12, 0.8f).x(20).y(27).pivotAt(kBottomCenter),
      M().rot(7).x(20).y(27).pivotAt(kBottomCenter)}},
    {"helmet", "head", 0, Helmet, 3, 0, {M().rot(-2, 2, 0.059f).x(-2).y(-8)}},
    {"jaw", "head", 1, Jaw, 4, 0,
     {M().rot(4, -12, -0.2f).x(7.2f).y(-7.5f).pivotAt(kTopRight),
      M().rot(4, -12, -0.2f).x(7.2f).y(-7.5f).pivotAt(kTopRight),
      M().rot(4, -12, -1).x(7.2f).y(-7.5f).pivotAt(kTopRight)}},
    {"shoulders", "hips", 3, FootballShoulders, 9, 2, {M().x(-53).y(7)}},
    {"shoulderfront", "shoulders", 0, FootballShoulderPad, 0, 0, {M().x(57).y(22)}},
    {"nearupperarm", "shoulders", 1, FootballNearUpperArm, 1, 1,
     {M().rot(-4, 4, 0.35f).x(85).y(10).pivotAt(kTopCenter),
      M().rot(-40, 40, 3).x(85).y(10).pivotAt(kTopCenter),
      M().rot(-40, 40, 3).x(85).y(10).pivotAt(kTopCenter),
      M().rot(0, 40, 3).x(85).y(10).pivotAt(kTopCenter)}},
    {"nearforearm", "nearupperarm", 0, FootballNearForearm, 0, 1,
     {M().x(-18).y(-8), M().x(-18).y(-8),
      M().rot(-10, 10, 0.375f).x(-18).y(-8).pivotAt(kTopCenter)}},
    {"nearhand", "nearforearm", 0, FootballNearHand, 2, 0, {M().x(-32).y(-15)}},
    {"shadow", "root", 1, Shadow, 24, 0, {M().x(-15).y(-52)}},
};

// ---- The Yeti ---------------------------------------------------------------------------

constexpr PuppetRow kYeti[] = {
    {"root", "", 0, kNoSprite, 0, 2, {kStill}},
    {"body", "root", 0, YetiBody, 9, 5,
     {M().y(5, -2, -0.28f), M().rot(-5, 5, 0.2f).y(5).pivotAt(kBottomCenter),
      M().rot(0, 10, 0.1f).y(5).pivotAt(kBottomCenter), M().y(5, -2, -0.28f), M().y(5)}},
    {"head", "body", 0, YetiHead, 4, 1,
     {M().x(-25).y(80), M().x(-25).y(80), M().rot(5).x(-25).y(80).pivotAt(kBottomCenter),
      M().rot(-2, 2, 0.1f).x(-25).y(80).pivotAt(kBottomCenter), M().x(-25).y(80)}},
    {"jaw", "head", 0, YetiJaw, 4, 0,
     {M().x(20).y(-10, -13, -0.12f), M().x(20).y(-10, -13, -0.12f), M().x(20).y(-10, -13, -0.24f),
      M().x(20).y(-10, -13, -0.12f), M().x(20).y(-13)}},
    {"farupperarm", "body", 1, YetiFarUpperArm, 20, 1,
     {M().x(-10).y(41), M().rot(-15, 15, 0.5f).x(-10).y(41).pivotAt(kTopCenter),
      M().rot(-30, 0, 0.75f).x(-10).y(41).pivotAt(kTopCenter),
      M().rot(-90, 0, 1.5f).x(-10).y(41).pivotAt(kTopCenter),
      M().rot(-90).x(-10).y(41).pivotAt(kTopCenter)}},
    {"farforearm", "farupperarm", 0, YetiFarForearm, 22, 1,
     {M().rot(0, -5, -0.2f).x(7).y(-30).pivotAt(kTopCenter), M().x(7).y(-30),
      M().rot(-90, -30, 1.5f).x(7).y(-30).pivotAt(kTopCenter),
      M().rot(-90).x(7).y(-40).pivotAt(kTopCenter)}},
    {"farhand", "farforearm", 0, YetiFarHand, 23, 0, {M().y(-10)}},
    {"nearupperarm", "body", 2, YetiNearUpperArm, 1, 1,
     {M().x(45).y(41), M().rot(15, -15, -0.5f).x(45).y(41).pivotAt(kTopCenter),
      M().rot(0, -30, -1.5f).x(45).y(41).pivotAt(kTopCenter),
      M().rot(0, -90, -1.5f).x(45).y(41).pivotAt(kTopCenter),
      M().rot(-90).x(45).y(41).pivotAt(kTopCenter)}},
    {"nearforearm", "nearupperarm", 0, YetiNearForearm, 0, 1,
     {M().rot(0, -5, -0.2f).x(13).y(-40).pivotAt(kTopCenter), M().x(13).y(-40),
      M().rot(-30, -90, -0.75f).x(13).y(-40).pivotAt(kTopCenter),
      M().rot(-90).x(13).y(-40).pivotAt(kTopCenter)}},
    {"nearhand", "nearforearm", 0, YetiNearHand, 2, 0, {M().y(-17)}},
    {"farthigh", "body", 3, YetiFarThigh, 18, 1,
     {M().x(10).y(-10, -3, 0.28f), M().rot(15, -15, -0.5f).x(10).y(-10).pivotAt(kTopCenter),
      M().rot(0, -10, -0.1f).x(10).y(-10).pivotAt(kTopCenter), M().x(10).y(-10, -3, 0.28f),
      M().rot(-10).x(10).y(-10).pivotAt(kTopCenter)}},
    {"farshin", "farthigh", 0, YetiFarShin, 17, 1, {M().y(-27)}},
    {"farfoot", "farshin", 0, YetiFarFoot, 19, 0, {M().x(-12).y(-10)}},
    {"nearthigh", "body", 4, YetiNearThigh, 6, 1,
     {M().x(35).y(-10, -3, 0.28f), M().rot(-15, 15, 0.5f).x(35).y(-10).pivotAt(kTopCenter),
      M().rot(0, -10, -0.1f).x(35).y(-10).pivotAt(kTopCenter), M().x(35).y(-10, -3, 0.28f),
      M().x(35).y(-10)}},
    {"nearshin", "nearthigh", 0, YetiNearShin, 7, 1, {M().x(18).y(-35)}},
    {"nearfoot", "nearshin", 0, YetiNearFoot, 8, 0, {M().x(-12).y(-15)}},
    {"shadow", "root", 1, Shadow, 24, 0, {M().y(-55)}},
};

// clang-format on

// ---- Each type's tree, as the tables it strings together ---------------------------------

using Tables = std::span<const PuppetRow>;

// Each type's tree lists tables whose rows name parents from earlier tables. The child counts
// declared in each table must also match the slots filled later: for example, root's 3 slots are
// filled by nearthigh (0), farfoot (1, from kLegs) and shadow (2, from kBodyShadow).
constexpr Tables kRegular[] = {kBodyRoot, kNearThigh, kLegs,   kTorso,   kPendantAndSpare,
                               kHead,     kJaw,       kFarArm, kNearArm, kBodyShadow};
// Identical to kRegular apart from kJawWithPiece.
constexpr Tables kRegularWithJawpiece[] = {kBodyRoot,        kNearThigh, kLegs,         kTorso,
                                           kPendantAndSpare, kHead,      kJawWithPiece, kFarArm,
                                           kNearArm,         kBodyShadow};
// Uses the stiffer thigh, the steady torso and the flag-holding far arm. The flag sits at kFlag
// {0, 0, 3, 0, 0, 0}, the far arm's chain down to the flag.
constexpr Tables kFlagBearer[] = {kBodyRoot,        kFlagNearThigh, kLegs, kSteadyTorso,
                                  kPendantAndSpare, kHead,          kJaw,  kFlagFarArm,
                                  kNearArm,         kBodyShadow};
// kArmouredHead opens head slot 2, and kConeRow fills it.
constexpr Tables kConehead[] = {kBodyRoot,        kNearThigh,    kLegs,      kTorso,
                                kPendantAndSpare, kArmouredHead, kJaw,       kConeRow,
                                kFarArm,          kNearArm,      kBodyShadow};
// The same layout as kConehead, with the bucket in head slot 2.
constexpr Tables kBuckethead[] = {kBodyRoot,        kNearThigh,    kLegs,      kTorso,
                                  kPendantAndSpare, kArmouredHead, kJaw,       kBucketRow,
                                  kFarArm,          kNearArm,      kBodyShadow};
// The far arm here has no hand, and the near arm carries the door in the slot where other types
// have a forearm.
constexpr Tables kScreendoor[] = {kBodyRoot,          kNearThigh, kLegs, kSteadyTorso,
                                  kPendantAndSpare,   kHead,      kJaw,  kScreendoorFarArm,
                                  kScreendoorNearArm, kBodyShadow};
// The four types with tables of their own form single-table trees, so each table holds its root
// and every node.
constexpr Tables kPolevaultTree[] = {kPolevault};
constexpr Tables kNewspaperTree[] = {kNewspaper};
constexpr Tables kFootballTree[] = {kFootball};
constexpr Tables kYetiTree[] = {kYeti};
// The Screendoor once its door has fallen: the common body's bare arms in place of the door's.
constexpr Tables kDoorless[] = {kBodyRoot, kNearThigh, kLegs,   kSteadyTorso, kPendantAndSpare,
                                kHead,     kJaw,       kFarArm, kNearArm,     kBodyShadow};

// ---- Every named node path (ZombiePuppet.h) leads to the node of its name ----------------

constexpr bool reaches(PuppetTables tree, const NodePath& path, std::string_view node) {
    // Compares the name that nodeNameAt finds at the end of the path. Because the function is
    // constexpr, the static_asserts below turn any mismatch into a compile error.
    return nodeNameAt(tree, path) == node;
}
// Whether the path leads to the node of that name in each of the trees.
constexpr bool allReach(std::initializer_list<PuppetTables> trees, const NodePath& path,
                        std::string_view node) {
    // Stops at the first tree that fails. An empty list would pass.
    for (PuppetTables tree : trees)
        if (!reaches(tree, path, node)) return false;
    // Reached only when every tree in the list named the node.
    return true;
}
// Checks the five common-body trees. Dancing builds from kRegular in buildZombiePuppet's default
// branch, so kRegular covers it too.
constexpr bool commonBodyReaches(const NodePath& path, std::string_view node) {
    // kRegularWithJawpiece and kDoorless are left out because their extra or swapped rows do not
    // move the paths checked here.
    return allReach({PuppetTables(kRegular), PuppetTables(kFlagBearer), PuppetTables(kConehead),
                     PuppetTables(kBuckethead), PuppetTables(kScreendoor)},
                    path, node);
}
// The bare nearer arm of every type that can lose it, the Screendoor's once its door is off.
constexpr bool bareNearArmReaches(const NodePath& path, std::string_view node) {
    // kDoorless stands in for kScreendoor, whose slot {0, 0, 4, 0} holds the door rather than a
    // forearm.
    return allReach({PuppetTables(kRegular), PuppetTables(kFlagBearer), PuppetTables(kConehead),
                     PuppetTables(kBuckethead), PuppetTables(kDoorless)},
                    path, node);
}

// One check per named path in ZombiePuppet.h. Moving, adding or removing a row that shifts a slot
// makes the matching assert fail to compile.
static_assert(commonBodyReaches(kCommonBody, "body"));
static_assert(commonBodyReaches(kCommonHead, "head"));
static_assert(commonBodyReaches(kCommonHeadTop, "top"));
static_assert(commonBodyReaches(kCommonJaw, "jaw"));
// Only the jawpiece variant reaches a node named jawpiece.
static_assert(reaches(kRegularWithJawpiece, kCommonJawpiece, "jawpiece"));
// In the plain tree the jaw declares no child slots, so this path has no node at its end. The
// assert pins down the name nodeNameAt yields there.
static_assert(reaches(kRegular, kCommonJawpiece, ""));
static_assert(commonBodyReaches(kCommonFarUpperArm, "farupperarm"));
static_assert(commonBodyReaches(kCommonNearUpperArm, "nearupperarm"));
// The dropped arm built in ZombieEffectPuppets.cpp starts from the node at this path, so it must
// hold the forearm in each of these trees.
static_assert(bareNearArmReaches(kCommonNearForearm, "nearforearm"));
static_assert(bareNearArmReaches(kCommonNearHand, "nearhand"));
// kCone and kBucket are the same path, and each is checked only in the tree that carries that
// piece.
static_assert(reaches(kConehead, kCone, "cone"));
static_assert(reaches(kBuckethead, kBucket, "bucket"));
static_assert(reaches(kFlagBearer, kFlag, "flag"));
// The same path as kCommonNearForearm, but in this tree it reaches the door.
static_assert(reaches(kScreendoor, kScreenDoor, "door"));

// Root slot 0 leads to nearthigh, its slot 0 to hips, its slot 0 to body, and the body's slot 0 to
// head. This is one level deeper than the common body because of the hips.
static_assert(reaches(kPolevaultTree, kPolevaultHead, "head"));
static_assert(reaches(kPolevaultTree, kPolevaultHeadTop, "top"));
static_assert(reaches(kPolevaultTree, kPolevaultJaw, "jaw"));
static_assert(reaches(kPolevaultTree, kPolevaultFarUpperArm, "farupperarm"));
// The pole halves hang from the far hand: body slot 1, then the upper arm, forearm and hand each
// at slot 0.
static_assert(reaches(kPolevaultTree, kPolevaultPole1, "pole1"));
static_assert(reaches(kPolevaultTree, kPolevaultPole2, "pole2"));
static_assert(reaches(kPolevaultTree, kPolevaultNearUpperArm, "nearupperarm"));
static_assert(reaches(kPolevaultTree, kPolevaultNearForearm, "nearforearm"));
static_assert(reaches(kPolevaultTree, kPolevaultNearHand, "nearhand"));

// Root slot 0 is hips, and hips slot 1 is body (slot 0 is the waist). The far arm chain then leads
// down to paperback, whose slots hold scrap1 and paper.
static_assert(reaches(kNewspaperTree, kNewspaperPaperback, "paperback"));
static_assert(reaches(kNewspaperTree, kNewspaperScrap1, "scrap1"));
static_assert(reaches(kNewspaperTree, kNewspaperPaper, "paper"));
static_assert(reaches(kNewspaperTree, kNewspaperNearUpperArm, "nearupperarm"));
static_assert(reaches(kNewspaperTree, kNewspaperNearForearm, "nearforearm"));
// scrap2 hangs from the near forearm at slot 0, with the same offset as the dropped newspaper
// arm's hand row.
static_assert(reaches(kNewspaperTree, kNewspaperScrap2, "scrap2"));
static_assert(reaches(kNewspaperTree, kNewspaperHead, "head"));
static_assert(reaches(kNewspaperTree, kNewspaperHeadTop, "top"));
static_assert(reaches(kNewspaperTree, kNewspaperJaw, "jaw"));
static_assert(reaches(kNewspaperTree, kNewspaperEye1, "eye1"));
static_assert(reaches(kNewspaperTree, kNewspaperEye2, "eye2"));
static_assert(reaches(kNewspaperTree, kNewspaperFace, "face"));

// Hips slot 2 is the body, which holds the far arm (slot 0) and the head (slot 1). The near arm
// hangs from shoulders at hips slot 3, so no path here reaches it.
static_assert(reaches(kFootballTree, kFootballFarUpperArm, "farupperarm"));
static_assert(reaches(kFootballTree, kFootballFarForearm, "farforearm"));
static_assert(reaches(kFootballTree, kFootballFarHand, "farhand"));
static_assert(reaches(kFootballTree, kFootballHead, "head"));
static_assert(reaches(kFootballTree, kFootballHelmet, "helmet"));
static_assert(reaches(kFootballTree, kFootballJaw, "jaw"));

// The Yeti's body is root slot 0, so its paths are one level shorter than the common body's. Its
// nodes carry records up to Jump.
static_assert(reaches(kYetiTree, kYetiHead, "head"));
static_assert(reaches(kYetiTree, kYetiJaw, "jaw"));
static_assert(reaches(kYetiTree, kYetiNearUpperArm, "nearupperarm"));
static_assert(reaches(kYetiTree, kYetiNearForearm, "nearforearm"));
static_assert(reaches(kYetiTree, kYetiNearHand, "nearhand"));

} // namespace

// Returns the common body's bare near arm, not kScreendoorNearArm. Its slot layout matches the
// near arm in kDoorless, which bareNearArmReaches checks.
std::span<const PuppetRow> screendoorNearArmRows() {
    return kNearArm;
}
// Returns the swinging common far arm, with its hand, in place of kScreendoorFarArm's reaching
// fist.
std::span<const PuppetRow> screendoorFarArmRows() {
    return kFarArm;
}

// Only Regular zombies can get a jawpiece, and about half do. For example, if rand returns 7, then
// 7 % 2 is 1 and the jawpiece is drawn. The && short-circuits, so other types do not call
// std::rand at all and do not advance its sequence.
bool drawJawpiece(ZombieType type) {
    return type == ZombieType::Regular && std::rand() % 2 != 0;
}

// Draws the jawpiece here, so a caller that needs a fixed result can call the three-argument
// overload instead.
Puppet buildZombiePuppet(ZombieType type, uint32_t phase) {
    return buildZombiePuppet(type, phase, drawJawpiece(type));
}

// For any type other than Regular, the jawpiece flag is ignored.
Puppet buildZombiePuppet(ZombieType type, uint32_t phase, bool jawpiece) {
    // The trees are built from the constant tables above, which every zombie's nodes read
    // their records from.
    const auto build = [phase](PuppetTables tables) {
        // phase is captured by value, so every branch builds with the phase the caller passed.
        return buildPuppet(tables, phase, nullptr, RowRecords::Read);
    };
    // Each case picks a tree whose node paths are checked by the static_asserts above.
    switch (type) {
    case ZombieType::Polevault:
        return build(kPolevaultTree);
    case ZombieType::Newspaper:
        return build(kNewspaperTree);
    case ZombieType::Football:
        return build(kFootballTree);
    case ZombieType::Yeti:
        return build(kYetiTree);
    case ZombieType::Regular:
        // With jawpiece set to false, a Regular zombie builds the same tree as the default branch.
        return build(jawpiece ? PuppetTables(kRegularWithJawpiece) : PuppetTables(kRegular));
    case ZombieType::Flag:
        return build(kFlagBearer);
    case ZombieType::Conehead:
        return build(kConehead);
    case ZombieType::Buckethead:
        return build(kBuckethead);
    case ZombieType::Screendoor:
        return build(kScreendoor);
    // Builds kRegular without consulting jawpiece, so a Dancing zombie never gets the jawpiece
    // even when the flag is true.
    default: // Dancing, and any other value: the plain body without a jawpiece
        return build(kRegular);
    }
}
