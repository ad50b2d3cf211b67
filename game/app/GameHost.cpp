#include "game/app/GameHost.h"

#include <new>

#include "framework/controls/Image.h"
#include "framework/core/Control.h"
#include "game/app/Game.h"

GameHost::~GameHost() { delete game_; }

void GameHost::ReadConfigTxt() { game_->ReadConfigTxt(); }
// Waits for the options file: until it is read, no options file changes the
// display request.
void GameHost::LoadOptions() {}
void GameHost::InitAudioAndBuffers() { game_->InitAudioAndBuffers(); }
// Wait for the start-up documents and the intro sequence: until then no
// start-up screen is loaded and no intro runs.
void GameHost::LoadGameStart() {}
void GameHost::StartIntro() {}

bool GameHost::IsQuitting() const { return game_->IsQuitting(); }
void GameHost::SetQuit(bool quit) { game_->SetQuit(quit); }
int GameHost::GetMode() const { return game_->GetMode(); }
int GameHost::GetPendingDisplayMode() const { return game_->GetPendingDisplayMode(); }
void GameHost::SetPendingDisplayMode(int request) { game_->SetPendingDisplayMode(request); }

void GameHost::DispatchEvent(const Event& event) { game_->DispatchEvent(event); }
void GameHost::Frame(Texture* screen, float seconds, FramePaint* painted) {
  game_->Frame(screen, seconds, painted);
}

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

// Waits for the save files (players, profile, high scores): nothing is
// written yet.
void GameHost::SaveAll() {}
// Wait for pause and activation handling: losing and regaining the window's
// activation changes nothing yet.
void GameHost::Pause() {}
void GameHost::OnAppActivated() {}
// Waits for the options file: the full-screen option is neither stored nor
// written yet.
void GameHost::SetFullScreenOption(bool) {}

AppGame* MakeGameHost() {
  Game* game = new (std::nothrow) Game();
  if (!game) return nullptr;
  GameHost* host = new (std::nothrow) GameHost(game);
  if (!host) delete game;
  return host;
}
