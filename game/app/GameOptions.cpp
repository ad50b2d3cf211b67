// The options file, the options dialog and the mixer volumes.
#include "game/app/Game.h"

// Waits for the options file.
void Game::LoadOptions() {}
// Waits for the options file.
void Game::SaveOptions() {}
// Waits for the options dialog.
void Game::ShowOptionsDialog(Dialog*) {}
// Waits for the options dialog.
void Game::ReadOptionsDialog(Dialog*) {}
// Waits for the mixer volumes.
void Game::ApplyMusicVolume() {}
// Waits for the mixer volumes.
void Game::ApplySoundVolume() {}
// Waits for the mixer volumes.
void Game::SetMusicVolume(int) {}
// Waits for the mixer volumes.
void Game::SetSoundVolume(int) {}
// Waits for the options file.
void Game::SetFullScreenOption(bool) {}
