// Loading and unloading of the match boards, the jigsaw puzzle and the
// hidden-object scenes, and the objects collected when a scene is left.
#include "game/app/Game.h"

// Waits for the match boards.
void Game::LoadMatchBoard(const std::string&) {}
// Waits for the match boards.
void Game::UnloadMatchBoard() {}
// Waits for the match boards.
void Game::ReleaseMatchBoardDocument() {}
// Waits for the level's match board.
void Game::LoadLevelMatchBoard() {}
// Waits for the jigsaw puzzle.
void Game::LoadPuzzle(const std::string&) {}
// Waits for the jigsaw puzzle.
void Game::UnloadPuzzle() {}
// Waits for the scene loading.
void Game::LoadScene(const std::string&, const std::string&) {}
// Waits for the scene loading.
void Game::UnloadScene() {}
// Waits for the scene loading.
void Game::LoadSceneByName(const std::string&) {}
// Waits for the scene jump from the map.
void Game::StartScene(const std::string&) {}
// Waits for the objects collected when a scene is left.
void Game::OnObjectsFound(int) {}
