// The player profile file: writing, reading and applying it, releasing the
// current profile, and the reset for a new game.
#include "game/app/Game.h"

// Waits for the save files.
void Game::SaveAll() {}
// Waits for the profile file.
void Game::WriteProfileElement(std::FILE*) {}
// Waits for the profile file.
void Game::WriteBestScores(std::FILE*) {}
// Waits for the profile file.
void Game::WriteProfileContainers(std::FILE*) {}
// Waits for the profile file.
void Game::LoadProfile(const std::string&) {}
// Waits for the found-object records of the profile.
void Game::LoadFoundRecords() {}
// Waits for the new-game reset.
void Game::ResetProfileForNewGame() {}
