// The plant puppets as other code sees them: the sequences their records stand for, and
// where the nodes that behaviour code, the debris effects and tests reach sit in each tree.
// A node's path is the child slots taken from the root; PlantPuppets.cpp checks every path
// here against the node of the same name in its puppet's rows while compiling.
#pragma once

#include "entities/SpriteNode.h"

#include <cstdint>

// The record index of every node of a plant puppet. Record 1 repeats record 0 on every node
// that has more than one, so that the action and the chewing sit at their numbers. A node
// without the record for a selected sequence goes on with the one it runs.
enum class PlantSequence : uint8_t {
    Idle = 0,
    Action = 2, // a shooter's shot, the Chomper's lunge
    Chew = 3,   // the Chomper after a catch
};

// The node in the root's first slot, which every tree has (a shooter's stem, the Chomper's
// base, a nut's body, the Portal's back ring); debris starts from it.
inline constexpr NodePath kPlantFirstNode{0};
// The WallNut's and the TallNut's body.
inline constexpr NodePath kNutBody{0};
// The Chomper's two catch nodes under its mouth.
inline constexpr NodePath kChomperCatch1{0, 0, 0, 4, 0, 0};
inline constexpr NodePath kChomperCatch2{0, 0, 0, 4, 0, 0, 0};
