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
bool Game::CreatePlayer() { return false; }
