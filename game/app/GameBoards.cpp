// Loading and unloading of the match boards and the jigsaw puzzle.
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
