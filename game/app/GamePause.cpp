// Pause, resume and window activation, and the clock's warnings and
// time-up.
#include "game/app/Game.h"

// Waits for the pause.
void Game::Pause() {}
// Waits for the pause.
void Game::Resume() {}
// Waits for the window activation.
void Game::OnAppActivated() {}
// Waits for the clock warnings.
void Game::OnTimeWarning(int) {}
// Waits for the clock warnings.
void Game::StopTimeWarningSound() {}
// Waits for the time-up notice.
void Game::OnTimeUp() {}
// Waits for the side panel's clock.
void Game::SetClockPaused(bool) {}
