/*
 * Gives the compile calls empty bodies, so reset compiles nothing.
 */
#include "match/Game.h"
void Game::compileZombies() {}
void Game::compileTeams() {}
void Game::compileTeam(int) {}
