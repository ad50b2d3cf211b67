/*
 * Passes the application's calls on to one Game object, which holds all the state, and builds the
 * pair in MakeGameHost. The forwarding methods use the game without testing it, so a host must be
 * given a valid one.
 */
#include "game/app/GameHost.h"

#include <new>

#include "framework/controls/Image.h"
#include "framework/core/Control.h"
#include "game/app/Game.h"

// The host owns the game from construction on; no one else may delete it.
GameHost::~GameHost() { delete game_; }

void GameHost::ReadConfigTxt() { game_->ReadConfigTxt(); }
void GameHost::LoadOptions() { game_->LoadOptions(); }
void GameHost::InitAudioAndBuffers() { game_->InitAudioAndBuffers(); }
void GameHost::LoadGameStart() { game_->LoadGameStart(); }
void GameHost::StartIntro() { game_->StartIntro(); }

bool GameHost::IsQuitting() const { return game_->IsQuitting(); }
void GameHost::SetQuit(bool quit) { game_->SetQuit(quit); }
int GameHost::GetMode() const { return game_->GetMode(); }
int GameHost::GetPendingDisplayMode() const { return game_->GetPendingDisplayMode(); }
void GameHost::SetPendingDisplayMode(int request) { game_->SetPendingDisplayMode(request); }

void GameHost::DispatchEvent(const Event& event) { game_->DispatchEvent(event); }
void GameHost::Frame(Texture* screen, float seconds, FramePaint* painted) {
  game_->Frame(screen, seconds, painted);
}

// When there is no button the result is false and bounds is left untouched, so the caller must
// check before reading it.
bool GameHost::GetWindowedModeButtonBounds(Rect* bounds) const {
  Image* button = game_->GetWindowedModeButton();
  if (!button) return false;
  button->GetBounds(*bounds, false);
  return true;
}
void GameHost::SetFullScreenState(bool fullScreen) { game_->SetFullScreenState(fullScreen); }
bool GameHost::HasLink() const { return game_->HasLink(); }
void GameHost::OpenLink() { game_->OpenLink(); }
Rect GameHost::GetLinkRect() const { return game_->GetLinkRect(); }

void GameHost::SaveAll() { game_->SaveAll(); }
void GameHost::Pause() { game_->Pause(); }
void GameHost::OnAppActivated() { game_->OnAppActivated(); }
void GameHost::SetFullScreenOption(bool fullScreen) { game_->SetFullScreenOption(fullScreen); }
int GameHost::GetExitStatus() const { return game_->GetExitStatus(); }

// Returns null if either allocation fails, as the nothrow form reports failure that way instead of
// throwing.
AppGame* MakeGameHost() {
  Game* game = new (std::nothrow) Game();
  if (!game) return nullptr;
  GameHost* host = new (std::nothrow) GameHost(game);
  // Without a host nobody owns the game yet, so it is deleted here.
  if (!host) delete game;
  return host;
}
