// Loading and unloading of the hidden-object scenes, and the objects
// collected when a scene is left.
#include "game/app/Game.h"

// Waits for the scene loading.
void Game::LoadScene(const std::string&, const std::string&) {}
// Waits for the scene loading.
void Game::UnloadScene() {}
// Waits for the scene loading.
void Game::LoadSceneByName(const std::string&) {}
// Waits for the objects collected when a scene is left.
void Game::OnObjectsFound(int) {}
