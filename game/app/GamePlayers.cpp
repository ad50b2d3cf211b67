// The players list file, player selection and deletion, the new-player
// dialog and player creation.
#include "game/app/Game.h"

// Waits for the players list.
void Game::LoadPlayers() {}
// Waits for the players list.
void Game::SavePlayers() {}
// Waits for the player selection.
void Game::SelectPlayer() {}
// Waits for the player deletion.
void Game::DeletePlayer() {}
// Waits for the new-player dialog.
void Game::ShowNewPlayerDialog(bool) {}
// Waits for the player creation.
void Game::CreatePlayer() {}
// Waits for the player-name check.
bool Game::IsPlayerNameFree(const std::string&) { return false; }
// Waits for the player-name check.
bool Game::IsBlankName(const std::string&) { return false; }
