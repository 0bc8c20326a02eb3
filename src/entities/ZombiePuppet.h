// The zombie puppets as other code sees them: the sequences their records stand for, and
// where the nodes that behaviour code, the dropped parts and tests reach sit in each tree. A
// node's path is the child slots taken from the root; ZombiePuppets.cpp checks every path
// here against the node of the same name in its puppet's rows while compiling.
#pragma once

#include "entities/SpriteNode.h"

#include <cstdint>

// The record index of every node of a zombie puppet. A node without the record for a
// selected sequence goes on with the one it runs.
enum class ZombieSequence : uint8_t {
    Idle = 0, // from construction through the title screen
    Walk,
    Eat,
    House, // inside the house
    Jump,  // the Polevault's vault, the Yeti's leap
};

// A dropped head falls while it turns over, then rolls.
enum class DroppedHeadSequence : uint8_t {
    Fall = 0,
    Roll,
};

// The common body (Regular, Flag, Conehead, Buckethead, Screendoor, Dancing).
inline constexpr NodePath kCommonBody{0, 0};
inline constexpr NodePath kCommonHead{0, 0, 2};
inline constexpr NodePath kCommonHeadTop{0, 0, 2, 0};
inline constexpr NodePath kCommonJaw{0, 0, 2, 1};
inline constexpr NodePath kCommonJawpiece{0, 0, 2, 1, 0}; // only on some Regular zombies
inline constexpr NodePath kCommonFarUpperArm{0, 0, 3};
inline constexpr NodePath kCommonNearUpperArm{0, 0, 4};
inline constexpr NodePath kCommonNearForearm{0, 0, 4, 0};
inline constexpr NodePath kCommonNearHand{0, 0, 4, 0, 0};
inline constexpr NodePath kCone{0, 0, 2, 2};
inline constexpr NodePath kBucket{0, 0, 2, 2};
inline constexpr NodePath kFlag{0, 0, 3, 0, 0, 0};
inline constexpr NodePath kScreenDoor{0, 0, 4, 0};

// The Polevault.
inline constexpr NodePath kPolevaultHead{0, 0, 0, 0};
inline constexpr NodePath kPolevaultHeadTop{0, 0, 0, 0, 0};
inline constexpr NodePath kPolevaultJaw{0, 0, 0, 0, 1};
inline constexpr NodePath kPolevaultFarUpperArm{0, 0, 0, 1};
inline constexpr NodePath kPolevaultPole1{0, 0, 0, 1, 0, 0, 0};
inline constexpr NodePath kPolevaultPole2{0, 0, 0, 1, 0, 0, 1};
inline constexpr NodePath kPolevaultNearUpperArm{0, 0, 0, 2};
inline constexpr NodePath kPolevaultNearForearm{0, 0, 0, 2, 0};
inline constexpr NodePath kPolevaultNearHand{0, 0, 0, 2, 0, 0};

// The Newspaper.
inline constexpr NodePath kNewspaperPaperback{0, 1, 0, 0, 0};
inline constexpr NodePath kNewspaperScrap1{0, 1, 0, 0, 0, 0};
inline constexpr NodePath kNewspaperPaper{0, 1, 0, 0, 0, 1};
inline constexpr NodePath kNewspaperNearUpperArm{0, 1, 1};
inline constexpr NodePath kNewspaperNearForearm{0, 1, 1, 0};
inline constexpr NodePath kNewspaperScrap2{0, 1, 1, 0, 0};
inline constexpr NodePath kNewspaperHead{0, 1, 2};
inline constexpr NodePath kNewspaperHeadTop{0, 1, 2, 0};
inline constexpr NodePath kNewspaperJaw{0, 1, 2, 1};
inline constexpr NodePath kNewspaperEye1{0, 1, 2, 2};
inline constexpr NodePath kNewspaperEye2{0, 1, 2, 3};
inline constexpr NodePath kNewspaperFace{0, 1, 2, 4};

// The Football.
inline constexpr NodePath kFootballFarUpperArm{0, 2, 0};
inline constexpr NodePath kFootballFarForearm{0, 2, 0, 0};
inline constexpr NodePath kFootballFarHand{0, 2, 0, 0, 0};
inline constexpr NodePath kFootballHead{0, 2, 1};
inline constexpr NodePath kFootballHelmet{0, 2, 1, 0};
inline constexpr NodePath kFootballJaw{0, 2, 1, 1};

// The Yeti.
inline constexpr NodePath kYetiHead{0, 0};
inline constexpr NodePath kYetiJaw{0, 0, 0};
inline constexpr NodePath kYetiNearUpperArm{0, 2};
inline constexpr NodePath kYetiNearForearm{0, 2, 0};
inline constexpr NodePath kYetiNearHand{0, 2, 0, 0};
