/*
 * Always passes; it fails only if the game header stops compiling.
 */
#include "match/Game.h"
#include <gtest/gtest.h>
TEST(Smoke, Builds) { SUCCEED(); }
