// The start-up document, the version label and the intro's logo chain.
#include "game/app/Game.h"

// Waits for the start-up document.
void Game::LoadGameStart() {}
// Waits for the intro.
void Game::StartIntro() {}
// Waits for the intro.
void Game::ShowLogo1() {}
// Waits for the intro.
void Game::EndLogo1() {}
// Waits for the intro.
void Game::ShowLogo2() {}
// Waits for the intro.
void Game::EndLogo2() {}
// Waits for the version label.
void Game::ShowVersion() {}
// Waits for the intro.
void Game::EndLogo0() {}
// Waits for the intro.
void Game::ShowLogo3() {}
// Waits for the intro.
void Game::EndLogo3() {}
// Waits for the intro.
void Game::EndIntro() {}
// Waits for the intro.
void Game::SkipIntroWait() {}
