// The command dispatcher of the game's buttons and the confirmed commands
// the screen fader hands over at the end of its fade.
#include "game/app/Game.h"

// Waits for the command dispatcher.
void Game::OnCommand(int) {}
// Waits for the confirmed commands.
void Game::OnConfirmedCommand(int) {}
// Waits for the scene jump from the map.
void Game::StartScene(const std::string&) {}
