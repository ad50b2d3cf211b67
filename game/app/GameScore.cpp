// Score, time bonus and ranks, and the notices the scene, side-panel,
// score and final-level elements send to the game object.
#include "game/app/Game.h"

// Waits for the rank table.
int Game::RankForScore(int, int) { return 0; }
// Waits for the ranks.
void Game::UpdateRank() {}
// Waits for the rank-up panel.
void Game::ShowRankUp(bool) {}
// Waits for the found-object counting.
void Game::OnItemFound() {}
// Waits for the time bonus at the end of a level.
void Game::AwardTimeBonus() {}
// Waits for the end of the final level.
void Game::OnFinaleSolved() {}
// Waits for the end of the final level.
void Game::ShowFinalePlayerName() {}
// Waits for the completed jigsaw.
void Game::OnPuzzleCompleted() {}
// Waits for the key hint.
void Game::ShowKeyHint() {}
// Waits for the key notices.
void Game::OnKeyCollected(int) {}
// Waits for the side panel's switches.
void Game::SetHudInputBlocked(bool) {}
// Waits for the side panel's switches.
void Game::SetHudFrozen(bool) {}
// Waits for the first-scene tutorial.
void Game::OnSceneReady() {}
// Waits for the hint tip.
void Game::OnSceneIdle() {}
// Waits for the miss-penalty notice.
bool Game::AllowMissPenalty() { return true; }
// Waits for the mission briefing.
void Game::OnMissionDialogClosed() {}
// Waits for the final results.
void Game::ShowFinaleResults() {}
// Waits for the dialog queue held back by the rank-up display.
void Game::PopDialogQueue() {}
