// Screen modes and their enter handlers, the pending actions run when a
// transition completes, the dialog queue, the music per screen, and the
// pointer shape and hover highlights of the game object.
#include "game/app/Game.h"

// Waits for the screen modes.
void Game::SetMode(int) {}
// Waits for the main menu screen.
void Game::EnterMainMenu() {}
// Waits for the map screen.
void Game::EnterMap() {}
// Waits for the hidden-object scene screen.
void Game::EnterEyeSpy() {}
// Waits for the match game screen.
void Game::EnterMatchGame() {}
// Waits for the jigsaw screen.
void Game::EnterJigsaw() {}
// Waits for the final level screen.
void Game::EnterFinale() {}
// Waits for the main menu's player name.
void Game::ShowMainMenuPlayer() {}
// Waits for the main menu's image faders.
void Game::UpdateMainMenuFaders() {}

// Waits for the dialog opening and its queue.
void Game::ShowDialog(Dialog*, int, TransitionCallback, void*) {}
// Waits for the dialog closing.
void Game::HideDialog(Dialog*, int, TransitionCallback, void*) {}
// Waits for the scene-complete dialog.
void Game::ShowSceneCompleteDialog() {}

// Waits for the music per screen.
void Game::PlayMusicFor(int) {}
// Waits for the music tracks.
void Game::PlayTrack(const std::string&) {}
// Waits for the music fade-out.
void Game::FadeOutMusic() {}
// Waits for the music restart.
void Game::OnMusicEnded() {}

// Waits for the pointer shape choice.
void Game::UpdateCursor() {}
// Waits for the map's scene-button highlight.
void Game::UpdateHover() {}
// Waits for the buttons' hover highlight.
void Game::UpdateButtonHover(Node*) {}
// Waits for the pointer shape choice.
bool Game::IsNodeChainActive(Node*, bool) { return false; }

// Waits for the pending actions run at the end of a fade.
void Game::OnTransitionDone(void*) {}
// Waits for the screen flags of the pending actions.
void Game::SetActiveScreenFlags(uint32_t, bool) {}
// Waits for the button reset at the start of a fade.
void Game::ResetActiveScreenButtons() {}
// Waits for the button reset at the start of a fade.
void Game::ResetContainerButtons(Node*) {}
// Waits for the scene's button panel switch.
void Game::DisableSceneButtons(bool) {}
// Waits for the player-name check.
bool Game::IsPlayerNameFree(const std::string&) { return false; }
// Waits for the player-name check.
bool Game::IsBlankName(const std::string&) { return false; }
