// Level sets, the current level's start and progress, and the finale
// stage's clock.
#include "game/app/Game.h"

// Waits for the level sets.
void Game::LoadLevels(bool) {}
// Waits for the level sets.
void Game::ReleaseLevels() {}
// Waits for the level start.
void Game::StartLevel(bool) {}
// Waits for the next level.
void Game::AdvanceLevel() {}
// Waits for the finale stage.
void Game::SetFinaleClock() {}
// Waits for the finale stage.
void Game::RestartFinaleStage() {}
// Waits for the unlimited mode's scene counts.
void Game::StoreSetsInScene() {}
