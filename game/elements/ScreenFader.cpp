/*
 * Hands a fade to the owning game and waits for its callback. Start passes the fader itself as the
 * callback's argument, so the fader must outlive the fade. OnFadeDone acts once per start, because
 * it clears active_. Stopping does not cancel the game's fade; it only leaves the callback nothing
 * to do.
 */
#include "game/elements/ScreenFader.h"

#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "game/app/Game.h"
#include "game/elements/AllButton.h"
#include "game/elements/GameElementFactory.h"

ScreenFader::ScreenFader() : Frame(kTypeScreenFader) {}

ScreenFader::~ScreenFader() {}

bool ScreenFader::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 8; }

void ScreenFader::Update(float) {}

void ScreenFader::Start(bool on) {
  // Set before the fade is requested, so a completion that arrives within the call still finds the
  // fader active.
  active_ = on;
  if (!on || !owner_) return;
  if (mode_ == kFromBlack) {
    owner_->FadeFromBlack(&ScreenFader::OnFadeDoneCallback, this);
  } else if (mode_ == kToBlack) {
    owner_->FadeToBlack(&ScreenFader::OnFadeDoneCallback, this);
  }
}

void ScreenFader::OnFadeDoneCallback(void* fader) {
  OnFadeDone(static_cast<ScreenFader*>(fader));
}

void ScreenFader::OnFadeDone(ScreenFader* fader) {
  if (!fader || !fader->active_) return;
  if (fader->mode_ != kFromBlack && fader->mode_ != kToBlack) return;
  // Cleared before the command runs; clearing it afterwards would undo a Start made by that
  // command.
  fader->active_ = false;
  ChangeLinkFlags(fader, kFlagsShown, false);
  // Last: the command may start the next fade of this fader.
  if (fader->owner_ && fader->command_ != 0) fader->owner_->OnConfirmedCommand(fader->command_);
}

void GameElementFactory::ReadScreenFaderAttributes(Node*, Node* node,
                                                   const AttributeList& attributes, IdMap&,
                                                   int pass) {
  if (pass != 1) return;
  static_cast<ScreenFader*>(node)->SetSpeed(AttributeInt(attributes, "speed"));
}
