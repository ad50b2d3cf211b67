#include "game/elements/LeaveEyeSpy.h"

#include "framework/controls/Sfx.h"
#include "framework/core/Control.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/LeaveDialog.h"

namespace {

void ShowNode(Node* node, bool shown) {
  if (!node) return;
  node->SetFlag(kFlagsShown, shown);
  if (node->IsA(kTypeControl)) static_cast<Control*>(node)->Invalidate();
}

void Play(Sfx* sound) {
  if (sound) sound->Play();
}

}  // namespace

LeaveEyeSpy::LeaveEyeSpy() : Dialog(kTypeLeaveEyeSpy) {}

LeaveEyeSpy::~LeaveEyeSpy() {}

bool LeaveEyeSpy::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 7; }

void LeaveEyeSpy::Open(int32_t) {
  if (underlay_) {
    underlay_->SetFlag(kFlagsLive, false);
    if (underlay_->IsA(kTypeControl)) static_cast<Control*>(underlay_)->Invalidate();
  }
  if (animNode_) animNode_->SetFlag(kFlagsLive, false);
  ShowNode(overlay_, true);
  Play(sounds_[kSoundOpen]);
}

void LeaveEyeSpy::Close(int32_t) {
  ShowNode(underlay_, true);
  if (animNode_) animNode_->SetFlag(kFlagsLive, true);
  if (overlay_) {
    ShowNode(overlay_, false);
    LeaveDialog::RefreshButtonHover(overlay_, true);
  }
  Play(sounds_[kSoundClose]);
}

void LeaveEyeSpy::Reserved(int32_t) {}

void LeaveEyeSpy::Update(float) {}

void LeaveEyeSpy::SetSound(int32_t index, Sfx* sound) {
  if (index >= 0 && index < kSoundCount) sounds_[index] = sound;
}

Sfx* LeaveEyeSpy::GetSound(int32_t index) const {
  return index >= 0 && index < kSoundCount ? sounds_[index] : nullptr;
}

void GameElementFactory::ReadLeaveEyeSpyAttributes(Node*, Node* node, const AttributeList& attributes,
                                                   IdMap& ids, int pass) {
  if (pass != 1) return;
  LeaveEyeSpy* dialog = static_cast<LeaveEyeSpy*>(node);
  dialog->SetUnderlay(FindById(ids, AttributeText(attributes, "underlay")));
  dialog->SetOverlay(FindById(ids, AttributeText(attributes, "overlay")));
  dialog->SetAnimNode(FindById(ids, AttributeText(attributes, "animnode")));
  dialog->SetSound(LeaveEyeSpy::kSoundOpen, FindSfx(ids, AttributeText(attributes, "opendialogsfx")));
  dialog->SetSound(LeaveEyeSpy::kSoundClose, FindSfx(ids, AttributeText(attributes, "closedialogsfx")));
}
