// The start-up document, the version label and the intro's logo chain. Each
// step stores the next pending action and starts a fade; the fade's end runs
// the next step. A missing document, logo or logo picture never stops the
// chain: the step that misses it goes straight on to the next one.
#include <unistd.h>

#include <cstdio>

#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/core/Document.h"
#include "framework/render/Canvas.h"
#include "framework/render/Texture.h"
#include "game/app/ExecutableFolder.h"
#include "game/app/Game.h"
#include "game/app/GameFinders.h"
#include "game/app/ProgramVersion.h"

namespace {

const float kLogoStep = 0.05f;
const float kLogoWait = 2.4f;
const float kLastLogoWait = 2.5f;

bool HasSizedTexture(Image* logo) {
  Texture* texture = logo ? logo->GetTexture() : nullptr;
  return texture && texture->GetWidth() > 0 && texture->GetHeight() > 0;
}

}  // namespace

void Game::LoadGameStart() {
  if (ExecutablePath().empty()) return;
  const std::string folder = ExecutableFolder();
  if (!folder.empty() && chdir(folder.c_str()) != 0) {
    // The working folder stays as it was.
  }
  delete startupRoot_;
  startupRoot_ = LoadXui("gamestart.xui");
  for (int i = 0; i < 4; ++i) logos_[i] = nullptr;
  versionLabel_ = nullptr;
  if (!startupRoot_) return;
  for (int i = 0; i < 4; ++i) logos_[i] = FindNth<Image>(startupRoot_, i);
  versionLabel_ = FindNth<Label>(startupRoot_, 0);
}

void Game::StartIntro() {
  pendingAction_ = 31;
  FadeToBlack(&Game::OnTransitionDone, this);
}

void Game::CentreLogo(Image* logo) {
  Texture* texture = logo->GetTexture();
  logo->SetPosition((Document::kScreenWidth - texture->GetWidth()) / 2,
                    (Document::kScreenHeight - texture->GetHeight()) / 2);
}

void Game::FadeLogoIn(Image* logo) {
  StartElementTransition(logo, 0.0f, 1.0f, 1, &Game::OnTransitionDone, this, false, kLogoStep);
}

void Game::ShowLogo1() {
  if (!HasSizedTexture(logos_[1])) {
    ShowLogo2();
    return;
  }
  pendingAction_ = 32;
  CentreLogo(logos_[1]);
  FadeLogoIn(logos_[1]);
}

void Game::EndLogo1() {
  delay_ = kLogoWait;
  pendingAction_ = 66;
  FadeToBlack(&Game::OnTransitionDone, this);
}

void Game::ShowLogo2() {
  if (!HasSizedTexture(logos_[2])) {
    ShowVersion();
    return;
  }
  pendingAction_ = 67;
  CentreLogo(logos_[2]);
  FadeLogoIn(logos_[2]);
}

void Game::EndLogo2() {
  delay_ = kLogoWait;
  pendingAction_ = 29;
  FadeToBlack(&Game::OnTransitionDone, this);
}

void Game::ShowVersion() {
  pendingAction_ = 30;
  if (versionLabel_) {
    versionLabel_->SetCaption(FormatVersion(versionParts_));
    versionLabel_->SetFlags(14);
    versionLabel_->Invalidate();
    if (startupRoot_ && startupRoot_->IsA(kTypeDocument)) {
      static_cast<Document*>(startupRoot_)->InvalidateAll();
    }
    Texture* texture = logos_[0] ? logos_[0]->GetTexture() : nullptr;
    if (texture && texture->GetSurface()) {
      Canvas canvas(texture);
      canvas.SetFont(versionLabel_->GetFont());
      canvas.SetTextAlign(versionLabel_->GetHAlign());
      canvas.SetTextAlpha(255);
      canvas.SetClip(0, 0, Document::kScreenWidth, Document::kScreenHeight);
      Rect bounds;
      versionLabel_->GetBounds(bounds, false);
      if (canvas.GetFont()) canvas.DrawTextLines(versionLabel_->GetCaption().c_str(), bounds.x, bounds.y);
    }
  }
  if (HasSizedTexture(logos_[0])) {
    FadeLogoIn(logos_[0]);
    return;
  }
  // No first logo: its fade's end would load the environment, so do it now.
  LoadEnvironment();
  EndLogo0();
}

void Game::EndLogo0() {
  pendingAction_ = 33;
  FadeToBlack(&Game::OnTransitionDone, this);
}

void Game::ShowLogo3() {
  PlayMusicFor(1);
  pendingAction_ = 27;
  if (HasSizedTexture(logos_[3])) {
    FadeLogoIn(logos_[3]);
    return;
  }
  // No last logo: nothing to wait on, so the closing fade starts at once.
  pendingAction_ = 26;
  FadeToBlack(&Game::OnTransitionDone, this);
}

void Game::EndLogo3() {
  delay_ = kLastLogoWait;
  pendingAction_ = 26;
  FadeToBlack(&Game::OnTransitionDone, this);
}

void Game::EndIntro() {
  for (Image* logo : logos_) {
    if (logo) logo->SetFlags(logo->GetFlags() & ~14u);
  }
  if (versionLabel_) versionLabel_->SetFlags(versionLabel_->GetFlags() & ~14u);
  if (fullScreenState_ && windowedModeButton_) windowedModeButton_->SetFlag(kFlagRender, true);
  rememberedLevel_ = 3;
  SetMode(kModeMainMenu);
  delete startupRoot_;
  startupRoot_ = nullptr;
  for (Image*& logo : logos_) logo = nullptr;
  versionLabel_ = nullptr;
}

void Game::SkipIntroWait() {
  if (!introFlag_) return;
  introFlag_ = false;
  delay_ = 0.0f;
}
