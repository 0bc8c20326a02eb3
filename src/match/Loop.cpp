// The main loop and the game states: title pan, zoom, running match, end of match.
#include "match/Game.h"

void Game::run() {}
void Game::titleTick() {}
void Game::introTick() {}
void Game::startMatch() {}
void Game::gameOverTick() {}
void Game::printFinalScores() const {}
