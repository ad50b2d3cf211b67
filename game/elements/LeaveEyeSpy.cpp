#include "game/elements/LeaveEyeSpy.h"

#include "game/elements/AllButton.h"
#include "game/elements/DialogParts.h"
#include "game/elements/GameElementFactory.h"

LeaveEyeSpy::LeaveEyeSpy() : Dialog(kTypeLeaveEyeSpy) {}

LeaveEyeSpy::~LeaveEyeSpy() {}

bool LeaveEyeSpy::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 7; }

void LeaveEyeSpy::Open(int32_t) {
  ChangeLinkFlags(underlay_, kFlagsLive, false);
  if (animNode_) animNode_->SetFlag(kFlagsLive, false);
  ChangeLinkFlags(overlay_, kFlagsShown, true);
  PlaySound(sounds_[kSoundOpen]);
}

void LeaveEyeSpy::Close(int32_t) {
  ChangeLinkFlags(underlay_, kFlagsShown, true);
  if (animNode_) animNode_->SetFlag(kFlagsLive, true);
  if (overlay_) {
    ChangeLinkFlags(overlay_, kFlagsShown, false);
    RefreshButtonHover(overlay_, true);
  }
  PlaySound(sounds_[kSoundClose]);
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
