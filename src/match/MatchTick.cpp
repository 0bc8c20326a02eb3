// One simulation step of a running match and the team-program interpreter.
#include "match/Game.h"

void Game::matchTick() {}
