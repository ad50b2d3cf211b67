// The high-score file and the high-score update after the final level.
#include "game/app/Game.h"

// Waits for the high-score file.
void Game::LoadHighScores() {}
// Waits for the high-score file.
void Game::WriteHighScores(std::FILE*) {}
// Waits for the high-score update after the final level.
void Game::SaveHighScores() {}
